#pragma once

#include <QObject>
#include <QTimer>

#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <set>
#include <string>

#include "bot/bot_options.h"
#include "bot/headless_peer.h"
#include "online/xmpp_client.h"

namespace sk {

// The account's password: the first line of the file, else SKIRMARK_XMPP_PASSWORD. Empty,
// with `error` set, when there is none.
std::string lobbyPassword(const TBotLobby& lobby, std::string& error);

// skirmark-bot in the lobby room: hosting, it announces its game there until a match begins;
// with --join-lobby, it waits for the first open game of its own release and joins it. The
// match itself is the headless peer's.
class TLobbyBot : public QObject {
public:
    TLobbyBot(const TBotOptions& options, std::ostream& out, std::ostream& err);
    ~TLobbyBot() override;

    void start();
    void quit();
    bool finished() const { return finished_; }
    int exitStatus() const { return exitStatus_; }
    std::function<void(int status)> onFinished;

private:
    void stateChanged();
    void gamesChanged();
    void startPeer(const TBotOptions& options);
    void inviteWhenReady();
    void invitationsChanged();
    void listening(std::uint16_t port);
    void finish(int status);

    TBotOptions options_;
    TBotLobby lobby_;
    std::ostream& out_;
    std::ostream& err_;
    online::TXmppClient client_;
    std::unique_ptr<THeadlessPeer> peer_;
    QTimer waitTimer_;
    bool inRoom_ = false;
    std::string shownState_;
    bool matchBegun_ = false;
    std::optional<lobby::TGameOffer> offer_; // hosting: what is announced
    bool invited_ = false;
    std::set<std::string> refusalsShown_;
    bool finished_ = false;
    int exitStatus_ = -1;
};

} // namespace sk
