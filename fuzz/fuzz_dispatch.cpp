// Feeds arbitrary bytes to a joining copy in the middle of a match, as if the host had sent
// them: they are cut into messages, routed and applied. Ending with one of the program's own
// errors is fine; a crash, a hang or a sanitizer report is not.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "game/board.h"
#include "game/character.h"
#include "game/dice.h"
#include "game/fatal.h"
#include "game/game.h"
#include "game/player.h"
#include "session/wire/dispatcher.h"
#include "session/wire/framing.h"
#include "view/headless_display.h"

namespace {

using namespace sk;

struct TNoLine : TMessageLine {
    void write(const std::string&) override {}
};

struct TImmediate : TImmediateHandler {
    explicit TImmediate(TGame& g) : game(g) {}
    void clientVersion(std::string_view) override {}
    void clientSetup(std::string_view) override {}
    void versionReply(std::string_view) override {}
    void playerSetup(std::string_view) override {}
    void chat(std::uint8_t sender, std::string text) override { showChat(game, sender, text); }
    void startingPlayer(int n) override {
        game.setCurrentPlayer(game.players[static_cast<std::size_t>(n)]);
    }
    TGame& game;
};

// Ann hosts with one of each class; Bob joins with one of each; Ann's turn is under way.
void setUp(TGame& game) {
    game.addPlayer(TPlayerKind::other, "Ann", 0, 1, 0);
    game.addPlayer(TPlayerKind::user, "Bob", 1, 8, 1);
    game.assignPlayerRoles();
    game.createBoard();
    for (TPlayer* p : game.players)
        for (int code = 1; code <= 4; ++code)
            p->addCharacter(code % 2 ? "Kit" : "Rue", code);
    game.placeAllCharacters();
    // Bring the two sides together so that blows, shots and spells have targets.
    game.players[0]->character(0)->enterSquare(game.board().square(4, 4), 1);
    game.players[1]->character(0)->enterSquare(game.board().square(4, 4), 1);
    game.players[1]->character(2)->enterSquare(game.board().square(5, 5), 1);
    game.currentPlayer = game.players[0];
    game.turnNumber = 3;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    THeadlessDisplay display;
    TSeededDice dice(1);
    TNoLine line;
    TOptions options;
    options.autoEndTurn = false;
    TSessionHooks session;
    TGame game({display, display, dice, line, options, session}, false);
    setUp(game);
    TImmediate immediate(game);
    TMessageReader reader;
    bool waiting = false;
    try {
        reader.receive(std::string_view(reinterpret_cast<const char*>(data), size),
                       [&](std::string_view message) {
                           routeMessage(TRole::joining, waiting, 0, message, immediate,
                                        &game.incomingMessages);
                       });
        while (drainOneMessage(
            game.processingMessage, game.incomingMessages,
            [&](const TIncomingMessage& m) { dispatchGameMessage(game, m.sender, m.text); })) {
        }
    } catch (const TFatalError&) {
    } catch (const TProtocolError&) {
    }
    return 0;
}
