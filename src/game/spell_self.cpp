// Reveal, Speed, Magic Shield and Teleport.
#include "game/spell_self.h"

#include "game/board.h"
#include "game/caster.h"
#include "game/display.h"
#include "game/effects.h"
#include "game/game.h"
#include "game/messages.h"
#include "game/player.h"

namespace sk {

// --- Reveal -------------------------------------------------------------------------------

void TReveal::cast() {
    becomeCurrent();
    announceAndPay(actions::castingOnSquare, &caster);
    game().send(castRecord());
    completeCast();
}

void TReveal::resolve() {
    caster.showPicture(caster.castPicture);
    effects().playSound(castSound, false);
    bool found = false;
    if (const TNormalSquare* here = caster.square) {
        // Offsets run from -2 to 2 both ways, 25 squares in all, and those off the board are
        // skipped: from a corner square nine remain. sweepSquare() stands left of the || so that
        // it runs for every square. With found first, the sweep would stop uncovering things after
        // its first success.
        for (int dc = -reach; dc <= reach; ++dc)
            for (int dr = -reach; dr <= reach; ++dr)
                if (here->isOnBoard(dc, dr))
                    found = sweepSquare(game().board().square(here->column + dc, here->row + dr)) ||
                            found;
    }
    if (found)
        effects().playSound(successSound, true);
    caster.showPicture(caster.normalPicture);
}

// Lights the square, waits 50 ms, then uncovers its traps and both cells. Each call reports into
// its own flag and the flags are joined only at the end, so a find among the traps does not keep
// the cells from being uncovered.
bool TReveal::sweepSquare(TNormalSquare& square) {
    square.highlight(TMark::spellTarget);
    effects().waitMs(50);
    bool traps = false;
    bool first = false;
    bool second = false;
    square.revealEnemyTraps(*caster.player, traps);
    square.firstCell.revealTo(*caster.player, first);
    square.secondCell.revealTo(*caster.player, second);
    square.highlight(TMark::none);
    return traps || first || second;
}

// --- Speed --------------------------------------------------------------------------------

void TSpeed::cast() {
    becomeCurrent();
    announceAndPay(actions::castingOnCharacter, &caster);
    // Both figures become 3 whatever was left before: a caster with one move remaining has three
    // after the cast.
    caster.moveRange = caster.movesLeft = speedRange;
    caster.actionState = actions::moving;
    caster.localPlayer().setAction(&caster, actions::moving, nullptr);
    game().send(castRecord());
    display().setWeaponButton(false);
    display().setSpellButton(false);
    // Called directly, where Reveal and Magic Shield go through completeCast(). The caster stays
    // in the moving state set above, with the weapon and spell buttons off.
    resolve();
}

// The normal picture returns when the caster finishes its moves.
void TSpeed::resolve() {
    caster.showPicture(caster.castPicture);
    effects().playSound(castSound, true);
}

// --- Magic Shield -------------------------------------------------------------------------

TMagicShield::TMagicShield(TSpellCaster& owner)
    : TSelfSpell(owner, sorceressSpells[sorceress::shield]) {}

void TMagicShield::cast() {
    becomeCurrent();
    announceAndPay(actions::castingOnCharacter, &caster);
    game().send(castRecord());
    completeCast();
}

void TMagicShield::resolve() {
    TSorceror* sorceress = caster.asSorceror();
    if (!sorceress)
        return;
    // The sorceress points at this spell object itself, not at a copy. The pointer and the hidden
    // list are set before the local check below, so both copies of the game hold the same state
    // even though they show different pictures.
    sorceress->magicShield = this;
    hiddenFrom.clear();
    caster.player->addOpponents(hiddenFrom);
    if (!caster.isLocal()) {
        // Her opponent learns only that she cast something.
        caster.showPicture(caster.castPicture);
        effects().playSound(caster.spellCastSound, true);
        caster.showPicture(caster.normalPicture);
        return;
    }
    // The shield picture stays on her here. The normal picture is not put back, unlike in the
    // branch for her opponent.
    caster.showPicture(sorceress->shieldPicture);
    effects().playSound(castSound, true);
}

// Once hiddenFrom is empty no player counts as unaware of the shield, so the picture can be shown
// on either side.
void TMagicShield::reveal() {
    hiddenFrom.clear();
    if (const TSorceror* sorceress = caster.asSorceror())
        caster.showPicture(sorceress->shieldPicture);
}

// --- Teleport -----------------------------------------------------------------------------

TTeleport::TTeleport(TSpellCaster& owner) : TSpell(owner, sorceressSpells[sorceress::teleport]) {}

// Puts the board into targeting mode, which cast() switches off again before it does anything
// else.
void TTeleport::beginTargeting() {
    becomeCurrent();
    caster.actionState = actions::choosingSquareTarget;
    display().setWeaponButton(false);
    display().setBoardTargeting(true, targetCursor);
    caster.localPlayer().setAction(&caster, actions::choosingSquareTarget, nullptr);
}

void TTeleport::cast() {
    display().setBoardTargeting(false, cursors::normal);
    announceAndPay(actions::castingOnSquare, nullptr);
    // Rolled before castRecord() is built, because the record carries it. resolve() hands the
    // stored direction to arrive() and draws nothing of its own.
    bumpDirection = static_cast<std::uint8_t>(game().rollBumpDirection());
    game().send(castRecord());
    completeCast();
}

// Without a target square the record holds column 0 and row 0 instead of reading through a null
// pointer.
msg::TTeleportCast TTeleport::castRecord() const {
    const int column = targetSquare ? targetSquare->column : 0;
    const int row = targetSquare ? targetSquare->row : 0;
    return {spellIndex, msg::TWho::of(&caster), column, row, bumpDirection};
}

void TTeleport::resolve() {
    caster.showPicture(caster.castPicture);
    effects().playSound(castSound, true);
    if (targetSquare && caster.alive())
        caster.arrive(*targetSquare, bumpDirection);
    // Tested again after arrive(), so a caster who is dead by this point is not given the normal
    // picture.
    if (caster.alive())
        caster.showPicture(caster.normalPicture);
}

} // namespace sk
