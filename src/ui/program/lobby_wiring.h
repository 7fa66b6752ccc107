#pragma once

#include <memory>
#include <string>

namespace sk {

class TMainForm;
class TOnlineAccountDialog;
class TLobbyWindow;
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
    TLobbyWiring(TMainForm& window, TWindowDialogs& dialogs, TSessionCore& session,
                 const TSettingsStore& settings);
    ~TLobbyWiring();
    TLobbyWiring(const TLobbyWiring&) = delete;
    TLobbyWiring& operator=(const TLobbyWiring&) = delete;

    // Options > Online Account...
    void openAccount();

private:
    void make();
    void joinAddress(const std::string& address);
    void invitationsChanged();

    TMainForm& window_;
    TWindowDialogs& dialogs_;
    TSessionCore& session_;
    const TSettingsStore& settings_;
    std::unique_ptr<online::TXmppClient> client_;
    std::unique_ptr<TOnlineAccountDialog> account_;
    std::unique_ptr<TLobbyWindow> lobby_;
    bool asking_ = false;
};

} // namespace sk
