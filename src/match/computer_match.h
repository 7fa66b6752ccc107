#pragma once

#include <QObject>
#include <QTimer>

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <thread>

#include "computer/computer_user.h"
#include "game/dice.h"
#include "game/services.h"
#include "session/data_module.h"
#include "session/session_dialogs.h"
#include "view/headless_display.h"

namespace sk {

class TController;

// The computer as the opponent of this program's user: a second copy of the game in the
// same process, with its own session, game, dice and headless display, played by
// TComputerUser. It joins the user's session through TskDataModule::pairInProcess, so both
// copies speak the wire protocol to each other exactly as over the network: the handshake,
// every game message through framing, queue and dispatcher (the user's copy checks the
// computer's messages as a peer's), the summary and the rematch.
//
// The user's session hosts; the computer joins. It acts only when the user's copy has shown
// everything it sent, so its moves appear at the pace of the user's queue, sounds and
// flights. Each click is one short decision on the event thread, except Expert's search,
// which runs on a worker thread of its own on a copy of what the computer's window shows;
// the event loop goes on meanwhile (the window paints, the chat stays live), and stopping
// the computer, or the end of its match, cancels the search at once.
class TComputerOpponent : public QObject,
                          private TConnectionDialog,
                          private TSummaryDialog,
                          private TWelcomeFlow,
                          private TErrorReports {
    Q_OBJECT
public:
    // `rows` are the user's characters: the computer fields the same classes.
    TComputerOpponent(TskDataModule& userSession, TComputerSkill skill, const TCharacterRows& rows,
                      std::uint64_t seed, QObject* parent = nullptr);
    ~TComputerOpponent() override;

    // Pairs the two sessions and starts joining; the user's session must be set to host
    // (its connection dialog starts the listening as for a network match).
    void start();
    // Ends its session and unpairs both.
    void stop();

    TskDataModule& session() { return session_; }
    TComputerSkill skill() const { return skill_; }
    // Bounds the computer's thinking for the matches it starts from now on.
    void setThinkLimits(TThinkLimits limits) { limits_ = limits; }
    // A search is running on the worker thread.
    bool searching() const { return running_ && running_->load(); }
    // Searches told to stop while they were running.
    int searchesCancelled() const { return cancelled_; }
    static constexpr const char* playerName = "Computer";
    // The computer's characters for the user's: the same classes, names of its own.
    static TCharacterRows mirror(const TCharacterRows& rows);

signals:
    // The computer's copy refused what the user's copy sent, or met an impossible state: a
    // fault of the program, which the window reports. The computer has left the match.
    void failed(const std::string& text);

private:
    // TConnectionDialog: nothing is shown; the result starts play, a resume stops a search.
    TConnectionRequest connectionRequest() const override;
    bool connectionDialogVisible() const override { return connecting_; }
    void closeConnectionDialog(int result) override;
    void showReconnecting(const std::string&) override { cancelSearch(); }
    // TSummaryDialog: no one to read the chat.
    void showSummary(const TGame& game) override;
    void showRematchState(int state, const std::string& opponent) override;
    void closeSummary(int result) override;
    // TWelcomeFlow
    void autoProceed() override;
    void runWelcome() override;
    // TErrorReports
    void showError(const std::string& text, bool beep) override;
    void matchRefused(const std::string& text) override;
    void fatalError(const std::string& text, bool beep) override;

    void connect();
    void beginMatch();
    void act();
    bool startSearch();
    void searched(std::uint64_t search, std::optional<TComputerChoice> choice);
    void cancelSearch();
    bool userCopyBusy() const;

    TskDataModule& userSession_;
    TComputerSkill skill_;
    TCharacterRows rows_;
    std::uint64_t seed_;
    THeadlessDisplay display_;
    TSeededDice dice_;
    TOptions options_;
    TskDataModule session_;
    std::unique_ptr<TController> controller_;
    std::unique_ptr<TComputerUser> computer_;
    std::uint64_t serial_ = 0;
    bool connecting_ = false;
    bool summaryOpen_ = false;
    QTimer actTimer_;
    TThinkLimits limits_;
    // The search under way: its worker, its cancel flag and its number (an answer that comes
    // back for an earlier number is dropped).
    std::thread worker_;
    std::shared_ptr<std::atomic<bool>> cancel_;
    std::shared_ptr<std::atomic<bool>> running_;
    std::uint64_t search_ = 0;
    bool searching_ = false; // from the start of a search until its answer is taken
    int cancelled_ = 0;
};

} // namespace sk
