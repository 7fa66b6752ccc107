/*
 * Checks the match state for contradictions and returns the first one as readable text, without
 * changing anything. Each character is checked first, from its own pointers towards the cell it
 * claims; then, once a board exists, each square is checked from its cells back to their
 * occupants. The two directions complement each other: the first finds a character its cell has
 * forgotten, the second a cell still holding someone who has moved on or died. An empty string
 * means no fault at every level.
 */
#include "game/invariants.h"

#include "game/board.h"
#include "game/caster.h"
#include "game/character.h"
#include "game/game.h"
#include "game/player.h"

namespace sk {

namespace {

std::string where(const TCharacter& c) {
    return c.name + " (" + std::to_string(c.playerNumber()) + "~" +
           std::to_string(c.characterNumber) + ")";
}

std::string checkCharacter(const TCharacter& c) {
    if (c.life > c.maxLife)
        return where(c) + " has more life than its maximum";
    if (const TSpellCaster* s = c.asCaster(); s && s->spellPoints > s->maxSpellPoints)
        return where(c) + " has too many spell points";
    // A dead character is settled here, whichever pointer is left over, so the tests below deal
    // only with the living.
    if (!c.alive())
        return c.square || c.cell ? where(c) + " is dead but on the board" : "";
    if (!c.square || !c.cell)
        return where(c) + " is alive but off the board";
    // Both pointers are known to be set by now, so the cell can be followed. Squares and occupants
    // are compared by address, not by content.
    if (&c.cell->ownSquare != c.square || c.cell->occupant != &c)
        return where(c) + " does not stand in the cell it names";
    return "";
}

std::string checkSquare(const TNormalSquare& s) {
    // The text is built only for a fault: this runs on all squares after every message.
    const auto at = [&s] {
        // Column and row are joined as digits: column 3, row 5 reads "square 35".
        return " in square " + std::to_string(s.column) + std::to_string(s.row);
    };
    for (const TCell* cell : {&s.firstCell, &s.secondCell}) {
        const TCharacter* o = cell->occupant;
        if (o && (o->cell != cell || !o->alive()))
            return "a cell" + at() + " holds " + where(*o) + ", who is elsewhere";
    }
    if (s.firstCell.occupant && s.firstCell.occupant == s.secondCell.occupant)
        return "one character holds both cells" + at();
    // Compares each pair once; three traps give 0-1, 0-2 and 1-2. A trap's owner is told by the
    // address of its layer.
    for (std::size_t i = 0; i < s.traps.size(); ++i)
        for (std::size_t j = i + 1; j < s.traps.size(); ++j)
            if (&s.traps[i]->layer() == &s.traps[j]->layer())
                return "two traps of one player" + at();
    return "";
}

} // namespace

std::string findInvariantFault(const TGame& game) {
    for (const TPlayer* p : game.players)
        for (const TCharacter* c : p->characters)
            if (std::string fault = checkCharacter(*c); !fault.empty())
                return fault;
    if (!game.hasBoard())
        return "";
    for (int column = 1; column <= 8; ++column)
        for (int row = 1; row <= 8; ++row)
            if (std::string fault = checkSquare(game.board().square(column, row)); !fault.empty())
                return fault;
    return "";
}

} // namespace sk
