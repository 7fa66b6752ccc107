#include "ui/program/lobby_wiring.h"

#include <QTimer>

#include "online/xmpp_client.h"
#include "session/handshake.h"
#include "session/session_core.h"
#include "session/settings/options.h"
#include "ui/dialogs/window_dialogs.h"
#include "ui/lobby/account_dialog.h"
#include "ui/lobby/lobby_window.h"
#include "ui/window/Main.h"

namespace sk {

TLobbyWiring::TLobbyWiring(TMainForm& window, TWindowDialogs& dialogs, TSessionCore& session,
                           const TSettingsStore& settings)
    : window_(window), dialogs_(dialogs), session_(session), settings_(settings) {}

TLobbyWiring::~TLobbyWiring() {
    if (client_) {
        client_->onStateChanged = nullptr;
        client_->onGamesChanged = nullptr;
        client_->onChat = nullptr;
        client_->onInvitationsChanged = nullptr;
    }
}

// The windows and the client's thread are made when the player first asks for them.
void TLobbyWiring::make() {
    if (client_) {
        return;
    }
    client_ = std::make_unique<online::TXmppClient>();
    account_ = std::make_unique<TOnlineAccountDialog>(&window_);
    lobby_ = std::make_unique<TLobbyWindow>(std::string(handshakeVersion));
    client_->onStateChanged = [this] { lobby_->showState(client_->stateText()); };
    client_->onGamesChanged = [this] { lobby_->showGames(client_->games(), client_->nowSec()); };
    client_->onChat = [this](const std::string& nick, const std::string& text) {
        lobby_->addChat(nick, text);
    };
    client_->onInvitationsChanged = [this] { invitationsChanged(); };
    lobby_->onSendChat = [this](const std::string& text) { client_->sendChat(text); };
    lobby_->onJoin = [this](const lobby::TOpenGame& game) {
        joinAddress(game.offer.addresses.front());
    };
    lobby_->onInvite = [this](const std::string&) {
        lobby_->showState("Host a game first: the invitation carries its address and port.");
    };
}

void TLobbyWiring::openAccount() {
    make();
    if (account_->exec() != QDialog::Accepted) {
        return;
    }
    const std::string nick = loadYourName(settings_);
    client_->signIn(account_->account(), account_->room(nick.empty() ? "Player" : nick));
    lobby_->show();
    lobby_->raise();
}

void TLobbyWiring::joinAddress(const std::string& address) {
    if (session_.matchUnderWay()) {
        lobby_->showState("Finish the match under way before joining another.");
        return;
    }
    session_.setConnectionMode(TConnectionMode::joinFromMessenger);
    session_.messengerAddress = address;
    dialogs_.runWelcome();
}

void TLobbyWiring::invitationsChanged() {
    if (asking_ || client_->invitations().pending().empty()) {
        return;
    }
    asking_ = true;
    const lobby::TInvitation invitation = client_->invitations().pending().front();
    const bool join = askInvitation(lobby_.get(), invitation.name);
    asking_ = false;
    if (join) {
        client_->accept(invitation.sender);
        joinAddress(invitation.offer.addresses.front());
    } else {
        const std::string nick = loadYourName(settings_);
        client_->decline(invitation.sender, nick.empty() ? "The player" : nick);
    }
    QTimer::singleShot(0, lobby_.get(), [this] { invitationsChanged(); });
}

} // namespace sk
