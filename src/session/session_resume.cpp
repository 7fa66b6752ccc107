// Resuming a match whose connection was lost in play. Both copies hold the whole match in
// their journals, and lockstep means the state is the messages applied: once the two copies
// have found each other again, each resends what the other has not received, and play goes
// on. The joiner reconnects and speaks first with "rj" in place of "cv"; the host checks it,
// answers "rj" in kind, and both resend.
#include <QCryptographicHash>

#include "game/effects.h"
#include "game/game.h"
#include "game/player.h"
#include "game/records.h"
#include "session/session_core.h"
#include "session/session_match.h"

namespace sk {

std::string resumeDigest(const std::vector<std::string>& messages, std::size_t count) {
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(QByteArrayView("skirmark resume 1\n"));
    for (std::size_t i = 0; i < count && i < messages.size(); ++i) {
        hash.addData(
            QByteArrayView(messages[i].data(), static_cast<qsizetype>(messages[i].size())));
        hash.addData(QByteArrayView("^"));
    }
    return hash.result().toHex().toStdString();
}

std::string matchDigestOf(const std::vector<TJournalEntry>& entries) {
    QCryptographicHash hash(QCryptographicHash::Sha256);
    for (const std::uint8_t player : {std::uint8_t{0}, std::uint8_t{1}}) {
        for (const TJournalEntry& e : entries) {
            if (e.player == player && !msg::beyondTheMatch(e.text)) {
                hash.addData(QByteArrayView(e.text.data(), static_cast<qsizetype>(e.text.size())));
                hash.addData(QByteArrayView("^"));
            }
        }
        hash.addData(QByteArrayView("|"));
    }
    return hash.result().toHex().toStdString();
}

std::string TSessionCore::matchDigest() const {
    return matchDigestOf(journal_.entries());
}

// A loss in play resumes unless it is switched off, the other user chose to leave ("lv"), or
// the match is decided already (the summary tells that the opponent has gone, as before).
bool TSessionCore::resumesAfterLoss() const {
    const bool inMatch = phase_ == TPhase::ready || phase_ == TPhase::playing;
    return resumeEnabled_ && !peerLeaving_ && inMatch && match_ && !match_->game.gameOver &&
           !summaryShown_;
}

// The other copy's game messages this copy holds, in the order they came: those applied (the
// journal) and those waiting in the queue.
std::vector<std::string> TSessionCore::peerMessagesHeld() const {
    std::vector<std::string> held;
    for (const TJournalEntry& e : journal_.entries()) {
        if (e.way == TJournalWay::applied) {
            held.push_back(e.text);
        }
    }
    if (match_) {
        for (const TIncomingMessage& m : match_->game.incomingMessages) {
            held.push_back(m.text);
        }
    }
    return held;
}

std::vector<std::string> TSessionCore::ownMessagesSent() const {
    std::vector<std::string> sent;
    for (const TJournalEntry& e : journal_.entries()) {
        if (e.way == TJournalWay::sent) {
            sent.push_back(e.text);
        }
    }
    return sent;
}

std::string TSessionCore::rejoinMessage() const {
    const std::vector<std::string> held = peerMessagesHeld();
    return msg::frame(TRejoin{static_cast<int>(held.size()), resumeDigest(held, held.size())});
}

// The copies are apart at once, so that a joiner coming straight back is taken. While the
// other copy's messages still wait here the loss is held: not told, and a joiner does not
// try yet. If they decide the match, that copy has left knowing its end, and nothing was
// lost (endResumeIfPeerDecided).
void TSessionCore::startResume() {
    apart_ = TApart::waiting;
    secondsLeft_ = resumeDeadline_;
    lossPending_ = false;
    ++lossesWaitedFor_;
    reader_ = TMessageReader();
    port_.stopTimer(TSessionTimer::firstMessage);
    port_.startTimer(TSessionTimer::reconnect);
    lossHeld_ = peerMessagesQueued();
    if (!lossHeld_) {
        tellLoss();
    }
    // The host's server listens on through the match: the joiner's next connection is
    // accepted there (awaitingJoiner).
}

bool TSessionCore::peerMessagesQueued() const {
    return match_ && (!match_->game.incomingMessages.empty() || match_->game.processingMessage);
}

void TSessionCore::tellLoss() {
    showReconnectStatus();
    if (!isHost_) {
        port_.reconnectToHost(request_.address, request_.port);
    }
}

// After each drain tick while the loss is held: told once the queue is applied without a
// decision; never if the copies found each other again meanwhile (the joiner came back).
void TSessionCore::showHeldLoss() {
    if (apart() && peerMessagesQueued()) {
        return;
    }
    lossHeld_ = false;
    if (apart()) {
        tellLoss();
    }
}

void TSessionCore::showReconnectStatus() {
    if (lossHeld_) {
        return;
    }
    services_.dialogs.showReconnecting("Connection to " + opponentName() +
                                       " lost. Reconnecting... " + std::to_string(secondsLeft_) +
                                       " s");
}

void TSessionCore::resumeTick() {
    if (apart_ == TApart::no) {
        port_.stopTimer(TSessionTimer::reconnect);
        return;
    }
    if (--secondsLeft_ <= 0) {
        giveUpResume();
        return;
    }
    showReconnectStatus();
}

// The deadline or the user's Cancel: as a loss without resuming, today's message and back to
// the welcome dialog.
void TSessionCore::giveUpResume() {
    const std::string name = opponentName();
    endSession(true);
    services_.dialogs.hideReconnecting();
    services_.dialogs.showError(connectionLostText(name), true);
    services_.dialogs.runWelcome();
}

// The other copy's own message, applied while the copies are apart, has decided the match:
// that copy knew the end when it sent it and never comes back for it. The resume ends, and
// the loss, if it was told at all, is closed without a word of a restored connection; the
// summary shows the opponent gone, as after a loss once the match is decided. A match
// that this copy's own message decided (last in the journal) resumes on: the other copy
// still has to learn its end.
void TSessionCore::endResumeIfPeerDecided() {
    const std::vector<TJournalEntry>& entries = journal_.entries();
    if (!apart() || !match_ || !match_->game.gameOver || entries.empty() ||
        entries.back().way != TJournalWay::applied) {
        return;
    }
    port_.stopTimer(TSessionTimer::reconnect);
    port_.stopTimer(TSessionTimer::retry);
    port_.stopTimer(TSessionTimer::firstMessage);
    apart_ = TApart::no;
    lossHeld_ = false;
    chatWhileApart_.clear();
    port_.closeConnection();
    services_.dialogs.hideReconnecting();
    lossDuringMatch(); // decided: the opponent shows as gone, now or when the summary opens
}

// The connection of an attempt closed before the match went on.
void TSessionCore::resumeLost() {
    port_.stopTimer(TSessionTimer::firstMessage);
    apart_ = TApart::waiting;
    reader_ = TMessageReader();
    if (!isHost_) {
        port_.startTimer(TSessionTimer::retry);
    }
}

void TSessionCore::resumeAccepted() {
    apart_ = TApart::greeting;
    heardFromJoiner_ = false;
    reader_ = TMessageReader();
    port_.startTimer(TSessionTimer::firstMessage);
}

void TSessionCore::resumeConnected() {
    apart_ = TApart::greeting;
    reader_ = TMessageReader();
    port_.startTimer(TSessionTimer::firstMessage); // a host that never answers is left
    sendLogged(rejoinMessage());
}

// A connection that says anything but a right "rj" is not the other copy of this match
// (a stray program, a new joiner, a copy of another match): it is dropped, and the copy keeps
// waiting; the joiner tries again.
void TSessionCore::dropResumeCandidate() {
    port_.dropConnection();
    resumeLost();
}

void TSessionCore::resumeReceived(std::string_view bytes) {
    if (apart_ != TApart::greeting) {
        return; // what an old connection still delivers is resent by the other copy
    }
    services_.effects.logReceived(std::string(bytes));
    std::string head(reader_.pendingFragment());
    head.append(bytes.substr(0, std::min(bytes.size(), maxHandshakeMessageBytes)));
    if (!couldBeginMessage(head) || (head.find(messageTerminator) == std::string::npos &&
                                     head.size() >= maxHandshakeMessageBytes)) {
        dropResumeCandidate();
        return;
    }
    try {
        reader_.receive(bytes, [this](std::string_view message) {
            if (apart_ == TApart::greeting) {
                resumeMessage(message);
            } else if (apart_ == TApart::no) {
                route(message); // the resent messages behind the answer
            }
        });
    } catch (const TProtocolError&) {
        if (apart_ == TApart::no) {
            throw; // a fault of the resumed match's own messages ends it as before
        }
        dropResumeCandidate();
    }
}

void TSessionCore::resumeMessage(std::string_view message) {
    const std::optional<TMessageParts> parts = splitMessage(message);
    if (!parts || parts->code != msg::rejoin) {
        dropResumeCandidate();
        return;
    }
    TRejoin rejoin;
    try {
        rejoin = msg::decodeBody<TRejoin>(parts->body);
    } catch (const TProtocolError&) {
        dropResumeCandidate();
        return;
    } catch (const TFatalError&) { // a field without its "~"
        dropResumeCandidate();
        return;
    }
    const std::vector<std::string> sent = ownMessagesSent();
    const auto holds = static_cast<std::size_t>(rejoin.held);
    if (holds > sent.size() || rejoin.digest != resumeDigest(sent, holds)) {
        dropResumeCandidate();
        return;
    }
    if (isHost_) {
        sendLogged(rejoinMessage()); // answered in kind, then both resend
    }
    finishResume(holds);
}

// Both copies know what the other holds: each resends the rest of its own messages, then
// the chat typed meanwhile, and play goes on.
void TSessionCore::finishResume(std::size_t peerHolds) {
    port_.stopTimer(TSessionTimer::firstMessage);
    port_.stopTimer(TSessionTimer::reconnect);
    port_.stopTimer(TSessionTimer::retry);
    apart_ = TApart::no;
    heardFromJoiner_ = true;
    ++resumes_;
    const std::vector<std::string> sent = ownMessagesSent();
    for (std::size_t i = peerHolds; i < sent.size(); ++i) {
        sendLogged(sent[i] + std::string(1, messageTerminator));
    }
    for (const std::string& line : std::exchange(chatWhileApart_, {})) {
        sendLogged(line);
    }
    services_.dialogs.reconnectEnded();
    if (match_ && !match_->game.incomingMessages.empty()) {
        port_.startTimer(TSessionTimer::messageQueue);
    }
}

} // namespace sk
