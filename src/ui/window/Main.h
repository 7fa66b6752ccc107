#pragma once

#include <QMainWindow>
#include <QPointer>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "game/effects.h"
#include "game/services.h"
#include "ui/support/assets_source.h"
#include "view/key_targets.h"
#include "view/model_display.h"

class QAction;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;

namespace sk {

class TGame;
class TSettingsStore;
class TskDataModule;
class TBoardWidget;
class TStatusPanelWidget;
class TSoundPlayer;
class TPictureCache;
class TPromptTracker;
class TGlassArea;
class TActionButton;
class TThreeDButton;
class TWaiter;
struct TMainWidgetSet;

// What the main window needs from the windows around it. Each hook may stay empty; the
// comment says what happens then. The program's wiring (TProgramWiring) fills them with the
// dialogs.
struct TMainFormHooks {
    // The movement alert, shown modally; true when the user chose to move. Empty: move.
    // Only asked when "&Confirm Multiple Moves" is checked.
    std::function<bool()> confirmMultipleMove;
    // The console window's three panes: debug lines, sent text, received text. Empty: dropped.
    std::function<void(const std::string&)> logDebug;
    std::function<void(const std::string&)> logSent;
    std::function<void(const std::string&)> logReceived;
    // The help window at a page ("introTabSheet" ... "creditsTabSheet"), or at the page it
    // showed last when the name is empty (F1). Empty: nothing.
    std::function<void(const std::string& page)> showHelp;
    // Options > "Show &Debug Window": shows or hides the console. When the console is hidden
    // by other means, call TMainForm::consoleHidden() to clear the check.
    std::function<void(bool shown)> showConsole;
    // A fatal error: the box with the exact text, then the end of the program. Empty: a
    // message box (after a beep when asked), then the program ends.
    std::function<void(const std::string& text, bool beep)> fatalError;
    // Without a session: the other copy broke the protocol and the match has ended. Empty:
    // a message box; the program goes on.
    std::function<void(const std::string& text)> protocolError;
    // Without a session: where Send and Enter in the chat field send the text.
    std::function<void(const std::string& text)> sendChat;
    // Closing the window during a match: the question ("Leave the match against NAME?");
    // true leaves. Empty: a message box with Yes and No.
    std::function<bool(const std::string& question)> confirmLeave;
    // Game > "Open &Replay...": asks for a saved match and plays it. Empty: the item does
    // nothing. Not asked while a match is under way.
    std::function<void()> openReplay;
    // Options > "Online &Account...": signing in to the lobby. Empty: the item does nothing.
    std::function<void()> openOnlineAccount;
    // Runs once, when the window is first shown (the start-up sequence goes on from there).
    std::function<void()> firstShown;
};

// How fast waits and flights run: 1 is play; tests make them faster (0: no pause at all,
// though window events still run at every point where the game lets them).
struct TPace {
    double timeScale = 1.0;
};

// The main window: the board, the status panels of the local player's characters, the
// action buttons, the chat row, the status bar and the main menu. It draws the window model
// that the rules change and hands every click and key to the controller or the session; it
// holds no rule of its own.
//
// Wiring: construct it with the options the game reads (the menu's four check marks); give it
// the settings store with setSettings, the session with setSession (or, without a session, the
// game with setGame), and fill `hooks`. The window owns no game: the session does.
class TMainForm : public QMainWindow, public TEffects, private TModelObserver {
    Q_OBJECT
public:
    explicit TMainForm(TOptions& options, QWidget* parent = nullptr);
    ~TMainForm() override;

    TMainFormHooks hooks;

    // Where pictures and sounds are found. The default looks beside the program.
    void setAssetSources(TAssetSources sources);
    void setPace(TPace pace);
    const TPace& pace() const { return pace_; }
    // The settings file the options are saved in as they are toggled; none: not saved.
    void setSettings(TSettingsStore* settings);
    // The session: the handlers act on its match, Send uses its chat, a waited sound holds
    // its queue, quitting closes its connection.
    void setSession(TskDataModule* session);
    // Without a session (tests, two windows in one process): the game the handlers act on.
    void setGame(TGame* game);
    // The options changed outside the menu (the settings file was read): new check marks,
    // and "Keep C&hat In Replays" read from the settings and handed to the session.
    void optionsLoaded();
    // The console was hidden by its own close box.
    void consoleHidden();
    // Closes the connection, then the window, which ends the program.
    void quitProgram();
    // Whether the console is shown: the Ctrl testing aids work only then.
    bool debugWindowShown() const;
    // Sets up the sound effects of these files ahead of their first use.
    void preloadSounds(const std::vector<std::string>& files);

    // The window state the rules change; every change is drawn from the model.
    TModelDisplay& display() { return display_; }
    TWindowModel& model() { return display_.model(); }
    const TWindowModel& model() const { return display_.model(); }

    // --- TEffects ------------------------------------------------------------------------
    void playSound(const std::string& name, bool wait) override;
    void waitMs(std::uint32_t ms) override;
    int calibrateFlight() override;
    void animateFlight(int x0, int y0, int x1, int y1, const TPicture& left, const TPicture& right,
                       const TPicture& up, const TPicture& down) override;
    void processEvents() override;
    void logDebug(const std::string& line) override;
    void logSent(const std::string& text) override;
    void logReceived(const std::string& text) override;
    TPicture loadPicture(const std::string& fileName) override;
    bool confirmMultipleMove() override;
    void showFatalError(const std::string& text, bool beep) override;

    // --- For tests and the autoplay ------------------------------------------------------
    // Brings every widget in line with the model now (otherwise done at the next idle moment).
    void syncNow();
    int flightFrameTime() const { return flightFrameTime_; }
    // The prompt label's text and colour as shown now.
    QString shownPrompt() const;
    QColor shownPromptColour() const;
    // The spell menu of the caster's class (none: no menu).
    QMenu* spellMenu(TSpellMenu menu);
    TSoundPlayer& soundPlayer() { return *sound_; }
    // What Tab and Shift+Tab picked on the board, if anything is picked now.
    const std::optional<TKeyTarget>& keyPick() const { return keyPick_; }

signals:
    // The session should end its match: a protocol error was shown (without a session).
    void matchEnded();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    // The model display of this window: a new game, the prompt and the chat do a little
    // more here than in the model.
    class TWindowDisplay : public TModelDisplay {
    public:
        explicit TWindowDisplay(TMainForm& form) : form_(form) { setObserver(&form); }
        void setDeadCharacterBitmap(const TPicture& picture) override;
        void setPrompt(const std::string& text, TPromptColour colour) override;
        void clearChat() override;

    private:
        TMainForm& form_;
    };

    void modelChanged(TRedraw when) override;
    void buildControls();
    void buildActionArea(QWidget* client);
    void buildChatRow(QWidget* client);
    void buildStatusBar(QWidget* client);
    void buildMenus();
    void buildSpellMenus();
    void buildLanguageMenu(QMenu& options);
    void checkChosenLanguage();
    void applyButtonPictures();
    void connectHandlers();
    void scheduleSync();
    void syncButtons();
    void syncChat();
    void syncStatusBar();
    void applyControlTips();

    // Runs a handler's work on the match under way, guarded as every event is.
    void withGame(const std::function<void(TGame&)>& work);
    void moveBtnMouseUp(int dx, int dy, Qt::KeyboardModifiers modifiers);
    void EndActionBtnMouseUp(Qt::KeyboardModifiers modifiers);
    void weaponBtnClick();
    void spellBtnClick();
    void spellItemClick(TSpellMenu menu, int tag);
    void charImageClick(int player, int character);
    void charPanelClick(int panel);
    void squareGlassBtnClick(int button);
    void boardImageMouseUp(int x, int y);
    void endTurnClick();
    void SendBtnClick();
    void soundItemClick();
    void autoEndTurnItemClick();
    void confirmMovesItemClick();
    void toolTipsItemClick();
    void debugWindowItemClick();
    void keepChatItemClick();
    bool FormKeyPress(QObject* watched, QKeyEvent* key);
    void protocolError(const std::string& text);
    bool confirmLeaving(const std::string& opponent);
    // Ctrl counts only while the console is shown: the testing aids are no cheat in play.
    bool ctrlTrick(Qt::KeyboardModifiers modifiers) const;
    int scaled(int ms) const;
    int frameInterval() const;
    std::string flightFile(const TPicture& left, const TPicture& right, const TPicture& up,
                           const TPicture& down, int dx, int dy) const;
    bool playKey(QKeyEvent* key);
    bool targetKey(QKeyEvent* key);
    bool chatKey(QKeyEvent* key);
    // The match the handlers act on, to read what it offers; none between matches.
    const TGame* shownGame() const;
    // The pick's focus frame on the board, and its object told to screen readers.
    void showKeyPick(bool announce);
    QWidget* keyPickWidget() const;
    void syncAccessibleTexts();
    // The chat field gives the keyboard back to the board, where the play keys work.
    void handBackFocus();
    bool inThisWindow(QObject* watched) const;

    TOptions& options_;
    TWindowDisplay display_{*this};
    TSettingsStore* settings_ = nullptr;
    QPointer<TskDataModule> session_;
    TGame* game_ = nullptr;
    TPace pace_;
    TAssetSources sources_;
    std::unique_ptr<TMainWidgetSet> w_;
    std::unique_ptr<TPictureCache> pictures_;
    std::unique_ptr<TSoundPlayer> sound_;
    std::unique_ptr<TWaiter> waiter_;
    std::unique_ptr<TPromptTracker> prompt_;
    int flightFrameTime_ = 50;
    bool syncPending_ = false;
    bool shownOnce_ = false;
    bool halted_ = false; // a fatal error was shown: nothing more is handled
    bool closing_ = false;
    std::optional<TKeyTarget> keyPick_; // Tab's pick, kept while the game offers it
    // Input that came during a waited sound, handled once the sound is over.
    std::vector<std::pair<QPointer<QObject>, std::unique_ptr<QEvent>>> heldInput_;
    void holdInput(int ms);
};

} // namespace sk
