#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QThread>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "lobby/invitation.h"
#include "lobby/lobby_list.h"
#include "online/xmpp_account.h"

namespace sk::online {

class TXmppWorker;

enum class TXmppState : std::uint8_t {
    signedOut,
    connecting,
    online,   // signed in; in the room once inRoom()
    retrying, // the connection was lost: signing in again after a pause
    refused,  // an untrusted certificate, a wrong password: not tried again by itself
};

// The player's XMPP account and the lobby room. The XMPP library runs in a thread of its own,
// so a slow server, its name's look-up or TLS never hold up the window or a match; what it
// reads comes back to this object's thread, where the lobby's list and the invitations are
// kept. A lost connection is signed in again after 2, 4, 8 ... up to 300 s.
class TXmppClient : public QObject {
    Q_OBJECT
public:
    explicit TXmppClient(lobby::TLobbyLimits limits = {}, QObject* parent = nullptr);
    ~TXmppClient() override;

    void signIn(const TXmppAccount& account, const TLobbyRoom& room);
    void signOut();
    // Our presence in the room carries this game, or none (a game started, or none hosted).
    // It is kept across a reconnection.
    void announce(const std::optional<lobby::TGameOffer>& offer);
    void sendChat(const std::string& text);
    void invite(const std::string& jid, const std::string& name, const lobby::TGameOffer& offer);
    // The invitation leaves the box; a decline answers its sender politely.
    std::optional<lobby::TInvitation> accept(const std::string& sender);
    void decline(const std::string& sender, const std::string& name);

    TXmppState state() const { return state_; }
    const std::string& stateText() const { return stateText_; }
    bool inRoom() const { return inRoom_; }
    const lobby::TLobbyList& games() const { return games_; }
    const lobby::TInvitationBox& invitations() const { return invitations_; }
    std::int64_t nowSec() const { return clock_.elapsed() / 1000; }
    // The first delay before signing in again; tests shorten it.
    void setRetryBaseMs(int ms);

    std::function<void()> onStateChanged;
    std::function<void()> onGamesChanged;
    std::function<void()> onInvitationsChanged;
    std::function<void(const std::string& nick, const std::string& text)> onChat;
    std::function<void(const std::string& from)> onDeclined;
    std::function<void(const std::string& why)> onRefusal; // an announcement or invitation

private:
    friend class TXmppWorker; // posts what it read to this object's thread
    void stateFromWorker(TXmppState state, const std::string& text);
    void roomFromWorker(bool inRoom);
    void occupantFromWorker(const std::string& nick, bool gone,
                            const std::optional<lobby::TRawOffer>& raw);
    void invitationFromWorker(const std::string& from, const lobby::TRawOffer& raw);
    template <typename F> void toWorker(F f);

    QThread thread_;
    TXmppWorker* worker_ = nullptr;
    lobby::TLobbyList games_;
    lobby::TInvitationBox invitations_;
    QElapsedTimer clock_;
    TXmppState state_ = TXmppState::signedOut;
    std::string stateText_;
    bool inRoom_ = false;
};

} // namespace sk::online
