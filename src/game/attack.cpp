// Melee blows, shared by every class.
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

// Plays out a melee attack on whoever stands in the other cell of the attacker's square. fight()
// announces the action, lets attackFoe() deal the blows, then ends the character's action and
// selects the next one. Each blow is rolled and sent before it lands, so the message carries the
// same number strikeFoe() is given.
int TCharacter::rollMeleeDamage() {
    const TCharacter* f = otherOccupant();
    if (!f)
        fatal("Oops - no foe to strike");
    return rolls::damage(meleeWeapon->damage, damageBonus, f->armour.protection,
                         game().rollDice(rolls::damageDice));
}

void TCharacter::fight() {
    TCharacter* f = otherOccupant();
    actionState = actions::fighting;
    localPlayer().setAction(this, actions::fighting, f);
    game().send(msg::TFight{describeAction(englishCatalogue(), actions::fighting, f)});
    attackFoe();
    finishAction();
    localPlayer().selectNextCharacter();
}

void TCharacter::attackFoe() {
    TCharacter* f = otherOccupant();
    if (!f)
        return;
    for (int blow = 1;; ++blow) {
        const int d = rollMeleeDamage();
        game().send(msg::TBlow{msg::TWho::of(this), d});
        strikeFoe(d);
        // A foe killed by the blow has left the square through die(), so the remaining blows are
        // dropped: with blowsPerFight at 2, a kill on blow 1 ends the fight there.
        if (blow >= blowsPerFight || !f->alive() || otherOccupant() != f)
            break;
    }
}

void TCharacter::strikeFoe(int damage) {
    if (isLocal()) {
        display().setWeaponButton(false);
        deselect();
    }
    showPicture(meleePicture);
    if (TAssassin* a = asAssassin(); a && a->invisible) {
        a->becomeVisible();
        a->placeImage();
    }
    effects().playSound(meleeWeapon->sound, true);
    if (TCharacter* f = otherOccupant())
        f->takeDamage(damage);
    showPicture(normalPicture);
    ++meleeAttacks;
    meleeDamage += damage;
}

} // namespace sk
