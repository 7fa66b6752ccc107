#pragma once

#include <QObject>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "session/session_dialogs.h"
#include "session/settings/settings_location.h"

class QWidget;

namespace sk {

class TCharacter2Dlg;
class THostDlg;
class TRouterPort;
class Tjoin2Dlg;
class TWelcomeDlg;
class TconnectionDlg;
class TsummaryDlg;
class TmoveAlertDlg;
class ThelpWindow;
class TconsoleWindow;
class TSessionCore;
class TSettingsStore;

// The program's windows apart from the main window, each created when it is first needed
// (shown, asked or logged to) and kept from then on, serving every part of the session's
// dialogs with them: the welcome flow from the welcome dialog through the character, host or join
// and connection dialogs to the start of play, the summary with its rematch, and the error boxes.
class TWindowDialogs : public QObject,
                       public TConnectionDialog,
                       public TSummaryDialog,
                       public TWelcomeFlow,
                       public TErrorReports {
    Q_OBJECT
public:
    TWindowDialogs(TSettingsStore& settings, QWidget* mainWindow);
    ~TWindowDialogs() override;

    // The session the dialogs act on; the windows made before and after it reach it alike.
    void attach(TSessionCore& session);

    // Each window, made at the first call.
    ThelpWindow& help() const;
    Tjoin2Dlg& join() const;
    TCharacter2Dlg& characters() const;
    TWelcomeDlg& welcome() const;
    THostDlg& host() const;
    TconsoleWindow& console() const;
    TsummaryDlg& summary() const;
    TconnectionDlg& connection() const;
    TmoveAlertDlg& moveAlert() const;

    // The session's router port, which the host dialog asks and shows (none: not asked).
    TRouterPort* routerPort = nullptr;

    // What the program does around the flow.
    std::function<void()> quitProgram;                 // Quit, or the welcome dialog closed
    std::function<void()> onPlayStarted;               // after startPlay, the game exists
    std::function<void(int status)> endProgram;        // after a fatal message
    std::function<void(const std::string&)> playSound; // without waiting
    // "Open Replay..." on the welcome dialog: the file chosen, to play in the window.
    std::function<void(const std::string& file)> openReplay;
    // "Lobby..." on the welcome dialog: the lobby window (or the account dialog first).
    std::function<void()> openLobby;
    // Where the file dialog of "Open Replay..." starts: the folder the matches are saved in.
    std::string replayFolder;
    // A match against the computer: its copy for the user's characters (at the first match
    // and again before each rematch), and its end when the series is over.
    std::function<void(const TCharacterRows&)> beginComputerMatch;
    std::function<void()> endComputerMatch;

    // What the windows tell the program: the console was closed, the movement alert's
    // check box changed, a computer's skill was chosen on the welcome dialog.
    std::function<void()> consoleHidden;
    std::function<void(bool on)> confirmMovesChanged;
    std::function<void(const std::string& skill)> skillChosen;
    // The skill the welcome dialog shows, also before it exists.
    void setComputerSkill(const std::string& skill);

    // Sounds the computer's bell; QApplication::beep unless a test listens.
    std::function<void()> ringBell;

    // Points the settings at the file chosen at start. A file that cannot be written is
    // announced at once, with a beep; otherwise the first save that fails later is announced.
    void useSettings(const TSettingsLocation& location,
                     const TWritableCheck& writable = systemAllowsWriting);

    // The welcome flow: shows the welcome dialog modally and acts on its result.
    void showWelcome();
    bool welcomeOpen() const { return welcomeOpen_; }

    // TConnectionDialog
    TConnectionRequest connectionRequest() const override;
    bool connectionDialogVisible() const override;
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

private:
    void computerChosen();
    void endComputerSeries();
    void openWelcomeWhenIdle();
    void hostChosen();
    void joinChosen();
    void chooseAndConnect(bool hosting);
    void centreMainOverWelcome();
    void summaryFinished(int result);
    QWidget* boxParent() const;
    // The hooks of a window made before the session was attached.
    void wireSession(TWelcomeDlg& welcome) const;
    void wireSession(TCharacter2Dlg& characters) const;
    void wireSession(Tjoin2Dlg& join) const;
    void wireSession(TconnectionDlg& connection) const;
    void wireSession(TsummaryDlg& summary) const;

    TSettingsStore& settings_;
    QWidget* mainWindow_;
    TSessionCore* session_ = nullptr;
    // Made on first use, also from const calls: they are the windows' cache, not state.
    mutable std::unique_ptr<ThelpWindow> help_;
    mutable std::unique_ptr<Tjoin2Dlg> join_;
    mutable std::unique_ptr<TCharacter2Dlg> characters_;
    mutable std::unique_ptr<TWelcomeDlg> welcome_;
    mutable std::unique_ptr<THostDlg> host_;
    mutable std::unique_ptr<TconsoleWindow> console_;
    mutable std::unique_ptr<TsummaryDlg> summary_;
    mutable std::unique_ptr<TconnectionDlg> connection_;
    mutable std::unique_ptr<TmoveAlertDlg> moveAlert_;
    std::string computerSkill_;  // empty until set: the welcome dialog's own default
    bool computerMatch_ = false; // the user plays the computer, not a peer
    bool welcomeOpen_ = false;
    bool welcomeQueued_ = false;
    bool summaryReports_ = true; // false while the summary is closed without a result
};

} // namespace sk
