/*
 * Carries out the session core's requests with real sockets and timers and reports back what
 * happens to them. A host listens, accepts and either adopts the socket as the one open connection
 * or keeps it as a candidate; a joiner looks the name up, tries the addresses in turn and adopts
 * the first that connects. From adoption on, bytes read go to the core and text written by the
 * core goes out. A paired session takes none of this path: its calls are queued to the partner's
 * event loop. Socket handlers act only while their socket is still the current one, so state is
 * updated before the core is told, as the core may call back at once.
 */
#include "session/data_module.h"

#include <QHostAddress>
#include <QHostInfo>

#include <algorithm>

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>

namespace sk {

namespace {

// An IPv4 peer reached through a dual-stack socket shows as its plain IPv4 address.
std::string peerText(const QTcpSocket& socket) {
    const QHostAddress address = socket.peerAddress();
    bool isV4 = false;
    const quint32 v4 = address.toIPv4Address(&isV4);
    // A failed conversion also yields 0, so the flag decides, not the number; a true IPv6 peer
    // keeps its own form.
    return (isV4 ? QHostAddress(v4) : address).toString().toStdString();
}

// Lets the last written bytes leave before the socket goes. The caller has already cut the
// module's handlers, so from here the socket owns its own end: it deletes itself on disconnected.
// One that is unconnected by the end of the call may send no such signal later, hence the check; a
// second deleteLater does no harm.
void closeAfterWrites(QTcpSocket* socket) {
    QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    socket->flush();
    socket->disconnectFromHost();
    if (socket->state() == QAbstractSocket::UnconnectedState) {
        socket->deleteLater();
    }
}

// The system's resolver; an address written out needs none.
void systemLookup(const QString& name, std::function<void(QList<QHostAddress>)> found) {
    QHostAddress literal;
    if (literal.setAddress(name)) {
        // Answered through a zero timer, so that the caller has returned before `found` runs, just
        // as with the resolver.
        QTimer::singleShot(0, [found = std::move(found), literal] { found({literal}); });
        return;
    }
    QHostInfo::lookupHost(name, [found = std::move(found)](const QHostInfo& info) {
        // An error becomes an empty list, which addressesFound takes as not found.
        found(info.error() == QHostInfo::NoError ? info.addresses() : QList<QHostAddress>{});
    });
}

bool setOption(qintptr descriptor, int level, int name, int value) {
    return ::setsockopt(static_cast<int>(descriptor), level, name, &value, sizeof value) == 0;
}

} // namespace

// Each call stands before its &&, so a refused option does not keep the later ones from being
// tried; the result is true only when all five were taken.
bool setKeepAlive(qintptr descriptor, const TKeepAlive& k) {
    if (descriptor < 0) {
        return false;
    }
    bool set = setOption(descriptor, SOL_SOCKET, SO_KEEPALIVE, 1);
    set = setOption(descriptor, IPPROTO_TCP, TCP_KEEPIDLE, k.idleSec) && set;
    set = setOption(descriptor, IPPROTO_TCP, TCP_KEEPINTVL, k.intervalSec) && set;
    set = setOption(descriptor, IPPROTO_TCP, TCP_KEEPCNT, k.probes) && set;
    set = setOption(descriptor, IPPROTO_TCP, TCP_USER_TIMEOUT, k.userTimeoutMs) && set;
    return set;
}

// The silence lasts idle + interval * probes seconds before the system gives up, with 2 s kept
// spare. For 15: interval 30 / 15 = 2, idle 15 - 2 * 4 - 2 = 5, user time-out 12000 ms. For 5: the
// interval rounds down to 0 and is raised to 1, idle comes to -1 and is raised to 1, so the probes
// end after 1 + 1 * 4 = 5 s; the user time-out is 4000 ms.
TKeepAlive keepAliveWithin(int seconds) {
    TKeepAlive k;
    k.intervalSec = std::max(1, seconds * 2 / 15);
    k.idleSec = std::max(1, seconds - k.intervalSec * k.probes - 2);
    k.userTimeoutMs = seconds * 800;
    return k;
}

TskDataModule::TskDataModule(TSessionServices services, QObject* parent)
    : QObject(parent), lookup_(systemLookup), core_(services, *this) {
    // The queue and reconnect timers are left out because they repeat until stopped: one drains
    // message after message, the other counts down. The rest fire once for each start.
    for (QTimer* t : {&summaryTimer_, &dialogTimer_, &retryTimer_, &rematchPauseTimer_,
                      &firstMessageTimer_, &lookupTimer_, &queueHold_}) {
        t->setSingleShot(true);
    }
    setTimings(timings_);
    connect(&server_, &QTcpServer::newConnection, this, &TskDataModule::ServerSocketAccept);
    connect(&messageQueueTimer_, &QTimer::timeout, this, &TskDataModule::messageQueueTimerOccurred);
    connect(&lookupTimer_, &QTimer::timeout, this, &TskDataModule::ClientSocketTimeOut);
    // These timers only pass their expiry on to the core. The queue, look-up and hold timers have
    // handlers of their own, since more than a call to the core hangs on them.
    const auto forward = [this](QTimer& t, TSessionTimer which) {
        connect(&t, &QTimer::timeout, this, [this, which] { core_.timerOccurred(which); });
    };
    forward(summaryTimer_, TSessionTimer::summary);
    forward(dialogTimer_, TSessionTimer::dialog);
    forward(retryTimer_, TSessionTimer::retry);
    forward(rematchPauseTimer_, TSessionTimer::rematchPause);
    forward(firstMessageTimer_, TSessionTimer::firstMessage);
    forward(reconnectTimer_, TSessionTimer::reconnect);
    // The end of a hold restarts the drain only if the core asked for it before or during the hold
    // and has not stopped it since.
    connect(&queueHold_, &QTimer::timeout, this, [this] {
        if (queueWanted_) {
            messageQueueTimer_.start();
        }
    });
}

TskDataModule::~TskDataModule() {
    // No socket may report to a session that is going away.
    dropAllCandidates();
    // The handlers are cut first because abort() emits disconnected at once, which would reach the
    // core through connectionClosed. The sockets are deleted here rather than left to the QObject
    // base, which removes its children only after the members, the core among them, are gone.
    for (QTcpSocket* s : {connection_.data(), attempt_.data()}) {
        if (s) {
            s->disconnect(this);
            s->abort();
            delete s;
        }
    }
    server_.disconnect(this);
}

// The keepalive settings, the reconnect limit and the candidates' limit are not copied to a timer
// here but read from timings_ when needed, so a connection already open keeps the keepalive it was
// adopted with.
void TskDataModule::setTimings(const TSessionTimings& timings) {
    timings_ = timings;
    messageQueueTimer_.setInterval(timings.queueMs);
    summaryTimer_.setInterval(timings.summaryMs);
    dialogTimer_.setInterval(timings.dialogMs);
    retryTimer_.setInterval(timings.retryMs);
    rematchPauseTimer_.setInterval(timings.rematchPauseMs);
    firstMessageTimer_.setInterval(timings.firstMessageMs);
    lookupTimer_.setInterval(timings.lookupTimeoutMs);
    reconnectTimer_.setInterval(timings.reconnectTickMs);
}

std::uint16_t TskDataModule::listeningPort() const {
    return server_.isListening() ? server_.serverPort() : 0;
}

qintptr TskDataModule::connectionDescriptor() const {
    return connection_ ? connection_->socketDescriptor() : -1;
}

// Leaves queueWanted_ as it is, so the drain resumes by itself. With a wanted queue at 100 ms,
// holdQueue(300) puts the next drain about 400 ms away: the hold, then one full interval. A
// further call starts the hold anew.
void TskDataModule::holdQueue(int ms) {
    messageQueueTimer_.stop();
    queueHold_.start(ms);
}

QTimer& TskDataModule::timer(TSessionTimer which) {
    switch (which) {
    case TSessionTimer::messageQueue:
        return messageQueueTimer_;
    case TSessionTimer::summary:
        return summaryTimer_;
    case TSessionTimer::dialog:
        return dialogTimer_;
    case TSessionTimer::retry:
        return retryTimer_;
    case TSessionTimer::firstMessage:
        return firstMessageTimer_;
    case TSessionTimer::reconnect:
        return reconnectTimer_;
    // Leaves the switch for the return below, which also gives the function a result on every
    // path.
    case TSessionTimer::rematchPause:
        break;
    }
    return rematchPauseTimer_;
}

// A timer already running is not started again, so repeated requests do not push its expiry back.
// During a hold, a request for the queue is only remembered, and the hold's end acts on it.
void TskDataModule::startTimer(TSessionTimer which) {
    if (which == TSessionTimer::messageQueue) {
        queueWanted_ = true;
        if (queueHold_.isActive()) {
            return;
        }
    }
    QTimer& t = timer(which);
    if (!t.isActive()) {
        t.start();
    }
}

// Stopping the queue also ends a hold, so a later start takes effect without waiting for the rest
// of it.
void TskDataModule::stopTimer(TSessionTimer which) {
    if (which == TSessionTimer::messageQueue) {
        queueWanted_ = false;
        queueHold_.stop();
    }
    timer(which).stop();
}

void TskDataModule::messageQueueTimerOccurred() {
    if (core_.timerOccurred(TSessionTimer::messageQueue)) {
        emit messageApplied();
    }
}

// --- In the same process ----------------------------------------------------------------

void TskDataModule::pairInProcess(TskDataModule* partner) {
    // Sets this side only; the partner needs a call of its own that names this session. The
    // pointer turns null by itself when the partner is destroyed.
    partner_ = partner;
    partnerListening_ = false;
    partnerLinked_ = false;
}

// A connection attempt to the paired host: it succeeds while the host listens and waits for
// a joiner, and is refused otherwise, as a socket's would be (the core retries).
void TskDataModule::partnerConnect() {
    TskDataModule* host = partner_.data();
    if (!host || !host->partnerListening_ || host->partnerLinked_ ||
        !host->core_.awaitingJoiner()) {
        core_.connectFailed(TConnectFailure::refused);
        return;
    }
    // Both ends are marked linked before either core hears of it, because write() drops text while
    // its own side is not linked. What the host's core writes from accepted() is queued, so it
    // reaches this side from the event loop, after connected().
    host->partnerListening_ = false;
    host->partnerLinked_ = true;
    partnerLinked_ = true;
    host->core_.accepted("this computer");
    core_.connected();
}

void TskDataModule::partnerLost() {
    // The flag is cleared before the core is told, so one link reports its loss once.
    if (partnerLinked_) {
        partnerLinked_ = false;
        core_.connectionLost();
    }
}

// --- Hosting ---------------------------------------------------------------------------

void TskDataModule::listen(std::uint16_t port) {
    // Paired, there is no port to open: the flag is what partnerConnect looks for, and listening()
    // is not emitted.
    if (partner_) {
        partnerListening_ = true;
        return;
    }
    // A QTcpServer that is already listening refuses another listen(), so the old port is given up
    // first.
    server_.close();
    if (!server_.listen(QHostAddress::Any, port)) {
        core_.listenFailed(server_.errorString().toStdString());
        return;
    }
    // The server's own port is used, not the argument: asked for 0, the system chooses one, and
    // the router must forward that one.
    router_.open(server_.serverPort());
    emit listening(server_.serverPort());
}

// One signal can stand for several waiting connections, so the loop empties the queue. The core is
// asked afresh for each, because accepting one can change what it waits for; of two joiners
// waiting together, the second already finds connection_ set.
void TskDataModule::ServerSocketAccept() {
    while (QTcpSocket* socket = server_.nextPendingConnection()) {
        if (core_.awaitingCandidates()) {
            addCandidate(socket);
            continue;
        }
        if (connection_ || !core_.awaitingJoiner()) {
            socket->abort(); // one connection at a time: a second one changes nothing
            socket->deleteLater();
            continue;
        }
        // Adopted before the core is told, so that the core can write to the joiner from within
        // accepted().
        adopt(socket);
        core_.accepted(peerText(*socket));
    }
}

// --- Candidates while a lost match waits ------------------------------------------------

void TskDataModule::addCandidate(QTcpSocket* socket) {
    // Ids count up from 1 and are not reused, so a late event for a candidate that is gone finds
    // no entry in the map instead of another socket.
    const TCandidate id = ++candidateSerial_;
    socket->setParent(this);
    socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    candidates_[id] = socket;
    connect(socket, &QTcpSocket::readyRead, this, [this, id] { candidateRead(id); });
    connect(socket, &QTcpSocket::disconnected, this, [this, id] { candidateClosed(id); });
    // Queued, so the socket may be deleted before the handler runs; the guard covers that. When
    // disconnected was handled first, candidateClosed finds no entry and does nothing.
    connect(
        socket, &QTcpSocket::errorOccurred, this,
        [this, id, guard = QPointer<QTcpSocket>(socket)](QAbstractSocket::SocketError) {
            if (guard && guard->state() != QAbstractSocket::ConnectedState) {
                candidateClosed(id);
            }
        },
        Qt::QueuedConnection);
    // Told last, with the map entry and the handlers in place, because the core may answer, time
    // or drop the candidate from within this call.
    core_.candidateAccepted(id);
}

void TskDataModule::candidateRead(TCandidate candidate) {
    const auto at = candidates_.find(candidate);
    if (at == candidates_.end() || !at->second || !at->second->isReadable()) {
        return;
    }
    const QByteArray bytes = at->second->readAll();
    if (!bytes.isEmpty()) {
        // The view points into `bytes` and holds only during the call. `at` must not be used after
        // it, as the core may drop or adopt the candidate in there.
        core_.candidateReceived(
            candidate, std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    }
}

void TskDataModule::candidateClosed(TCandidate candidate) {
    candidateRead(candidate); // what arrived before the end still counts
    const auto at = candidates_.find(candidate);
    if (at == candidates_.end()) {
        return; // dropped or adopted meanwhile
    }
    QTcpSocket* socket = at->second.data();
    // Removed before the core is told, so a second end signal is not reported again.
    candidates_.erase(at);
    if (socket) {
        socket->disconnect(this);
        socket->deleteLater();
    }
    core_.candidateClosed(candidate);
}

void TskDataModule::writeToCandidate(TCandidate candidate, const std::string& text) {
    const auto at = candidates_.find(candidate);
    if (at != candidates_.end() && at->second &&
        at->second->state() == QAbstractSocket::ConnectedState) {
        at->second->write(text.data(), static_cast<qint64>(text.size()));
        at->second->flush();
    }
}

// The core asked for this, so it is not told: the handlers are cut before abort() can emit
// disconnected and lead to candidateClosed. deleteLater is needed because the call can come from
// within the socket's own readyRead.
void TskDataModule::dropCandidate(TCandidate candidate) {
    const auto at = candidates_.find(candidate);
    if (at == candidates_.end()) {
        return;
    }
    QTcpSocket* socket = at->second.data();
    candidates_.erase(at);
    if (socket) {
        socket->disconnect(this);
        socket->abort();
        socket->deleteLater();
    }
}

void TskDataModule::adoptCandidate(TCandidate candidate) {
    const auto at = candidates_.find(candidate);
    if (at == candidates_.end() || !at->second) {
        return;
    }
    QTcpSocket* socket = at->second.data();
    // Taken out of the map first, or dropAllCandidates would abort it with the others. Its
    // candidate handlers go before adopt() connects those of the open connection, so its bytes are
    // not read under two roles.
    candidates_.erase(at);
    socket->disconnect(this);
    dropAllCandidates();
    adopt(socket);
}

// The limit is the session's first-message time; an adopted or dropped candidate is no
// longer timed.
void TskDataModule::startCandidateTimer(TCandidate candidate) {
    const auto at = candidates_.find(candidate);
    if (at == candidates_.end() || !at->second) {
        return;
    }
    // The socket is the timer's context, so a deleted socket takes the timer with it. An adopted
    // socket lives on, and there the map lookup stops the time-out.
    QTimer::singleShot(timings_.firstMessageMs, at->second.data(), [this, candidate] {
        if (candidates_.contains(candidate)) {
            core_.candidateTimedOut(candidate);
        }
    });
}

void TskDataModule::dropAllCandidates() {
    // Starts from begin() each round because dropCandidate erases the entry, which would
    // invalidate an iterator kept across the call.
    while (!candidates_.empty()) {
        dropCandidate(candidates_.begin()->first);
    }
}

// --- Joining ---------------------------------------------------------------------------

// The name is looked up first; the attempt then tries the host's addresses in turn, as
// the look-up gave them, within the one time-out.
void TskDataModule::connectToHost(const std::string& address, std::uint16_t port) {
    attemptConnection(address, port, timings_.lookupTimeoutMs);
}

// The same path with its own limit, by default 2000 ms instead of 20000.
void TskDataModule::reconnectToHost(const std::string& address, std::uint16_t port) {
    attemptConnection(address, port, timings_.reconnectAttemptMs);
}

void TskDataModule::attemptConnection(const std::string& address, std::uint16_t port, int limitMs) {
    // Ends any earlier attempt and moves attemptSerial_ on, so the serial must be read after this
    // call.
    dropAttempt();
    if (partner_) {
        // Queued, so the core hears the outcome after its own request has returned, as it would
        // from a socket.
        QMetaObject::invokeMethod(
            this, [this] { partnerConnect(); }, Qt::QueuedConnection);
        return;
    }
    const std::uint64_t serial = attemptSerial_;
    attemptPort_ = port;
    // Started before the look-up and not restarted for each address: the one limit covers the
    // look-up and all addresses together. `self` below covers a look-up that outlives this
    // session.
    lookupTimer_.start(limitMs);
    lookup_(QString::fromStdString(address),
            [self = QPointer<TskDataModule>(this), serial](QList<QHostAddress> found) {
                if (self) {
                    self->addressesFound(serial, std::move(found));
                }
            });
}

void TskDataModule::addressesFound(std::uint64_t attempt, QList<QHostAddress> addresses) {
    // Say the first attempt has serial 1 and a second one replaces it with 2: the first's late
    // answer still carries 1 and is ignored.
    if (attempt != attemptSerial_) {
        return; // an attempt given up or replaced meanwhile
    }
    if (addresses.isEmpty()) {
        lookupTimer_.stop();
        core_.connectFailed(TConnectFailure::notFound);
        return;
    }
    addresses_ = std::move(addresses);
    connectToNextAddress();
}

// Needs at least one address left, which both callers check. Each try uses a new socket and takes
// its address off the list, so the list holds only what is still untried.
void TskDataModule::connectToNextAddress() {
    auto* socket = new QTcpSocket(this);
    attempt_ = socket;
    connect(socket, &QTcpSocket::connected, this, [this, socket] { ClientSocketConnect(socket); });
    // Queued, so that a failure found inside connectToHost is reported after it returns.
    connect(
        socket, &QTcpSocket::errorOccurred, this,
        [this, guard = QPointer<QTcpSocket>(socket)](QAbstractSocket::SocketError error) {
            if (guard) {
                ClientSocketError(guard, error);
            }
        },
        Qt::QueuedConnection);
    socket->connectToHost(addresses_.takeFirst(), attemptPort_);
}

void TskDataModule::ClientSocketConnect(QTcpSocket* socket) {
    if (socket != attempt_) {
        return;
    }
    lookupTimer_.stop();
    // The attempt ends before the adoption: with its handlers cut, the socket reports from here on
    // only as the open connection.
    attempt_ = nullptr;
    socket->disconnect(this);
    adopt(socket);
    core_.connected();
}

void TskDataModule::ClientSocketError(QTcpSocket* socket, QAbstractSocket::SocketError error) {
    if (socket != attempt_) {
        return; // an adopted connection reports its end through disconnected
    }
    // With two addresses, a refusal of the first leaves one in the list and that one is tried
    // while the timer runs on; a refusal of the second finds the list empty and goes to the core
    // as refused.
    if (!addresses_.isEmpty() && error != QAbstractSocket::HostNotFoundError) {
        attempt_ = nullptr;
        socket->disconnect(this);
        socket->abort();
        socket->deleteLater();
        connectToNextAddress();
        return;
    }
    // Cleared before the core is told, since the core may begin a new attempt from within
    // connectFailed.
    dropAttempt();
    core_.connectFailed(error == QAbstractSocket::HostNotFoundError ? TConnectFailure::notFound
                                                                    : TConnectFailure::refused);
}

// The timer runs only while a look-up or a connection attempt is under way.
void TskDataModule::ClientSocketTimeOut() {
    // Whatever stage the attempt had reached, running out of time is reported as notFound.
    dropAttempt();
    core_.connectFailed(TConnectFailure::notFound);
}

// Can be called with nothing under way; the serial moves on all the same. The core is not told, so
// callers that end in a failure report it themselves.
void TskDataModule::dropAttempt() {
    lookupTimer_.stop();
    ++attemptSerial_; // a look-up still under way answers no one
    addresses_.clear();
    if (QTcpSocket* socket = attempt_.data()) {
        attempt_ = nullptr;
        socket->disconnect(this);
        socket->abort();
        socket->deleteLater();
    }
}

// --- The open connection ---------------------------------------------------------------

void TskDataModule::adopt(QTcpSocket* socket) {
    socket->setParent(this);
    // A small message goes out at once instead of waiting for the one before to be
    // acknowledged.
    socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    // A link that goes silent (a cable, a sleeping laptop, a router that forgets) is found
    // dead by the system within about 15 s, without a message of the game.
    setKeepAlive(socket->socketDescriptor(), timings_.keepAlive);
    // Set before the handlers are connected, as each of them ignores a socket that is not
    // connection_.
    connection_ = socket;
    connect(socket, &QTcpSocket::readyRead, this, [this, socket] { connectionRead(socket); });
    connect(socket, &QTcpSocket::disconnected, this, [this, socket] { connectionClosed(socket); });
    // A reset or a time-out ends the connection as a close does, reported once.
    connect(
        socket, &QTcpSocket::errorOccurred, this,
        [this, guard = QPointer<QTcpSocket>(socket)](QAbstractSocket::SocketError) {
            if (guard && guard->state() != QAbstractSocket::ConnectedState) {
                connectionClosed(guard);
            }
        },
        Qt::QueuedConnection);
}

void TskDataModule::connectionRead(QTcpSocket* socket) {
    if (socket != connection_ || !socket->isReadable()) {
        return;
    }
    const QByteArray bytes = socket->readAll();
    if (!bytes.isEmpty()) {
        core_.received(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    }
}

void TskDataModule::connectionClosed(QTcpSocket* socket) {
    if (socket != connection_) {
        return;
    }
    connectionRead(socket); // what arrived before the end still counts
    // Reading the last bytes runs the core, which may have dropped or closed the connection
    // itself; then there is no loss left to report.
    if (socket != connection_) {
        return;
    }
    // Cleared before connectionLost, so the core can open a new connection at once and the queued
    // error signal for the old socket is ignored.
    connection_ = nullptr;
    socket->disconnect(this);
    socket->deleteLater();
    core_.connectionLost();
}

// Text written without an open link or connection is dropped without a word to the core. Paired,
// the text is copied into a queued call, and inFlight_ counts it from here until that call runs.
void TskDataModule::write(const std::string& text) {
    if (partner_) {
        if (partnerLinked_) {
            ++inFlight_;
            QMetaObject::invokeMethod(
                partner_.data(),
                [from = QPointer<TskDataModule>(this), to = partner_, text] {
                    if (from) {
                        --from->inFlight_;
                    }
                    // The receiver's own flag is asked at delivery. A writer that closes clears
                    // only its own, so what it wrote before closing still arrives, ahead of the
                    // queued partnerLost.
                    if (to && to->partnerLinked_) {
                        to->core_.received(text);
                    }
                },
                Qt::QueuedConnection);
        }
        return;
    }
    if (connection_ && connection_->state() == QAbstractSocket::ConnectedState) {
        connection_->write(text.data(), static_cast<qint64>(text.size()));
        connection_->flush();
    }
}

// Cuts the connection at once and discards unsent bytes, where closeConnection lets them go out
// first. The core is not told of a loss.
void TskDataModule::dropConnection() {
    if (QTcpSocket* socket = connection_.data()) {
        connection_ = nullptr;
        socket->disconnect(this);
        socket->abort();
        socket->deleteLater();
    }
}

// Ends everything the session may have open, joining or hosting, and reports none of it to its own
// core; a linked partner does hear of the loss.
void TskDataModule::closeConnection() {
    dropAttempt();
    retryTimer_.stop();
    partnerListening_ = false;
    if (partner_ && partnerLinked_) {
        partnerLinked_ = false;
        // After what was written, as a socket's end arrives after its last bytes.
        QMetaObject::invokeMethod(
            partner_.data(),
            [to = partner_] {
                if (to)
                    to->partnerLost();
            },
            Qt::QueuedConnection);
    }
    server_.close();
    router_.close();
    dropAllCandidates();
    if (QTcpSocket* socket = connection_.data()) {
        // Let go of before it has finished sending, so a new connection can take its place while
        // the old socket empties its buffer.
        connection_ = nullptr;
        socket->disconnect(this);
        closeAfterWrites(socket);
    }
}

} // namespace sk
