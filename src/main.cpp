// skirmark: the game. Creates the main window and every other window once, hidden; when the
// main window is first shown it reads the settings and the command line, and 100 ms later
// the welcome flow begins.
#include <QApplication>
#include <QDir>
#include <QIcon>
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

#include "game/dice.h"
#include "session/data_module.h"
#include "session/settings/command_line.h"
#include "session/settings/options.h"
#include "session/settings/settings_location.h"
#include "session/settings/settings_store.h"
#include "ui/Main.h"
#include "ui/assets/asset_catalogue.h"
#include "ui/assets/asset_locator.h"
#include "ui/assets_source.h"
#include "ui/autoplay.h"
#include "ui/autoplay_options.h"
#include "ui/board_widget.h"
#include "ui/computer_game.h"
#include "ui/console.h"
#include "ui/help.h"
#include "ui/moveAlert.h"
#include "ui/plain_text.h"
#include "ui/welcome.h"
#include "ui/window_dialogs.h"

namespace {

using namespace sk;

// The command line: "/SERVER" or "/CLIENT address" from a messenger, the autoplay switches,
// --help and --version.
struct TStartCommand {
    TAutoplayCommand autoplay;
    TCommandLine line;
};

TStartCommand readCommandLine(int argc, char* argv[]) {
    TStartCommand command;
    command.autoplay =
        parseAutoplayCommand(std::vector<std::string>(argv + 1, argv + argc),
                             [](const char* name) -> std::optional<std::string> {
                                 const char* value = std::getenv(name);
                                 return value ? std::optional<std::string>(value) : std::nullopt;
                             });
    command.line = parseCommandLine(command.autoplay.rest);
    return command;
}

std::uint64_t clockSeed() {
    std::random_device device;
    return (std::uint64_t{device()} << 32) | device();
}

// A broken install ends here, before any window, with the name of the first picture that
// cannot be used. A build whose asset folders are not there yet starts without pictures.
bool assetsUsable(const std::string& programFolder) {
    const TAssetLocator locator(programFolder);
    if (!locator.found()) {
        return true;
    }
    if (const auto missing = firstMissingAsset(locator)) {
        QMessageBox::critical(nullptr, QStringLiteral("Skirmark"), toQt(missing->message()));
        return false;
    }
    return true;
}

// The autoplay's pace scales the game's pauses and the session's delays alike (1 is play).
void applyPace(double pace, TMainForm& window, TskDataModule& session) {
    window.setPace(TPace{pace});
    const auto scaled = [pace](int ms) { return std::max(1, static_cast<int>(ms * pace)); };
    TSessionTimings timings = session.timings();
    timings.queueMs = scaled(timings.queueMs);
    timings.summaryMs = scaled(timings.summaryMs);
    timings.dialogMs = scaled(timings.dialogMs);
    timings.rematchPauseMs = scaled(timings.rematchPauseMs);
    timings.retryMs = std::max(50, scaled(timings.retryMs));
    session.setTimings(timings);
}

} // namespace

int main(int argc, char* argv[]) {
    const TStartCommand command = readCommandLine(argc, argv);
    if (!command.autoplay.error.empty()) {
        std::cerr << "skirmark: " << command.autoplay.error << "\n";
        return 64;
    }
    if (command.autoplay.showHelp || command.line.action == TCommandAction::showHelp) {
        std::cout << programHelpText();
        return 0;
    }
    if (command.autoplay.showVersion || command.line.action == TCommandAction::showVersion) {
        std::cout << versionText();
        return 0;
    }
    QApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::Round);
    QApplication app(argc, argv);
    const std::string programFolder = fromQt(QCoreApplication::applicationDirPath()) + "/";
    QApplication::setApplicationName(QStringLiteral("Skirmark"));
    if (!assetsUsable(programFolder)) {
        return EXIT_FAILURE;
    }
    QApplication::setWindowIcon(
        QIcon(toQt(TAssetLocator(programFolder).picturePath(windowPictures::appIcon))));

    TOptions options;
    TSettingsStore settings;
    TSeededDice dice(clockSeed());
    TMainForm mainForm(options);
    mainForm.setAssetSources(programAssetSources(programFolder));
    TWindowDialogs dialogs(settings, &mainForm);
    TskDataModule skDataModule(
        TSessionServices{mainForm.display(), mainForm, dice, options, dialogs});
    TComputerGame computerGame(skDataModule, settings);
    TSessionCore& session = skDataModule.core();
    dialogs.attach(session);
    mainForm.setSettings(&settings);
    mainForm.setSession(&skDataModule);

    std::unique_ptr<TAutoplay> autoplay;
    if (command.autoplay.options.enabled) {
        applyPace(command.autoplay.options.pace, mainForm, skDataModule);
        autoplay = std::make_unique<TAutoplay>(mainForm, mainForm.model(), session,
                                               command.autoplay.options, std::cerr);
        autoplay->flightShown = [&mainForm] {
            const auto* board = mainForm.findChild<TBoardWidget*>();
            return board != nullptr && board->flightShown();
        };
    }
    TMainFormHooks& hooks = mainForm.hooks;
    hooks.confirmMultipleMove = [&dialogs] { return dialogs.moveAlert().confirmMove(); };
    hooks.logDebug = [&](const std::string& line) {
        dialogs.console().logDebug(line);
        if (autoplay) {
            autoplay->debugLine(line);
        }
    };
    hooks.logSent = [&dialogs](const std::string& text) { dialogs.console().logSent(text); };
    hooks.logReceived = [&dialogs](const std::string& text) {
        dialogs.console().logReceived(text);
    };
    hooks.showHelp = [&dialogs](const std::string& page) { dialogs.help().showPage(page); };
    hooks.showConsole = [&dialogs](bool shown) { dialogs.console().setVisible(shown); };
    dialogs.console().onHidden = [&mainForm] { mainForm.consoleHidden(); };
    dialogs.moveAlert().onConfirmMovesChanged = [&](bool on) {
        options.confirmMoves = on;
        saveOption(settings, TOption::confirmMove, on);
        mainForm.optionsLoaded();
    };
    dialogs.playSound = [&mainForm](const std::string& name) { mainForm.playSound(name, false); };
    dialogs.quitProgram = [&mainForm] { mainForm.quitProgram(); };
    dialogs.beginComputerMatch = [&computerGame](const TCharacterRows& rows) {
        computerGame.begin(rows);
    };
    dialogs.endComputerMatch = [&computerGame] { computerGame.end(); };
    dialogs.welcome().onSkillChosen = [&computerGame](const std::string& skill) {
        computerGame.setSkill(skill);
    };
    computerGame.onFailure = [&dialogs](const std::string& text) { dialogs.showError(text, true); };
    dialogs.endProgram = [](int status) { std::exit(status); };

    // The main window's first showing: the settings file, the command line, the splash timer.
    hooks.firstShown = [&] {
        dialogs.useSettings(chooseSettingsLocation(programFolder, userFoldersFromEnvironment()));
        options = loadOptions(settings);
        dialogs.welcome().setComputerSkill(computerGame.skill());
        mainForm.optionsLoaded();
        session.setConnectionMode(command.line.connectionMode);
        session.messengerAddress = command.line.messengerAddress;
        QTimer::singleShot(100, &dialogs, [&dialogs] { dialogs.showWelcome(); });
    };
    mainForm.show();
    if (autoplay) {
        autoplay->start();
    }
    const int status = QApplication::exec();
    return autoplay ? autoplay->exitStatus() : status;
}
