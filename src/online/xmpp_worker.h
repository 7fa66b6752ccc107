#pragma once

#include <QObject>
#include <QTimer>

#include <strophe.h>

#include <optional>
#include <string>

#include "lobby/game_offer.h"
#include "online/xmpp_account.h"

namespace sk::online {

class TXmppClient;
enum class TXmppState : std::uint8_t;

// The libstrophe side of the client, living in the client's thread for the network: it
// signs in, joins the room, sends our presence and messages, reads the room's presences and
// messages into plain fields and posts them to the client. Nothing it reads is trusted here.
class TXmppWorker : public QObject {
public:
    explicit TXmppWorker(TXmppClient& client);
    ~TXmppWorker() override;

    void start(const TXmppAccount& account, const TLobbyRoom& room);
    void stop();
    void setOffer(const std::optional<lobby::TGameOffer>& offer);
    void sendChat(const std::string& text);
    void sendInvite(const std::string& jid, const std::string& body,
                    const lobby::TGameOffer& offer);
    void sendDecline(const std::string& jid, const std::string& body);
    void setRetryBaseMs(int ms) { retryBaseMs_ = ms; }

private:
    static void onConnection(xmpp_conn_t* conn, xmpp_conn_event_t event, int error,
                             xmpp_stream_error_t* streamError, void* self);
    static int onPresence(xmpp_conn_t* conn, xmpp_stanza_t* stanza, void* self);
    static int onMessage(xmpp_conn_t* conn, xmpp_stanza_t* stanza, void* self);
    static int onCertificateFailure(const xmpp_tlscert_t* cert, const char* error);
    static void onLog(void* self, xmpp_log_level_t level, const char* area, const char* msg);

    void connect();
    void connected();
    void disconnected(xmpp_stream_error_t* streamError);
    void pump();
    void joinRoom();
    void sendPresence();
    void unlockRoom();
    void roomPresence(xmpp_stanza_t* stanza, const std::string& nick);
    void post(TXmppState state, const std::string& text);
    xmpp_stanza_t* offerElement(const char* name, const lobby::TGameOffer& offer);
    std::string nickOf(const char* from) const;

    TXmppClient& client_;
    xmpp_log_t log_{};
    xmpp_ctx_t* ctx_ = nullptr;
    xmpp_conn_t* conn_ = nullptr;
    bool releaseConn_ = false;
    TXmppAccount account_;
    TLobbyRoom room_;
    std::string nick_; // the nick asked for, with a number after a clash
    int nickClashes_ = 0;
    std::optional<lobby::TGameOffer> offer_;
    bool online_ = false;
    bool stopping_ = false;
    std::string certificateError_;
    std::string authError_;
    bool debug_ = false;
    int retryBaseMs_ = 2000;
    int retryMs_ = 0;
    QTimer pumpTimer_;
    QTimer retryTimer_;
};

} // namespace sk::online
