// The connection results and the messages that take effect at once: the handshake from
// "cv" to "ap", chat and the starting player.
#include <algorithm>

#include "game/display.h"
#include "game/effects.h"
#include "game/messages.h"
#include "game/player.h"
#include "session/session_core.h"
#include "session/session_match.h"
#include "session/settings/settings_store.h"
#include "session/shown_text.h"
#include "session/wire/dispatcher.h"

namespace sk {

namespace {

// Never returns, so a handler can use it as a guard: the code after the call may rely on the phase
// and the players that were tested.
[[noreturn]] void outOfTurn(std::string_view code) {
    throw TProtocolError(
        shownText(QT_TRANSLATE_NOOP("TSessionCore",
                                    "The other copy sent \"%1\" out of turn in the handshake."),
                  {code}));
}

} // namespace

// Turns false as soon as a connection is accepted and true again when backToListening gives that
// connection up, unless the session has halted.
bool TSessionCore::awaitingJoiner() const {
    return phase_ == TPhase::listening && !halted_;
}

// Takes a connection just in the listening phase, so a second one reported during a handshake
// changes nothing. The host sends nothing yet: the joiner speaks first, with its version.
void TSessionCore::accepted(const std::string& peerAddress) {
    guarded([&] {
        if (phase_ != TPhase::listening) {
            return;
        }
        phase_ = TPhase::accepted;
        waitingForVersion_ = true;
        heardFromJoiner_ = false;
        // A new reader, since a fragment left by an earlier connection would otherwise be joined
        // to the front of this one's first message.
        reader_ = TMessageReader();
        port_.startTimer(TSessionTimer::firstMessage);
        services_.dialogs.connection.setConnectionStatus(shownText(
            QT_TRANSLATE_NOOP("TSessionCore", "Accepting connection from: %1"), {peerAddress}));
        services_.dialogs.connection.setConnectionProgress(20);
    });
}

// A connection that closes, or sends no whole message for a few seconds, before its first
// message is no joiner (a port scanner, a stray client): the host keeps waiting for a real
// one.
void TSessionCore::backToListening() {
    // Starting a timer that already runs does nothing, so one left running here would give the
    // next joiner just the rest of this connection's time.
    port_.stopTimer(TSessionTimer::firstMessage);
    // Drops the accepted connection alone; closeConnection would stop the listening too.
    port_.dropConnection();
    phase_ = TPhase::listening;
    waitingForVersion_ = false;
    reader_ = TMessageReader();
    services_.dialogs.connection.setConnectionStatus(
        shownText(QT_TRANSLATE_NOOP("TSessionCore", "Listening for a connection...")));
    services_.dialogs.connection.setConnectionProgress(0);
}

void TSessionCore::listenFailed(const std::string& reason) {
    guarded([&] {
        if (phase_ != TPhase::listening) {
            return;
        }
        endSession(true);
        services_.dialogs.errors.showError(listenFailedText(request_.port, reason), true);
        services_.dialogs.connection.closeConnectionDialog(dialog_results::cancel);
    });
}

// For messages sent outside the game, such as the handshake. Unlike TGameLink::write it adds
// nothing to the journal, and it writes even while the copies are apart.
void TSessionCore::sendLogged(const std::string& text) {
    port_.write(text);
    services_.effects.logSent(text);
}

void TSessionCore::connected() {
    guarded([&] {
        // A joiner whose match was lost in play comes back through the same event as a first
        // connection, so this is tested before the phase; the match resumes instead of starting a
        // new handshake.
        if (!isHost_ && apart_ == TApart::waiting) {
            resumeConnected();
            return;
        }
        if (phase_ != TPhase::connecting) {
            return;
        }
        // versionReply refuses a reply in any other phase, so the phase moves on before the
        // version is sent.
        phase_ = TPhase::awaitingReply;
        reader_ = TMessageReader();
        services_.dialogs.connection.setConnectionStatus(
            shownText(QT_TRANSLATE_NOOP("TSessionCore", "Checking game versions")));
        services_.dialogs.connection.setConnectionProgress(20);
        sendLogged(clientVersionMessage());
    });
}

void TSessionCore::connectFailed(TConnectFailure failure) {
    guarded([&] {
        if (apart()) {
            resumeLost(); // not found or refused alike: the host may be back any moment
            return;
        }
        // A failure while the version reply is awaited counts as one more refused attempt; setting
        // the phase back to connecting below is what lets retryConnect try again.
        if (phase_ != TPhase::connecting && phase_ != TPhase::awaitingReply) {
            return;
        }
        TConnectionDialog& connection = services_.dialogs.connection;
        if (failure == TConnectFailure::notFound) {
            endSession(true);
            services_.dialogs.errors.showError(std::string(hostNotFoundText), true);
            connection.closeConnectionDialog(dialog_results::cancel);
            return;
        }
        ++connectTries_;
        phase_ = TPhase::connecting;
        connection.setConnectionStatus(shownCount(
            QT_TRANSLATE_N_NOOP("TSessionCore", "Host is not ready (%n tries). Trying again..."),
            connectTries_));
        // About once a second rather than at once: the host is not going to be ready sooner.
        if (connection.connectionDialogVisible()) {
            // One shot: each further failure has to start it again. With the dialog hidden it is
            // not started, and no further attempt follows from here.
            port_.startTimer(TSessionTimer::retry);
        }
    });
}

// Either resumes a lost match, which needs no dialog, or repeats a first connection. In any phase
// but connecting a late tick does nothing.
void TSessionCore::retryConnect() {
    if (!isHost_ && apart_ == TApart::waiting) {
        port_.reconnectToHost(request_.address, request_.port);
        return;
    }
    if (phase_ != TPhase::connecting) {
        return;
    }
    // The dialog may have been closed since the timer was started, so it is asked again; without
    // it the session ends rather than connecting unseen.
    if (services_.dialogs.connection.connectionDialogVisible()) {
        port_.connectToHost(request_.address, request_.port);
    } else {
        endSession(true);
    }
}

void TSessionCore::received(std::string_view bytes) {
    guarded([&] {
        if (apart()) {
            resumeReceived(bytes);
            return;
        }
        if (phase_ == TPhase::idle || phase_ == TPhase::listening || phase_ == TPhase::connecting) {
            return;
        }
        // Tested before the bytes are logged or given to the reader, so a stranger's bytes leave
        // no trace in either, and pendingFragment still holds just what came in earlier reads.
        if (phase_ == TPhase::accepted && !heardFromJoiner_ && strangerSends(bytes)) {
            backToListening();
            return;
        }
        services_.effects.logReceived(std::string(bytes));
        // One read may hold several messages, and route runs for them in turn. An earlier one can
        // change the phase or end the session, which is why route tests the state afresh.
        reader_.receive(bytes, [this](std::string_view message) { route(message); });
    });
}

// Until its first whole message a connection is a stranger (a port scanner, a web browser,
// a stray program): the host drops it and listens on when its bytes cannot begin a message
// of this game, or grow longer than any handshake message without ending one.
bool TSessionCore::strangerSends(std::string_view bytes) const {
    // Joins what earlier reads left unfinished to the new bytes, so a message split over several
    // reads is judged from its start. The new part is cut at the limit, which keeps the copy small
    // however large the read; a terminator beyond the cut is not seen and the length test below
    // then applies.
    std::string head(reader_.pendingFragment());
    head.append(bytes.substr(0, std::min(bytes.size(), maxHandshakeMessageBytes)));
    const std::size_t end = head.find(messageTerminator);
    // With no terminator found, end is npos and substr takes the whole head.
    const std::string_view first = std::string_view(head).substr(0, end);
    // The length test applies to finished messages alone: "cv" ended at once has 2 characters and
    // is turned away, while a "cv" still without its terminator may be waiting for the rest.
    if (!couldBeginMessage(first) || (end != std::string::npos && first.size() < 3)) {
        return true;
    }
    return end == std::string::npos && head.size() >= maxHandshakeMessageBytes;
}

void TSessionCore::route(std::string_view message) {
    if (halted_ || phase_ == TPhase::idle) {
        return; // the session ended in the middle of this read
    }
    if (phase_ == TPhase::accepted && !heardFromJoiner_) {
        heardFromJoiner_ = true; // its first whole message: a copy of this game
        port_.stopTimer(TSessionTimer::firstMessage);
    }
    // Game messages have a queue only once both players exist.
    const bool inMatch = match_ && (phase_ == TPhase::ready || phase_ == TPhase::playing);
    // The host has a match before any joiner is set up, so match_ alone is not enough and the
    // phase is tested as well. Until then the queue is null.
    std::deque<TIncomingMessage>* queue = inMatch ? &match_->game.incomingMessages : nullptr;
    const TRole role = isHost_ ? TRole::hosting : TRole::joining;
    // Handshake messages, chat and the starting player call back into this object at once; queued
    // ones wait for the timer, which applies one per tick. Starting it for each queued message is
    // harmless, as a running timer is left alone.
    if (routeMessage(role, waitingForVersion_, 1, message, *this, queue) == TRouted::queued) {
        port_.startTimer(TSessionTimer::messageQueue);
    }
}

void TSessionCore::clientVersion(std::string_view body) {
    if (phase_ != TPhase::accepted || !match_) {
        outOfTurn(msg::clientVersion);
    }
    TConnectionDialog& connection = services_.dialogs.connection;
    connection.setConnectionStatus(shownText(QT_TRANSLATE_NOOP("TSessionCore", "Checking game")));
    const std::string version = msg::decodeBody<TClientVersion>(body).version;
    connection.setConnectionStatus(
        shownText(QT_TRANSLATE_NOOP("TSessionCore", "Checking game versions")));
    // The host's own player is already in the match at index 0, before anyone joins.
    const std::string& hostName = match_->game.players[0]->name;
    const bool same = version == handshakeVersion;
    // Sent before the mismatch is raised, so the joiner is told of the refusal too and can show
    // its own message.
    sendLogged(versionReplyMessage(same, hostName));
    if (!same) {
        // The host's version goes first and the joiner's second, here as in versionReply, where
        // the two sources are swapped.
        fatal(versionMismatchText(handshakeVersion, version), true); // the whole text
    }
}

void TSessionCore::versionReply(std::string_view body) {
    if (phase_ != TPhase::awaitingReply) {
        outOfTurn(msg::versionReply);
    }
    const auto [accepted, hostVersion, hostName] = msg::decodeBody<TVersionReply>(body);
    TConnectionDialog& connection = services_.dialogs.connection;
    // Reported before the verdict is looked at, so the name reaches the dialog even when the host
    // refuses this version.
    connection.hostNameReplied(hostName);
    if (!accepted) {
        fatal(versionMismatchText(hostVersion, handshakeVersion), true);
    }
    connection.setConnectionStatus(
        shownText(QT_TRANSLATE_NOOP("TSessionCore", "Connected successfully to host")));
    connection.setConnectionProgress(25);
    // The joiner's match starts without players. Its own name and characters go to the host, and
    // both sides are added from the host's answer in playerSetup.
    createMatch(false);
    sendLogged(clientSetupMessage(request_.playerName, request_.rows));
    connection.setConnectionProgress(50);
    phase_ = TPhase::settingUp;
}

void TSessionCore::clientSetup(std::string_view body) {
    // Exactly one player, the host, may be present; a repeated setup finds two and is refused.
    if (phase_ != TPhase::accepted || !match_ || match_->game.players.size() != 1) {
        outOfTurn(msg::clientSetup);
    }
    const TSideRecord side = readClientSetup(body); // whole, before anything changes
    TConnectionDialog& connection = services_.dialogs.connection;
    TGame& g = match_->game;
    // Colour 1, home column 8, side 1. The joiner's copy gives itself the same column and side in
    // playerSetup, and takes the colour from the host's message.
    TPlayer& joiner = g.addPlayer(joinerKind_, side.name, 1, 8, 1);
    int progress = 20;
    for (const TCharacterEntry& entry : side.characters) {
        // Empty rows count as well: the first entry shows 40, the second 60, whether or not it
        // holds a character.
        progress += 20;
        connection.setConnectionProgress(progress);
        if (entry.classCode != noClass) {
            joiner.addCharacter(entry.name, entry.classCode);
        }
    }
    connection.setConnectionStatus(
        shownCount(QT_TRANSLATE_N_NOOP("TSessionCore", "%1 : joining with %n characters."),
                   static_cast<int>(side.count()), {side.name}));
    if (g.players.size() == 2) {
        g.assignPlayerRoles();
        // The setup must go out before play begins: the joiner refuses a starting player that
        // arrives before its players exist.
        sendSetup();
        connection.setConnectionStatus(
            shownText(QT_TRANSLATE_NOOP("TSessionCore", "Connections complete - starting game")));
        phase_ = TPhase::ready;
        connection.closeConnectionDialog(dialog_results::yes);
    }
}

void TSessionCore::sendSetup() {
    const TGame& g = match_->game;
    // The one connection is the joining player's, number 1.
    services_.dialogs.connection.setConnectionStatus(
        shownText(QT_TRANSLATE_NOOP("TSessionCore", "%1 : setting up..."), {g.players[1]->name}));
    sendLogged(playerSetupMessage(g.players, 1));
}

// Accepted once, while the joiner's match is still empty, so that the sides land at the same
// indexes as on the host: 0 for the host, 1 for the joiner.
void TSessionCore::playerSetup(std::string_view body) {
    if (phase_ != TPhase::settingUp || !match_ || !match_->game.players.empty()) {
        outOfTurn(msg::playerSetup);
    }
    TConnectionDialog& connection = services_.dialogs.connection;
    connection.setConnectionStatus(shownText(QT_TRANSLATE_NOOP("TSessionCore", "Setting up...")));
    connection.setConnectionProgress(80);
    const std::array<TSideRecord, 2> sides = readPlayerSetup(body); // whole, first
    addSide(sides[0], 1, 0);
    addSide(sides[1], 8, 1);
    match_->game.assignPlayerRoles();
    connection.setConnectionProgress(100);
    connection.setConnectionStatus(
        shownText(QT_TRANSLATE_NOOP("TSessionCore", "Starting game...")));

    phase_ = TPhase::ready;
    connection.closeConnectionDialog(dialog_results::yes);
}

// Skips rows without a class and keeps the order of the others, as clientSetup does on the host,
// so both copies build the same character list.
void TSessionCore::addSide(const TSideRecord& side, int homeColumn, int sideNumber) {
    TPlayer& p = match_->game.addPlayer(static_cast<TPlayerKind>(side.kind), side.name, side.colour,
                                        homeColumn, sideNumber);
    for (const TCharacterEntry& entry : side.characters) {
        if (entry.classCode != noClass) {
            p.addCharacter(entry.name, entry.classCode);
        }
    }
}

void TSessionCore::chat(std::uint8_t sender, std::string text) {
    // Nobody can chat before both players exist; such a line has no one to come from.
    TGame* g = game();
    // Chat at any other time is dropped silently and is no protocol error, unlike a handshake
    // message out of turn.
    if (g && (phase_ == TPhase::ready || phase_ == TPhase::playing) && g->players.size() == 2) {
        showChat(*g, sender, text);
        keepChat(sender, TJournalWay::applied, chatMessage(text));
    }
}

void TSessionCore::startingPlayer(int playerNumber) {
    TGame* g = game();
    if (!g || (phase_ != TPhase::ready && phase_ != TPhase::playing)) {
        throw TProtocolError(shownText(QT_TRANSLATE_NOOP(
            "TSessionCore",
            "The other copy sent the starting player before the players were set up.")));
    }
    // A turn number of 0 with no current player means play has not begun, so a second starting
    // player cannot change the turn in a running match.
    if (g->turnNumber != 0 || g->currentPlayer) {
        throw TProtocolError(shownText(QT_TRANSLATE_NOOP(
            "TSessionCore",
            "The other copy sent the starting player when the match had begun already.")));
    }
    // Journalled before it is applied, so whatever the game writes in response comes after it in
    // the journal. Player 1 is recorded as the code followed by "~1~".
    journalApplied(std::string(msg::startingPlayer) + "~" + std::to_string(playerNumber) + "~");
    g->setCurrentPlayer(g->players[static_cast<std::size_t>(playerNumber)]);
}

} // namespace sk
