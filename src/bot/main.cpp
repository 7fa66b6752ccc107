// skirmark-bot: a headless copy of the game that hosts or joins a match and plays it with a
// virtual user making random legal actions.
#include <QCoreApplication>

#include <iostream>
#include <string>
#include <vector>

#include "bot/bot_options.h"
#include "bot/headless_peer.h"

// Turns the command line into either a printed text with an exit status or a run of the bot. Help
// and version go to standard output with status 0, usage errors to standard error. For play, the
// peer runs on the application's event loop, and its onFinished callback ends that loop with the
// exit status.
int main(int argc, char* argv[]) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    const sk::TBotCommand command = sk::parseBotCommand(arguments);
    switch (command.action) {
    case sk::TBotAction::showHelp:
        std::cout << sk::botHelpText("skirmark-bot");
        return 0;
    case sk::TBotAction::showVersion:
        std::cout << sk::botVersionText();
        return 0;
    case sk::TBotAction::usageError:
        std::cerr << "skirmark-bot: " << command.error << "\n"
                  << "Try 'skirmark-bot --help' for more information.\n";
        return sk::bot_exit::usage;
    case sk::TBotAction::play:
        break;
    }
    if (command.options.cheat != sk::TCheatKind::none) {
        std::cerr << "skirmark-bot: this copy plays fair; the cheating copy is a test program\n";
        return sk::bot_exit::usage;
    }
    QCoreApplication app(argc, argv);
    sk::THeadlessPeer peer(command.options, std::cout, std::cerr);
    peer.onFinished = [](int status) { QCoreApplication::exit(status); };
    peer.start();
    // A run that ends inside start() calls exit() before the loop exists, which has no effect on a
    // later exec(), so the status is returned directly.
    return peer.finished() ? peer.exitStatus() : QCoreApplication::exec();
}
