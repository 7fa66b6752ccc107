/*
 * Takes the bot through the lobby room to a single match, which a THeadlessPeer then plays. When
 * hosting, the peer starts at once and the port it reports is turned into the offer that gets
 * announced; otherwise the peer starts only when an open game or an invitation supplies an
 * address. Lobby client, wait timer and peer all report through callbacks, and peer_, matchBegun_
 * and finished_ decide which reports still count. Each ending passes through finish(), which signs
 * out and hands on the exit status.
 */
#include "bot/lobby_bot.h"

#include <QCoreApplication>
#include <QNetworkInterface>

#include <algorithm>
#include <cstdlib>
#include <fstream>

#include "lobby/plain_name.h"
#include "online/xmpp_account.h"
#include "session/handshake.h"

namespace sk {
namespace {

// The error text in lobbyPassword() spells this number out, so the two change together.
constexpr std::size_t maxPasswordBytes = 1024;
constexpr std::size_t maxRefusalsShown = 20;

// Addresses given in lobby.announce replace the machine's own; the two lists are not merged. Order
// is kept, and it matters: a joining bot uses only the first address of an offer.
std::vector<std::string> announcedAddresses(const TBotLobby& lobby) {
    std::vector<std::string> found;
    std::vector<std::string> wanted = lobby.announce;
    if (wanted.empty()) {
        for (const QHostAddress& address : QNetworkInterface::allAddresses()) {
            wanted.push_back(address.toString().toStdString());
        }
    }
    for (const std::string& address : wanted) {
        const std::string usable = lobby::checkedAddress(address, lobby.allowLoopback);
        // Duplicates are looked for after checking, so two spellings that check to the same text
        // take up one place.
        if (!usable.empty() && found.size() < lobby::TOfferLimits{}.maxAddresses &&
            std::find(found.begin(), found.end(), usable) == found.end()) {
            found.push_back(usable);
        }
    }
    return found;
}

lobby::TLobbyLimits limitsOf(const TBotLobby& lobby) {
    lobby::TLobbyLimits limits;
    limits.offer.allowLoopback = lobby.allowLoopback;
    return limits;
}

// Without rows the full characterRowCount is reported. With rows, those set to noClass are left
// out: three classes and one noClass give 3.
int sidesOf(const TBotOptions& options) {
    if (!options.rows) {
        return static_cast<int>(characterRowCount);
    }
    return static_cast<int>(
        std::count_if(options.rows->begin(), options.rows->end(),
                      [](const TCharacterRow& r) { return r.classCode != noClass; }));
}

} // namespace

// A named password file settles the matter: if it cannot be read or its first line is empty, the
// environment variable is not tried instead. A line over the limit is an error in the file, while
// the environment's value is cut to the limit.
std::string lobbyPassword(const TBotLobby& lobby, std::string& error) {
    std::string password;
    if (!lobby.passwordFile.empty()) {
        std::ifstream file(lobby.passwordFile, std::ios::binary);
        if (!file) {
            error = "cannot read the password file " + lobby.passwordFile;
            return {};
        }
        std::getline(file, password);
        if (password.size() > maxPasswordBytes) {
            error = "the password file's first line is longer than 1024 bytes";
            return {};
        }
    } else if (const char* text = std::getenv("SKIRMARK_XMPP_PASSWORD")) {
        password = std::string(text).substr(0, maxPasswordBytes);
    }
    // getline drops only the "\n", and the file is opened in binary mode, so a line ended by
    // "\r\n" still carries its "\r" here.
    if (!password.empty() && password.back() == '\r') {
        password.pop_back();
    }
    if (password.empty()) {
        error = "no password: give --xmpp-password-file FILE or set SKIRMARK_XMPP_PASSWORD";
    }
    return password;
}

// options.lobby must be set, since the initialisers dereference it.
TLobbyBot::TLobbyBot(const TBotOptions& options, std::ostream& out, std::ostream& err)
    : options_(options), lobby_(*options.lobby), out_(out), err_(err),
      client_(limitsOf(*options.lobby)) {
    // lobby_ already has its copy. What stays in options_ is handed to the peer, which needs no
    // lobby part.
    options_.lobby.reset();
    client_.onStateChanged = [this] { stateChanged(); };
    client_.onGamesChanged = [this] { gamesChanged(); };
    client_.onChat = [this](const std::string& nick, const std::string& text) {
        out_ << "Lobby chat: " << lobby::plainName(nick, 32) << ": " << lobby::plainName(text, 200)
             << "\n"
             << std::flush;
    };
    // Each reason once: a flood prints a few lines, not one per announcement.
    client_.onRefusal = [this](const std::string& why) {
        // The size is tested first, so after twenty different reasons nothing more is stored or
        // printed and the set stops growing.
        if (refusalsShown_.size() < maxRefusalsShown && refusalsShown_.insert(why).second) {
            out_ << "Refused an announcement: " << why << "\n" << std::flush;
        }
    };
    client_.onInvitationsChanged = [this] { invitationsChanged(); };
    client_.onDeclined = [this](const std::string& from) {
        out_ << lobby::plainName(from, 64) << " declines the invitation.\n" << std::flush;
        // A refusal ends the bot only if it was set to invite someone and no match has begun.
        if (!lobby_.invite.empty() && !matchBegun_) {
            finish(bot_exit::noMatch);
        }
    };
    waitTimer_.setSingleShot(true);
    connect(&waitTimer_, &QTimer::timeout, this, [this] {
        err_ << "skirmark-bot: no open game or invitation within " << options_.connectTimeoutSec
             << " s\n";
        finish(bot_exit::noMatch);
    });
}

TLobbyBot::~TLobbyBot() = default;

// May finish before returning, for instance without a password. The caller must therefore look at
// finished() before exec(), because QCoreApplication::exit() has no effect until the event loop
// runs.
void TLobbyBot::start() {
    std::string error;
    online::TXmppAccount account{lobby_.jid, lobbyPassword(lobby_, error), lobby_.server,
                                 lobby_.serverPort, lobby_.caFile};
    if (account.password.empty()) {
        err_ << "skirmark-bot: " << error << "\n";
        finish(bot_exit::usage);
        return;
    }
    const std::string room = lobby_.room.empty() ? online::defaultRoom(lobby_.jid) : lobby_.room;
    client_.signIn(account, {room, options_.name ? *options_.name : std::string("Bot")});
    // Only a joining bot has a time limit here; a host opens its game without waiting for the
    // sign-in to complete.
    if (!options_.hosting) {
        waitTimer_.start(options_.connectTimeoutSec * 1000);
    } else {
        startPeer(options_);
    }
}

// With a peer, the status comes back through its onFinished, after it has left its match; without
// one there is nothing to wind up.
void TLobbyBot::quit() {
    if (peer_) {
        peer_->quit();
    } else {
        finish(bot_exit::done);
    }
}

void TLobbyBot::stateChanged() {
    if (client_.stateText() != shownState_) {
        shownState_ = client_.stateText();
        out_ << shownState_ << "\n" << std::flush;
    }
    if (client_.state() == online::TXmppState::refused) {
        err_ << "skirmark-bot: " << client_.stateText() << "\n";
        // Losing the lobby matters only until the match begins; after that the peer plays on.
        if (!matchBegun_) {
            finish(bot_exit::noMatch);
        }
    }
    inviteWhenReady();
    if (client_.inRoom() != inRoom_) {
        inRoom_ = client_.inRoom();
        out_ << (inRoom_ ? "In the lobby room." : "Out of the lobby room.") << "\n" << std::flush;
    }
}

void TLobbyBot::gamesChanged() {
    // An existing peer_ blocks this, so later changes to the list never start a second game.
    if (!lobby_.joinFirst || peer_ || finished_) {
        return;
    }
    for (const lobby::TOpenGame& game : client_.games().games()) {
        if (!lobby::sameRelease(game.offer.version, handshakeVersion)) {
            continue;
        }
        waitTimer_.stop();
        TBotOptions options = options_;
        options.hosting = false;
        options.address = game.offer.addresses.front();
        options.port = game.offer.port;
        out_ << "Joining " << game.name << "'s game at " << options.address << " port "
             << game.offer.port << ".\n"
             << std::flush;
        startPeer(options);
        return;
    }
}

// Needs both an offer and an online client, which may come in either order, so stateChanged() and
// listening() both call it and the later one gets through. It sends one invitation at most: an
// offer that changes afterwards is not sent again.
void TLobbyBot::inviteWhenReady() {
    if (lobby_.invite.empty() || invited_ || !offer_ || matchBegun_ ||
        client_.state() != online::TXmppState::online) {
        return;
    }
    invited_ = true;
    client_.invite(lobby_.invite, options_.name ? *options_.name : std::string("Bot"), *offer_);
    out_ << "Invited " << lobby_.invite << ".\n" << std::flush;
}

void TLobbyBot::invitationsChanged() {
    if (lobby_.answer.empty() || peer_ || finished_ || client_.invitations().pending().empty()) {
        return;
    }
    // A copy, because it is still read after accept() or decline(), which may change the pending
    // list.
    const lobby::TInvitation invitation = client_.invitations().pending().front();
    out_ << lobby::invitationPrompt(invitation.name) << ".\n" << std::flush;
    waitTimer_.stop();
    // Any non-empty answer other than "decline" accepts.
    if (lobby_.answer == "decline") {
        client_.decline(invitation.sender, options_.name ? *options_.name : std::string("Bot"));
        out_ << "Declined.\n" << std::flush;
        finish(bot_exit::done);
        return;
    }
    client_.accept(invitation.sender);
    TBotOptions options = options_;
    options.hosting = false;
    options.address = invitation.offer.addresses.front();
    options.port = invitation.offer.port;
    out_ << "Joining " << invitation.name << "'s game at " << options.address << " port "
         << invitation.offer.port << ".\n"
         << std::flush;
    startPeer(options);
}

// The callbacks are connected before start(), so that nothing the peer reports while starting is
// missed.
void TLobbyBot::startPeer(const TBotOptions& options) {
    peer_ = std::make_unique<THeadlessPeer>(options, out_, err_);
    peer_->onFinished = [this](int status) { finish(status); };
    connect(&peer_->session(), &TskDataModule::listening, this,
            [this](std::uint16_t port) { listening(port); });
    // The router's address outside is announced once known, and taken back with the mapping.
    connect(&peer_->session().routerPort(), &TRouterPort::changed, this, [this] {
        // Until the peer listens there is no offer and no port to repeat, so router news alone
        // announces nothing.
        if (offer_) {
            listening(offer_->port);
        }
    });
    connect(&peer_->session(), &TskDataModule::messageApplied, this, [this] {
        // The first applied message marks the beginning of the match; later ones change nothing
        // here.
        if (!matchBegun_) {
            matchBegun_ = true;
            client_.announce(std::nullopt); // the game leaves the lobby's list
        }
    });
    peer_->start();
}

// Runs when the port opens and again at each change of the router's state, rebuilding the whole
// offer each time. Once the match has begun it does nothing, so late router news cannot put the
// game back on the list.
void TLobbyBot::listening(std::uint16_t port) {
    if (!options_.hosting || matchBegun_) {
        return;
    }
    const std::string router = announcedRouterAddress(peer_->session().routerPort().state(), port);
    const lobby::TGameOffer offer{std::string(handshakeVersion),
                                  lobby::hostedAddresses(router, announcedAddresses(lobby_),
                                                         lobby::TOfferLimits{}.maxAddresses),
                                  port, sidesOf(options_)};
    if (offer.addresses.empty()) {
        err_ << "skirmark-bot: no address to announce (give --announce ADDRESS)\n";
        finish(bot_exit::usage);
        return;
    }
    if (offer_ == offer) {
        return; // the router's news changed nothing that is announced
    }
    offer_ = offer;
    client_.announce(offer);
    inviteWhenReady();
    out_ << "Announcing the game in the lobby: " << offer.addresses.front() << " port " << port
         << ".\n"
         << std::flush;
}

// The first status wins. finished_ is set before signOut(), so a state change raised by signing
// out cannot finish a second time. The peer is not destroyed here, as this may be running inside
// its own onFinished.
void TLobbyBot::finish(int status) {
    if (finished_) {
        return;
    }
    finished_ = true;
    exitStatus_ = status;
    client_.signOut();
    if (onFinished) {
        onFinished(status);
    }
}

} // namespace sk
