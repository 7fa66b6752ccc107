// skirmark-bot: a headless copy of the game that hosts or joins a match and plays it with a
// virtual user making random legal actions.
#include <QCoreApplication>

#include <iostream>
#include <string>
#include <utility>
#include <vector>

#include "bot/bot_options.h"
#include "bot/headless_peer.h"
#include "bot/lobby_bot.h"
#include "bot/replay_check.h"
#include "session/quit_signals.h"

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
    case sk::TBotAction::checkReplay:
        return sk::checkReplay(command.options.replayFile, std::cout, std::cerr);
    case sk::TBotAction::play:
        break;
    }
    QCoreApplication app(argc, argv);
    // Made before the peer and gone after it: a signal never reaches a peer that is gone.
    sk::TQuitSignals quitSignals;
    if (command.options.lobby) {
        sk::TLobbyBot bot(command.options, std::cout, std::cerr);
        quitSignals.onSignal = [&bot](int signal) {
            std::cout << sk::TQuitSignals::nameOf(signal) << " received: quitting.\n" << std::flush;
            bot.quit();
        };
        bot.onFinished = [](int status) { QCoreApplication::exit(status); };
        bot.start();
        return bot.finished() ? bot.exitStatus() : QCoreApplication::exec();
    }
    sk::THeadlessPeer peer(command.options, std::cout, std::cerr);
    // Signals that come together are read together: the first asks to quit, the rest repeat it.
    quitSignals.onSignal = [&peer, quitting = false](int signal) mutable {
        if (std::exchange(quitting, true)) {
            return;
        }
        std::cout << sk::TQuitSignals::nameOf(signal) << " received: quitting.\n" << std::flush;
        peer.quit();
    };
    peer.onFinished = [](int status) { QCoreApplication::exit(status); };
    peer.start();
    return peer.finished() ? peer.exitStatus() : QCoreApplication::exec();
}
