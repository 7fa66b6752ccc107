// The assassin: invisibility, hidden moves, engagement and surprise attacks.
#include "game/board.h"
#include "game/display.h"
#include "game/effects.h"
#include "game/fighter.h"
#include "game/game.h"
#include "game/messages.h"
#include "game/player.h"
#include "game/records.h"
#include "game/rolls.h"

namespace sk {

TAssassin::TAssassin(std::string characterName, TPlayer* owner)
    : TFighter(std::move(characterName), owner) {
    setUpFighter(classRow(TClassCode::assassin));
    if (owner) {
        invisiblePicture = loadPicture("Assassin" + colourName() + "2i4.bmp");
        movingPicture = loadPicture("Assassin" + colourName() + "2p.bmp");
    }
}

// --- Hiding -------------------------------------------------------------------------------

bool TAssassin::hiddenFrom(const TPlayer& p) const {
    return invisible && hiddenFromPlayers.holds(&p);
}
bool TAssassin::isVisibleTo(const TCharacter& other) const {
    return !hiddenFromPlayers.holds(other.player);
}
bool TAssassin::isTargetableBy(const TCharacter& other, int range) const {
    return !hiddenFromPlayers.holds(other.player) && TCharacter::isTargetableBy(other, range);
}

void TAssassin::becomeInvisible() {
    invisible = true;
    hiddenFromPlayers.clear();
    player->addOpponents(hiddenFromPlayers);
}

void TAssassin::becomeVisible() {
    invisible = false;
    hiddenFromPlayers.clear();
    engaged = false;
}

void TAssassin::tryTurnInvisible() {
    const int roll = game().rollPercent();
    if (rolls::percentSucceeds(roll, invisibilityChance) || display().ctrlMoveFlag()) {
        becomeInvisible();
        turnedInvisible = true;
    } else {
        becomeVisible();
    }
    game().send(msg::TInvisibility{msg::TWho::of(this), invisible});
}

// The other side does not draw an invisible assassin; its owner sees it moving or hidden.
void TAssassin::placeImage() {
    if (!isLocal()) {
        boardGlyph().visible = !invisible;
    } else {
        showPicture(actionState == actions::moving ? movingPicture
                    : invisible                    ? invisiblePicture
                                                   : normalPicture);
        showStatusPicture();
    }
    TCharacter::placeImage();
}

void TAssassin::takeDamage(int points) {
    becomeVisible();
    placeImage();
    TCharacter::takeDamage(points);
}

// --- Moving -------------------------------------------------------------------------------

void TAssassin::moveStep(int dx, int dy) {
    if (movesLeft == moveRange) {
        if (!game().confirmMultipleMove())
            return;
        tryTurnInvisible();
    } else {
        wasInvisible = false;
    }
    continueStep(dx, dy);
}

void TAssassin::enterSquare(TNormalSquare& target, int bumpDirection) {
    TCharacter::enterSquare(target, bumpDirection);
    if (!alive())
        return;
    engaged = false;
    const TCharacter* f = otherOccupant();
    if (invisible && f && f->player != player && !f->hiddenFrom(*player))
        engaged = true;
}

void TAssassin::disengage() {
    TCharacter* f = otherOccupant();
    if (!f)
        return;
    if (!hiddenFromPlayers.holds(f->player)) {
        TCharacter::disengage();
        return;
    }
    if (f->hiddenFrom(*player))
        return;
    // An invisible assassin always slips away from a foe that cannot see it.
    effects().logDebug("invisible char, visible foe - fake disengage sound");
    localPlayer().setAction(this, actions::gotAway, f);
    effects().playSound(gotAwaySound, true);
}

// --- Fighting -----------------------------------------------------------------------------

void TAssassin::fight() {
    attackFoe();
    finishAction();
    localPlayer().selectNextCharacter();
}

void TAssassin::attackFoe() {
    TCharacter* f = otherOccupant();
    if (!f || !isLocal()) {
        TCharacter::attackFoe(); // a parting shot, rolled on the leaver's copy
        return;
    }
    TUserPlayer& lp = localPlayer();
    if (!invisible || !hiddenFromPlayers.holds(f->player)) {
        actionState = actions::fighting;
        lp.setAction(this, actions::fighting, f);
        game().send(msg::TFight{describeAction(englishCatalogue(), actions::fighting, f)});
        TCharacter::attackFoe();
        return;
    }
    const int roll = game().rollPercent();
    const bool success = rolls::percentSucceeds(roll, invisibilityChance);
    actionState = success ? actions::surprise : actions::surpriseFailed;
    lp.setAction(this, actionState, f);
    effects().playSound(success ? surpriseSound : surpriseFailedSound, true);
    game().send(
        msg::TSurprise{msg::TWho::of(this), success,
                       describeAction(englishCatalogue(),
                                      success ? actions::surprise : actions::surpriseFailed, f)});
    if (!success) {
        TCharacter::attackFoe();
        return;
    }
    // The bonus holds for both blows, though the first one already unveils the assassin.
    damageBonus += surpriseBonus;
    TCharacter::attackFoe();
    damageBonus -= surpriseBonus;
}

// --- Turn and action ----------------------------------------------------------------------

void TAssassin::finishAction() {
    if (alive()) {
        if (actionState == actions::none || actionState == actions::choosing) {
            tryTurnInvisible();
            turnedInvisible = false;
            game().send(msg::TIdleEnd{msg::TWho::of(this)});
            placeImage();
        } else {
            actionState = actions::none;
            placeImage();
            // This is how its user learns that the move was made unseen.
            if (turnedInvisible)
                effects().playSound(turnInvisibleSound, true);
        }
        wasInvisible = invisible;
    }
    TCharacter::finishAction();
}

// An assassin that turned invisible for its move gives its own cell to a visible friend
// beside it. Both copies do it when the turn ends ("gn"), or when a friend steps into its
// square (see arrive): the end of a move action is not announced, and a copy that seated the
// two friends otherwise would later bump another character than the copy of the owner.
void TAssassin::giveBackOwnCell() {
    if (!alive() || !turnedInvisible)
        return;
    turnedInvisible = false;
    TNormalSquare* here = square;
    TCharacter* friendBeside = here->spareCell(player->side).occupant;
    if (!standsInOwnCell() || !friendBeside || friendBeside->player != player)
        return;
    if (const TAssassin* a = friendBeside->asAssassin(); a && a->invisible)
        return;
    leaveSquare();
    enterSquare(*here, 1);
}

void TAssassin::resetForTurn() {
    TCharacter::resetForTurn();
    turnedInvisible = false;
    engaged = false;
    game().send(msg::TEngagement{msg::TWho::of(this), engaged});
}

} // namespace sk
