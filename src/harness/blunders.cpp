/*
 * Finds what happened by comparing each look at the game with the one before. A side's trap total
 * that shrank is charged to the other side, and a character found dead is counted at most once.
 * The totals and flags carry over between calls, so each match needs its own watch.
 */
#include "harness/blunders.h"

#include "game/board.h"
#include "game/character.h"
#include "game/class_table.h"
#include "game/game.h"
#include "game/player.h"

namespace sk {

void TBlunderWatch::observe(const TGame& game) {
    if (!game.hasBoard() || !game.hostPlayer || !game.joiningPlayer)
        return;
    std::array<int, 2> laid{};
    const TGameBoard& board = game.board();
    for (int column = 1; column <= 8; ++column)
        for (int row = 1; row <= 8; ++row)
            for (const TTrap* t : board.square(column, row).traps)
                ++laid[&t->layer() == game.hostPlayer ? 0 : 1];
    // Only walking in takes a trap off the board (one laid under a foe goes off at once).
    for (std::size_t s = 0; s < 2; ++s) {
        // If the host's traps go from 3 to 2, tripped_[1], the joiner's count, grows by 1.
        if (laid[s] < trapsLaid_[s])
            tripped_[1 - s] += trapsLaid_[s] - laid[s];
        trapsLaid_[s] = laid[s];
    }
    for (std::size_t s = 0; s < 2; ++s) {
        const TPlayer& p = s == 0 ? *game.hostPlayer : *game.joiningPlayer;
        for (const TCharacter* c : p.characters) {
            const auto n = static_cast<std::size_t>(c->characterNumber) % 8;
            if (c->alive() || deadSeen_[s][n])
                continue;
            deadSeen_[s][n] = true;
            if (isCaster(c->classCode()) && game.turnNumber <= earlyTurns)
                ++earlyDeaths_[s];
        }
    }
}

} // namespace sk
