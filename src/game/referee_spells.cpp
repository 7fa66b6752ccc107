// The referee's account of the other side's casters and their spells.
#include "game/referee.h"

#include "game/board.h"
#include "game/caster.h"
#include "game/character.h"
#include "game/spell.h"
#include "game/spell_other_square.h"
#include "game/spell_same_square.h"
#include "game/spell_self.h"
#include "game/spell_trap.h"

namespace sk {

// Regaining replaces the whole action, so nothing may have been done before it. A caster whose
// entry was unused is taken to have its maximum and is refused.
void TReferee::regain(TSpellCaster& caster) {
    began();
    if (pending_.next != TNext::moreBlows)
        expect(TNext::anything, "a regain");
    const TActor& a = actor(caster);
    if (!(a.steps == 0 && !a.acted && !a.spedUp && !a.finished))
        refuse(regainAfterAction, caster.name + " has acted this turn");
    int& p = points(caster);
    if (!(p < caster.maxSpellPoints))
        refuse(regainAfterAction, caster.name + " has all its points");
    ++p;
    // The same caster must now finish. Until then other actions are refused, so a regain cannot be
    // combined with a step or a spell.
    pending_ = {TNext::finish, &caster};
}

// Comes either as the second half of a regain or on its own, when a caster ends its action. After
// a regain it must name the same caster; on its own it is accepted between actions or after a
// fight.
void TReferee::actionOver(TSpellCaster& caster) {
    began();
    if (pending_.next == TNext::finish) {
        if (pending_.who != &caster)
            refuse(outOfOrder, "a regain without its caster's finish");
    } else if (pending_.next != TNext::moreBlows) {
        expect(TNext::anything, "an action's end");
    }
    actor(caster).finished = true;
    pending_ = {};
}

void TReferee::spellAnnounced() {
    began();
    if (pending_.next != TNext::moreBlows)
        expect(TNext::anything, "a spell's announcement");
    // The caster is not known yet; beginSpell() checks it when the effect arrives.
    pending_ = {TNext::spellEffect};
}

// Shared entry for spells that follow an announcement. Callers run began() first, so the message
// is counted once. The checks come before the payment, so a refused spell costs nothing.
void TReferee::beginSpell(TSpellCaster& caster, int cost, const std::string& spell) {
    expect(TNext::spellEffect, "a spell without its announcement");
    requireFree(caster);
    int& p = points(caster);
    if (!(p >= cost))
        refuse(noPoints, spell + " costs " + std::to_string(cost) + ", " + caster.name + " has " +
                             std::to_string(p));
    // The balance cannot go below zero: with 5 points a spell costing 3 leaves 2, and another of
    // that cost is refused until enough is regained.
    p -= cost;
    actor(caster).acted = true;
    // Callers that await a further message must set pending_ after this call, or it would be wiped
    // here.
    pending_ = {};
}

void TReferee::selfSpell(TSpell& spell) {
    began();
    beginSpell(spell.caster, spell.spellCost, spell.name);
    // Speed is the exception to casting ending a turn: acted is taken back so that steps are
    // allowed, while spedUp keeps a second action out. The new range also enters the escape odds.
    if (dynamic_cast<TSpeed*>(&spell)) {
        TActor& a = actor(spell.caster);
        a.acted = false;
        a.spedUp = true;
        a.range = TSpeed::speedRange;
    }
}

// Magic Sword arrives here as well, but its cost was paid when the sword was drawn. Calling
// beginSpell() again would refuse it, as its caster has already acted.
void TReferee::rangedSpell(TRangedSpell& spell, const TCharacter& target, int amount) {
    began();
    const bool sword = dynamic_cast<TMagicSword*>(&spell) != nullptr;
    if (sword) {
        expect(TNext::swordBlow, "Magic Sword's blow without its sword");
        if (!(pending_.who == &spell.caster))
            refuse(outOfOrder, "the sword is another's");
    } else {
        beginSpell(spell.caster, spell.spellCost, spell.name);
        // A spell that is not hostile needs a wounded target; at full life there is nothing to
        // heal.
        if (!(spell.isHostile || target.life < target.maxLife))
            refuse(notOffered, spell.name + " on " + target.name + ", who is not wounded");
    }
    const TOutcomes fair = spell.fairAmounts(target);
    checkRoll(fair, amount, [&] { return spell.name + " on " + target.name; });
    observe(spell.isHostile ? TLuckKind::spellDamage : TLuckKind::healing, fair, amount, +1);
    // The sword must still be put away by the same caster; other ranged spells are complete with
    // this message.
    pending_ = sword ? TPending{TNext::swordSheathed, &spell.caster} : TPending{};
}

// Checks order, free action and cost; the destination is not part of this account.
void TReferee::teleport(TSpell& spell) {
    began();
    beginSpell(spell.caster, spell.spellCost, spell.name);
}

void TReferee::trap(TSpellCaster& caster, int amount, int percent) {
    began();
    const TStaticSpell* listed = nullptr;
    // The message names a caster but no spell, so the first trap spell in its list supplies the
    // cost and the damage formula.
    for (const auto& s : caster.spells)
        if (!listed)
            listed = dynamic_cast<const TStaticSpell*>(s.get());
    if (!listed)
        refuse(outOfOrder, caster.name + " lays no traps");
    beginSpell(caster, listed->spellCost, listed->name);
    const TOutcomes fair = listed->fairAmounts(caster);
    checkRoll(fair, amount, [&] { return listed->name + "'s damage"; });
    // Damage and percentage are separate rolls, so each is a separate observation.
    observe(TLuckKind::trapDamage, fair, amount, +1);
    observe(TLuckKind::trapRoll, TOutcomes::uniform(rolls::percentLow, rolls::percentHigh), percent,
            +1);
}

// One roll for the square, each target halved by its own resistance.
void TReferee::fireball(TFireball& spell, const TCharacter& first, int firstAmount,
                        const TCharacter* second, int secondAmount) {
    began();
    beginSpell(spell.caster, spell.spellCost, spell.name);
    const TNormalSquare* where = first.square;
    // Counts who stands in the square before any damage is applied. One occupant calls for one
    // target and two call for two, whichever side they are on.
    const int there = (where && where->firstCell.occupant ? 1 : 0) +
                      (where && where->secondCell.occupant ? 1 : 0);
    if (!(there == (second ? 2 : 1)))
        refuse(notOffered, "a Fireball hits everyone in its square");
    const TOutcomes roll = spell.fairRoll(first);
    // Tells whether a roll of v could give this amount to this target: unhalved unless resistance
    // is certain, halved unless it is impossible.
    auto fits = [](int v, const TCharacter& c, int amount) {
        const double resists = rolls::percentChance(c.resistance);
        return (v == amount && resists < 1) || (rolls::resisted(v) == amount && resists > 0);
    };
    bool possible = false;
    // Both amounts must come from the same v. Amounts 7 and 3 fit a roll of 7, halved for the
    // second target; 7 and 4 fit none, since 7 needs a roll of 7, 14 or 15 and 4 needs 4, 8 or 9.
    for (int v = roll.lo(); v <= roll.hi() && !possible; ++v)
        possible = roll.possible(v) && fits(v, first, firstAmount) &&
                   (!second || fits(v, *second, secondAmount));
    if (!(possible))
        refuse(unfairRoll, "Fireball's " + std::to_string(firstAmount) +
                               (second ? " and " + std::to_string(secondAmount) : std::string()) +
                               " from one roll of " + std::to_string(roll.lo()) + ".." +
                               std::to_string(roll.hi()));
    // Luck is judged on the first target alone, because the second amount comes from the same
    // roll, and not when that target is on the caster's own side.
    if (first.player != spell.caster.player)
        observe(TLuckKind::spellDamage, spell.fairAmounts(first), firstAmount, +1);
}

// Called twice per spell, around the blow: drawing pays the cost, rangedSpell() judges the damage,
// and putting away closes the sequence.
void TReferee::sword(TSorceror& sorceress, bool drawn) {
    began();
    if (!drawn) {
        expect(TNext::swordSheathed, "the sword put away before its blow");
        if (!(pending_.who == &sorceress))
            refuse(outOfOrder, "the sword is another's");
        pending_ = {};
        return;
    }
    const TMagicSword* spell = nullptr;
    for (const auto& s : sorceress.spells)
        if (!spell)
            spell = dynamic_cast<const TMagicSword*>(s.get());
    if (!spell)
        refuse(outOfOrder, sorceress.name + " has no Magic Sword");
    beginSpell(sorceress, spell->spellCost, spell->name);
    if (!(sorceress.hasFoeToFight()))
        refuse(notOffered, sorceress.name + " has no foe to strike");
    // Set after beginSpell(), which clears the pending state. Nothing but this caster's sword blow
    // is accepted next.
    pending_ = {TNext::swordBlow, &sorceress};
}

} // namespace sk
