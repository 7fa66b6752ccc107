#pragma once

#include <QHostAddress>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include "session/router_port.h"
#include "session/session_core.h"

namespace sk {

// How soon a connection that has gone silent is found dead, without any message of the game
// on the wire: TCP keepalive probes after `idle` seconds without traffic, `interval` apart,
// and no data left unacknowledged longer than `userTimeoutMs` (TCP_USER_TIMEOUT).
struct TKeepAlive {
    int idleSec = 5;
    int intervalSec = 2;
    int probes = 4;
    int userTimeoutMs = 12000;
    friend bool operator==(const TKeepAlive&, const TKeepAlive&) = default;
};
// The probes that find a silent connection dead within about `seconds` (from 5; 15 gives
// the defaults).
TKeepAlive keepAliveWithin(int seconds);
// Sets them on a connected socket's descriptor; false when the system refused one.
bool setKeepAlive(qintptr descriptor, const TKeepAlive& keepAlive = {});

// The session's delays in milliseconds; the defaults are those of play.
struct TSessionTimings {
    int queueMs = 100;             // messageQueueTimer
    int summaryMs = 500;           // summaryTimer
    int dialogMs = 100;            // dialogTimer
    int rematchPauseMs = 1000;     // after "ac", before the connection closes
    int retryMs = 1000;            // between connection attempts while the host is not ready
    int lookupTimeoutMs = 20000;   // a connection attempt that has not succeeded by then fails
    int firstMessageMs = 5000;     // an accepted joiner without a whole message by then is dropped
    int reconnectTickMs = 1000;    // the countdown of a lost match being resumed, per second
    int reconnectAttemptMs = 2000; // one reconnect attempt that has not succeeded by then fails
    TKeepAlive keepAlive;          // set on every connection
};

// Finds the addresses of a host name and answers through `found` (none: not found), from
// the event loop. The session's own asks the system's resolver; tests give their own.
using THostLookup =
    std::function<void(const QString& name, std::function<void(QList<QHostAddress>)> found)>;

// The session component: the listening server socket, the client socket and the timers
// around the toolkit-free session core. Hosting a new match, it accepts one connection at a
// time and closes a second one at once; while a match lost in play waits for its joiner,
// every connection is a candidate with a reader and a first-message limit of its own, until
// the core adopts one (TSessionCore::awaitingCandidates). Every connection sends small messages
// without delay (TCP_NODELAY) and is found dead within about 15 s when it falls silent
// (TKeepAlive).
class TskDataModule : public QObject, private TSessionPort {
    Q_OBJECT
public:
    explicit TskDataModule(TSessionServices services, QObject* parent = nullptr);
    ~TskDataModule() override;

    TSessionCore& core() { return core_; }
    const TSessionCore& core() const { return core_; }
    void setTimings(const TSessionTimings& timings);
    const TSessionTimings& timings() const { return timings_; }
    void setHostLookup(THostLookup lookup) { lookup_ = std::move(lookup); }
    // Asks the router to forward the port while the server listens (when enabled).
    TRouterPort& routerPort() { return router_; }

    // The port the server listens on (the chosen one when 0 was asked), 0 when not listening.
    std::uint16_t listeningPort() const;
    // The open connection's socket, -1 without one.
    qintptr connectionDescriptor() const;
    // Holds the queue drain for `ms` (a headless peer pacing what a window would wait for).
    void holdQueue(int ms);
    // Joins this session to another one in the same process instead of the network (a
    // match against the computer): listening, connecting, writing and closing then reach the
    // partner, delivered from the event loop as a socket's would be. None: the network.
    void pairInProcess(TskDataModule* partner);
    bool pairedInProcess() const { return partner_ != nullptr; }
    // Paired: nothing written by this session is still on its way to the partner.
    bool nothingInFlight() const { return inFlight_ == 0; }

signals:
    void messageApplied();
    // The server listens on `port` (the one chosen when 0 was asked).
    void listening(std::uint16_t port);

private slots:
    void ServerSocketAccept();
    void ClientSocketTimeOut();
    void messageQueueTimerOccurred();

protected:
    // TSessionPort. Writes one whole message to the connection or the paired partner.
    void write(const std::string& text) override;

private:
    void listen(std::uint16_t port) override;
    void connectToHost(const std::string& address, std::uint16_t port) override;
    void reconnectToHost(const std::string& address, std::uint16_t port) override;
    void attemptConnection(const std::string& address, std::uint16_t port, int limitMs);
    void closeConnection() override;
    void dropConnection() override;
    void writeToCandidate(TCandidate candidate, const std::string& text) override;
    void dropCandidate(TCandidate candidate) override;
    void adoptCandidate(TCandidate candidate) override;
    void startCandidateTimer(TCandidate candidate) override;
    void startTimer(TSessionTimer timer) override;
    void stopTimer(TSessionTimer timer) override;

    QTimer& timer(TSessionTimer which);
    void adopt(QTcpSocket* socket);
    void addCandidate(QTcpSocket* socket);
    void candidateRead(TCandidate candidate);
    void candidateClosed(TCandidate candidate);
    void dropAllCandidates();
    void connectionRead(QTcpSocket* socket);
    void connectionClosed(QTcpSocket* socket);
    void ClientSocketConnect(QTcpSocket* socket);
    void ClientSocketError(QTcpSocket* socket, QAbstractSocket::SocketError error);
    void dropAttempt();
    void addressesFound(std::uint64_t attempt, QList<QHostAddress> addresses);
    void connectToNextAddress();
    void partnerConnect();
    void partnerLost();

    TSessionTimings timings_;
    QTcpServer server_;
    QPointer<QTcpSocket> connection_; // the one open connection, accepted or made
    QPointer<QTcpSocket> attempt_;    // a connection attempt under way
    std::map<TCandidate, QPointer<QTcpSocket>> candidates_;
    TCandidate candidateSerial_ = 0;
    THostLookup lookup_;
    std::uint64_t attemptSerial_ = 0; // tells a look-up's answer for an old attempt apart
    QList<QHostAddress> addresses_;   // the host's addresses not tried yet in this attempt
    std::uint16_t attemptPort_ = 0;
    QTimer messageQueueTimer_;
    QTimer summaryTimer_;
    QTimer dialogTimer_;
    QTimer retryTimer_;
    QTimer rematchPauseTimer_;
    QTimer firstMessageTimer_;
    QTimer reconnectTimer_;
    QTimer lookupTimer_;
    QTimer queueHold_;
    bool queueWanted_ = false;        // the session wants the drain running (held or not)
    QPointer<TskDataModule> partner_; // the session in this process it is paired with
    bool partnerListening_ = false;   // hosting: waiting for the partner to connect
    bool partnerLinked_ = false;      // the in-process connection is open
    int inFlight_ = 0;                // writes not yet delivered to the partner
    TRouterPort router_;
    TSessionCore core_;
};

} // namespace sk
