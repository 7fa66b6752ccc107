#pragma once

// Two copies of one match: Ann's (the host, who casts) and Bob's, which applies what Ann's
// copy sent through its dispatcher. Bob's dice stay empty, so any roll there fails the test.
#include <string>
#include <vector>

#include "fixture.h"
#include "game/spell_other_square.h"
#include "game/spell_same_square.h"
#include "game/spell_self.h"
#include "game/spell_trap.h"
#include "session/wire/dispatcher.h"

namespace sk::test {

// Applies one message of the other copy to `g` through the dispatcher, as the queue does.
inline void replay(TGame& g, const std::string& message) {
    const std::string text = message.substr(0, message.rfind('^')); // the queue keeps no "^"
    dispatchGameMessage(g, g.isHost() ? 1 : 0, text);
}

struct TPair {
    TPair() {
        ann.display.onProcessEvents = [this] {
            const std::string& p = ann.display.model().promptText;
            if (annPrompts.empty() || annPrompts.back() != p)
                annPrompts.push_back(p);
        };
    }

    // Puts the same character on both copies; returns Ann's copy of it.
    template <typename T = TCharacter>
    T& put(int player, TClassCode code, const std::string& name, int column, int row) {
        bob.put(*bob.game.players[static_cast<std::size_t>(player)], code, name, column, row);
        return ann.put<T>(*ann.game.players[static_cast<std::size_t>(player)], code, name, column,
                          row);
    }
    // The same character on Bob's copy.
    template <typename T = TCharacter> T& onBob(const TCharacter& c) {
        return dynamic_cast<T&>(
            *bob.game.players[static_cast<std::size_t>(c.playerNumber())]->character(
                c.characterNumber));
    }
    // Ann's turn begins afresh; the records of both copies are cleared.
    void beginAnnsTurn() {
        ann.beginLocalTurn();
        bob.game.currentPlayer = &bob.host();
        ++bob.game.turnNumber;
        bob.line.messages.clear();
        bob.display.clearRecords();
        replayed = 0;
        annPrompts.clear();
    }
    // Selects one of Ann's characters; what the selection played and showed is forgotten.
    void select(TCharacter& c) {
        c.select();
        ann.display.clearRecords();
        annPrompts.clear();
    }
    // Bob's copy applies what Ann's copy has sent since the last call.
    void replayOnBob() {
        for (; replayed < ann.line.messages.size(); ++replayed)
            replay(bob.game, ann.line.messages[replayed]);
    }

    TCopy ann{true};
    TCopy bob{false};
    TController annControls{ann.game};
    std::vector<std::string> annPrompts; // Ann's prompt at every event pump, when it changed
    std::size_t replayed = 0;
};

} // namespace sk::test
