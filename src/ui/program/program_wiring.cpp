/*
 * Fills the hooks through which the window, the dialogs, the session, the computer's match, the
 * replay viewer and the lobby call one another, and empties them at the end. The constructor makes
 * the connections; startOnFirstShowing() then leaves the loading of settings and the first dialog
 * to the window's firstShown hook, so it has to be called before run() shows the window. The hooks
 * hold references and raw pointers to objects they do not own, which is why the destructor clears
 * them before the members go. A quit signal takes its own way out, through endOnSignals().
 */
#include "ui/program/program_wiring.h"

#include <QApplication>
#include <QFileDialog>
#include <QIcon>
#include <QMessageBox>
#include <QTimer>

#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <utility>

#include "session/data_module.h"
#include "session/quit_signals.h"
#include "session/replay_store.h"
#include "session/settings/options.h"
#include "session/settings/settings_location.h"
#include "session/settings/settings_store.h"
#include "ui/assets/asset_catalogue.h"
#include "ui/assets/asset_locator.h"
#include "ui/autoplay/autoplay.h"
#include "ui/dialogs/console.h"
#include "ui/dialogs/help.h"
#include "ui/dialogs/moveAlert.h"
#include "ui/dialogs/welcome.h"
#include "ui/dialogs/window_dialogs.h"
#include "ui/program/computer_game.h"
#include "ui/program/lobby_wiring.h"
#include "ui/replay/replay_viewer.h"
#include "ui/support/plain_text.h"
#include "ui/window/Main.h"
#include "ui/window/board_widget.h"

namespace sk {

namespace {

// The autoplay's pace scales the game's pauses and the session's delays alike (1 is play).
void applyPace(const TAutoplayOptions& autoplay, TMainForm& window, TskDataModule& session) {
    const double pace = autoplay.pace;
    window.setPace(TPace{pace});
    // The cast drops the fraction and the floor keeps a delay from reaching zero: at pace 0.5, 500
    // ms becomes 250, and 1 ms becomes 0 and then 1.
    const auto scaled = [pace](int ms) { return std::max(1, static_cast<int>(ms * pace)); };
    TSessionTimings timings = session.timings();
    timings.queueMs = scaled(timings.queueMs);
    timings.summaryMs = scaled(timings.summaryMs);
    timings.dialogMs = scaled(timings.dialogMs);
    timings.rematchPauseMs = scaled(timings.rematchPauseMs);
    // Retries have a higher floor, so a fast pace does not turn them into a busy loop: 2000 ms at
    // pace 0.01 would be 20 and becomes 50.
    timings.retryMs = std::max(50, scaled(timings.retryMs));
    // The keep-alive is not scaled by the pace; it changes only when the autoplay options name
    // one.
    if (autoplay.keepAliveSec)
        timings.keepAlive = keepAliveWithin(*autoplay.keepAliveSec);
    session.setTimings(timings);
}

} // namespace

// The order matters: wireWindow() copies the pointer in autoplay_ and wireDialogs() takes a
// reference to *replay_, so both must be made before. An autoplay made later would never get the
// debug lines.
TProgramWiring::TProgramWiring(const TProgramParts& parts, const TAutoplayOptions& autoplay)
    : parts_(parts),
      replay_(std::make_unique<TReplayViewer>(parts.window, parts.options, std::cout)) {
    if (const char* shots = std::getenv("SKIRMARK_REPLAY_SHOTS")) {
        replay_->shotsFolder = shots;
    }
    if (autoplay.enabled) {
        applyPace(autoplay, parts_.window, parts_.session);
        autoplay_ = std::make_unique<TAutoplay>(parts_.window, parts_.window.model(),
                                                parts_.session.core(), autoplay, std::cerr);
        TMainForm& window = parts_.window;
        // The board is looked up at each call, and a window without one counts as showing no
        // flight.
        autoplay_->flightShown = [&window] {
            const auto* board = window.findChild<TBoardWidget*>();
            return board != nullptr && board->flightShown();
        };
        autoplay_->drawNow = [&window] { window.syncNow(); };
    }
    wireWindow();
    wireDialogs();
    lobby_ = std::make_unique<TLobbyWiring>(parts_.window, parts_.dialogs, parts_.session,
                                            parts_.settings);
    parts_.window.hooks.openOnlineAccount = [lobby = lobby_.get()] { lobby->openAccount(); };
    parts_.dialogs.openLobby = [lobby = lobby_.get()] { lobby->openLobby(); };
}

// This body runs before the members are destroyed, so the hooks are emptied while the lobby, the
// viewer and the autoplay they point to still exist. The window, the dialogs and the computer's
// match belong to the caller and may live on, so a hook left filled could call something gone.
TProgramWiring::~TProgramWiring() {
    quitSignals_.reset(); // no signal reaches the hooks emptied below
    parts_.window.hooks = TMainFormHooks{};
    TWindowDialogs& dialogs = parts_.dialogs;
    dialogs.consoleHidden = nullptr;
    dialogs.confirmMovesChanged = nullptr;
    dialogs.skillChosen = nullptr;
    dialogs.playSound = nullptr;
    dialogs.quitProgram = nullptr;
    dialogs.beginComputerMatch = nullptr;
    dialogs.endComputerMatch = nullptr;
    dialogs.endProgram = nullptr;
    dialogs.openReplay = nullptr;
    dialogs.openLobby = nullptr;
    parts_.window.hooks.openReplay = nullptr;
    parts_.window.hooks.openOnlineAccount = nullptr;
    // Without a handler, a viewer closing as it is destroyed cannot ask for the welcome dialog.
    replay_->onClosed = nullptr;
    parts_.computerGame.onFailure = nullptr;
}

// The window's menu, help, console and movement alert reach the dialogs.
void TProgramWiring::wireWindow() {
    TWindowDialogs& dialogs = parts_.dialogs;
    TMainFormHooks& hooks = parts_.window.hooks;
    hooks.confirmMultipleMove = [&dialogs] { return dialogs.moveAlert().confirmMove(); };
    // The pointer is null without --autoplay, and the line then goes to the console alone.
    hooks.logDebug = [&dialogs, autoplay = autoplay_.get()](const std::string& line) {
        dialogs.console().logDebug(line);
        if (autoplay != nullptr) {
            autoplay->debugLine(line);
        }
    };
    hooks.logSent = [&dialogs](const std::string& text) { dialogs.console().logSent(text); };
    hooks.logReceived = [&dialogs](const std::string& text) {
        dialogs.console().logReceived(text);
    };
    hooks.showHelp = [&dialogs](const std::string& page) { dialogs.help().showPage(page); };
    hooks.showConsole = [&dialogs](bool shown) { dialogs.console().setVisible(shown); };
}

// The dialogs reach back to the window, the stored options and the computer's match.
void TProgramWiring::wireDialogs() {
    TWindowDialogs& dialogs = parts_.dialogs;
    TMainForm& window = parts_.window;
    TComputerGame& computerGame = parts_.computerGame;
    dialogs.consoleHidden = [&window] { window.consoleHidden(); };
    // TProgramParts holds references, so the copy in the lambda still reaches the one set of
    // options, settings and window.
    dialogs.confirmMovesChanged = [parts = parts_](bool on) {
        parts.options.confirmMoves = on;
        saveOption(parts.settings, TOption::confirmMove, on);
        parts.window.optionsLoaded();
    };
    dialogs.playSound = [&window](const std::string& name) { window.playSound(name, false); };
    dialogs.quitProgram = [&window] { window.quitProgram(); };
    dialogs.beginComputerMatch = [&computerGame](const TCharacterRows& rows) {
        computerGame.begin(rows);
    };
    dialogs.endComputerMatch = [&computerGame] { computerGame.end(); };
    dialogs.skillChosen = [&computerGame](const std::string& skill) {
        computerGame.setSkill(skill);
    };
    computerGame.onFailure = [&dialogs](const std::string& text) { dialogs.showError(text, true); };
    // std::exit does not unwind the stack, so destructors of local objects up the call chain do
    // not run; the router's port is therefore closed by hand first.
    dialogs.endProgram = [&session = parts_.session](int status) {
        session.routerPort().closeNow();
        std::exit(status);
    };
    // A file that cannot be played is named, and with no replay open the welcome dialog
    // returns, as it does at a replay's end.
    TReplayViewer& replay = *replay_;
    dialogs.openReplay = [&dialogs, &replay, &window](const std::string& file) {
        std::string error;
        if (!replay.open(file, error)) {
            QMessageBox::warning(&window, QStringLiteral("Skirmark"), toQt(error));
            // A replay that was already playing can still be open after another file fails; the
            // welcome dialog must not come over it.
            if (!replay.isOpen()) {
                // Posted rather than called, so that this hook returns first; with the dialogs as
                // context, the call is dropped if they are gone.
                QTimer::singleShot(0, &dialogs, [&dialogs] { dialogs.showWelcome(); });
            }
        }
    };
    // Game > Open Replay..., from a replay open (the welcome dialog holds the window otherwise).
    window.hooks.openReplay = [&dialogs, &window] {
        const std::string file = fromQt(QFileDialog::getOpenFileName(
            &window, QCoreApplication::translate("TProgramWiring", "Open Replay"),
            toQt(dialogs.replayFolder),
            QCoreApplication::translate("TProgramWiring", "Replays (*.replay);;All files (*)")));
        // Cancelling the file dialog gives an empty name, and nothing happens.
        if (!file.empty() && dialogs.openReplay) {
            dialogs.openReplay(file);
        }
    };
    replay.onClosed = [&dialogs] {
        QTimer::singleShot(0, &dialogs, [&dialogs] { dialogs.showWelcome(); });
    };
}

void TProgramWiring::startOnFirstShowing(const std::string& programFolder, const TCommandLine& line,
                                         const std::string& replayFile) {
    // The folder, the command line and the replay file are captured by value, because the hook
    // runs after this method has returned and its reference parameters may no longer be valid.
    parts_.window.hooks.firstShown = [parts = parts_, programFolder, line, replayFile] {
        TWindowDialogs& dialogs = parts.dialogs;
        const TSettingsLocation where =
            chooseSettingsLocation(programFolder, userFoldersFromEnvironment());
        // Keep this ahead of the loads below, which read their values from parts.settings.
        dialogs.useSettings(where);
        parts.options = loadOptions(parts.settings);
        dialogs.setComputerSkill(parts.computerGame.skill());
        parts.window.optionsLoaded();
        TSessionCore& session = parts.session.core();
        session.setConnectionMode(line.connectionMode);
        session.messengerAddress = line.messengerAddress;
        session.messengerPort = line.messengerPort;
        // One folder for both: the session gets it as its replay folder, and Open Replay starts
        // its file dialog there.
        const std::string replays = replayFolderFor(where.file.string(), programFolder);
        session.setResumeEnabled(loadResumeLostMatches(parts.settings));
        // Only a program that gave the dialogs the router port asks the router.
        parts.session.routerPort().setEnabled(dialogs.routerPort != nullptr &&
                                              loadOpenRouterPort(parts.settings));
        session.setReplayFolder(replays);
        dialogs.replayFolder = replays;
        QTimer::singleShot(100, &dialogs, [&dialogs, replayFile] {
            if (replayFile.empty()) {
                dialogs.showWelcome();
            } else if (dialogs.openReplay) {
                dialogs.openReplay(replayFile);
            }
        });
    };
}

void setApplicationIdentity(const std::string& programFolder) {
    const TAssetLocator locator(programFolder);
    // The icon starts from the one picture; each addFile() adds another size, from which Qt picks
    // the nearest when it draws.
    QIcon icon(QString::fromStdString(locator.picturePath(windowPictures::appIcon)));
    for (const std::string& file : locator.iconFiles()) {
        icon.addFile(QString::fromStdString(file));
    }
    QApplication::setWindowIcon(icon);
    QGuiApplication::setDesktopFileName(QString::fromLatin1(desktopFileName));
}

void TProgramWiring::endOnSignals(std::function<void(int status)> end) {
    quitSignals_ = std::make_unique<TQuitSignals>();
    quitSignals_->onSignal = [this, end = std::move(end)](int signal) {
        // The first signal finds false and leaves true behind; a later one finds true and returns.
        // The flag is never set back, so `end` is called once at most.
        if (std::exchange(quitting_, true)) {
            return;
        }
        std::cerr << "skirmark: " << TQuitSignals::nameOf(signal) << " received: quitting\n"
                  << std::flush;
        // The match is left and the port closed before `end`, since `end` may leave the program
        // without returning here.
        parts_.session.core().leaveMatch();
        parts_.session.routerPort().closeNow(); // the router forwards nothing to a copy gone
        end(EXIT_SUCCESS);
    };
}

// Showing the window sets off the firstShown hook, and the autoplay starts after that. With an
// autoplay its own verdict is the program's status, and the event loop's is dropped.
int TProgramWiring::run() {
    parts_.window.show();
    if (autoplay_) {
        autoplay_->start();
    }
    const int status = QApplication::exec();
    return autoplay_ ? autoplay_->exitStatus() : status;
}

} // namespace sk
