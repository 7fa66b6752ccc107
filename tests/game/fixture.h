#pragma once

// A game on one copy, with a headless display, scripted dice and a recording line, and
// helpers to set up the board by hand.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/board.h"
#include "game/caster.h"
#include "game/character.h"
#include "game/controller.h"
#include "game/dice.h"
#include "game/fatal.h"
#include "game/fighter.h"
#include "game/game.h"
#include "game/player.h"
#include "view/headless_display.h"

namespace sk::test {

// Keeps every message the game writes.
class TRecordingLine : public TMessageLine {
public:
    void write(const std::string& text) override { messages.push_back(text); }
    std::vector<std::string> messages;
    // Codes of the messages, in order.
    std::vector<std::string> codes() const {
        std::vector<std::string> out;
        for (const auto& m : messages)
            out.push_back(m.substr(0, 2));
        return out;
    }
};

class TRecordingSession : public TSessionHooks {
public:
    void clearSummaryShown() override { ++summaryShownCleared; }
    void startSummaryTimer() override { ++summaryTimersStarted; }
    int summaryShownCleared = 0;
    int summaryTimersStarted = 0;
};

// One copy of a game: player 0 hosts (Ann, purple, column 1) and player 1 joins (Bob, blue,
// column 8). `hosting` says which one is this copy's user.
struct TCopy {
    explicit TCopy(bool hosting = true)
        : game(TGameServices{display, display, dice, line, options, session}, hosting) {
        options.confirmMoves = false;
        options.autoEndTurn = false;
        game.addPlayer(hosting ? TPlayerKind::user : TPlayerKind::other, "Ann", 0, 1, 0);
        game.addPlayer(hosting ? TPlayerKind::other : TPlayerKind::user, "Bob", 1, 8, 1);
        game.assignPlayerRoles();
        game.createBoard();
    }

    TPlayer& host() { return *game.players[0]; }
    TPlayer& joiner() { return *game.players[1]; }
    TUserPlayer& local() { return *game.localPlayer; }
    TGameBoard& board() { return game.board(); }
    TNormalSquare& square(int column, int row) { return board().square(column, row); }

    // Adds a character and puts it on a square, without any message.
    template <typename T = TCharacter>
    T& put(TPlayer& p, TClassCode code, const std::string& name, int column, int row) {
        TCharacter& c = p.addCharacter(name, static_cast<int>(code));
        c.showPicture(c.normalPicture);
        c.enterSquare(square(column, row), 1);
        return dynamic_cast<T&>(c);
    }

    // Makes the local player current with a fresh turn, as if the turn had just begun.
    void beginLocalTurn() {
        game.currentPlayer = &local();
        if (game.turnNumber == 0)
            game.turnNumber = 1;
        for (TCharacter* c : local().characters)
            if (c->alive())
                c->resetForTurn();
        line.messages.clear();
        display.clearRecords();
    }

    THeadlessDisplay display;
    TScriptedDice dice;
    TRecordingLine line;
    TOptions options;
    TRecordingSession session;
    TGame game;
};

} // namespace sk::test
