#pragma once

#include <QObject>
#include <QTimer>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "bot/bot_options.h"
#include "bot/printing_display.h"
#include "game/dice.h"
#include "game/services.h"
#include "session/data_module.h"
#include "session/rules_catalogue.h"
#include "session/settings/host_table.h"
#include "session/settings/settings_store.h"

namespace sk {

class TController;
class TVirtualUser;
class TComputerUser;

// What a test may change beyond the command line.
struct TPeerKnobs {
    bool play = true;                       // false: the virtual user never clicks
    std::optional<TSessionTimings> timings; // instead of those the pace and tick give
    std::optional<int> summaryThinkMs;      // before a button of the summary is pressed
    TDice* dice = nullptr;                  // instead of the seeded dice; outlives the peer
    // Builds the session instead of a plain data module (a copy that writes more than its
    // game does).
    std::function<std::unique_ptr<TskDataModule>(TSessionServices)> makeSession;
};

// One headless copy of the game: the session, the game, a printing headless display and a
// virtual user that plays random legal actions through the controller, and text in place of
// the dialogs. It goes through the welcome flow as a user who confirms every dialog would:
// the character dialog, the host or join dialog, the connection dialog, the summary with its
// rematch, until its last match is played. It ends with an exit status (bot_exit).
class THeadlessPeer : public QObject,
                      private TConnectionDialog,
                      private TSummaryDialog,
                      private TWelcomeFlow,
                      private TErrorReports {
    Q_OBJECT
public:
    THeadlessPeer(const TBotOptions& options, std::ostream& out, std::ostream& err,
                  TPeerKnobs knobs = {}, QObject* parent = nullptr);
    ~THeadlessPeer() override;

    void start();
    // The user quits (SIGTERM, SIGINT or SIGHUP asked): a match under way is left as the
    // window's user leaves it ("lv", the replay saved), and the peer finishes with
    // bot_exit::done. Once finished, nothing more happens.
    void quit();
    bool finished() const { return finished_; }
    int exitStatus() const { return exitStatus_; }
    int matchesPlayed() const { return matchesPlayed_; }
    // Called once with the exit status.
    std::function<void(int status)> onFinished;

    TskDataModule& session() { return session_; }
    const TskDataModule& session() const { return session_; }
    // What the dialogs were told, one entry per call ("status: ...", "progress: 20", ...).
    const std::vector<std::string>& dialogLog() const { return dialogLog_; }

private:
    // TConnectionDialog
    TConnectionRequest connectionRequest() const override { return request_; }
    bool connectionDialogVisible() const override { return connectionVisible_; }
    void closeConnectionDialog(int result) override;
    void setConnectionCaption(const std::string& caption) override;
    void setConnectionStatus(const std::string& text) override;
    void setConnectionProgress(int percent) override;
    void hostNameReplied(const std::string& hostName) override;
    void showReconnecting(const std::string& text) override;
    void reconnectEnded() override;
    void hideReconnecting() override;
    // TSummaryDialog
    void showSummary(const TGame& game) override;
    void showRematchState(int state, const std::string& opponent) override;
    void closeSummary(int result) override;
    void setSummaryChat(bool enabled) override;
    void showSummaryChat(const std::string& from, const std::string& text) override;
    void resetSummaryChat() override;
    // TWelcomeFlow
    void autoProceed() override;
    void runWelcome() override;
    // TErrorReports
    void showError(const std::string& text, bool beep) override;
    void matchRefused(const std::string& text) override;
    void fatalError(const std::string& text, bool beep) override;

    void resolve(const TBotOptions& options);
    void proceed();
    void confirmDialogs(TConnectionMode mode);
    void beginMatch();
    void armAct(int ms);
    void act();
    void messageApplied();
    int pacedWaitMs();
    int scaled(int ms) const;
    void decideSummary();
    void leaveSummary(int exitStatus);
    void connectDeadlinePassed();
    void finish(int status);
    void print(const std::string& line);
    void printError(const std::string& text);
    // The log keeps its latest entries only, so that a long series does not grow it for good.
    static constexpr std::size_t dialogLogKept = 1000;
    void note(const std::string& entry) {
        if (dialogLog_.size() >= 2 * dialogLogKept) {
            dialogLog_.erase(dialogLog_.begin(),
                             dialogLog_.begin() + static_cast<std::ptrdiff_t>(dialogLogKept));
        }
        dialogLog_.push_back(entry);
    }

    std::ostream& out_;
    std::ostream& err_;
    TPeerKnobs knobs_;
    bool hosting_ = true;
    TConnectionRequest request_;
    TCharacterRows savedRows_; // the rows as the file keeps them: empty names stay empty
    double pace_ = 0;
    int games_ = 1;
    int connectTimeoutSec_ = 30;
    std::uint64_t seed_ = 0;
    std::optional<std::string> settingsFile_;
    std::unique_ptr<TQtCatalogue> texts_; // --language; outlives the display and the session

    TSettingsStore settings_;
    THostTable hosts_;
    TPrintingDisplay display_;
    TSeededDice dice_;
    TOptions options_;
    std::unique_ptr<TskDataModule> ownSession_;
    TskDataModule& session_;
    std::unique_ptr<TController> controller_;
    std::unique_ptr<TVirtualUser> user_;
    std::unique_ptr<TComputerUser> computer_; // plays instead of user_ with --computer
    std::optional<TComputerSkill> skill_;
    std::uint64_t serial_ = 0; // the match the virtual user plays in

    QTimer actTimer_;
    QTimer decisionTimer_;
    QTimer connectDeadline_;
    bool portAnnounced_ = false; // "Listening on port N" printed
    bool connectionVisible_ = false;
    bool reconnecting_ = false;
    bool summaryOpen_ = false;
    int rematchState_ = rematch_states::offer;
    std::string opponent_;
    int matchesPlayed_ = 0;
    std::optional<int> plannedExit_;
    bool finished_ = false;
    int exitStatus_ = -1;
    std::vector<std::string> dialogLog_;
};

} // namespace sk
