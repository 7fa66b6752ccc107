// Resuming a match whose connection was lost in play. Both copies hold the whole match in
// their journals, and lockstep means the state is the messages applied: once the two copies
// have found each other again, each resends what the other has not received, and play goes
// on. The joiner reconnects and speaks first with "rj" in place of "cv"; the host answers
// "rj" with what it holds of the joiner's; the joiner proves with "rp" that it saw both
// directions of the match, then the host does, and both resend. A copy shows nothing of
// the match to the other before the other has proved itself: a stranger learns nothing.
#include <QCryptographicHash>

#include <algorithm>
#include <limits>
#include <optional>

#include "game/effects.h"
#include "game/game.h"
#include "game/player.h"
#include "game/records.h"
#include "session/session_core.h"
#include "session/session_match.h"
#include "session/shown_text.h"

namespace sk {

namespace {

std::string_view proofLabel(TProofSide side) {
    switch (side) {
    case TProofSide::answer:
        return "skirmark resume answer 1\n";
    case TProofSide::joiner:
        return "skirmark resume proof 1 joiner\n";
    case TProofSide::host:
        break;
    }
    return "skirmark resume proof 1 host\n";
}

void addMessages(QCryptographicHash& hash, const std::vector<std::string>& messages,
                 std::size_t count) {
    for (std::size_t i = 0; i < count && i < messages.size(); ++i) {
        hash.addData(
            QByteArrayView(messages[i].data(), static_cast<qsizetype>(messages[i].size())));
        hash.addData(QByteArrayView("^"));
    }
}

std::size_t rollsIn(const std::vector<std::string>& messages, std::size_t count) {
    const auto end =
        messages.begin() + static_cast<std::ptrdiff_t>(std::min(count, messages.size()));
    return static_cast<std::size_t>(std::count_if(
        messages.begin(), end, [](const std::string& m) { return msg::carriesRoll(m); }));
}

// A candidate sends "rj" and "rp", nothing more, before it has proved itself.
constexpr std::size_t maxCandidateBytes = 2 * maxHandshakeMessageBytes;

// Whether `bytes`, behind what `reader` holds of a message, can be the start of one of the
// session's messages: anything else is a stranger's.
bool beginsMessage(const TMessageReader& reader, std::string_view bytes) {
    std::string head(reader.pendingFragment());
    head.append(bytes.substr(0, std::min(bytes.size(), maxHandshakeMessageBytes)));
    return couldBeginMessage(head) && (head.find(messageTerminator) != std::string::npos ||
                                       head.size() < maxHandshakeMessageBytes);
}

// A record from a stranger's bytes, or none: a field that is not one is no proof.
template <class R> std::optional<R> decodedAs(const std::optional<TMessageParts>& parts) {
    if (!parts || parts->code != R::code) {
        return std::nullopt;
    }
    try {
        return msg::decodeBody<R>(parts->body);
    } catch (const TProtocolError&) {
        return std::nullopt;
    } catch (const TFatalError&) { // a field without its "~"
        return std::nullopt;
    }
}

} // namespace

std::string resumeDigest(const std::vector<std::string>& messages, std::size_t count) {
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(QByteArrayView("skirmark resume 1\n"));
    addMessages(hash, messages, count);
    return hash.result().toHex().toStdString();
}

std::string resumeProof(TProofSide side, const std::vector<std::string>& hostMessages,
                        std::size_t hostCount, const std::vector<std::string>& joinerMessages,
                        std::size_t joinerCount) {
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(QByteArrayView(proofLabel(side)));
    const std::string counts = std::to_string(hostCount) + "~" + std::to_string(joinerCount) + "\n";
    hash.addData(QByteArrayView(counts.data(), static_cast<qsizetype>(counts.size())));
    addMessages(hash, hostMessages, hostCount);
    hash.addData(QByteArrayView("|"));
    addMessages(hash, joinerMessages, joinerCount);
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

// A loss in play resumes unless it is switched off, the other user chose to leave ("lv"),
// the match is decided already (the summary tells that the opponent has gone, as before), or
// no roll has been made yet: nothing of the match is secret then, anyone could prove it.
bool TSessionCore::resumesAfterLoss() const {
    const bool inMatch = phase_ == TPhase::ready || phase_ == TPhase::playing;
    return resumeEnabled_ && !peerLeaving_ && inMatch && match_ && !match_->game.gameOver &&
           !summaryShown_ && secretHeld();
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

std::string TSessionCore::proofOf(TProofSide side, TResumeCounts counts) const {
    const std::vector<std::string> own = ownMessagesSent();
    const std::vector<std::string> peer = peerMessagesHeld();
    return isHost_ ? resumeProof(side, own, counts.hostHeld, peer, counts.joinerHeld)
                   : resumeProof(side, peer, counts.hostHeld, own, counts.joinerHeld);
}

// Whether what both copies hold, as `counts` names it, has rolls enough to prove it by.
bool TSessionCore::coversSecret(TResumeCounts counts) const {
    const std::size_t own = isHost_ ? counts.hostHeld : counts.joinerHeld;
    const std::size_t peer = isHost_ ? counts.joinerHeld : counts.hostHeld;
    return rollsIn(ownMessagesSent(), own) + rollsIn(peerMessagesHeld(), peer) >= minResumeRolls;
}

bool TSessionCore::secretHeld() const {
    constexpr std::size_t all = std::numeric_limits<std::size_t>::max();
    return coversSecret({all, all});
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
    candidates_.clear();
    port_.stopTimer(TSessionTimer::firstMessage);
    port_.startTimer(TSessionTimer::reconnect);
    lossHeld_ = peerMessagesQueued();
    if (!lossHeld_) {
        tellLoss();
    }
    // The host's server listens on through the match: the joiner's next connection is
    // accepted there among the candidates (awaitingCandidates).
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
    services_.dialogs.connection.showReconnecting(
        shownText(QT_TRANSLATE_NOOP("TSessionCore", "Connection to %1 lost. Reconnecting... %2 s"),
                  {opponentName(), std::to_string(secondsLeft_)}));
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
    services_.dialogs.connection.hideReconnecting();
    services_.dialogs.errors.showError(connectionLostText(name), true);
    services_.dialogs.welcome.runWelcome();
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
    services_.dialogs.connection.hideReconnecting();
    lossDuringMatch(); // decided: the opponent shows as gone, now or when the summary opens
}

// The joiner's attempt closed before the match went on: it tries again.
void TSessionCore::resumeLost() {
    port_.stopTimer(TSessionTimer::firstMessage);
    apart_ = TApart::waiting;
    reader_ = TMessageReader();
    if (!isHost_) {
        port_.startTimer(TSessionTimer::retry);
    }
}

// The joiner speaks first, with the host's messages it holds.
void TSessionCore::resumeConnected() {
    apart_ = TApart::greeting;
    reader_ = TMessageReader();
    proofSent_ = false;
    const std::vector<std::string> held = peerMessagesHeld();
    resumeCounts_ = {held.size(), 0};
    port_.startTimer(TSessionTimer::firstMessage); // a host that never answers is left
    sendLogged(msg::frame(TRejoin{static_cast<int>(held.size()), resumeDigest(held, held.size())}));
}

// A host that says anything but the right answer and proof is not the other copy of this
// match (a stray program, a copy of another match): the joiner drops it and tries again.
void TSessionCore::dropResumeAttempt() {
    port_.dropConnection();
    resumeLost();
}

void TSessionCore::resumeReceived(std::string_view bytes) {
    if (apart_ != TApart::greeting) {
        return; // what an old connection still delivers is resent by the other copy
    }
    services_.effects.logReceived(std::string(bytes));
    if (!beginsMessage(reader_, bytes)) {
        dropResumeAttempt();
        return;
    }
    try {
        reader_.receive(bytes, [this](std::string_view message) {
            if (apart_ == TApart::greeting) {
                resumeMessage(message);
            } else if (apart_ == TApart::no) {
                route(message); // the resent messages behind the proof
            }
        });
    } catch (const TProtocolError&) {
        if (apart_ == TApart::no) {
            throw; // a fault of the resumed match's own messages ends it as before
        }
        dropResumeAttempt();
    }
}

void TSessionCore::resumeMessage(std::string_view message) {
    if (proofSent_) {
        hostProved(message);
    } else {
        hostAnswered(message);
    }
}

// The host's "rj": how many of the joiner's messages it holds, and its answer over the
// host's messages the joiner named. The joiner proves itself over both directions.
void TSessionCore::hostAnswered(std::string_view message) {
    const std::optional<TRejoin> answer = decodedAs<TRejoin>(splitMessage(message));
    const TResumeCounts counts{resumeCounts_.hostHeld,
                               answer ? static_cast<std::size_t>(answer->held) : 0};
    if (!answer || counts.joinerHeld > ownMessagesSent().size() ||
        answer->digest != proofOf(TProofSide::answer, {counts.hostHeld, 0}) ||
        !coversSecret(counts)) {
        dropResumeAttempt();
        return;
    }
    resumeCounts_ = counts;
    proofSent_ = true;
    sendLogged(msg::frame(TResumeProof{proofOf(TProofSide::joiner, counts)}));
}

// The host's "rp": it saw the match too. The joiner resends the rest of its messages.
void TSessionCore::hostProved(std::string_view message) {
    const std::optional<TResumeProof> proof = decodedAs<TResumeProof>(splitMessage(message));
    if (!proof || proof->digest != proofOf(TProofSide::host, resumeCounts_)) {
        dropResumeAttempt();
        return;
    }
    finishResume(resumeCounts_.joinerHeld);
}

// --- The host's candidates ----------------------------------------------------------------

bool TSessionCore::awaitingCandidates() const {
    return isHost_ && apart_ == TApart::waiting && !halted_;
}

TSessionCore::TResumeCandidate* TSessionCore::findCandidate(TCandidate candidate) {
    const auto at = std::find_if(candidates_.begin(), candidates_.end(),
                                 [&](const TResumeCandidate& c) { return c.id == candidate; });
    return at == candidates_.end() ? nullptr : &*at;
}

// A refused candidate is dropped without a word: it learns nothing, and the deadline runs
// on.
void TSessionCore::dropCandidate(TCandidate candidate) {
    port_.dropCandidate(candidate);
    std::erase_if(candidates_, [&](const TResumeCandidate& c) { return c.id == candidate; });
}

// The oldest silent candidate, else the oldest: a stranger that holds a place without a
// word cannot keep a newcomer out, and the joiner, who speaks at once, stays.
std::size_t TSessionCore::candidateToDrop() const {
    const auto silent = std::find_if(candidates_.begin(), candidates_.end(),
                                     [](const TResumeCandidate& c) { return !c.spoken; });
    return silent == candidates_.end() ? 0 : static_cast<std::size_t>(silent - candidates_.begin());
}

void TSessionCore::candidateAccepted(TCandidate candidate) {
    guarded([&] {
        if (!awaitingCandidates()) {
            port_.dropCandidate(candidate);
            return;
        }
        if (candidates_.size() >= maxResumeCandidates) {
            dropCandidate(candidates_[candidateToDrop()].id);
        }
        candidates_.emplace_back().id = candidate;
        port_.startCandidateTimer(candidate);
    });
}

void TSessionCore::candidateClosed(TCandidate candidate) {
    guarded([&] {
        std::erase_if(candidates_, [&](const TResumeCandidate& c) { return c.id == candidate; });
    });
}

// A candidate not proved within the first-message limit is dropped.
void TSessionCore::candidateTimedOut(TCandidate candidate) {
    guarded([&] {
        if (findCandidate(candidate)) {
            dropCandidate(candidate);
        }
    });
}

void TSessionCore::candidateReceived(TCandidate candidate, std::string_view bytes) {
    guarded([&] {
        TResumeCandidate* c = findCandidate(candidate);
        if (!c || !awaitingCandidates()) {
            return;
        }
        services_.effects.logReceived(std::string(bytes.substr(0, maxCandidateBytes)));
        c->bytes += bytes.size();
        if (c->bytes > maxCandidateBytes || !beginsMessage(c->reader, bytes)) {
            dropCandidate(candidate);
            return;
        }
        std::vector<std::string> messages;
        try {
            c->reader.receive(bytes, [&](std::string_view m) { messages.emplace_back(m); });
        } catch (const TProtocolError&) {
            dropCandidate(candidate);
            return;
        }
        for (const std::string& message : messages) {
            if (apart_ == TApart::no) {
                route(message); // the proved joiner's own, after its proof
            } else if (!candidateMessage(candidate, message)) {
                return;
            }
        }
    });
}

// One whole message of a candidate: its "rj", then its "rp". False when it was dropped.
bool TSessionCore::candidateMessage(TCandidate candidate, std::string_view message) {
    TResumeCandidate* found = findCandidate(candidate);
    if (!found) {
        return false;
    }
    TResumeCandidate& c = *found;
    c.spoken = true;
    const std::optional<TMessageParts> parts = splitMessage(message);
    if (!c.answered) {
        const std::optional<TRejoin> rejoin = decodedAs<TRejoin>(parts);
        if (!rejoin || !rightRejoin(*rejoin)) {
            dropCandidate(candidate);
            return false;
        }
        c.counts = {static_cast<std::size_t>(rejoin->held), peerMessagesHeld().size()};
        if (!coversSecret(c.counts)) {
            dropCandidate(candidate); // nothing both hold is secret: no proof is possible
            return false;
        }
        c.answered = true;
        // Nothing the candidate has not shown it knows: the count, and the host's messages
        // it named.
        const std::string answer =
            msg::frame(TRejoin{static_cast<int>(c.counts.joinerHeld),
                               proofOf(TProofSide::answer, {c.counts.hostHeld, 0})});
        port_.writeToCandidate(candidate, answer);
        services_.effects.logSent(answer);
        return true;
    }
    const std::optional<TResumeProof> proof = decodedAs<TResumeProof>(parts);
    if (!proof || proof->digest != proofOf(TProofSide::joiner, c.counts)) {
        dropCandidate(candidate);
        return false;
    }
    adoptCandidate(c);
    return true;
}

// The joiner's "rj": it holds at least the host's "sp" (every copy that played does), no
// more than the host sent, and the digest over them is the host's own.
bool TSessionCore::rightRejoin(const TRejoin& rejoin) const {
    const std::vector<std::string> sent = ownMessagesSent();
    const auto holds = static_cast<std::size_t>(rejoin.held);
    return holds >= 1 && holds <= sent.size() && rejoin.digest == resumeDigest(sent, holds);
}

// The candidate has proved itself: it becomes the connection, the others are dropped, the
// host proves itself in turn and resends.
void TSessionCore::adoptCandidate(TResumeCandidate& candidate) {
    const TResumeCounts counts = candidate.counts;
    port_.adoptCandidate(candidate.id);
    reader_ = std::move(candidate.reader); // what follows the proof, cut off in the middle
    candidates_.clear();
    sendLogged(msg::frame(TResumeProof{proofOf(TProofSide::host, counts)}));
    finishResume(counts.hostHeld);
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
    services_.dialogs.connection.reconnectEnded();
    if (match_ && !match_->game.incomingMessages.empty()) {
        port_.startTimer(TSessionTimer::messageQueue);
    }
}

} // namespace sk
