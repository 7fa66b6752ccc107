// Moving square by square, and the parting shot of a foe left behind.
#include "game/board.h"
#include "game/character.h"
#include "game/display.h"
#include "game/effects.h"
#include "game/fatal.h"
#include "game/fighter.h"
#include "game/game.h"
#include "game/messages.h"
#include "game/player.h"
#include "game/records.h"
#include "game/rolls.h"

namespace sk {

// Asks only before the first step of a character that can take several. A refusal returns before
// anything has been sent or changed.
void TCharacter::moveStep(int dx, int dy) {
    const bool firstStep = movesLeft == moveRange;
    if (moveRange >= 2 && firstStep && !game().confirmMultipleMove())
        return;
    continueStep(dx, dy);
}

// Takes one step on the acting copy: settle with a foe left behind, roll the bump, send the step,
// then arrive. Both the foe's blow and the arrival may kill, so life is tested after each, and a
// character killed before the step sends none.
void TCharacter::continueStep(int dx, int dy) {
    TUserPlayer& lp = localPlayer();
    cancelTargeting();
    if (mustDisengage())
        disengage();
    if (!alive()) {
        finishAction();
        lp.selectNextCharacter();
        return;
    }
    const int column = square->column + dx;
    const int row = square->row + dy;
    if (!TGameBoard::onBoard(column, row))
        fatal("Oops - tried to move off the board");
    // The direction is rolled once and travels with the step, so the other copy need not roll its
    // own. Sending before arrive() puts the step ahead of anything the arrival sends.
    const int bumpDirection = game().rollBumpDirection();
    game().send(msg::TMoveStep{msg::TWho::of(this), column, row, bumpDirection});
    actionState = actions::moving;
    effects().playSound(moveSound, true);
    arrive(game().board().square(column, row), bumpDirection);
    if (!alive()) {
        finishAction();
        lp.selectNextCharacter();
        return;
    }
    --movesLeft;
    if (movesLeft == 0) {
        finishAction();
        lp.selectNextCharacter();
        return;
    }
    // A character with steps left may go on moving but no longer attack or cast. The prompt is set
    // after the count went down, so it tells the steps that remain.
    display().setWeaponButton(false);
    display().setSpellButton(false);
    lp.setAction(this, actions::moving, nullptr);
    square->updateMoveButtons();
}

// Tells whether leaving the square calls for a roll. It also plays sounds and may set the prompt,
// so call it once per step.
bool TCharacter::mustDisengage() {
    if (const TAssassin* a = asAssassin(); a && a->wasInvisible)
        return false;
    TCharacter* f = otherOccupant();
    if (!f || f->player == player)
        return false;
    if (f->hasMagicShield()) {
        // Escaping a shielded sorceress never costs a blow; while her shield is unseen the
        // leaver hears and sees what a lucky escape gives, so the shield is not betrayed.
        if (f->magicShieldHiddenFrom(*player)) {
            effects().playSound(runAwaySound, true);
            effects().logDebug("fake disengage sound - foe's magic shield invisible to user");
            localPlayer().setAction(this, actions::gotAway, f);
            effects().playSound(gotAwaySound, true);
        } else {
            effects().logDebug("no disengage - foe's magic shield visible to user");
        }
        return false;
    }
    // An unseen foe matters only once engaged. The unchecked asAssassin() relies on hiddenFrom()
    // being true for assassins alone.
    const bool unseen = f->hiddenFrom(*player);
    if (unseen && !f->asAssassin()->engaged)
        return false;
    effects().logDebug(name + " must disengage");
    if (!unseen)
        effects().playSound(runAwaySound, true);
    return true;
}

// Rolls once and sends exactly one of two results, the parting shot or the escape. The text sent
// is always built from the English catalogue, whatever language this copy shows.
void TCharacter::disengage() {
    TCharacter* f = otherOccupant();
    if (!f)
        return;
    const int roll = game().rollDice(rolls::disengageDice);
    if (rolls::partingShot(roll, f->moveRange, moveRange)) {
        localPlayer().setAction(this, actions::partingShot, f);
        game().send(msg::TPartingShot{describeAction(englishCatalogue(), actions::partingShot, f)});
        f->attackFoe();
        return;
    }
    game().send(msg::TGotAway{msg::TWho::of(this),
                              describeAction(englishCatalogue(), actions::gotAway, f)});
    // The escape has already been sent; only the prompt and sound are held back, as they would
    // tell the user of a foe that is still hidden.
    if (f->hiddenFrom(*player))
        return;
    localPlayer().setAction(this, actions::gotAway, f);
    effects().playSound(gotAwaySound, true);
}

} // namespace sk
