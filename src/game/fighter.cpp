// Knights and the shooting of both fighters.
#include <algorithm>

#include "game/board.h"
#include "game/display.h"
#include "game/effects.h"
#include "game/fighter.h"
#include "game/game.h"
#include "game/messages.h"
#include "game/player.h"
#include "game/records.h"
#include "game/rolls.h"
#include "game/rule_texts.h"

namespace sk {

TFighter::TFighter(std::string characterName, TPlayer* owner)
    : TCharacter(std::move(characterName), owner),
      missileWeapon(std::make_unique<TMissileWeapon>(*this)) {}

TKnight::TKnight(std::string characterName, TPlayer* owner)
    : TFighter(std::move(characterName), owner) {
    setUpFighter(classRow(TClassCode::knight));
}

void TFighter::setUpFighter(const TClassRow& row) {
    setUpClass(row);
    missileWeapon->setAs(row.missile, player);
}

// The melee weapon is offered by default, and either weapon can be used only while no move has
// been spent. The missile weapon takes its place when there is no foe to fight but one is in
// range; with neither, the melee look stays on a disabled button.
void TFighter::updateWeaponButton() {
    const TWeapon* offered = meleeWeapon.get();
    bool enabled = movesLeft == moveRange;
    if (!hasFoeToFight()) {
        if (anyFoeInRange(missileWeapon->weaponRange))
            offered = missileWeapon.get();
        else
            enabled = false;
    }
    display().setWeaponButtonLook(offered->enabledGlyph, offered->disabledGlyph,
                                  texts::piece(texts(), offered->hint, {}) + "|");
    display().setWeaponButton(enabled);
}

void TFighter::cancelTargeting() {
    if (actionState == actions::choosingFoe)
        markFoesInRange(TMark::none, missileWeapon->weaponRange, cursors::normal);
}

std::string TFighter::missileStatistics() const {
    return statisticsText(texts(), missileAttacks, missileDamage);
}

// The choosingFoe state set here is what cancelTargeting looks for before it takes the target
// marks off again, so marks and state must change together.
void TFighter::startAiming() {
    markFoesInRange(TMark::missileTarget, missileWeapon->weaponRange, missileWeapon->targetCursor);
    actionState = actions::choosingFoe;
    localPlayer().setAction(this, actions::choosingFoe, nullptr);
}

// The damage is rolled once, here, and travels in the shot message, so the number sent is the one
// applied on this copy. The message goes out before applyShot runs.
void TFighter::shootAt(TCharacter& target) {
    markFoesInRange(TMark::none, missileWeapon->weaponRange, cursors::normal);
    actionState = actions::shooting;
    localPlayer().setAction(this, actions::shooting, &target);
    game().send(
        msg::TShotAnnounced{describeAction(englishCatalogue(), actions::shooting, &target)});
    const int d = rollMissileDamage(target);
    game().send(msg::TShot{msg::TWho::of(this), msg::TWho::of(&target), d});
    display().setWeaponButton(false);
    deselect();
    applyShot(target, d);
    // The shot may have ended the match; then there is no action left to finish and no next
    // character to select.
    if (!game().gameOver) {
        finishAction();
        localPlayer().selectNextCharacter();
    }
}

int TFighter::rollMissileDamage(const TCharacter& target) {
    return rolls::damage(missileWeapon->damage, damageBonus, target.armour.protection,
                         game().rollDice(rolls::damageDice));
}

// Neither rolls nor sends: it carries out a shot whose damage is already decided. An invisible
// assassin is revealed and redrawn first, before the missile flies. The statistics add the damage
// handed to the target, whatever takeDamage makes of it.
void TFighter::applyShot(TCharacter& target, int damage) {
    if (TAssassin* a = asAssassin(); a && a->invisible) {
        a->becomeVisible();
        a->placeImage();
    }
    effects().playSound(missileWeapon->sound, false);
    missileWeapon->animateFlight(target);
    target.takeDamage(damage);
    showPicture(normalPicture);
    ++missileAttacks;
    missileDamage += damage;
}

} // namespace sk
