/*
 * Keeps the lobby's state in the client's own thread and hands network work to a worker in a
 * second one. Requests go out through toWorker() as queued calls; what the worker reads comes back
 * as queued calls that change the state first and then run the callbacks. So the fields are
 * touched by one thread and need no lock.
 */
#include "online/xmpp_client.h"

#include <QMetaObject>

#include "online/xmpp_worker.h"

namespace sk::online {

TXmppClient::TXmppClient(lobby::TLobbyLimits limits, QObject* parent)
    : QObject(parent), games_(limits), invitations_(5, limits.offer) {
    clock_.start();
    thread_.setObjectName("xmpp");
    worker_ = new TXmppWorker(*this);
    // Works because the worker has no parent; its timers are its children and move along.
    worker_->moveToThread(&thread_);
    thread_.start();
}

TXmppClient::~TXmppClient() {
    TXmppWorker* worker = worker_;
    // Timers must be stopped in their own thread, and blocking ensures stop() is done before the
    // event loop quits.
    QMetaObject::invokeMethod(
        worker, [worker] { worker->stop(); }, Qt::BlockingQueuedConnection);
    thread_.quit();
    thread_.wait();
    // The thread has ended, so nothing runs in the worker any more.
    delete worker_;
}

template <typename F> void TXmppClient::toWorker(F f) {
    // f runs after the caller has returned, so it must capture by value.
    TXmppWorker* worker = worker_;
    QMetaObject::invokeMethod(
        worker, [worker, f] { f(*worker); }, Qt::QueuedConnection);
}

void TXmppClient::signIn(const TXmppAccount& account, const TLobbyRoom& room) {
    toWorker([account, room](TXmppWorker& w) { w.start(account, room); });
}

void TXmppClient::signOut() {
    toWorker([](TXmppWorker& w) { w.stop(); });
}

void TXmppClient::announce(const std::optional<lobby::TGameOffer>& offer) {
    toWorker([offer](TXmppWorker& w) { w.setOffer(offer); });
}

void TXmppClient::sendChat(const std::string& text) {
    toWorker([text](TXmppWorker& w) { w.sendChat(text); });
}

void TXmppClient::invite(const std::string& jid, const std::string& name,
                         const lobby::TGameOffer& offer) {
    const std::string body = lobby::invitationBody(name, offer);
    toWorker([jid, body, offer](TXmppWorker& w) { w.sendInvite(jid, body, offer); });
}

std::optional<lobby::TInvitation> TXmppClient::accept(const std::string& sender) {
    std::optional<lobby::TInvitation> taken = invitations_.take(sender);
    if (taken && onInvitationsChanged) {
        onInvitationsChanged();
    }
    return taken;
}

void TXmppClient::decline(const std::string& sender, const std::string& name) {
    // Taking the invitation first means that a repeated call sends no second decline.
    if (!invitations_.take(sender)) {
        return;
    }
    const std::string body = lobby::declineBody(name);
    toWorker([sender, body](TXmppWorker& w) { w.sendDecline(sender, body); });
    if (onInvitationsChanged) {
        onInvitationsChanged();
    }
}

void TXmppClient::setRetryBaseMs(int ms) {
    toWorker([ms](TXmppWorker& w) { w.setRetryBaseMs(ms); });
}

void TXmppClient::stateFromWorker(TXmppState state, const std::string& text) {
    state_ = state;
    stateText_ = text;
    if (onStateChanged) {
        onStateChanged();
    }
}

void TXmppClient::roomFromWorker(bool inRoom) {
    inRoom_ = inRoom;
    if (!inRoom) {
        games_.clear(); // the room tells us its games again when we are back
    }
    if (onGamesChanged) {
        onGamesChanged();
    }
    // state_ is unchanged here, but inRoom() is read along with it.
    if (onStateChanged) {
        onStateChanged();
    }
}

void TXmppClient::occupantFromWorker(const std::string& nick, bool gone,
                                     const std::optional<lobby::TRawOffer>& raw) {
    if (gone) {
        games_.unavailable(nick);
    } else if (lobby::TPresenceOutcome outcome = games_.available(nick, raw, nowSec());
               outcome.result == lobby::TPresenceResult::refused && onRefusal) {
        onRefusal(outcome.error);
    }
    // Runs after a refusal too.
    if (onGamesChanged) {
        onGamesChanged();
    }
}

void TXmppClient::invitationFromWorker(const std::string& from, const lobby::TRawOffer& raw) {
    // An empty text means the invitation was kept; otherwise it is the reason for refusing it.
    const std::string error = invitations_.receive(from, raw);
    if (!error.empty()) {
        if (onRefusal) {
            onRefusal(error);
        }
        return;
    }
    if (onInvitationsChanged) {
        onInvitationsChanged();
    }
}

} // namespace sk::online
