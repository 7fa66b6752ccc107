/*
 * Holds the 8 by 8 board, its squares of two cells each, and the traps lying on them. Side 0
 * belongs in a square's first cell and side 1 in its second. Vacancy has two answers: isEmpty(),
 * hasEmptyCell() and characterCount() tell the truth, while the looks... methods treat a cell with
 * a hidden enemy as vacant. Columns and rows run from 1 to 8, and asking the board for a square
 * outside that range is fatal.
 */
#include "game/board.h"

#include <cstdlib>
#include <string>

#include "game/character.h"
#include "game/display.h"
#include "game/effects.h"
#include "game/fatal.h"
#include "game/fighter.h"
#include "game/game.h"
#include "game/player.h"

namespace sk {

TStep directionStep(int direction) {
    static constexpr TStep steps[8] = {{-1, -1}, {0, -1}, {1, -1}, {-1, 0},
                                       {1, 0},   {-1, 1}, {0, 1},  {1, 1}};
    if (direction < 1 || direction > 8)
        fatal("Oops - unknown direction " + std::to_string(direction));
    // Codes run row by row and skip the centre: 4 is steps[3], {-1, 0}, and 5 is already {1, 0}.
    return steps[direction - 1];
}

// --- TCell -------------------------------------------------------------------------------

bool TCell::looksVacant() const {
    const TPlayer* local = ownSquare.game().localPlayer;
    // Without a local player there is no viewpoint, so the true state is given.
    return local ? looksVacantTo(*local) : isEmpty();
}

bool TCell::looksVacantTo(const TPlayer& player) const {
    return !occupant || (occupant->player != &player && occupant->hiddenFrom(player));
}

TCell& TCell::otherCell() const {
    return this == &ownSquare.firstCell ? ownSquare.secondCell : ownSquare.firstCell;
}

bool TCell::holdsEnemyOf(const TPlayer& player) const {
    return occupant && occupant->player != &player;
}

void TCell::revealTo(const TPlayer& player, bool& revealed) {
    revealed = false;
    if (!holdsEnemyOf(player))
        return;
    // A hidden assassin is dealt with first; the shield is looked at only when that test fails, so
    // one call uncovers at most one thing.
    if (TAssassin* a = occupant->asAssassin(); a && a->hiddenFromPlayers.holds(&player)) {
        a->becomeVisible();
        a->placeImage();
        revealed = true;
    } else if (occupant->hasMagicShield() && occupant->magicShieldHiddenFrom(player)) {
        occupant->revealMagicShield();
        revealed = true;
    }
}

// --- TSquare -----------------------------------------------------------------------------

bool TSquare::isWithin(const TSquare& other, int range) const {
    // The larger of the two distances counts, so diagonals cost no more than straight lines: range
    // 1 covers the square itself and its eight neighbours.
    return std::abs(column - other.column) <= range && std::abs(row - other.row) <= range;
}

// --- TNormalSquare -----------------------------------------------------------------------

TNormalSquare::TNormalSquare(TGameBoard& owner, int col, int r)
    : TSquare(col, r), board(owner), firstCell(*this), secondCell(*this) {}

TNormalSquare::~TNormalSquare() {
    freeTraps();
}

TGame& TNormalSquare::game() const {
    return board.game();
}

bool TNormalSquare::hasEmptyCell() const {
    return firstCell.isEmpty() || secondCell.isEmpty();
}

bool TNormalSquare::looksEnterable() const {
    return firstCell.looksVacant() || secondCell.looksVacant();
}

bool TNormalSquare::looksEnterableTo(const TPlayer& player) const {
    return firstCell.looksVacantTo(player) || secondCell.looksVacantTo(player);
}

bool TNormalSquare::isOnBoard(int dx, int dy) const {
    return TGameBoard::onBoard(column + dx, row + dy);
}

bool TNormalSquare::canStep(int dx, int dy, bool asSeen) const {
    if (!isOnBoard(dx, dy))
        return false;
    const TNormalSquare& n = board.square(column + dx, row + dy);
    // A square holding a friend and a hidden enemy looks enterable but has no empty cell, so the
    // two answers can differ.
    return asSeen ? n.looksEnterable() : n.hasEmptyCell();
}

void TNormalSquare::updateMoveButtons() const {
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            if (dx != 0 || dy != 0)
                game().display().setMoveButton(dx, dy, canStep(dx, dy, true));
}

TNormalSquare* TNormalSquare::neighbour(int direction) const {
    const TStep s = directionStep(direction);
    if (!isOnBoard(s.dx, s.dy))
        return nullptr;
    return &board.square(column + s.dx, row + s.dy);
}

// Sends characters standing in the other side's cell through enterSquare() again. leaveSquare()
// calls this once a cell has been freed.
void TNormalSquare::rebalanceCells() {
    if (TCharacter* c = firstCell.occupant; c && c->player->side == 1)
        c->enterSquare(*this, 1);
    if (TCharacter* c = secondCell.occupant; c && c->player->side == 0)
        c->enterSquare(*this, 1);
}

void TNormalSquare::highlight(TMark kind) {
    TBevel& b = game().display().squareBevel(column, row);
    switch (kind) {
    case TMark::none:
        b.highlight = colours::silver;
        b.shadow = colours::black;
        break;
    case TMark::missileTarget:
        b.highlight = b.shadow = colours::red;
        break;
    case TMark::spellTarget:
        b.highlight = b.shadow = colours::yellow;
        break;
    }
    game().effects().processEvents();
}

void TNormalSquare::mark(TMark kind, int cursor) {
    highlight(kind);
    TDisplay& d = game().display();
    if (kind == TMark::none) {
        if (marker != 0) {
            d.placeSquareTarget(marker, 0, 0, cursor);
            marker = 0;
        }
    } else if (marker == 0) {
        // Taken only when none is lent yet: two foes on one square mark it twice, and a second
        // button would overwrite the first one's number in marker.
        marker = d.takeSquareTarget(column, row, cursor);
    }
}

bool TNormalSquare::hasTrapOf(const TPlayer& player) const {
    for (const TTrap* t : traps)
        if (&t->layer() == &player)
            return true;
    return false;
}

bool TNormalSquare::hasEnemyTrap(const TPlayer& player) const {
    for (const TTrap* t : traps)
        if (&t->layer() != &player)
            return true;
    return false;
}

// Gives the index in traps of the newest enemy trap, since later matches overwrite earlier ones:
// for layers own, enemy, enemy it returns 2. Having none is fatal, so ask hasEnemyTrap() first.
int TNormalSquare::getEnemyGlyph(const TPlayer& player) const {
    int found = -1;
    for (std::size_t i = 0; i < traps.size(); ++i)
        if (&traps[i]->layer() != &player)
            found = static_cast<int>(i);
    if (found < 0)
        fatal("getEnemyGlyph - glyph not found");
    return found;
}

void TNormalSquare::revealEnemyTraps(const TPlayer& player, bool& found) {
    found = false;
    for (TTrap* t : traps)
        if (&t->layer() != &player) {
            t->reveal();
            found = true;
        }
}

void TNormalSquare::freeTraps() {
    // This list holds bare pointers to what ownedTraps_ owns, so it is emptied before the traps
    // are destroyed.
    traps.clear();
    ownedTraps_.clear();
}

void TNormalSquare::addTrap(std::unique_ptr<TTrap> trap) {
    // The bare pointer must be listed before the move, which leaves trap null.
    traps.add(trap.get());
    ownedTraps_.push_back(std::move(trap));
}

std::unique_ptr<TTrap> TNormalSquare::takeTrap(TTrap* trap) {
    for (auto it = ownedTraps_.begin(); it != ownedTraps_.end(); ++it)
        if (it->get() == trap) {
            // Moved out before the erase, which would otherwise destroy the trap.
            std::unique_ptr<TTrap> taken = std::move(*it);
            ownedTraps_.erase(it);
            traps.remove(trap);
            return taken;
        }
    return nullptr;
}

int TNormalSquare::characterCount() const {
    return (firstCell.isEmpty() ? 0 : 1) + (secondCell.isEmpty() ? 0 : 1);
}

// --- TGameBoard --------------------------------------------------------------------------

TGameBoard::TGameBoard(TGame& game) : game_(game) {
    // Indices are one less than column and row, so square 3,5 sits at [2][4].
    for (int c = 1; c <= 8; ++c)
        for (int r = 1; r <= 8; ++r)
            squares_[static_cast<std::size_t>(c - 1)][static_cast<std::size_t>(r - 1)] =
                std::make_unique<TNormalSquare>(*this, c, r);
}

TGameBoard::~TGameBoard() = default;

void TGameBoard::offBoard(int column, int row) {
    fatal("Oops - square " + std::to_string(column) + "," + std::to_string(row) +
          " is off the board");
}

} // namespace sk
