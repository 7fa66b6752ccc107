#include "session/session_core.h"
#include "session/shown_text.h"

#include "session/session_match.h"

#include "game/asset_names.h"
#include "game/display.h"
#include "game/effects.h"
#include "game/messages.h"
#include "game/player.h"
#include "game/referee.h"
#include "session/settings/settings_store.h"
#include "session/wire/dispatcher.h"

namespace sk {

TSessionCore::TBusy::TBusy(TSessionCore& c) : core(c) {
    ++core.busy_;
}

// Scopes may nest; the retired matches are freed when the last one ends, so code further up the
// stack can finish with a match that was ended beneath it.
TSessionCore::TBusy::~TBusy() {
    if (--core.busy_ == 0) {
        core.releaseRetired();
    }
}

TSessionCore::TSessionCore(TSessionServices services, TSessionPort& port)
    : services_(services), port_(port) {}

// Defined here because destroying the matches needs the complete TMatch from session_match.h.
TSessionCore::~TSessionCore() = default;

void TSessionCore::setTexts(const ICatalogue& catalogue) {
    texts_ = &catalogue;
    services_.display.setTexts(catalogue); // what it shows before any match, too
    if (match_)
        match_->game.setTexts(catalogue);
}

TGame* TSessionCore::game() const {
    return match_ ? &match_->game : nullptr;
}

// Records nothing without a match and a local player. A sent "lv~^" is kept as "lv~".
void TSessionCore::journalSent(std::string_view text) {
    const TPlayer* me = match_ ? match_->game.localPlayer : nullptr;
    if (me) {
        if (text.ends_with('^')) {
            text.remove_suffix(1); // kept as received ones are, without the terminator
        }
        journal_.record(TJournalWay::sent, me->playerNumber, match_->millis(), text);
    }
}

void TSessionCore::journalApplied(std::string_view text) {
    const TPlayer* peer = match_ ? match_->game.remotePlayer : nullptr;
    if (peer) {
        journal_.record(TJournalWay::applied, peer->playerNumber, match_->millis(), text);
    }
}

// Does nothing while a TBusy is alive; the destructor of the last one calls it again.
void TSessionCore::releaseRetired() {
    if (busy_ == 0) {
        retired_.clear();
    }
}

void TSessionCore::refuseMatch(const std::string& text) {
    const bool connecting = services_.dialogs.connection.connectionDialogVisible();
    endSession(true);
    services_.dialogs.errors.matchRefused(text);
    if (connecting) {
        services_.dialogs.connection.closeConnectionDialog(dialog_results::cancel);
    }
}

void TSessionCore::halt(const std::string& text, bool beep) {
    halted_ = true;
    endSession(true); // what was written, such as a refusing "rv", still goes out
    services_.dialogs.errors.fatalError(text, beep);
}

void TSessionCore::createMatch(bool hosting) {
    match_ = std::make_unique<TMatch>(*this, hosting);
    ++matchSerial_;
    journal_.clear();
    chatKept_.clear();
    summaryShown_ = false;
    summaryOpen_ = false;
    rematchAsked_ = false;
    summaryDue_ = false;
    peerAtSummary_ = false;
    lossPending_ = false;
    peerGone_ = false;
    peerLeaving_ = false;
}

void TSessionCore::endSession(bool closeConnection) {
    port_.stopTimer(TSessionTimer::messageQueue);
    port_.stopTimer(TSessionTimer::summary);
    port_.stopTimer(TSessionTimer::retry);
    port_.stopTimer(TSessionTimer::rematchPause);
    port_.stopTimer(TSessionTimer::firstMessage);
    port_.stopTimer(TSessionTimer::reconnect);
    apart_ = TApart::no;
    lossHeld_ = false;
    chatWhileApart_.clear();
    candidates_.clear();
    if (match_) {
        saveReplay();
        match_->link.live = false;
        retired_.push_back(std::move(match_));
    }
    releaseRetired();
    phase_ = TPhase::idle;
    waitingForVersion_ = false;
    summaryOpen_ = false;
    rematchAsked_ = false;
    summaryDue_ = false;
    peerAtSummary_ = false;
    lossPending_ = false;
    peerGone_ = false;
    peerLeaving_ = false;
    if (closeConnection) {
        port_.closeConnection();
    }
}

// There is one timer and one tag, so a second call before the timer fires replaces the first
// request and restarts the delay.
void TSessionCore::startDialogTimer(int tag) {
    dialogTag_ = tag;
    port_.stopTimer(TSessionTimer::dialog);
    port_.startTimer(TSessionTimer::dialog);
}

bool TSessionCore::timerOccurred(TSessionTimer timer) {
    bool applied = false;
    guarded([&] {
        switch (timer) {
        case TSessionTimer::messageQueue:
            applied = drainTick();
            break;
        case TSessionTimer::summary:
            summaryTimerOccurred();
            break;
        case TSessionTimer::dialog: {
            const int tag = std::exchange(dialogTag_, 0);
            if (tag == 1) {
                services_.dialogs.welcome.autoProceed();
            } else if (tag == 2) {
                startConnection();
            }
            break;
        }
        case TSessionTimer::retry:
            retryConnect();
            break;
        case TSessionTimer::rematchPause:
            rematchPauseOver();
            break;
        case TSessionTimer::reconnect:
            resumeTick();
            break;
        case TSessionTimer::firstMessage:
            if (apart_ == TApart::greeting) {
                dropResumeAttempt();
            } else if (phase_ == TPhase::accepted && !heardFromJoiner_) {
                backToListening();
            }
            break;
        }
    });
    return applied;
}

void TSessionCore::startConnection() {
    const TConnectionMode mode = connectionMode_;
    if (mode == TConnectionMode::none || mode > TConnectionMode::joinAgain) {
        fatal(std::string(noConnectionModeText));
    }
    request_ = services_.dialogs.connection.connectionRequest();
    const bool hosting = mode <= TConnectionMode::hostAgain;
    TConnectionDialog& connection = services_.dialogs.connection;
    connection.setConnectionCaption(
        shownText(hosting ? QT_TRANSLATE_NOOP("TSessionCore", "Waiting For Your Opponent")
                          : QT_TRANSLATE_NOOP("TSessionCore", "Connecting To The Host Game")));
    connection.setConnectionStatus(
        shownText(hosting ? QT_TRANSLATE_NOOP("TSessionCore", "Listening for a connection...")
                          : QT_TRANSLATE_NOOP("TSessionCore", "Contacting host...")));
    // A side without characters could never play; the character dialog asks for one.
    if (!anyCharacterChosen(request_.rows)) {
        services_.dialogs.errors.showError(shownText(noCharactersText.data()), true);
        connection.closeConnectionDialog(dialog_results::cancel);
        return;
    }
    if (hosting) {
        startHosting();
    } else {
        startJoining();
    }
}

void TSessionCore::startHosting() {
    if (phase_ != TPhase::idle || match_) {
        endSession(true);
    }
    isHost_ = true;
    // The match and the host's own player exist before the port listens, so a joiner can't arrive
    // to a session without them.
    createMatch(true);
    TPlayer& host = match_->game.addPlayer(TPlayerKind::user,
                                           wireText(request_.playerName, playerNameChars), 0, 1, 0);
    for (const TCharacterRow& row : request_.rows) {
        // Empty slots are skipped, so rows with classes 2, 0, 3, 0 give the host two characters.
        if (row.classCode != noClass) {
            host.addCharacter(wireText(row.name, maxCharacterNameChars), row.classCode);
        }
    }
    phase_ = TPhase::listening;
    port_.listen(request_.port);
}

// Creates no match, unlike hosting; match_ stays empty while the attempt runs. The count of tries
// starts again with each new join.
void TSessionCore::startJoining() {
    if (phase_ != TPhase::idle || match_) {
        endSession(true);
    }
    isHost_ = false;
    connectTries_ = 0;
    phase_ = TPhase::connecting;
    port_.connectToHost(request_.address, request_.port);
}

void TSessionCore::cancelConnection() {
    guarded([&] {
        if (apart()) {
            giveUpResume();
            return;
        }
        services_.dialogs.connection.setConnectionStatus(shownText(
            QT_TRANSLATE_NOOP("TSessionCore", "Canceling connection. This may take a moment...")));

        endSession(true);
        services_.dialogs.connection.closeConnectionDialog(dialog_results::cancel);
    });
}

void TSessionCore::startPlay() {
    guarded([&] {
        if (!match_ || phase_ != TPhase::ready) {
            return; // the connection went while the dialogs closed
        }
        connectionMode_ = TConnectionMode::none;
        // Remembered so that the check after startGame can tell whether this match is still the
        // current one. If the session ended during those calls, match_ differs and the phase must
        // not be set to playing.
        TMatch* match = match_.get();
        TGame& g = match->game;
        noteReplayHeader();
        g.createBoard();
        g.placeAllCharacters();
        g.startGame();
        // Queued messages wait until the game has started on this copy.
        if (match_.get() == match && phase_ == TPhase::ready) {
            phase_ = TPhase::playing;
        }
    });
}

bool TSessionCore::drainTick() {
    if (!match_ || phase_ != TPhase::playing) {
        return false;
    }
    TGame& g = match_->game;
    // A local action lets window events run while it sends and waits; the other copy's
    // answer to what it has sent so far waits until it is over (its "gn" is sent before the
    // turn passes on this copy).
    if (g.actionDepth > 0) {
        return false;
    }
    const bool applied =
        drainOneMessage(g.processingMessage, g.incomingMessages, [&](const TIncomingMessage& m) {
            // Kept before it is applied: the answers it brings follow it in the journal.
            journalApplied(m.text);
            dispatchGameMessage(g, m.sender, m.text);
            endResumeIfPeerDecided();
        });
    if (lossPending_ && match_ && match_->game.incomingMessages.empty() &&
        !match_->game.processingMessage) {
        lossPending_ = false;
        lossDuringMatch();
    }
    if (lossHeld_) {
        showHeldLoss();
    }
    openSummaryOnceSettled();
    return applied;
}

void TSessionCore::connectionLost() {
    guarded([&] {
        if (apart()) {
            resumeLost(); // an attempt's connection: the host listens on, the joiner retries
            return;
        }
        if (resumesAfterLoss()) {
            startResume();
            return;
        }
        switch (phase_) {
        case TPhase::awaitingReply:
            // Closed before the host said anything: as good as not listening yet.
            connectFailed(TConnectFailure::refused);
            break;
        case TPhase::accepted:
            if (!heardFromJoiner_) {
                backToListening();
                break;
            }
            [[fallthrough]];
        case TPhase::settingUp:
            endSession(true);
            services_.dialogs.errors.showError(shownText(setupLostText.data()), true);
            services_.dialogs.connection.closeConnectionDialog(dialog_results::cancel);
            break;
        case TPhase::ready:
        case TPhase::playing:
            // Whatever the opponent sent before it left is applied first, and a local action
            // under way is finished first: either may decide the match.
            if (!match_->game.incomingMessages.empty() || match_->game.processingMessage ||
                match_->game.actionDepth > 0) {
                lossPending_ = true;
                port_.startTimer(TSessionTimer::messageQueue);
                return;
            }
            lossDuringMatch();
            break;
        default:
            break;
        }
    });
}

void TSessionCore::lossDuringMatch() {
    if (summaryShown_) {
        if (summaryOpen_) {
            services_.dialogs.summary.setSummaryChat(false);
            services_.dialogs.summary.showRematchState(rematch_states::gone, opponentName());
        }
        peerGone_ = true;
        return;
    }
    if (match_ && match_->game.gameOver) {
        peerGone_ = true; // the match is decided: the summary opens and shows it
        return;
    }
    const std::string name = opponentName();
    const bool left = peerLeaving_;
    endSession(true);
    services_.dialogs.errors.showError(left ? opponentLeftText(name) : connectionLostText(name),
                                       true);
    services_.dialogs.welcome.runWelcome();
}

std::string TSessionCore::opponentName() const {
    const TGame* g = game();
    return g && g->remotePlayer ? g->remotePlayer->name : std::string("your opponent");
}

void TSessionCore::summaryTimerOccurred() {
    port_.stopTimer(TSessionTimer::summary);
    summaryDue_ = true;
    openSummaryOnceSettled();
}

// Every game message of the decided match is applied here, so that both copies sum it up
// at the same message: no action of this copy is under way, nothing is being applied or
// waits in the queue, and the other copy sends no more. It sends none after a match decided
// in this copy's turn (it sends only in its own), none once it has gone or answers from its
// summary ("rr", "ac"), and none once the action that decided the match owes none.
bool TSessionCore::matchSettled() const {
    const TGame& g = match_->game;
    if (g.actionDepth > 0 || g.processingMessage || !g.incomingMessages.empty()) {
        return false;
    }
    return g.currentPlayer == g.localPlayer || peerGone_ || lossPending_ || peerAtSummary_ ||
           !g.referee().actionEndOwed();
}

// The summary timer has fired: the summary opens now, or at the drain tick that settles the
// match (the queue's timer runs until then).
void TSessionCore::openSummaryOnceSettled() {
    if (!summaryDue_ || !match_ || !match_->game.gameOver || summaryOpen_ || summaryShown_) {
        return;
    }
    if (!matchSettled()) {
        port_.startTimer(TSessionTimer::messageQueue);
        return;
    }
    summaryDue_ = false;
    summaryShown_ = true;
    summaryOpen_ = true;
    TSummaryDialog& summary = services_.dialogs.summary;
    summary.showSummary(match_->game);
    if (peerGone_) {
        summary.setSummaryChat(false);
        summary.showRematchState(rematch_states::gone, opponentName());
    } else if (rematchAsked_) {
        summary.showRematchState(rematch_states::asked, opponentName());
    }
}

void TSessionCore::rematchRequested() {
    peerAtSummary_ = true;
    if (summaryOpen_) {
        services_.dialogs.summary.showRematchState(rematch_states::asked, opponentName());
    } else {
        rematchAsked_ = true;
    }
}

void TSessionCore::rematchAccepted() {
    peerAtSummary_ = true;
    if (summaryOpen_) {
        services_.dialogs.summary.closeSummary(dialog_results::ok);
    }
}

bool TSessionCore::matchUnderWay() const {
    return match_ && (phase_ == TPhase::ready || phase_ == TPhase::playing) &&
           !match_->game.gameOver && !summaryShown_;
}

void TSessionCore::leaveMatch() {
    if (matchUnderWay() && !halted_) {
        const std::string leaving = std::string(msg::leaving) + "~^"; // no field: "lv~^"
        sendLogged(leaving);
        journalSent(leaving); // the replay ends where its user left
    }
    endSession(true); // what was written still goes out before the connection closes
}

// Only sets a flag; the loss that follows uses it to say that the opponent left instead of that
// the connection was lost.
void TSessionCore::opponentLeaving() {
    if (phase_ == TPhase::ready || phase_ == TPhase::playing) {
        peerLeaving_ = true;
    }
}

void TSessionCore::sendChat(std::string_view text) {
    guarded([&] {
        if (match_ && (phase_ == TPhase::ready || phase_ == TPhase::playing)) {
            services_.effects.playSound(soundNames::chatOut, false);
            const std::string line = chatMessage(firstCharacters(text, maxChatChars));
            if (apart()) {
                chatWhileApart_.push_back(line); // goes out once the match goes on
            } else {
                sendLogged(line);
            }
            if (const TPlayer* me = match_->game.localPlayer) {
                keepChat(me->playerNumber, TJournalWay::sent, line);
            }
        }
    });
}

void TSessionCore::requestRematch() {
    guarded([&] {
        // Without a finished game or with the opponent gone, the request is silently dropped.
        if (match_ && match_->game.gameOver && !peerGone_) {
            match_->game.sendMessage(msg::rematchRequest, "");
        }
    });
}

void TSessionCore::summaryClosed(int result) {
    guarded([&] {
        if (!summaryOpen_) {
            return;
        }
        summaryOpen_ = false;
        if (result == dialog_results::abort) {
            endSession(true);
            services_.dialogs.welcome.runWelcome();
            return;
        }
        connectionMode_ = isHost_ ? TConnectionMode::hostAgain : TConnectionMode::joinAgain;
        if (result == dialog_results::yes && match_) {
            // "ac" goes out before the connection closes.
            match_->game.sendMessage(msg::rematchAccepted, "");
            port_.startTimer(TSessionTimer::rematchPause);
            return;
        }
        endSession(true);
        services_.dialogs.welcome.runWelcome();
    });
}

void TSessionCore::rematchPauseOver() {
    endSession(true);
    services_.dialogs.welcome.runWelcome();
}

} // namespace sk
