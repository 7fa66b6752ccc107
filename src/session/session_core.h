#pragma once

#include <cstdint>
#include <exception>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/catalogue.h"
#include "game/fatal.h"
#include "game/services.h"
#include "session/handshake.h"
#include "session/session_dialogs.h"
#include "session/session_port.h"
#include "session/settings/connection_mode.h"
#include "session/wire/framing.h"
#include "session/wire/journal.h"
#include "session/wire/replay_file.h"

namespace sk {

class TGame;

// The digest the joiner's "rj" carries: SHA-256 in lower-case hex over the first `count`
// of the host's messages, in order, each with its terminator.
std::string resumeDigest(const std::vector<std::string>& messages, std::size_t count);
// Which proof of a resume: the host's answer ("rj", over the host's messages alone), then
// the joiner's and the host's "rp" over both directions. Each has a label of its own, so
// that no proof can be passed off as another.
enum class TProofSide : std::uint8_t { answer, joiner, host };
// SHA-256 in lower-case hex over the label of `side`, the two counts, the first
// `hostCount` of the host's game messages and the first `joinerCount` of the joiner's.
// Both directions hold rolls (msg::rollCodes) never shown whole on either screen, so only
// a copy that took part in the match can give it.
// How many rolls the proved messages must hold. Each hides at least three bits (a step's
// bump is one of eight), so a stranger who tries proofs as fast as the host answers them
// cannot guess twelve within a resume's minute; a match cut before then ends as a loss does.
inline constexpr std::size_t minResumeRolls = 12;
std::string resumeProof(TProofSide side, const std::vector<std::string>& hostMessages,
                        std::size_t hostCount, const std::vector<std::string>& joinerMessages,
                        std::size_t joinerCount);
// The match digest of these game messages (TSessionCore::matchDigest): chat, the leaving
// and the rematch's "rr" and "ac" are left out, so a replay gives the digest of the match it
// was saved from, whether it kept chat, was left or was followed by a rematch.
std::string matchDigestOf(const std::vector<TJournalEntry>& entries);

// The world the session reaches; every one is owned outside and outlives the session.
struct TSessionServices {
    TDisplay& display;
    TEffects& effects;
    TDice& dice;
    TOptions& options;
    TSessionDialogs dialogs;
};

// One copy's network session without any toolkit: the handshake message by message, the
// life of a match from the connection to the summary, the rematch and the losses of the
// connection. It owns the game of the current match. The sockets and timers are behind
// TSessionPort, the dialogs behind the parts of TSessionDialogs.
//
// Every public operation catches what the game or the peer throws: a refused message ends
// the session (TErrorReports::matchRefused), a fatal error halts the session for good
// (TErrorReports::fatalError), so nothing ever escapes into the event loop.
class TSessionCore : private TImmediateHandler {
public:
    TSessionCore(TSessionServices services, TSessionPort& port);
    ~TSessionCore() override;
    TSessionCore(const TSessionCore&) = delete;
    TSessionCore& operator=(const TSessionCore&) = delete;

    // The reader's language of the rules' texts in every match from now on (English until
    // set); the catalogue outlives the session.
    void setTexts(const ICatalogue& catalogue);
    const ICatalogue& texts() const { return *texts_; }

    // --- What the dialogs and the window ask ----------------------------------------------
    // The welcome dialog (tag 1) and the connection dialog (tag 2) start the dialog timer.
    void startDialogTimer(int tag);
    // The welcome dialog's timer is set to make it go on by itself (tag 1).
    bool autoProceedPending() const { return dialogTag_ == 1; }
    // The connection dialog's Cancel.
    void cancelConnection();
    // The welcome flow after a successful connection: board, characters, start of play.
    void startPlay();
    // The summary dialog: its chat, its Request Rematch, and its result when it closes.
    void sendChat(std::string_view text);
    void requestRematch();
    void summaryClosed(int result);
    // Ends the match and closes the connection (the summary's Disconnect path and quitting).
    void endSession(bool closeConnection);
    // Whether a match is being played and not yet decided: leaving it needs the user's word.
    bool matchUnderWay() const;
    // Quitting: during a match the other copy is told ("lv") that this user leaves, and the
    // replay saved ends with it; then the session ends and the connection closes.
    void leaveMatch();
    // Runs `use` on the game of the match under way, if any, guarded like every event:
    // a connection lost meanwhile cannot destroy the game under it. While the copies are
    // apart (a lost connection being resumed) the user's input is held: `use` is not run.
    template <class Use> void withGame(Use&& use);

    // --- What the sockets and timers report -----------------------------------------------
    bool awaitingJoiner() const; // hosting: listening and no connection accepted yet
    void accepted(const std::string& peerAddress);
    void listenFailed(const std::string& reason);
    void connected();
    void connectFailed(TConnectFailure failure);
    void received(std::string_view bytes);
    void connectionLost();
    // Hosting, while a match lost in play waits for its joiner: every connection is a
    // candidate, several at once, each proving itself on its own (session_resume.cpp). The
    // first that proves it is the other copy of this match becomes the connection.
    bool awaitingCandidates() const;
    void candidateAccepted(TCandidate candidate);
    void candidateReceived(TCandidate candidate, std::string_view bytes);
    void candidateClosed(TCandidate candidate);
    void candidateTimedOut(TCandidate candidate);
    // The candidates waiting now; beyond maxResumeCandidates the oldest is dropped for a new
    // one, a silent one (no whole message yet) first.
    std::size_t resumeCandidates() const { return candidates_.size(); }
    static constexpr std::size_t maxResumeCandidates = 8;
    // Returns whether a queued message was applied (for the messageQueue timer).
    bool timerOccurred(TSessionTimer timer);

    // --- State ----------------------------------------------------------------------------
    bool isHost() const { return isHost_; }
    TConnectionMode connectionMode() const { return connectionMode_; }
    void setConnectionMode(TConnectionMode mode) { connectionMode_ = mode; }
    // Hosting: the kind of player the joining side becomes on this copy, 1 (a user at
    // another copy) or 2 (the computer, in a match against it).
    void setJoinerKind(TPlayerKind kind) { joinerKind_ = kind; }
    bool waitingForVersion() const { return waitingForVersion_; }
    int connectTries() const { return connectTries_; }
    bool summaryShown() const { return summaryShown_; }
    // The remote player's name, or "your opponent" before there is one.
    std::string opponentName() const;
    bool halted() const { return halted_; }
    // Handling an event (a message, a send, the start of play) that lets window events run
    // inside it: what the window shows may be halfway through it.
    bool busy() const { return busy_ > 0; }
    // The game of the current match, or none; `matchSerial` tells matches apart.
    TGame* game() const;
    std::uint64_t matchSerial() const { return matchSerial_; }
    // The game messages of the current match, or of the last one once it has ended, sent
    // and applied in order; a new match starts a new journal.
    const TJournal& journal() const { return journal_; }
    // SHA-256 in hex over the journal's game messages, the host's in order and then the
    // joiner's: the same on both copies, and for every play of the same match, whether its
    // connection was lost and resumed or not.
    std::string matchDigest() const;
    // Each match is saved into this folder when it ends (none: not saved), keeping the last
    // hundred; the path of the last one saved, or empty.
    void setReplayFolder(std::string folder) { replayFolder_ = std::move(folder); }
    const std::string& lastReplayPath() const { return lastReplayPath_; }
    // "Keep chat in replays" (off by default): the chat of both players is saved among the
    // game messages, where it was written or shown.
    void setKeepChatInReplays(bool on) { keepChat_ = on; }
    bool keepChatInReplays() const { return keepChat_; }
    // The replay of the match under way, as it would be saved now, or of the last one once it
    // has ended; empty before the first match has begun.
    std::string replayText() const;
    // Resuming a connection lost in play (on unless switched off): off, a loss ends the
    // match at once, byte for byte as a copy without it.
    void setResumeEnabled(bool on) { resumeEnabled_ = on; }
    bool resumeEnabled() const { return resumeEnabled_; }
    // How long a lost match is waited for before it is given up.
    void setResumeDeadline(int seconds) { resumeDeadline_ = seconds; }
    static constexpr int defaultResumeSeconds = 60;
    // The connection was lost in play and the copies are finding each other again.
    bool apart() const { return apart_ != TApart::no; }
    // How many connections lost in play were resumed in this session, and how many were
    // waited for, resumed or not.
    int resumes() const { return resumes_; }
    int lossesWaitedFor() const { return lossesWaitedFor_; }
    // The host address given with "/CLIENT".
    std::string messengerAddress;
    std::uint16_t messengerPort = 0; // given with the address (an invitation, the lobby)

private:
    struct TMatch;
    class TGameLink;

    enum class TPhase : std::uint8_t {
        idle,
        listening,     // hosting: waiting for a joiner
        accepted,      // hosting: a joiner is connected, its set-up has not come yet
        connecting,    // joining: attempts until the host answers
        awaitingReply, // joining: connected, "cv" sent, no "rv" yet
        settingUp,     // joining: version accepted, "rc" sent, no "ap" yet
        ready,         // both players exist; play starts with startPlay
        playing,
    };

    // Resuming: the joiner tries again and again, the host listens on, until an "rj"
    // exchange (greeting) lets the match go on.
    enum class TApart : std::uint8_t {
        no,
        waiting,  // no connection: the joiner's attempts, the host's listening (candidates)
        greeting, // joining: connected, "rj" sent, the host's answer and proof awaited
    };

    // What both copies hold of the match, as a resume names it: the first `hostHeld` of
    // the host's game messages (held by the joiner) and the first `joinerHeld` of the
    // joiner's (held by the host).
    struct TResumeCounts {
        std::size_t hostHeld = 0;
        std::size_t joinerHeld = 0;
    };

    // A connection to the waiting host that has not proved itself yet.
    struct TResumeCandidate {
        TCandidate id = 0;
        TMessageReader reader;
        std::size_t bytes = 0; // received so far
        bool spoken = false;   // a whole message came
        bool answered = false; // its "rj" was right and answered; its "rp" is awaited
        TResumeCounts counts;
    };

    struct TBusy {
        explicit TBusy(TSessionCore& core);
        ~TBusy();
        TSessionCore& core;
    };

    template <class Work> void guarded(Work&& work);
    void refuseMatch(const std::string& text);
    void halt(const std::string& text, bool beep);
    void releaseRetired();

    void startConnection();
    void startHosting();
    void startJoining();
    void createMatch(bool hosting);
    void retryConnect();
    void route(std::string_view message);
    bool drainTick();
    void lossDuringMatch();
    // Hosting: the accepted connection said nothing and is dropped; listen on.
    void backToListening();
    bool strangerSends(std::string_view bytes) const;
    void summaryTimerOccurred();
    bool matchSettled() const;
    void openSummaryOnceSettled();
    void rematchRequested();
    void rematchAccepted();
    void rematchPauseOver();
    void addSide(const TSideRecord& side, int homeColumn, int sideNumber);
    void sendSetup();
    // Writes a message of the session's own and shows it among the messages sent.
    void sendLogged(const std::string& text);
    // The journal keeps every game message this copy writes or applies.
    void journalSent(std::string_view text);
    void journalApplied(std::string_view text);
    void noteReplayHeader();
    void keepChat(std::uint8_t player, TJournalWay way, std::string_view message);
    TReplay buildReplay() const;
    // Resuming (session_resume.cpp).
    bool resumesAfterLoss() const;
    void startResume();
    void resumeTick();
    void showReconnectStatus();
    void giveUpResume();
    void endResumeIfPeerDecided();
    bool peerMessagesQueued() const;
    void tellLoss();
    void showHeldLoss();
    void resumeLost();
    void resumeConnected();
    void resumeReceived(std::string_view bytes);
    void resumeMessage(std::string_view message);
    void hostAnswered(std::string_view body);
    void hostProved(std::string_view body);
    void dropResumeAttempt();
    void finishResume(std::size_t peerHolds);
    TResumeCandidate* findCandidate(TCandidate candidate);
    void dropCandidate(TCandidate candidate);
    std::size_t candidateToDrop() const;
    bool candidateMessage(TCandidate candidate, std::string_view message);
    bool rightRejoin(const TRejoin& rejoin) const;
    void adoptCandidate(TResumeCandidate& candidate);
    std::vector<std::string> peerMessagesHeld() const;
    std::vector<std::string> ownMessagesSent() const;
    std::string proofOf(TProofSide side, TResumeCounts counts) const;
    bool coversSecret(TResumeCounts counts) const;
    bool secretHeld() const;
    void saveReplay();

    // The messages handled at once.
    void clientVersion(std::string_view body) override;
    void clientSetup(std::string_view body) override;
    void versionReply(std::string_view body) override;
    void playerSetup(std::string_view body) override;
    void chat(std::uint8_t sender, std::string text) override;
    void opponentLeaving() override;
    void startingPlayer(int playerNumber) override;

    TSessionServices services_;
    TSessionPort& port_;
    const ICatalogue* texts_ = &englishCatalogue();
    bool isHost_ = false;
    TConnectionMode connectionMode_ = TConnectionMode::none;
    TPlayerKind joinerKind_ = TPlayerKind::other;
    bool waitingForVersion_ = false;
    bool heardFromJoiner_ = false; // the accepted connection has sent a whole message
    int connectTries_ = 0;
    bool summaryShown_ = false;
    int dialogTag_ = 0;
    TPhase phase_ = TPhase::idle;
    TConnectionRequest request_;
    TMessageReader reader_;
    std::unique_ptr<TMatch> match_;
    std::vector<std::unique_ptr<TMatch>> retired_; // ended while the game was in use
    std::uint64_t matchSerial_ = 0;
    TJournal journal_;
    TReplay replayHeader_; // the players of the match under way, noted when play starts
    std::string replayFolder_;
    std::string lastReplayPath_;
    std::string lastReplayText_;
    // Chat kept for the replay, each after the journal's first `after` entries; kept apart
    // from the journal, which also serves resuming and the match digest.
    struct TKeptChat {
        std::size_t after = 0;
        TJournalEntry entry;
    };
    std::vector<TKeptChat> chatKept_;
    bool keepChat_ = false;
    int busy_ = 0;
    bool summaryOpen_ = false;
    bool rematchAsked_ = false;  // the opponent's "rr" came before our summary opened
    bool summaryDue_ = false;    // the summary timer fired; it opens once the match is settled
    bool peerAtSummary_ = false; // the opponent's "rr" or "ac" was applied
    bool lossPending_ = false;   // the connection closed while its messages wait in the queue
    bool peerGone_ = false;      // the opponent left after the match was decided
    bool peerLeaving_ = false;   // the opponent's user chose to leave ("lv")
    bool halted_ = false;
    bool resumeEnabled_ = true;
    int resumeDeadline_ = defaultResumeSeconds;
    TApart apart_ = TApart::no;
    int secondsLeft_ = 0;
    int resumes_ = 0;
    int lossesWaitedFor_ = 0;
    bool lossHeld_ = false; // apart, not yet told: the other copy's queued messages may decide
    std::vector<std::string> chatWhileApart_;  // sent once the match goes on
    std::vector<TResumeCandidate> candidates_; // hosting, oldest first
    TResumeCounts resumeCounts_;               // joining: the resume under way
    bool proofSent_ = false;                   // joining: the host's "rp" is awaited
};

template <class Work> void TSessionCore::guarded(Work&& work) {
    if (halted_) {
        return;
    }
    try {
        TBusy busy(*this);
        work();
    } catch (const TProtocolError& e) {
        refuseMatch(e.what());
    } catch (const TFatalError& e) {
        halt(e.what(), e.beep());
    } catch (const std::exception& e) {
        halt(std::string("Oops - ") + e.what(), true);
    }
}

template <class Use> void TSessionCore::withGame(Use&& use) {
    guarded([&] {
        TGame* g = game();
        if (g && !apart()) {
            use(*g);
        }
    });
}

} // namespace sk
