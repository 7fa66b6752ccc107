// First Aid, Heal and Magic Sword.
#include "game/spell_same_square.h"

#include "game/caster.h"
#include "game/display.h"
#include "game/effects.h"
#include "game/game.h"
#include "game/messages.h"
#include "game/player.h"

namespace sk {

// --- First Aid and Heal -------------------------------------------------------------------

bool TSelfOrOtherSpell::casterWounded() const {
    return caster.life < caster.maxLife;
}

// Only a TCleric can have a friend to heal. For any other caster the dynamic_cast gives null and
// the answer is false, so its own wounds alone decide.
bool TSelfOrOtherSpell::friendWounded() const {
    const auto* cleric = dynamic_cast<const TCleric*>(&caster);
    return cleric && cleric->hasWoundedFriendHere();
}

bool TSelfOrOtherSpell::canCast() const {
    return TSpell::canCast() && (casterWounded() || friendWounded());
}

// Each mark is set under the same test canCast() uses, so the player can pick only someone the
// spell would help. The friend's line dereferences otherOccupant() directly and relies on
// friendWounded() being true only when someone stands in the other cell.
void TSelfOrOtherSpell::beginTargeting() {
    becomeCurrent();
    display().setWeaponButton(false);
    if (casterWounded())
        caster.setTargetMark(TMark::spellTarget, targetCursor);
    if (friendWounded())
        caster.otherOccupant()->setTargetMark(TMark::spellTarget, targetCursor);
    caster.actionState = actions::choosingCharacterTarget;
    caster.localPlayer().setAction(&caster, actions::choosingCharacterTarget, nullptr);
}

void TSelfOrOtherSpell::cast() {
    caster.markFriendsInRange(TMark::none, spellRange, cursors::normal);
    announceAndPay(actions::castingOnCharacter, target);
    // The roll is made once, here, before the record is built. resolve() heals by this stored
    // amount and never rolls.
    amount = asAmount(rollAmount());
    game().send(castRecord());
    completeCast();
}

void TSelfOrOtherSpell::resolve() {
    caster.showPicture(caster.castPicture);
    effects().playSound(audibleCastSound(), true);
    // When living() gives no character the heal is skipped, yet the cast is still counted with its
    // amount below.
    if (TCharacter* t = living(target))
        t->heal(amount);
    caster.showPicture(caster.normalPicture);
    countCast(amount);
}

// --- Magic Sword --------------------------------------------------------------------------

TMagicSword::TMagicSword(TSpellCaster& owner)
    : TSameSquareSpell(owner, sorceressSpells[sorceress::magicSword]) {
    isHostile = true;
}

bool TMagicSword::canCast() const {
    return TSpell::canCast() && caster.hasFoeToFight();
}

int TMagicSword::rollAmount() {
    return caster.rollMeleeDamage();
}

// The blow of the sword she holds, as her melee roll against the victim's armour.
TOutcomes TMagicSword::fairRoll(const TCharacter& victim) const {
    // Covers weapon damage, bonus and armour only. The resistance that cast() applies after the
    // roll is not part of these outcomes.
    return rolls::damageOutcomes(caster.meleeWeapon->damage, caster.damageBonus,
                                 victim.armour.protection);
}

void TMagicSword::wield(bool sword) {
    // Only a TSorceror has a sword to switch, but the message goes out either way.
    if (TSorceror* sorceress = caster.asSorceror())
        sorceress->setMagicSword(sword);
    game().send(msg::TSwordDrawn{msg::TWho::of(&caster), sword});
}

void TMagicSword::cast() {
    becomeCurrent();
    target = caster.otherOccupant();
    // Leaves before announceAndPay(), so without a target nothing is paid or sent.
    if (!target)
        return;
    announceAndPay(actions::castingOnCharacter, target);
    // The sword must be in hand before the roll, which is the caster's ordinary melee roll, and
    // must stay there through resolve(), which plays the held weapon's sound. Only then is it put
    // away.
    wield(true);
    // Resistance is taken off before the result is stored, so resolve() passes amount to
    // takeDamage() as it stands.
    amount = asAmount(afterResistance(*target, rollAmount()));
    game().send(castRecord());
    display().disableActions();
    caster.deselect();
    resolve();
    wield(false);
    game().currentSpell = nullptr;
    caster.finishAction();
    caster.localPlayer().selectNextCharacter();
}

void TMagicSword::resolve() {
    const TSorceror* sorceress = caster.asSorceror();
    caster.showPicture(sorceress ? sorceress->swordPicture : caster.castPicture);
    effects().playSound(caster.meleeWeapon->sound, true);
    if (TCharacter* t = living(target))
        t->takeDamage(amount);
    caster.showPicture(caster.normalPicture);
    countCast(amount);
}

} // namespace sk
