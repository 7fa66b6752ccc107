/*
 * Runs libstrophe in short slices from a timer, turning the client's requests into stanzas and
 * incoming stanzas into plain values posted back. start() stores the account and calls connect();
 * pump() then drives the library, whose callbacks lead to connected(), joinRoom() and the stanza
 * handlers. disconnected() chooses between refused, signed out and a later retry from the error
 * texts and flags gathered on the way. Callbacks only mark the connection for release, and pump()
 * frees it once the library has returned.
 */
#include "online/xmpp_worker.h"

#include <QMetaObject>

#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <memory>

#include "online/xmpp_client.h"

namespace sk::online {
namespace {

constexpr const char* mucNamespace = "http://jabber.org/protocol/muc";
constexpr const char* mucUserNamespace = "http://jabber.org/protocol/muc#user";
constexpr const char* mucOwnerNamespace = "http://jabber.org/protocol/muc#owner";
constexpr int retryMaxMs = 300000;
constexpr int maxNickClashes = 5;
// Counted in bytes, and used for chat both read and sent.
constexpr std::size_t maxChatBytes = 1000;
constexpr std::size_t readFieldBytes = 256; // what is copied of a field: enough to refuse it
constexpr std::size_t readAddresses = 8;

// The library's certificate callback carries no pointer of ours: the worker that runs the
// library on this thread is the one asking.
thread_local TXmppWorker* certificateAsker = nullptr;

// Text allocated by the library has to go back to the allocator of its context, so the deleter
// carries the context along.
struct TFree {
    xmpp_ctx_t* ctx;
    void operator()(char* p) const { xmpp_free(ctx, p); }
};
using TOwnedText = std::unique_ptr<char, TFree>;

// A missing attribute and an empty one both give an empty string, so later checks need no null
// case.
std::string field(const char* text) {
    return text ? std::string(text).substr(0, readFieldBytes) : std::string();
}

std::string textOf(xmpp_ctx_t* ctx, xmpp_stanza_t* stanza, std::size_t maxBytes) {
    // The library returns a copy that we own. unique_ptr skips the deleter for null, so a missing
    // stanza just gives an empty string.
    const TOwnedText text(stanza ? xmpp_stanza_get_text(stanza) : nullptr, TFree{ctx});
    return text ? std::string(text.get()).substr(0, maxBytes) : std::string();
}

// Writes the stanza out as text to measure it. A failure counts as the largest possible size, so
// it can't pass for a small stanza.
std::size_t sizeOf(xmpp_stanza_t* stanza) {
    char* buffer = nullptr;
    std::size_t length = 0;
    if (xmpp_stanza_to_text(stanza, &buffer, &length) != XMPP_EOK) {
        return SIZE_MAX;
    }
    xmpp_free(xmpp_stanza_get_context(stanza), buffer);
    return length;
}

std::optional<lobby::TRawOffer> rawOffer(xmpp_stanza_t* stanza, const char* name) {
    // data() is read as a C string here, so offerNamespace must end in a null byte.
    xmpp_stanza_t* game =
        xmpp_stanza_get_child_by_name_and_ns(stanza, name, lobby::offerNamespace.data());
    if (!game) {
        return std::nullopt;
    }
    // The fields stay unparsed text, since the client's side judges them. The size is that of the
    // whole stanza, not just of this element.
    lobby::TRawOffer raw{field(xmpp_stanza_get_attribute(game, "version")),
                         field(xmpp_stanza_get_attribute(game, "port")),
                         field(xmpp_stanza_get_attribute(game, "sides")),
                         {},
                         sizeOf(stanza)};
    xmpp_ctx_t* ctx = xmpp_stanza_get_context(stanza);
    // Other children are skipped and don't count towards the limit: of ten address elements, the
    // first eight are kept.
    for (xmpp_stanza_t* child = xmpp_stanza_get_children(game);
         child && raw.addresses.size() < readAddresses; child = xmpp_stanza_get_next(child)) {
        const char* childName = xmpp_stanza_get_name(child);
        if (childName && std::string_view(childName) == "address") {
            raw.addresses.push_back(textOf(ctx, child, readFieldBytes));
        }
    }
    return raw;
}

// Our own presence in a room the server has just made for us (status 201).
bool createdRoom(xmpp_stanza_t* stanza) {
    xmpp_stanza_t* x = xmpp_stanza_get_child_by_name_and_ns(stanza, "x", mucUserNamespace);
    // One presence can carry several status elements, so the search goes on past other codes.
    for (xmpp_stanza_t* child = x ? xmpp_stanza_get_children(x) : nullptr; child;
         child = xmpp_stanza_get_next(child)) {
        const char* name = xmpp_stanza_get_name(child);
        const char* code = xmpp_stanza_get_attribute(child, "code");
        if (name && code && std::string_view(name) == "status" && std::string_view(code) == "201") {
            return true;
        }
    }
    return false;
}

} // namespace

TXmppWorker::TXmppWorker(TXmppClient& client) : client_(client) {
    debug_ = std::getenv("SKIRMARK_XMPP_DEBUG") != nullptr;
    // The context keeps a pointer to log_, which therefore has to be a member that outlives it.
    log_ = {&TXmppWorker::onLog, this};
    // As children, the timers follow the worker when it is moved to the network thread; left
    // behind, they could not be started from there.
    pumpTimer_.setParent(this);
    retryTimer_.setParent(this);
    pumpTimer_.setInterval(10);
    retryTimer_.setSingleShot(true);
    QObject::connect(&pumpTimer_, &QTimer::timeout, this, [this] { pump(); });
    QObject::connect(&retryTimer_, &QTimer::timeout, this, [this] { connect(); });
}

TXmppWorker::~TXmppWorker() {
    // The connection belongs to the context, so it is released first.
    if (conn_) {
        xmpp_conn_release(conn_);
    }
    if (ctx_) {
        xmpp_ctx_free(ctx_);
    }
}

void TXmppWorker::post(TXmppState state, const std::string& text) {
    // The queued call holds the client's pointer and a copy of the text, so it never reads the
    // worker's fields from the other thread.
    TXmppClient* client = &client_;
    QMetaObject::invokeMethod(
        client, [client, state, text] { client->stateFromWorker(state, text); },
        Qt::QueuedConnection);
}

void TXmppWorker::start(const TXmppAccount& account, const TLobbyRoom& room) {
    // stop() sets stopping_, so the flag can be cleared only after it. offer_ is left alone: a
    // game announced before signing in goes out with joinRoom().
    stop();
    account_ = account;
    room_ = room;
    nick_ = room.nick;
    nickClashes_ = 0;
    stopping_ = false;
    retryMs_ = retryBaseMs_;
    // The context is made once and serves later sign-ins too, while connect() makes a new
    // connection for each attempt.
    if (!ctx_) {
        xmpp_initialize();
        ctx_ = xmpp_ctx_new(nullptr, &log_);
    }
    connect();
}

void TXmppWorker::connect() {
    if (conn_) {
        xmpp_conn_release(conn_);
    }
    // Left in place, an old error text would make disconnected() report a refusal for this attempt
    // as well.
    certificateError_.clear();
    authError_.clear();
    conn_ = xmpp_conn_new(ctx_);
    xmpp_conn_set_flags(conn_, XMPP_CONN_FLAG_MANDATORY_TLS);
    xmpp_conn_set_jid(conn_, (account_.jid + "/skirmark").c_str());
    xmpp_conn_set_pass(conn_, account_.password.c_str());
    if (!account_.caFile.empty()) {
        xmpp_conn_set_cafile(conn_, account_.caFile.c_str());
    }
    xmpp_conn_set_certfail_handler(conn_, &TXmppWorker::onCertificateFailure);
    // The null namespace and type let all presences through, so roomPresence() has to tell errors
    // and departures apart itself. The same holds for onMessage().
    xmpp_handler_add(conn_, &TXmppWorker::onPresence, nullptr, "presence", nullptr, this);
    xmpp_handler_add(conn_, &TXmppWorker::onMessage, nullptr, "message", nullptr, this);
    post(TXmppState::connecting, "Signing in as " + account_.jid + "...");
    const char* server = account_.server.empty() ? nullptr : account_.server.c_str();
    if (xmpp_connect_client(conn_, server, account_.port, &TXmppWorker::onConnection, this) !=
        XMPP_EOK) {
        disconnected(nullptr);
        return;
    }
    pumpTimer_.start();
}

void TXmppWorker::stop() {
    // Set before the pumping below, as disconnected() runs inside it and would otherwise plan a
    // retry.
    stopping_ = true;
    retryTimer_.stop();
    if (conn_ && online_) {
        xmpp_disconnect(conn_);
        // Lets the closing stream reach the server before the connection is dropped.
        for (int k = 0; k < 50 && online_; ++k) {
            // Each pass waits up to 1 ms for the network, so the waiting adds up to about 50 ms at
            // most. The loop ends sooner once disconnected() clears online_.
            pump();
        }
    }
    pumpTimer_.stop();
    online_ = false;
}

void TXmppWorker::pump() {
    certificateAsker = this;
    // The short timeout of 1 ms lets the thread's event loop get to queued requests between two
    // ticks.
    xmpp_run_once(ctx_, 1);
    certificateAsker = nullptr;
    // disconnected() is called from within the library, which still uses the connection then;
    // releasing it is put off until xmpp_run_once() has returned. The null pointer keeps connect()
    // from releasing it again.
    if (releaseConn_ && conn_) {
        xmpp_conn_release(conn_);
        conn_ = nullptr;
        releaseConn_ = false;
        pumpTimer_.stop();
    }
}

int TXmppWorker::onCertificateFailure(const xmpp_tlscert_t*, const char* error) {
    if (certificateAsker) {
        // Kept for disconnected(), which puts this reason before all others.
        certificateAsker->certificateError_ = error ? error : "unknown reason";
    }
    return 0; // never accepted
}

void TXmppWorker::onLog(void* self, xmpp_log_level_t level, const char* area, const char* msg) {
    auto* worker = static_cast<TXmppWorker*>(self);
    if (worker->debug_) {
        std::cerr << "xmpp " << area << ": " << msg << "\n";
    }
    // The library says so only in its log when the server refuses the password.
    const std::string_view text(msg ? msg : "");
    const std::string_view where(area ? area : "");
    // This depends on the library's own wording. If that changed, a wrong password noticed only
    // here would be retried instead of refused. Levels rise from debug to error, so debug lines
    // are passed over.
    if (level >= XMPP_LEVEL_INFO &&
        ((where == "xmpp" && text.find("auth failed") != std::string_view::npos) ||
         (where == "auth" && text.find("Cannot authenticate") != std::string_view::npos))) {
        worker->authError_ = "The server refused the account's name or password.";
    }
}

void TXmppWorker::onConnection(xmpp_conn_t*, xmpp_conn_event_t event, int,
                               xmpp_stream_error_t* streamError, void* self) {
    auto* worker = static_cast<TXmppWorker*>(self);
    if (event == XMPP_CONN_CONNECT) {
        worker->connected();
    } else if (event != XMPP_CONN_RAW_CONNECT) {
        // Both a lost connection and a failed attempt end here; the raw connect event needs no
        // action.
        worker->disconnected(streamError);
    }
}

void TXmppWorker::connected() {
    if (!xmpp_conn_is_secured(conn_)) {
        // With this text set, disconnected() reports a refusal and does not retry.
        authError_ = "The server offers no encrypted connection: not signed in.";
        xmpp_disconnect(conn_);
        return;
    }
    online_ = true;
    // A successful sign-in ends the growth of the pause, so the next loss starts again from the
    // base delay.
    retryMs_ = retryBaseMs_;
    post(TXmppState::online, "Signed in as " + account_.jid + ".");
    // A presence without an address marks this session as available to the server; the room gets
    // its own from joinRoom().
    xmpp_stanza_t* presence = xmpp_presence_new(ctx_);
    xmpp_send(conn_, presence);
    // xmpp_send() leaves our reference with us, so each stanza is released after sending.
    xmpp_stanza_release(presence);
    joinRoom();
}

void TXmppWorker::disconnected(xmpp_stream_error_t* streamError) {
    const bool wasOnline = online_;
    online_ = false;
    releaseConn_ = true;
    TXmppClient* client = &client_;
    // Posted before the state below, so the client has emptied its game list by the time it hears
    // why.
    QMetaObject::invokeMethod(
        client, [client] { client->roomFromWorker(false); }, Qt::QueuedConnection);
    if (streamError && streamError->type == XMPP_SE_NOT_AUTHORIZED) {
        authError_ = "The server refused the account's name or password.";
    }
    // The order decides: a certificate or password error wins even during a sign-out, and neither
    // starts the retry timer, so a refused password is not sent over and over.
    if (!certificateError_.empty()) {
        post(TXmppState::refused,
             "The server's certificate is not trusted (" + certificateError_ + "): not signed in.");
    } else if (!authError_.empty()) {
        post(TXmppState::refused, authError_);
    } else if (stopping_) {
        post(TXmppState::signedOut, "Signed out.");
    } else {
        // The current wait is used before it is doubled: from 2000 ms the pauses are 2, 4, 8 ...
        // 256 s, and then 300 s, because 512000 is cut to retryMaxMs.
        const int waitMs = retryMs_;
        retryMs_ = std::min(retryMs_ * 2, retryMaxMs);
        post(TXmppState::retrying, std::string(wasOnline ? "The connection to the server was lost"
                                                         : "Signing in did not succeed") +
                                       ": trying again in " + std::to_string(waitMs / 1000) +
                                       " s.");
        retryTimer_.start(waitMs);
    }
}

// Gives an empty string for senders outside our room and for the room itself. The first slash ends
// the room's address, so a nick may contain more: in room r@c, "r@c/Ann/2" gives "Ann/2".
std::string TXmppWorker::nickOf(const char* from) const {
    if (!from) {
        return {};
    }
    const std::string_view jid(from);
    const std::size_t slash = jid.find('/');
    if (slash == std::string_view::npos || jid.substr(0, slash) != room_.room) {
        return {};
    }
    return std::string(jid.substr(slash + 1));
}

// Builds the element that rawOffer() reads at the other end. The caller owns the result and must
// hand it to a parent or release it.
xmpp_stanza_t* TXmppWorker::offerElement(const char* name, const lobby::TGameOffer& offer) {
    const lobby::TRawOffer raw = lobby::rawOf(offer);
    xmpp_stanza_t* game = xmpp_stanza_new(ctx_);
    xmpp_stanza_set_name(game, name);
    xmpp_stanza_set_ns(game, lobby::offerNamespace.data());
    xmpp_stanza_set_attribute(game, "version", raw.version.c_str());
    xmpp_stanza_set_attribute(game, "port", raw.port.c_str());
    xmpp_stanza_set_attribute(game, "sides", raw.sides.c_str());
    for (const std::string& address : raw.addresses) {
        xmpp_stanza_t* element = xmpp_stanza_new(ctx_);
        xmpp_stanza_set_name(element, "address");
        xmpp_stanza_t* text = xmpp_stanza_new(ctx_);
        xmpp_stanza_set_text(text, address.c_str());
        // The 0 means no extra reference: the parent takes ours over, and releasing the outermost
        // stanza frees the whole tree.
        xmpp_stanza_add_child_ex(element, text, 0);
        xmpp_stanza_add_child_ex(game, element, 0);
    }
    return game;
}

void TXmppWorker::joinRoom() {
    xmpp_stanza_t* presence = xmpp_presence_new(ctx_);
    xmpp_stanza_set_to(presence, (room_.room + "/" + nick_).c_str());
    xmpp_stanza_t* x = xmpp_stanza_new(ctx_);
    xmpp_stanza_set_name(x, "x");
    // This element makes the presence a request to join; sendPresence() leaves it out because it
    // only updates one.
    xmpp_stanza_set_ns(x, mucNamespace);
    xmpp_stanza_t* history = xmpp_stanza_new(ctx_);
    xmpp_stanza_set_name(history, "history");
    // Asks for at most 20 earlier messages, which reach onChat the same way as new ones.
    xmpp_stanza_set_attribute(history, "maxstanzas", "20");
    xmpp_stanza_add_child_ex(x, history, 0);
    xmpp_stanza_add_child_ex(presence, x, 0);
    // Sending the stored offer with the join brings a hosted game back after a reconnection.
    if (offer_) {
        xmpp_stanza_add_child_ex(presence, offerElement("game", *offer_), 0);
    }
    xmpp_send(conn_, presence);
    xmpp_stanza_release(presence);
}

// A room we made stays closed to others until its owner accepts the default configuration.
void TXmppWorker::unlockRoom() {
    xmpp_stanza_t* iq = xmpp_iq_new(ctx_, "set", "unlock");
    xmpp_stanza_set_to(iq, room_.room.c_str());
    xmpp_stanza_t* query = xmpp_stanza_new(ctx_);
    xmpp_stanza_set_name(query, "query");
    xmpp_stanza_set_ns(query, mucOwnerNamespace);
    xmpp_stanza_t* form = xmpp_stanza_new(ctx_);
    xmpp_stanza_set_name(form, "x");
    xmpp_stanza_set_ns(form, "jabber:x:data");
    // A submitted form without fields accepts the defaults.
    xmpp_stanza_set_attribute(form, "type", "submit");
    xmpp_stanza_add_child_ex(query, form, 0);
    xmpp_stanza_add_child_ex(iq, query, 0);
    xmpp_send(conn_, iq);
    xmpp_stanza_release(iq);
}

void TXmppWorker::sendPresence() {
    if (!online_) {
        return;
    }
    xmpp_stanza_t* presence = xmpp_presence_new(ctx_);
    xmpp_stanza_set_to(presence, (room_.room + "/" + nick_).c_str());
    // Each presence replaces the one before, so leaving the element out withdraws the game.
    if (offer_) {
        xmpp_stanza_add_child_ex(presence, offerElement("game", *offer_), 0);
    }
    xmpp_send(conn_, presence);
    xmpp_stanza_release(presence);
}

void TXmppWorker::setOffer(const std::optional<lobby::TGameOffer>& offer) {
    // Stored even while offline, when sendPresence() does nothing; joinRoom() sends it later.
    offer_ = offer;
    sendPresence();
}

int TXmppWorker::onPresence(xmpp_conn_t*, xmpp_stanza_t* stanza, void* self) {
    auto* worker = static_cast<TXmppWorker*>(self);
    const std::string nick = worker->nickOf(xmpp_stanza_get_from(stanza));
    // Presences from outside the room give an empty nick and are dropped.
    if (!nick.empty()) {
        worker->roomPresence(stanza, nick);
    }
    // Returning 0 would make the library remove the handler after its first stanza.
    return 1;
}

void TXmppWorker::roomPresence(xmpp_stanza_t* stanza, const std::string& nick) {
    const char* typeText = xmpp_stanza_get_type(stanza);
    const std::string_view type = typeText ? typeText : "";
    TXmppClient* client = &client_;
    if (type == "error" && nick == nick_) {
        xmpp_stanza_t* error = xmpp_stanza_get_child_by_name(stanza, "error");
        // For the nick "Ann", the first clash tries "Ann 2" and the fifth "Ann 6"; the sixth gives
        // up. Other errors don't raise the count, and only start() resets it, so a reconnection
        // goes on with the nick that worked.
        if (error && xmpp_stanza_get_child_by_name(error, "conflict") &&
            ++nickClashes_ <= maxNickClashes) {
            nick_ = room_.nick + " " + std::to_string(nickClashes_ + 1);
            joinRoom();
        } else {
            post(TXmppState::online, "Signed in as " + account_.jid + ", but the lobby room " +
                                         room_.room + " refused us.");
        }
        return;
    }
    if (type == "error") {
        return;
    }
    const bool gone = type == "unavailable";
    if (nick == nick_ && !gone && createdRoom(stanza)) {
        unlockRoom();
    }
    // Our own presence tells whether we are in the room, and our own game is never posted as
    // another player's. The room also echoes our updates, so roomFromWorker(true) can run
    // repeatedly during one stay.
    if (nick == nick_) {
        QMetaObject::invokeMethod(
            client, [client, gone] { client->roomFromWorker(!gone); }, Qt::QueuedConnection);
        return;
    }
    // An occupant without a game is posted too, with an empty offer, so that the client can notice
    // a withdrawn one.
    std::optional<lobby::TRawOffer> raw = gone ? std::nullopt : rawOffer(stanza, "game");
    QMetaObject::invokeMethod(
        client, [client, nick, gone, raw] { client->occupantFromWorker(nick, gone, raw); },
        Qt::QueuedConnection);
}

int TXmppWorker::onMessage(xmpp_conn_t*, xmpp_stanza_t* stanza, void* self) {
    auto* worker = static_cast<TXmppWorker*>(self);
    TXmppClient* client = &worker->client_;
    const char* typeText = xmpp_stanza_get_type(stanza);
    const std::string_view type = typeText ? typeText : "";
    const char* fromText = xmpp_stanza_get_from(stanza);
    if (type == "error" || !fromText) {
        return 1;
    }
    const std::string from = field(fromText);
    if (type == "groupchat") {
        const std::string nick = worker->nickOf(fromText);
        const std::string body =
            textOf(worker->ctx_, xmpp_stanza_get_child_by_name(stanza, "body"), maxChatBytes);
        // Drops what the room itself says and messages without text, such as a change of subject.
        if (!nick.empty() && !body.empty()) {
            // onChat belongs to the client, so it is tested in the client's thread, when the call
            // runs.
            QMetaObject::invokeMethod(
                client,
                [client, nick, body] { client->onChat ? client->onChat(nick, body) : void(); },
                Qt::QueuedConnection);
        }
    } else if (std::optional<lobby::TRawOffer> raw = rawOffer(stanza, "invite")) {
        // The whole address, not the shortened copy: a decline is sent back to it.
        const std::string sender(fromText);
        QMetaObject::invokeMethod(
            client, [client, sender, raw] { client->invitationFromWorker(sender, *raw); },
            Qt::QueuedConnection);
    } else if (xmpp_stanza_get_child_by_name_and_ns(stanza, "decline",
                                                    lobby::offerNamespace.data())) {
        QMetaObject::invokeMethod(
            client, [client, from] { client->onDeclined ? client->onDeclined(from) : void(); },
            Qt::QueuedConnection);
    }
    return 1;
}

void TXmppWorker::sendChat(const std::string& text) {
    if (!online_) {
        return;
    }
    // Not shown locally: the room sends the message back to us, and onMessage() posts it like
    // anyone else's. Text written while offline is dropped, not queued.
    xmpp_stanza_t* message = xmpp_message_new(ctx_, "groupchat", room_.room.c_str(), nullptr);
    xmpp_message_set_body(message, text.substr(0, maxChatBytes).c_str());
    xmpp_send(conn_, message);
    xmpp_stanza_release(message);
}

void TXmppWorker::sendInvite(const std::string& jid, const std::string& body,
                             const lobby::TGameOffer& offer) {
    if (!online_) {
        return;
    }
    // Goes straight to the player, not through the room. The body is there for clients that don't
    // know the invite element.
    xmpp_stanza_t* message = xmpp_message_new(ctx_, "normal", jid.c_str(), nullptr);
    xmpp_message_set_body(message, body.c_str());
    xmpp_stanza_add_child_ex(message, offerElement("invite", offer), 0);
    xmpp_send(conn_, message);
    xmpp_stanza_release(message);
}

void TXmppWorker::sendDecline(const std::string& jid, const std::string& body) {
    if (!online_) {
        return;
    }
    xmpp_stanza_t* message = xmpp_message_new(ctx_, "normal", jid.c_str(), nullptr);
    xmpp_message_set_body(message, body.c_str());
    // This empty element is what onMessage() looks for; the body is just text for a reader.
    xmpp_stanza_t* decline = xmpp_stanza_new(ctx_);
    xmpp_stanza_set_name(decline, "decline");
    xmpp_stanza_set_ns(decline, lobby::offerNamespace.data());
    xmpp_stanza_add_child_ex(message, decline, 0);
    xmpp_send(conn_, message);
    xmpp_stanza_release(message);
}

} // namespace sk::online
