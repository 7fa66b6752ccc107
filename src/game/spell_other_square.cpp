// Send Aid, Send Heal, Life Drain, Fireball and Lightning Bolt.
#include "game/spell_other_square.h"

#include <algorithm>

#include "game/board.h"
#include "game/caster.h"
#include "game/display.h"
#include "game/effects.h"
#include "game/game.h"
#include "game/messages.h"
#include "game/player.h"
#include "game/rolls.h"

namespace sk {

// --- Send Aid and Send Heal ---------------------------------------------------------------

TFriendlyOtherSquareSpell::TFriendlyOtherSquareSpell(TSpellCaster& owner, const TSpellRow& row)
    : TOtherSquareSpell(owner, row) {
    // Leaves resistance out of the effect roll and of fairAmounts: a comrade gets the full
    // healing.
    isHostile = false;
}

// A wounded comrade elsewhere within range; First Aid serves the caster's own square.
bool TFriendlyOtherSquareSpell::canHelp(const TCharacter& c) const {
    return &c != &caster && c.alive() && c.isWithinRange(caster, spellRange) &&
           c.life < c.maxLife && c.square != caster.square;
}

bool TFriendlyOtherSquareSpell::canCast() const {
    // The cost is checked first, so the comrades are looked through only when the spell can be
    // paid for.
    if (!TSpell::canCast())
        return false;
    return std::any_of(caster.player->characters.begin(), caster.player->characters.end(),
                       [this](const TCharacter* c) { return canHelp(*c); });
}

// Marks by the same canHelp test that canCast uses, so a spell that could be started has at least
// one target to offer as long as the board stays the same.
void TFriendlyOtherSquareSpell::beginTargeting() {
    becomeCurrent();
    display().setWeaponButton(false);
    for (TCharacter* c : caster.player->characters)
        if (canHelp(*c))
            c->setTargetMark(TMark::spellTarget, targetCursor);
    caster.actionState = actions::choosingCharacterTarget;
    caster.localPlayer().setAction(&caster, actions::choosingCharacterTarget, nullptr);
}

void TFriendlyOtherSquareSpell::cast() {
    // Takes the target marks off again, over the same range, before the action state changes.
    caster.markFriendsInRange(TMark::none, spellRange, cursors::normal);
    announceAndPay(actions::castingOnCharacter, target);
    // The roll is stored before the record is made, since the record carries it; completeCast then
    // heals by that same stored amount here, and nothing is rolled a second time.
    amount = asAmount(rollAmount());
    game().send(castRecord());
    completeCast();
}

void TFriendlyOtherSquareSpell::resolve() {
    showCasting();
    // A target that has died since gets no healing, but the picture is still restored and the cast
    // still counted.
    if (TCharacter* t = living(target))
        t->heal(amount);
    caster.showPicture(caster.normalPicture);
    countCast(amount);
}

// --- The hostile family -------------------------------------------------------------------

THostileOtherSquareSpell::THostileOtherSquareSpell(TSpellCaster& owner, const TSpellRow& row)
    : TOtherSquareSpell(owner, row) {
    // Turns on the resistance roll in afterResistance and the matching halving in fairAmounts.
    isHostile = true;
}

bool THostileOtherSquareSpell::canCast() const {
    return TSpell::canCast() && caster.anyFoeInRange(spellRange);
}

// The state comes first: it tells markFoesInRange whether to mark characters or squares.
void THostileOtherSquareSpell::beginTargeting() {
    becomeCurrent();
    display().setWeaponButton(false);
    caster.actionState = actions::choosingCharacterTarget;
    caster.markFoesInRange(TMark::spellTarget, spellRange, targetCursor);
    caster.localPlayer().setAction(&caster, actions::choosingCharacterTarget, nullptr);
}

// Without a target it returns before anything is announced or paid, so the caster loses no spell
// points.
void THostileOtherSquareSpell::castOnFoe(bool cap) {
    if (!target)
        return;
    caster.markFoesInRange(TMark::none, spellRange, cursors::normal);
    announceAndPay(actions::castingOnCharacter, target);
    // Resistance comes first, then the limit to the target's life, then the range of the byte. A
    // roll of 8 that is resisted becomes 4, and a capped spell on a target with 3 life left sends
    // 3. In the other order the 8 would be cut to 3 and then halved.
    int points = afterResistance(*target, rollAmount());
    if (cap)
        points = rolls::drained(points, target->life);
    amount = asAmount(points);
    game().send(castRecord());
    completeCast();
}

// --- Life Drain ---------------------------------------------------------------------------

TLifeDrain::TLifeDrain(TSpellCaster& owner)
    : THostileOtherSquareSpell(owner, clericSpells[cleric::lifeDrain]) {
    returnSmall = loadPicture("sendAidFly.bmp");
    returnLarge = loadPicture("sendHealFly.bmp");
}

// The cap matters because resolve heals the caster by the same amount: life the victim does not
// have cannot be gained.
void TLifeDrain::cast() {
    castOnFoe(true);
}

// No more than the victim has left.
TOutcomes TLifeDrain::fairAmounts(const TCharacter& victim) const {
    // Applies to each outcome the limit that castOnFoe applies to the rolled points, after the
    // base class has dealt with resistance.
    return THostileOtherSquareSpell::fairAmounts(victim).map(
        [&](int points) { return rolls::drained(points, victim.life); });
}

void TLifeDrain::resolve() {
    showCasting();
    if (TCharacter* t = living(target)) {
        // A target that dies leaves the board; the life flies back from where it stood.
        const int left = t->boardGlyph().left;
        const int top = t->boardGlyph().top;
        t->takeDamage(amount);
        // A Magic Shield turns the damage away, so no life flies back and the caster is not
        // healed.
        if (!t->hasMagicShield()) {
            effects().playSound(caster.spellFlySound, false);
            animateReturnFlight(left, top);
            // The sound changes at the same point as the picture in animateReturnFlight: 4 points
            // still count as small, 5 as large.
            effects().playSound(amount > 4 ? "cleric\\heal" : "cleric\\aid", true);
            caster.heal(amount);
        }
    }
    caster.showPicture(caster.normalPicture);
    // Damage and healing both count, so a drain of 3 adds 6 points.
    countCast(2 * amount);
}

void TLifeDrain::animateReturnFlight(int x, int y) {
    // Used for its size alone, to find the centre of the image; the position is the saved x and y,
    // because the victim may have left the board.
    const TGlyph& from = target ? target->boardGlyph() : caster.boardGlyph();
    const TGlyph& to = caster.boardGlyph();
    const TPicture& p = amount > 4 ? returnLarge : returnSmall;
    effects().animateFlight(x + from.width / 2, y + from.height / 2, to.left + to.width / 2,
                            to.top + to.height / 2, p, p, p, p);
}

// --- Fireball -----------------------------------------------------------------------------

TFireball::TFireball(TSpellCaster& owner)
    : THostileOtherSquareSpell(owner, sorceressSpells[sorceress::fireball]) {}

// The same steps as for the other hostile spells, but with the state for choosing a square. It has
// to be set before markFoesInRange, which reads it to mark squares instead of characters.
void TFireball::beginTargeting() {
    becomeCurrent();
    display().setWeaponButton(false);
    caster.actionState = actions::choosingSquareTarget;
    caster.markFoesInRange(TMark::spellTarget, spellRange, targetCursor);
    caster.localPlayer().setAction(&caster, actions::choosingSquareTarget, nullptr);
}

void TFireball::animateFlight() {
    // The chosen square comes first. The fireball's record names characters and no square, so the
    // first target's square stands in where none is set; with neither there is no flight.
    const TNormalSquare* where = targetSquare ? targetSquare : target ? target->square : nullptr;
    if (!where)
        return;
    const TGlyph& from = caster.boardGlyph();
    // Aims at the middle of the square, not at a figure, since the spell strikes both cells.
    const TBevel& to = display().squareBevel(where->column, where->row);
    effects().animateFlight(from.left + from.width / 2, from.top + from.height / 2,
                            to.left + to.width / 2, to.top + to.height / 2, flyLeft, flyRight,
                            flyUp, flyDown);
}

msg::TFireballCast TFireball::fireballRecord() const {
    const msg::TWho first = msg::TWho::of(target);
    // With one target or none the second place is sent empty, with amount 0 and the flag off.
    if (!hasSecondTarget)
        return {spellIndex, msg::TWho::of(&caster), first, firstAmount, {}, 0, false};
    return {spellIndex,  msg::TWho::of(&caster),      first,
            firstAmount, msg::TWho::of(secondTarget), secondAmount,
            true};
}

// Clears the targets of an earlier cast first, so an empty square leaves none behind. A lone
// occupant of the second cell becomes the first target; a second target therefore implies a first
// one.
void TFireball::takeTargets() {
    target = secondTarget = nullptr;
    hasSecondTarget = false;
    if (!targetSquare)
        return;
    if (!targetSquare->firstCell.isEmpty())
        target = targetSquare->firstCell.occupant;
    if (TCharacter* c = targetSquare->secondCell.occupant) {
        if (target) {
            secondTarget = c;
            hasSecondTarget = true;
        } else {
            target = c;
        }
    }
}

// The targets are taken after the announcement, which names no character, and before the amounts,
// which depend on them.
void TFireball::cast() {
    caster.markFoesInRange(TMark::none, spellRange, cursors::normal);
    announceAndPay(actions::castingOnSquare, nullptr);
    takeTargets();
    // One roll serves the whole square, and each victim then resists separately: on a roll of 8
    // one may take 4 while the other takes 8. A place without a victim gets 0.
    amount = asAmount(rollAmount());
    firstAmount = target ? asAmount(afterResistance(*target, amount)) : 0;
    secondAmount = hasSecondTarget ? asAmount(afterResistance(*secondTarget, amount)) : 0;
    game().send(fireballRecord());
    completeCast();
}

void TFireball::resolve() {
    showCasting();
    // Each victim is checked just before its own damage, and its points are counted only if it was
    // still living.
    if (TCharacter* t = living(target)) {
        t->takeDamage(firstAmount);
        caster.spellDamage += firstAmount;
    }
    if (TCharacter* t = hasSecondTarget ? living(secondTarget) : nullptr) {
        t->takeDamage(secondAmount);
        caster.spellDamage += secondAmount;
    }
    caster.showPicture(caster.normalPicture);
    // One cast counts as one spell however many it hit, which is why countCast, with its single
    // amount, is not used here.
    ++caster.spellAttacks;
}

// --- Lightning Bolt -----------------------------------------------------------------------

TLightningBolt::TLightningBolt(TSpellCaster& owner)
    : THostileOtherSquareSpell(owner, sorceressSpells[sorceress::lightning]) {}

void TLightningBolt::cast() {
    // Uncapped, so the amount sent and counted may be more than the life the target has left.
    castOnFoe(false);
}

void TLightningBolt::resolve() {
    showCasting();
    // A target that is no longer living is not hurt again, though the bolt's points are still
    // counted below.
    if (TCharacter* t = living(target))
        t->takeDamage(amount);
    caster.showPicture(caster.normalPicture);
    countCast(amount);
}

} // namespace sk
