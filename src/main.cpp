// skirmark: the game. Creates the main window and the dialogs once, reads the settings and
// the command line, and runs the welcome flow.
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QMainWindow>
#include <QMessageBox>
#include <QTimer>

#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "game/controller.h"
#include "game/dice.h"
#include "game/game.h"
#include "session/data_module.h"
#include "session/settings/command_line.h"
#include "session/settings/options.h"
#include "session/settings/settings_location.h"
#include "session/settings/settings_store.h"
#include "ui/console.h"
#include "ui/dialog_answerer.h"
#include "ui/model/headless_display.h"
#include "ui/model/virtual_user.h"
#include "ui/moveAlert.h"
#include "ui/window_dialogs.h"

namespace {

using namespace sk;

// The command line: the messenger's switches, --help and --version, and two switches for
// running the game unattended:
//   --settings=FILE        the settings file to use instead of skirmark.ini
//   --answer-dialogs[=N]   answer every dialog by itself and play N matches (2 by default)
//   --tick=MS              apply one received message every MS milliseconds (100 in play)
struct TSwitches {
    TCommandLine line;
    std::optional<std::string> settingsFile;
    std::optional<int> answerGames;
    std::optional<int> tickMs;
};

TSwitches readSwitches(const std::vector<std::string>& arguments) {
    TSwitches switches;
    switches.line = parseCommandLine(arguments);
    const std::string settings = "--settings=";
    const std::string answer = "--answer-dialogs";
    const std::string tick = "--tick=";
    for (const std::string& a : arguments) {
        if (a.rfind(settings, 0) == 0 && a.size() > settings.size()) {
            switches.settingsFile = a.substr(settings.size());
        } else if (a == answer) {
            switches.answerGames = 2;
        } else if (a.rfind(tick, 0) == 0) {
            switches.tickMs = std::clamp(std::atoi(a.c_str() + tick.size()), 1, 1000);
        } else if (a.rfind(answer + "=", 0) == 0) {
            switches.answerGames = std::max(1, std::atoi(a.c_str() + answer.size() + 1));
        }
    }
    return switches;
}

std::string unattendedHelp() {
    return "  --settings=FILE      use FILE as the settings file\n"
           "  --answer-dialogs[=N] answer every dialog by itself and play N matches\n"
           "  --tick=MS            apply one received message every MS milliseconds\n";
}

// Until the main window exists, a plain window stands in for it, and the game's display
// keeps the window state without drawing it.
class TStandInDisplay : public THeadlessDisplay {
public:
    TconsoleWindow* console = nullptr;
    TmoveAlertDlg* moveAlert = nullptr;
    void logDebug(const std::string& line) override { console->logDebug(line); }
    void logSent(const std::string& text) override { console->logSent(text); }
    void logReceived(const std::string& text) override { console->logReceived(text); }
    bool confirmMultipleMove() override { return moveAlert->confirmMove(); }
};

std::uint64_t clockSeed() {
    std::random_device device;
    return (std::uint64_t{device()} << 32) | device();
}

} // namespace

int main(int argc, char* argv[]) {
    const TSwitches switches = readSwitches(std::vector<std::string>(argv + 1, argv + argc));
    if (switches.line.action == TCommandAction::showHelp) {
        std::cout << helpText("skirmark") << unattendedHelp();
        return 0;
    }
    if (switches.line.action == TCommandAction::showVersion) {
        std::cout << versionText();
        return 0;
    }
    QApplication app(argc, argv);
    const std::filesystem::path programFolder =
        QDir(QCoreApplication::applicationDirPath()).filesystemAbsolutePath();
    QApplication::setApplicationName(QStringLiteral("Skirmark"));
    QApplication::setApplicationDisplayName(QStringLiteral("Skirmark"));

    QMainWindow mainWindow;
    mainWindow.setObjectName(QStringLiteral("MainForm"));
    mainWindow.setFixedSize(620, 402);
    mainWindow.setCentralWidget(new QLabel(QStringLiteral("Skirmark")));

    TSettingsStore settings;
    TStandInDisplay display;
    TSeededDice dice(clockSeed());
    TOptions options;
    TWindowDialogs dialogs(settings, &mainWindow);
    TskDataModule skDataModule(TSessionServices{display, dice, options, dialogs});
    TSessionCore& session = skDataModule.core();
    if (switches.tickMs) {
        TSessionTimings timings = skDataModule.timings();
        timings.queueMs = *switches.tickMs;
        skDataModule.setTimings(timings);
    }
    dialogs.attach(session);
    display.console = &dialogs.console();
    display.moveAlert = &dialogs.moveAlert();
    dialogs.moveAlert().onConfirmMovesChanged = [&](bool on) {
        options.confirmMoves = on;
        saveOption(settings, TOption::confirmMove, on);
    };
    dialogs.playSound = [&display](const std::string& name) { display.playSound(name, false); };
    dialogs.quitProgram = [&] {
        session.endSession(true);
        QApplication::quit();
    };

    std::unique_ptr<TController> controller;
    std::unique_ptr<TVirtualUser> user;
    dialogs.onPlayStarted = [&] {
        user.reset();
        controller = std::make_unique<TController>(*session.game());
        if (switches.answerGames) {
            user =
                std::make_unique<TVirtualUser>(*session.game(), display, *controller, clockSeed());
        }
    };
    std::unique_ptr<TDialogAnswerer> answerer;
    if (switches.answerGames) {
        answerer = std::make_unique<TDialogAnswerer>(*switches.answerGames, std::cerr);
        answerer->hosting = [&] { return session.isHost(); };
        answerer->connectionMode = [&] { return session.connectionMode(); };
        answerer->play = [&] {
            session.withGame([&](TGame& game) {
                if (user && controller && &game == &controller->game() && user->canAct()) {
                    user->act();
                }
                display.clearRecords();
            });
        };
    }

    // The main window's first showing: settings, command line, then the welcome flow.
    mainWindow.show();
    const TSettingsLocation location =
        switches.settingsFile ? TSettingsLocation{*switches.settingsFile,
                                                  settingsFileReadOnly(*switches.settingsFile)}
                              : chooseSettingsLocation(programFolder, userFoldersFromEnvironment());
    settings = TSettingsStore(location.file);
    if (location.warnReadOnly) {
        QApplication::beep();
        QMessageBox::information(
            &mainWindow, QStringLiteral("Skirmark"),
            QString::fromUtf8(readOnlySettingsWarning.data(),
                              static_cast<qsizetype>(readOnlySettingsWarning.size())));
    }
    options = loadOptions(settings);
    session.setConnectionMode(switches.line.connectionMode);
    session.messengerAddress = switches.line.messengerAddress;
    QTimer::singleShot(100, &dialogs, [&dialogs] { dialogs.showWelcome(); });
    return QApplication::exec();
}
