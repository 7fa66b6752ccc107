// skirmark-cheatbot: skirmark-bot that cheats, for proving that the other copy refuses it.
// Built with the tests only, never installed. "--cheat KIND" is its own option; the rest of
// the command line is skirmark-bot's.
#include <QCoreApplication>

#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "bot/bot_options.h"
#include "bot/headless_peer.h"
#include "game/game.h"
#include "harness/cheat.h"
#include "session/data_module.h"

namespace {

// A data module that writes the cheater's bad messages after each one its game writes.
class TCheatingDataModule : public sk::TskDataModule {
public:
    TCheatingDataModule(sk::TSessionServices services, sk::TCheatKind kind)
        : TskDataModule(services), cheater_(kind) {}

private:
    void write(const std::string& text) override {
        TskDataModule::write(text);
        if (sk::TGame* game = core().game()) {
            for (const std::string& extra : cheater_.after(*game, text)) {
                TskDataModule::write(extra);
            }
        }
    }

    sk::TCheater cheater_;
};

struct TCheatCommand {
    std::optional<sk::TCheatKind> kind; // none when "--cheat" is missing or names no kind
    std::vector<std::string> rest;
};

TCheatCommand takeCheat(const std::vector<std::string>& arguments) {
    TCheatCommand command;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        if (arguments[i] == "--cheat" && i + 1 < arguments.size()) {
            command.kind = sk::cheatKindNamed(arguments[++i]);
        } else {
            command.rest.push_back(arguments[i]);
        }
    }
    return command;
}

} // namespace

int main(int argc, char* argv[]) {
    const TCheatCommand cheat = takeCheat(std::vector<std::string>(argv + 1, argv + argc));
    const sk::TBotCommand command = sk::parseBotCommand(cheat.rest);
    if (!cheat.kind || *cheat.kind == sk::TCheatKind::none ||
        command.action != sk::TBotAction::play) {
        std::cerr << "usage: skirmark-cheatbot --cheat "
                     "max-rolls|extra-step|second-blow|no-points SKIRMARK-BOT-OPTIONS\n";
        if (!command.error.empty()) {
            std::cerr << "skirmark-cheatbot: " << command.error << "\n";
        }
        return sk::bot_exit::usage;
    }
    QCoreApplication app(argc, argv);
    sk::TMaxDice maxDice;
    sk::TPeerKnobs knobs;
    const sk::TCheatKind kind = *cheat.kind;
    if (kind == sk::TCheatKind::maxRolls) {
        knobs.dice = &maxDice;
    } else {
        knobs.makeSession = [kind](sk::TSessionServices services) {
            return std::make_unique<TCheatingDataModule>(services, kind);
        };
    }
    sk::THeadlessPeer peer(command.options, std::cout, std::cerr, knobs);
    peer.onFinished = [](int status) { QCoreApplication::exit(status); };
    peer.start();
    return peer.finished() ? peer.exitStatus() : QCoreApplication::exec();
}
