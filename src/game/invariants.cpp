/*
 * Walks the game's state and puts the first contradiction it meets into a sentence, changing
 * nothing. All characters are checked first, player by player, then the squares column by column,
 * and the search stops at the first hit. The character checks follow the pointers from a character
 * to its cell and back, while the square checks start from the cells, so a link broken at either
 * end shows up. The text is built only in the last step, from the kind and pointers carried in a
 * TFault.
 */
#include "game/invariants.h"

#include "game/board.h"
#include "game/caster.h"
#include "game/character.h"
#include "game/game.h"
#include "game/player.h"

namespace sk {

namespace {

// What is wrong, with whom and where. The checks run after every message, so they only name
// the fault; it is put in words once found.
enum class TFaultKind {
    none,
    tooMuchLife,
    tooManySpellPoints,
    deadOnBoard,
    aliveOffBoard,
    wrongCell,
    strayOccupant,
    bothCells,
    twoTraps
};

// The kind decides which pointers are set: `who` for a fault of a character, `square` for one of a
// square, both for strayOccupant. describe() follows them without a null test, so a new kind must
// fill in whatever its sentence uses.
struct TFault {
    TFaultKind kind = TFaultKind::none;
    const TCharacter* who = nullptr;
    const TNormalSquare* square = nullptr;
};

std::string where(const TCharacter& c) {
    return c.name + " (" + std::to_string(c.playerNumber()) + "~" +
           std::to_string(c.characterNumber) + ")";
}

std::string describe(const TFault& f) {
    // Column and row are single digits from 1 to 8 and are joined without a separator: column 3,
    // row 5 reads "35". Call it only for kinds that set `square`.
    const auto at = [&f] {
        return " in square " + std::to_string(f.square->column) + std::to_string(f.square->row);
    };
    switch (f.kind) {
    case TFaultKind::none:
        break;
    case TFaultKind::tooMuchLife:
        return where(*f.who) + " has more life than its maximum";
    case TFaultKind::tooManySpellPoints:
        return where(*f.who) + " has too many spell points";
    case TFaultKind::deadOnBoard:
        return where(*f.who) + " is dead but on the board";
    case TFaultKind::aliveOffBoard:
        return where(*f.who) + " is alive but off the board";
    case TFaultKind::wrongCell:
        return where(*f.who) + " does not stand in the cell it names";
    case TFaultKind::strayOccupant:
        return "a cell" + at() + " holds " + where(*f.who) + ", who is elsewhere";
    case TFaultKind::bothCells:
        return "one character holds both cells" + at();
    case TFaultKind::twoTraps:
        return "two traps of one player" + at();
    }
    return "";
}

// The order counts: a dead character is settled before the tests that demand a place, and both
// pointers are known to be set before the cell is followed.
TFaultKind checkCharacter(const TCharacter& c) {
    if (c.life > c.maxLife)
        return TFaultKind::tooMuchLife;
    if (const TSpellCaster* s = c.asCaster(); s && s->spellPoints > s->maxSpellPoints)
        return TFaultKind::tooManySpellPoints;
    if (!c.alive())
        return c.square || c.cell ? TFaultKind::deadOnBoard : TFaultKind::none;
    if (!c.square || !c.cell)
        return TFaultKind::aliveOffBoard;
    // The link must hold in both directions: the cell belongs to the square the character names,
    // and the cell's occupant is this very character.
    if (&c.cell->ownSquare != c.square || c.cell->occupant != &c)
        return TFaultKind::wrongCell;
    return TFaultKind::none;
}

TFault checkSquare(const TNormalSquare& s) {
    for (const TCell* cell : {&s.firstCell, &s.secondCell}) {
        const TCharacter* o = cell->occupant;
        if (o && (o->cell != cell || !o->alive()))
            return {TFaultKind::strayOccupant, o, &s};
    }
    // Two empty cells hold equal null pointers, so the first test keeps an empty square from
    // counting as a fault.
    if (s.firstCell.occupant && s.firstCell.occupant == s.secondCell.occupant)
        return {TFaultKind::bothCells, nullptr, &s};
    // Compares each pair of traps once; three traps give 0-1, 0-2 and 1-2. Traps of different
    // players may share the square.
    for (std::size_t i = 0; i < s.traps.size(); ++i)
        for (std::size_t j = i + 1; j < s.traps.size(); ++j)
            if (&s.traps[i]->layer() == &s.traps[j]->layer())
                return {TFaultKind::twoTraps, nullptr, &s};
    return {};
}

TFault findFault(const TGame& game) {
    for (const TPlayer* p : game.players)
        for (const TCharacter* c : p->characters)
            if (const TFaultKind kind = checkCharacter(*c); kind != TFaultKind::none)
                return {kind, c, nullptr};
    // The characters can be checked without a board, but the squares cannot.
    if (!game.hasBoard())
        return {};
    const TGameBoard& board = game.board();
    for (int column = 1; column <= 8; ++column)
        for (int row = 1; row <= 8; ++row)
            if (const TFault f = checkSquare(board.square(column, row)); f.kind != TFaultKind::none)
                return f;
    return {};
}

} // namespace

std::string findInvariantFault(const TGame& game) {
    return describe(findFault(game));
}

} // namespace sk
