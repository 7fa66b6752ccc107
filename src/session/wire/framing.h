#pragma once

#include "util/text_encoding.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "game/fields.h"
#include "game/game.h"

namespace sk {

// Cuts the received byte stream into messages. Reads may end anywhere, even inside a
// multi-byte character: a fragment waits for the rest, and a message is handed out only once
// its terminator has arrived. Empty messages ("^^") are skipped.
class TMessageReader {
public:
    // Longest message accepted, terminator not counted; a longer one is a protocol error.
    static constexpr std::size_t maxMessageBytes = 64 * 1024;
    // Messages completed but not yet handed out (only while a handler lets a nested read in).
    static constexpr std::size_t maxHeldMessages = 4096;

    using TDeliver = std::function<void(std::string_view message)>;

    // Takes the bytes of one read and hands each message they complete to `deliver`, oldest
    // first. A read that arrives while `deliver` runs (the handler let window events run) only
    // adds its messages behind the others, so the order on the wire is kept. Throws
    // TProtocolError for an overlong message, after handing out every message before it.
    // A message that is not UTF-8 is read as Windows-1252 text.
    void receive(std::string_view bytes, const TDeliver& deliver);

    // The start of a message whose terminator has not arrived yet.
    std::string_view pendingFragment() const { return fragment_; }

private:
    void cut(std::string_view bytes);
    void deliverHeld(const TDeliver& deliver);

    std::string fragment_;
    std::deque<std::string> held_;
    std::optional<std::string> error_; // raised once the messages before it are handed out
    bool delivering_ = false;
};

// A well-formed message split into its two-letter code and its body (the fields, each with
// its "~").
struct TMessageParts {
    std::string_view code;
    std::string_view body;
};

// Code = the first 2 characters, body = from the 4th on. A message shorter than 3 characters,
// or whose code holds a "~" or is not followed by one, is malformed: no value.
std::optional<TMessageParts> splitMessage(std::string_view message);

// Which side of the connection this copy is.
enum class TRole : std::uint8_t { hosting, joining };

// The messages that take effect as soon as they are read instead of waiting in the queue.
// The session implements it; bodies are handed over unparsed where the handshake reads them.
class TImmediateHandler {
public:
    virtual ~TImmediateHandler() = default;
    virtual void clientVersion(std::string_view body) = 0;        // hosting copy: "cv"
    virtual void clientSetup(std::string_view body) = 0;          // hosting copy: "rc"
    virtual void versionReply(std::string_view body) = 0;         // joining copy: "rv"
    virtual void playerSetup(std::string_view body) = 0;          // joining copy: "ap"
    virtual void chat(std::uint8_t sender, std::string text) = 0; // both: "ch"
    virtual void startingPlayer(int playerNumber) = 0;            // joining copy: "sp", 0..1
    // Both: "lv", the other copy's user is leaving the match; its connection closes next.
    virtual void opponentLeaving() {}
};

enum class TRouted : std::uint8_t { handledAtOnce, queued };

// Most messages the game may hold waiting; a peer that floods it breaks the protocol.
inline constexpr std::size_t maxQueuedMessages = 4096;

// Routes one received message (without its "^"). `sender` is the connection number from 1
// on the hosting copy; the joining copy always uses 0. While the host waits for the version,
// only "cv" is accepted. Everything not handled at once goes into `queue` (the caller enables
// the drain when the answer is `queued`); with no game yet (`queue` null) that is a protocol
// error. Malformed messages are queued like unknown codes: the dispatcher refuses them.
TRouted routeMessage(TRole role, bool& waitingForVersion, std::uint8_t sender,
                     std::string_view message, TImmediateHandler& handler,
                     std::deque<TIncomingMessage>* queue);

// One tick of the queue drain: unless a message is being applied already or none waits,
// takes the oldest out of the queue and applies it with `processingMessage` set. The message
// leaves the queue before it is applied, so a nested read that appends to the queue cannot
// disturb it, and a message whose application throws is gone: the match ends with the error.
// The queue and the flag must outlive `apply`. Returns whether a message was applied.
template <class Apply>
bool drainOneMessage(bool& processingMessage, std::deque<TIncomingMessage>& queue, Apply&& apply) {
    if (processingMessage || queue.empty()) {
        return false;
    }
    processingMessage = true;
    struct TClearFlag {
        bool& flag;
        ~TClearFlag() { flag = false; }
    } clearFlag{processingMessage};
    TIncomingMessage message = std::move(queue.front());
    queue.pop_front();
    std::forward<Apply>(apply)(message);
    return true;
}

} // namespace sk
