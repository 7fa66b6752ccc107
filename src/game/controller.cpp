#include "game/controller.h"

#include "game/action_scope.h"
#include "game/board.h"
#include "game/character.h"
#include "game/display.h"
#include "game/effects.h"
#include "game/fighter.h"
#include "game/game.h"
#include "game/player.h"

namespace sk {

TCharacter* TController::selected() const {
    TUserPlayer* lp = game_.localPlayer;
    if (!game_.localTurn())
        return nullptr;
    TCharacter* c = lp->selectedCharacter();
    return c && c->alive() && !c->finished ? c : nullptr;
}

void TController::moveButtonReleased(int dx, int dy, bool ctrl) {
    TActionScope scope(game_);
    if (!scope)
        return;
    game_.display().setMoveButton(dx, dy, false);
    game_.display().setCtrlMoveFlag(ctrl);
    if (TCharacter* c = selected(); c && c->square && c->square->canStep(dx, dy, true))
        c->moveStep(dx, dy);
}

void TController::endActionReleased(bool ctrl) {
    TActionScope scope(game_);
    if (!scope)
        return;
    game_.display().setEndActionButton(false);
    TCharacter* c = selected();
    if (!c)
        return;
    // A foe marked for a shot must not stay clickable once the action is over; a dead
    // fighter has no square left to measure the range from.
    c->cancelTargeting();
    if (ctrl) {
        // A way out for a stuck character: it dies on this copy only.
        c->die();
        return;
    }
    c->finishAction();
    game_.localPlayer->selectNextCharacter();
}

namespace {

// Whether the weapon button is offered to the character: only before it has begun anything
// this turn, a fighter only before its first step. A click that reaches the handler
// otherwise (one the window held while a sound played, say) must not fight after a move.
bool weaponOffered(TCharacter& c) {
    if (c.actionState != actions::choosing)
        return false;
    TFighter* f = c.asFighter();
    if (f && f->movesLeft != f->moveRange)
        return false;
    return c.hasFoeToFight() || (f && f->anyFoeInRange(f->missileWeapon->weaponRange));
}

} // namespace

void TController::weaponBtnClick() {
    TActionScope scope(game_);
    if (!scope)
        return;
    TCharacter* c = selected();
    if (!c || !weaponOffered(*c))
        return;
    TDisplay& d = game_.display();
    d.setWeaponButton(false);
    d.setSpellButton(false);
    if (c->hasFoeToFight())
        c->fight();
    else if (TFighter* f = c->asFighter())
        f->startAiming();
}

void TController::charImageClick(int playerIndex, int characterIndex) {
    TActionScope scope(game_);
    if (!scope)
        return;
    if (playerIndex < 0 || static_cast<std::size_t>(playerIndex) >= game_.players.size())
        return;
    TCharacter* target =
        game_.players[static_cast<std::size_t>(playerIndex)]->character(characterIndex);
    if (!target)
        return;
    const TGlyph& g = target->boardGlyph();
    if (!g.enabled)
        return;
    if (g.frame == colours::red) {
        TCharacter* c = selected();
        TFighter* f = c ? c->asFighter() : nullptr;
        // The red frame alone is not enough: the foe must be in this fighter's reach.
        if (f && f->actionState == actions::choosingFoe && target->player != f->player &&
            target->isTargetableBy(*f, f->missileWeapon->weaponRange))
            f->shootAt(*target);
        return;
    }
    if (g.frame == colours::yellow) {
        castAtCharacter(*target);
        return;
    }
    TUserPlayer* lp = game_.localPlayer;
    if (target->player == lp && game_.localTurn() && target->alive() && !target->finished)
        target->select();
}

void TController::charPanelClick(int panelIndex) {
    TActionScope scope(game_);
    if (!scope)
        return;
    TUserPlayer* lp = game_.localPlayer;
    TCharacter* c = lp ? lp->character(panelIndex) : nullptr;
    if (c && c->alive() && !c->finished && game_.localTurn())
        c->select();
}

void TController::cancelAiming() {
    TActionScope scope(game_);
    if (!scope)
        return;
    TCharacter* c = selected();
    if (c && (c->actionState == actions::choosingFoe ||
              c->actionState == actions::choosingCharacterTarget ||
              c->actionState == actions::choosingSquareTarget))
        c->select();
}

void TController::endTurnClick() {
    TActionScope scope(game_);
    TUserPlayer* lp = game_.localPlayer;
    if (!scope || !game_.localTurn())
        return;
    game_.display().setEndTurnButton(false);
    game_.effects().playSound(lp->endTurnSound, false);
    lp->endTurn();
}

} // namespace sk
