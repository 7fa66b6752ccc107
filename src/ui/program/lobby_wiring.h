#pragma once

#include <QTimer>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "lobby/game_offer.h"

namespace sk {

class TMainForm;
class TOnlineAccountDialog;
class TLobbyWindow;
class TPasswordKeeper;
class TskDataModule;
class TSessionCore;
class TSettingsStore;
class TWindowDialogs;
namespace online {
class TXmppClient;
}

// The account, the lobby window and the invitations, joined to the window's join flow:
// Join and an accepted invitation open the join dialog with the host's address, which still
// asks for confirmation; nothing is joined while a match is under way.
class TLobbyWiring {
public:
    TLobbyWiring(TMainForm& window, TWindowDialogs& dialogs, TskDataModule& session,
                 TSettingsStore& settings);
    ~TLobbyWiring();
    TLobbyWiring(const TLobbyWiring&) = delete;
    TLobbyWiring& operator=(const TLobbyWiring&) = delete;

    // Options > Online Account...
    void openAccount();
    // The welcome dialog's "Lobby...": the lobby window, after the account dialog when this
    // copy is not signed in.
    void openLobby();

private:
    void make();
    void showLobby();
    void joinAddress(const std::string& address, std::uint16_t port);
    void invitationsChanged();
    // While this copy listens for a joiner and no match is under way, the room is told of
    // its game; otherwise the announcement is taken back.
    void announceHosting();

    TMainForm& window_;
    TWindowDialogs& dialogs_;
    TskDataModule& session_;
    TSettingsStore& settings_;
    std::unique_ptr<online::TXmppClient> client_;
    std::unique_ptr<TOnlineAccountDialog> account_;
    std::unique_ptr<TLobbyWindow> lobby_;
    std::unique_ptr<TPasswordKeeper> keeper_;
    bool asking_ = false;
    std::optional<lobby::TGameOffer> offer_; // what the room was last told
    QTimer hostingCheck_;
};

} // namespace sk
