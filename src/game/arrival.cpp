// Entering a square: which cell the arriving character takes, who is bumped aside, and the
// trap that may go off. Both copies run it with the same values, so every choice below
// depends only on state that both copies share.
#include <memory>
#include <string>

#include "game/board.h"
#include "game/character.h"
#include "game/fatal.h"
#include "game/fighter.h"
#include "game/game.h"
#include "game/player.h"

namespace sk {

namespace {

constexpr int kMaxBumpDepth = 8;

// Whether `x` could be bumped out of its square by `mover`: it must be an enemy assassin,
// and some neighbour, searched from `direction` upwards, must have room once the mover has
// left its own square. Bumps inside bumps are bounded so that a chain always ends.
bool canBump(const TCharacter& x, const TCharacter& mover, int direction) {
    if (!x.asAssassin() || x.player == mover.player || !x.square)
        return false;
    if (x.game().bumpDepth >= kMaxBumpDepth)
        return false;
    for (int k = 0; k < 8; ++k) {
        const int d = (direction - 1 + k) % 8 + 1;
        const TNormalSquare* n = x.square->neighbour(d);
        if (n && (n->hasEmptyCell() || n == mover.square))
            return true;
    }
    return false;
}

void bumpAside(TCharacter& x, int direction) {
    if (TAssassin* a = x.asAssassin())
        a->bump(direction);
}

enum class TTake { own, spare, stay };

// What the arrival will do, decided before anything moves.
struct TArrivalPlan {
    TTake take = TTake::stay;
    TCharacter* bumped = nullptr;
    TCharacter* swapped = nullptr; // an invisible friend that moves to the spare cell
};

TArrivalPlan planArrival(const TCharacter& m, TNormalSquare& target, int bump) {
    const int side = m.player->side;
    TCharacter* f = target.ownCell(side).occupant;
    TCharacter* g = target.spareCell(side).occupant;
    if (!f)
        return {TTake::own, nullptr, nullptr};
    if (f->player == m.player) {
        const TAssassin* fa = f->asAssassin();
        const bool swap = fa && fa->invisible && !fa->turnedInvisible;
        if (g && !canBump(*g, m, bump))
            return {};
        return swap ? TArrivalPlan{TTake::own, g, f} : TArrivalPlan{TTake::spare, g, nullptr};
    }
    // An enemy in the own cell: normally a hidden assassin, bumped aside.
    if (f->hiddenFrom(*m.player)) {
        if (canBump(*f, m, bump))
            return {TTake::own, f, nullptr};
        return g ? TArrivalPlan{} : TArrivalPlan{TTake::spare, nullptr, nullptr};
    }
    // A visible enemy stands in the own cell (a friend beside it turned invisible): take the
    // spare cell, bumping a hidden assassin out of it if need be.
    if (!g)
        return {TTake::spare, nullptr, nullptr};
    if (g->hiddenFrom(*m.player) && canBump(*g, m, bump))
        return {TTake::spare, g, nullptr};
    return {};
}

} // namespace

void TCharacter::enterSquare(TNormalSquare& target, int bumpDirection) {
    // Re-entering the same square (after a friend left it) frees this character's cell.
    if (square == &target)
        leaveSquare();
    const TArrivalPlan plan = planArrival(*this, target, bumpDirection);
    if (plan.take == TTake::stay)
        return; // no room anywhere: nobody moves
    if (cell)
        leaveSquare();
    square = &target;
    const int side = player->side;
    if (plan.bumped)
        bumpAside(*plan.bumped, bumpDirection);
    if (TCharacter* f = plan.swapped) {
        target.ownCell(side).occupant = nullptr;
        f->takeCell(target.spareCell(side));
    }
    // A bump may have let a friend of this side move into its own cell meanwhile.
    TCell& wanted = plan.take == TTake::own ? target.ownCell(side) : target.spareCell(side);
    TCell& free = wanted.isEmpty() ? wanted : wanted.otherCell();
    if (!free.isEmpty())
        fatal("Oops - no free cell in square " + std::to_string(target.column) +
              std::to_string(target.row));
    takeCell(free);

    if (target.hasEnemyTrap(*player)) {
        TTrap* t = target.traps[static_cast<std::size_t>(target.getEnemyGlyph(*player))];
        // Off the square before it goes off, so that nobody re-entering trips it twice.
        std::unique_ptr<TTrap> trap = target.takeTrap(t);
        trap->trip(*this);
    }
}

// A friend that moved unseen into this square has ended that move by the time another
// character of its side steps in: one character acts at a time. The end of a move is not
// announced, so this is the first moment both copies know it; from then on the friend is
// seated like any invisible assassin, and gives up its own cell to the newcomer. Re-seatings
// and bumps are not arrivals of this kind: they happen inside the unseen mover's own action.
void TCharacter::arrive(TNormalSquare& target, int bumpDirection) {
    for (TCell* c : {&target.firstCell, &target.secondCell})
        if (TCharacter* f = c->occupant; f && f != this && f->player == player)
            if (TAssassin* a = f->asAssassin())
                a->giveBackOwnCell();
    enterSquare(target, bumpDirection);
}

void TAssassin::bump(int direction) {
    TNormalSquare* q = square;
    if (!q)
        return;
    TNormalSquare* found = nullptr;
    int d = direction;
    for (int k = 0; k < 8 && !found; ++k) {
        TNormalSquare* n = q->neighbour(d);
        if (n && n->hasEmptyCell())
            found = n;
        else
            d = d % 8 + 1;
    }
    if (!found)
        return;
    ++game().bumpDepth;
    enterSquare(*found, 1);
    --game().bumpDepth;
    engaged = false;
}

} // namespace sk
