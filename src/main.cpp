// skirmark: the game. Creates the main window; every other window is made when it is first
// needed. When the main window is first shown it reads the settings and the command line,
// and 100 ms later the welcome flow begins.
#include <QApplication>
#include <QDir>
#include <QIcon>
#include <QMessageBox>

#include <cstdlib>
#include <iostream>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "game/dice.h"
#include "session/data_module.h"
#include "session/rules_catalogue.h"
#include "session/settings/command_line.h"
#include "session/settings/settings_store.h"
#include "ui/assets/asset_catalogue.h"
#include "ui/assets/asset_locator.h"
#include "ui/autoplay/autoplay_options.h"
#include "ui/dialogs/window_dialogs.h"
#include "ui/program/computer_game.h"
#include "ui/program/program_end.h"
#include "ui/program/program_language.h"
#include "ui/program/program_wiring.h"
#include "ui/support/plain_text.h"
#include "ui/window/Main.h"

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

// A command line that cannot be followed, --help and --version end before any window.
std::optional<int> answerWithoutWindow(const TStartCommand& command) {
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
    return std::nullopt;
}

int runGame(int argc, char* argv[], const TStartCommand& command) {
    QApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::Round);
    QApplication app(argc, argv);
    const std::string programFolder = fromQt(QCoreApplication::applicationDirPath()) + "/";
    QApplication::setApplicationName(QStringLiteral("Skirmark"));
    // The window's and the rules' texts in the language of Options > Language, else the
    // system's: a German window shows German prompts and status lines too.
    const auto translations = speakChosenLanguage(programFolder);
    if (!assetsUsable(programFolder)) {
        return EXIT_FAILURE;
    }
    setApplicationIdentity(programFolder);

    TOptions options;
    TSettingsStore settings;
    TSeededDice dice(clockSeed());
    TMainForm mainForm(options); // its pictures and sounds are found beside the program
    TWindowDialogs dialogs(settings, &mainForm);
    TskDataModule skDataModule(
        TSessionServices{mainForm.display(), mainForm, dice, options, dialogsOf(dialogs)});
    skDataModule.core().setTexts(installedRulesTexts());
    TComputerGame computerGame(skDataModule, settings);
    dialogs.attach(skDataModule.core());
    // An autoplay run asks the router only when its test says so.
    if (!command.autoplay.options.enabled || command.autoplay.options.openRouterPort) {
        dialogs.routerPort = &skDataModule.routerPort();
    }
    mainForm.setSettings(&settings);
    mainForm.setSession(&skDataModule);

    const TProgramParts parts{mainForm, dialogs, skDataModule, computerGame, options, settings};
    TProgramWiring wiring(parts, command.autoplay.options);
    // Nothing is left to close once the match is left and saved: the program ends at once,
    // from whatever wait or dialog the signal found it in.
    wiring.endOnSignals(endProgram);
    wiring.startOnFirstShowing(programFolder, command.line, command.autoplay.replayFile);
    return wiring.run();
}

} // namespace

int main(int argc, char* argv[]) {
    const TStartCommand command = readCommandLine(argc, argv);
    if (const std::optional<int> status = answerWithoutWindow(command)) {
        return *status;
    }
    // Everything of the game is closed and saved when runGame returns.
    sk::endProgram(runGame(argc, argv, command));
}
