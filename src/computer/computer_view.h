#pragma once

#include <array>
#include <vector>

#include "game/types.h"

namespace sk {

class TGame;
struct TWindowModel;

// One character as this copy's user knows it. Own characters are known whole; of a foe the
// user knows its class and life (set-up and the console's damage lines) and where it stands
// only while the board shows its picture.
struct TSeenCharacter {
    int player = 0;
    int index = 0;
    TClassCode cls = TClassCode::none;
    int life = 0;
    bool alive = false;
    bool placed = false; // the position below is where the board shows it
    int column = 0;
    int row = 0;
    bool own = false;
    bool shielded = false; // own: a shield is up; foe: a shield the user has seen
    // Own: what its panel shows; a foe caster: what the received messages let a player count.
    int spellPoints = 0;
    // Own characters only.
    bool ready = false;
    int movesLeft = 0;
    int moveRange = 0;
    int state = 0;
    bool invisible = false;
    bool wasInvisible = false;
};

// What the computer decides from: the board and controls as its user sees them.
struct TComputerView {
    int me = 0;
    int turn = 0;
    int selected = -1; // own character index, -1 when none is selected
    std::vector<TSeenCharacter> own;
    std::vector<TSeenCharacter> foes;
    std::array<std::array<bool, 9>, 9> ownTrap{}; // [column][row], 1..8
    std::array<std::array<bool, 9>, 9> foeTrap{}; // foe traps shown after a Reveal or a trip
    // Squares where a foe caster stood when the received messages showed it laying a trap,
    // that nothing has cleared since (a walk over it, a Reveal over it).
    std::array<std::array<bool, 9>, 9> suspectTrap{};
    const TWindowModel* model = nullptr;

    // Known characters on a square, own and foe.
    int occupants(int column, int row) const;
    const TSeenCharacter* foeAt(int column, int row) const;
    const TSeenCharacter* friendAt(int column, int row, const TSeenCharacter* besides) const;
};

// Builds the view. It reads the window model for everything the other side may hide, and
// the game only for this side's own characters and traps and for what both users are shown.
TComputerView observe(const TGame& game, const TWindowModel& model);

// The square under a glyph or a trap symbol, from where the window draws it; false when it
// is off the board.
bool squareAt(const TWindowModel& model, int left, int top, int& column, int& row);

} // namespace sk
