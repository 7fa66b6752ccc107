#pragma once

#include <cstdint>
#include <string>

namespace sk {

// The session's timers.
enum class TSessionTimer : std::uint8_t {
    messageQueue, // repeating: applies one queued message per tick
    summary,      // one shot: opens the game summary after a match
    dialog,       // one shot: its tag says what the welcome or connection dialog does next
    retry,        // one shot: the next connection attempt after a refused one
    rematchPause, // one shot: after "ac" is sent, before the connection closes
    firstMessage, // one shot: a joiner without a whole message by then is dropped
    reconnect,    // repeating, once a second: the countdown while a lost match resumes
};

enum class TConnectFailure : std::uint8_t {
    refused,  // the host did not answer: try again
    notFound, // the address could not be resolved in time
};

// Hosting, while a match lost in play waits for its joiner: each connection accepted then
// is a candidate, named by a number the port never gives twice.
using TCandidate = std::uint64_t;

// The sockets and timers around the session, as the session core asks for them. The Qt
// data module implements it; tests can fake it.
class TSessionPort {
public:
    virtual ~TSessionPort() = default;
    // Writes one whole message (its terminator included) to the open connection.
    virtual void write(const std::string& text) = 0;
    // Hosting: listens on the port (failures come back through listenFailed).
    virtual void listen(std::uint16_t port) = 0;
    // Joining: one connection attempt (the result comes back through connected or
    // connectFailed, within the look-up time-out).
    virtual void connectToHost(const std::string& address, std::uint16_t port) = 0;
    // Joining, after a connection lost in play: the same, within the shorter time of one
    // reconnect attempt, so that the next one follows soon after a link comes back.
    virtual void reconnectToHost(const std::string& address, std::uint16_t port) = 0;
    // Closes the connection after what was written has gone out, stops listening and any
    // connection attempt.
    virtual void closeConnection() = 0;
    // Hosting: drops the accepted connection and goes on listening for another joiner.
    virtual void dropConnection() = 0;
    // Candidates (TSessionCore::awaitingCandidates): several wait at once, their bytes
    // reported apart (candidateReceived); none is the open connection until it is adopted.
    virtual void writeToCandidate(TCandidate candidate, const std::string& text) = 0;
    // Drops the candidate's connection; nothing more is reported about it.
    virtual void dropCandidate(TCandidate candidate) = 0;
    // The candidate becomes the open connection (write, received, connectionLost) and every
    // other candidate is dropped.
    virtual void adoptCandidate(TCandidate candidate) = 0;
    // One shot, once per candidate: candidateTimedOut after the first-message limit unless
    // the candidate is dropped or adopted by then.
    virtual void startCandidateTimer(TCandidate candidate) = 0;
    // Starts a timer unless it runs already; stopping a stopped timer does nothing.
    virtual void startTimer(TSessionTimer timer) = 0;
    virtual void stopTimer(TSessionTimer timer) = 0;
};

} // namespace sk
