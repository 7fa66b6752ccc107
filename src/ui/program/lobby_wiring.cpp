/*
 * Joins the online client to the session: it announces a hosted game to the room and turns a lobby
 * game or an accepted invitation into a join through the welcome flow. Both public entries call
 * make() first, which builds the client, the windows and the password keeper and connects their
 * callbacks; the private methods count on those objects being there. Session signals and a timer
 * lead to announceHosting(), which tells the client only of a change against offer_. Both ways of
 * joining end in joinAddress(), which refuses while a match is under way.
 */
#include "ui/program/lobby_wiring.h"

#include <QCoreApplication>
#include <QHostAddress>
#include <QNetworkInterface>
#include <QTimer>

#include <algorithm>

#include "online/xmpp_client.h"
#include "session/data_module.h"
#include "session/handshake.h"
#include "session/session_core.h"
#include "session/settings/character_rows.h"
#include "session/settings/options.h"
#include "ui/dialogs/window_dialogs.h"
#include "ui/lobby/account_dialog.h"
#include "ui/lobby/lobby_window.h"
#include "ui/lobby/password_keeper.h"
#include "ui/support/dialog_support.h"
#include "ui/support/plain_text.h"
#include "ui/window/Main.h"

namespace sk {

TLobbyWiring::TLobbyWiring(TMainForm& window, TWindowDialogs& dialogs, TskDataModule& session,
                           TSettingsStore& settings)
    : window_(window), dialogs_(dialogs), session_(session), settings_(settings) {}

namespace {

constexpr std::string_view onlineSection = "Online";

// The machine's addresses a joiner elsewhere may reach: never loopback or link-local.
std::vector<std::string> ownAddresses() {
    std::vector<std::string> found;
    for (const QHostAddress& address : QNetworkInterface::allAddresses()) {
        // An empty answer means the address is not to be offered; once the limit is reached, the
        // remaining ones are passed over.
        std::string usable = lobby::checkedAddress(address.toString().toStdString(), false);
        if (!usable.empty() && found.size() < lobby::TOfferLimits{}.maxAddresses) {
            found.push_back(std::move(usable));
        }
    }
    return found;
}

int sidesOf(const TCharacterRows& rows) {
    return static_cast<int>(std::count_if(
        rows.begin(), rows.end(), [](const TCharacterRow& r) { return r.classCode != noClass; }));
}

} // namespace

// Works out afresh what the room should know, so a caller need not say what changed. client_ must
// exist: the calls come from what make() connects and from openAccount() after make().
void TLobbyWiring::announceHosting() {
    std::optional<lobby::TGameOffer> offer;
    const std::uint16_t port = session_.listeningPort();
    if (port != 0 && !session_.core().matchUnderWay() && !session_.pairedInProcess()) {
        const std::string router = announcedRouterAddress(session_.routerPort().state(), port);
        // At least one side is announced: three rows with a class and one with noClass give 3, no
        // row with a class gives 1.
        offer = lobby::TGameOffer{
            std::string(handshakeVersion),
            lobby::hostedAddresses(router, ownAddresses(), lobby::TOfferLimits{}.maxAddresses),
            port, std::max(1, sidesOf(loadCharacterRows(settings_)))};
        // Joining takes addresses.front(), so an offer without addresses must not go out.
        if (offer->addresses.empty()) {
            offer.reset();
        }
    }
    // Two empty offers are equal: the end of hosting is told once, and the checks that follow stay
    // silent.
    if (offer != offer_) {
        offer_ = offer;
        client_->announce(offer);
    }
}

// Members go in reverse order, lobby_ before client_, so the client's callbacks are emptied first;
// they could otherwise reach a window already gone. client_ is null when neither entry was used.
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
    keeper_ = std::make_unique<TPasswordKeeper>();
    client_->onStateChanged = [this] { lobby_->showState(client_->stateText()); };
    client_->onGamesChanged = [this] { lobby_->showGames(client_->games(), client_->nowSec()); };
    client_->onChat = [this](const std::string& nick, const std::string& text) {
        lobby_->addChat(nick, text);
    };
    client_->onInvitationsChanged = [this] { invitationsChanged(); };
    lobby_->onSendChat = [this](const std::string& text) { client_->sendChat(text); };
    lobby_->onJoin = [this](const lobby::TOpenGame& game) {
        joinAddress(game.offer.addresses.front(), game.offer.port);
    };
    lobby_->onInvite = [this](const std::string& jid) {
        // Brings offer_ up to date first, since the timer's last look can be five seconds old.
        announceHosting();
        if (!offer_) {
            lobby_->showState(fromQt(QCoreApplication::translate(
                "sk::TLobbyWiring",
                "Host a game first: the invitation carries its address and port.")));
            return;
        }
        const std::string name = loadYourName(settings_);
        client_->invite(jid, name.empty() ? "A player" : name, *offer_);
        lobby_->showState(
            fromQt(QCoreApplication::translate("sk::TLobbyWiring", "Invited %1.").arg(toQt(jid))));
    };
    // This class is no QObject, so the lobby window is the context: the connections end with it,
    // before client_ goes.
    QObject::connect(&session_, &TskDataModule::listening, lobby_.get(),
                     [this] { announceHosting(); });
    QObject::connect(&session_, &TskDataModule::messageApplied, lobby_.get(),
                     [this] { announceHosting(); });
    // The router's address outside joins the announcement when it is known, and leaves it
    // with the mapping.
    QObject::connect(&session_.routerPort(), &TRouterPort::changed, lobby_.get(),
                     [this] { announceHosting(); });
    // Nothing says when the host stops listening (a cancelled dialog): a look now and then.
    hostingCheck_.setInterval(5000);
    QObject::connect(&hostingCheck_, &QTimer::timeout, lobby_.get(), [this] { announceHosting(); });
    hostingCheck_.start();
}

// The address and the room are settings; the password only the keyring's, when asked.
void TLobbyWiring::openAccount() {
    make();
    const std::string storedJid = settings_.readString(onlineSection, "Address");
    account_->setAccount(storedJid, settings_.readString(onlineSection, "Room"));
    if (!storedJid.empty()) {
        TOnlineAccountDialog* dialog = account_.get();
        // Asked before exec(), which returns only when the dialog closes, so a kept password can
        // still be offered in it.
        keeper_->read(storedJid, [dialog](std::optional<std::string> password) {
            if (password) {
                dialog->offerKeptPassword(*password);
            }
        });
    }
    // Cancelling writes no setting and starts no sign-in.
    if (account_->exec() != QDialog::Accepted) {
        return;
    }
    const online::TXmppAccount account = account_->account();
    settings_.writeString(onlineSection, "Address", account.jid);
    settings_.writeString(onlineSection, "Room", account_->typedRoom());
    if (account_->keepPassword()) {
        keeper_->keep(account.jid, account.password);
    } else {
        keeper_->forget(account.jid);
    }
    const std::string nick = loadYourName(settings_);
    client_->signIn(account, account_->room(nick.empty() ? "Player" : nick));
    // offer_ tells what was announced before this sign-in. Emptied, it makes a game still hosted
    // count as a change and be announced again; kept, the equal offer would be skipped.
    offer_.reset();
    announceHosting();
    showLobby();
}

void TLobbyWiring::openLobby() {
    make();
    const online::TXmppState state = client_->state();
    if (state == online::TXmppState::signedOut || state == online::TXmppState::refused) {
        openAccount();
        return;
    }
    showLobby();
}

// Over the welcome dialog the lobby stays free to use: Join goes on from there.
void TLobbyWiring::showLobby() {
    showBesideModal(*lobby_);
}

void TLobbyWiring::joinAddress(const std::string& address, std::uint16_t port) {
    if (session_.core().matchUnderWay()) {
        lobby_->showState(fromQt(QCoreApplication::translate(
            "sk::TLobbyWiring", "Finish the match under way before joining another.")));
        return;
    }
    // The welcome flow gets no address as an argument: mode, address and port must be in the
    // session before it goes on.
    session_.core().setConnectionMode(TConnectionMode::joinFromMessenger);
    session_.core().messengerAddress = address;
    session_.core().messengerPort = port;
    if (dialogs_.welcomeOpen()) {
        dialogs_.autoProceed(); // over the welcome dialog: on to its join flow
        return;
    }
    dialogs_.runWelcome();
}

void TLobbyWiring::invitationsChanged() {
    if (asking_ || client_->invitations().pending().empty()) {
        return;
    }
    // onInvitationsChanged can call here again while the question is open; asking_ turns that call
    // away.
    asking_ = true;
    // A copy, because the pending list can change while the question is open.
    const lobby::TInvitation invitation = client_->invitations().pending().front();
    const bool join = askInvitation(lobby_.get(), invitation.name);
    asking_ = false;
    if (join) {
        client_->accept(invitation.sender);
        joinAddress(invitation.offer.addresses.front(), invitation.offer.port);
    } else {
        const std::string nick = loadYourName(settings_);
        client_->decline(invitation.sender, nick.empty() ? "The player" : nick);
    }
    // The next pending invitation is asked about from a new turn of the event loop, not from
    // inside this call; an empty list ends the chain.
    QTimer::singleShot(0, lobby_.get(), [this] { invitationsChanged(); });
}

} // namespace sk
