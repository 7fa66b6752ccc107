// The spell messages of the other copy: the caster's own spell object gets the received
// values and resolves, exactly as on the casting copy. Every field is decoded and every value
// checked first.
#include "game/board.h"
#include "game/caster.h"
#include "game/character.h"
#include "game/game.h"
#include "game/messages.h"
#include "game/player.h"
#include "game/records.h"
#include "game/referee.h"
#include "game/spell_other_square.h"
#include "game/spell_same_square.h"
#include "game/spell_self.h"
#include "game/spell_trap.h"
#include "session/wire/dispatcher.h"

namespace sk::dispatch {

namespace {

// The spell of that index of the sender's caster, which must be of kind T.
template <typename T> T& spellOf(const TFrom& from, int index, msg::TWho who) {
    TSpellCaster& caster = sendersCaster(from, who);
    auto* spell = dynamic_cast<T*>(caster.spellAt(index));
    if (!spell)
        refuse(caster.name + " has no such spell " + std::to_string(index));
    return *spell;
}

TSorceror& sendersSorceress(const TFrom& from, msg::TWho who) {
    TSpellCaster& caster = sendersCaster(from, who);
    TSorceror* s = caster.asSorceror();
    if (!s)
        refuse(caster.name + " is no sorceress");
    return *s;
}

// Whether the target is one the spell could have been aimed at.
bool mayTarget(const TRangedSpell& s, const TCharacter& t) {
    const TSpellCaster& c = s.caster;
    if (dynamic_cast<const TMagicSword*>(&s))
        return &t == c.otherOccupant() && t.player != c.player;
    if (dynamic_cast<const TSelfOrOtherSpell*>(&s))
        return &t == &c || (&t == c.otherOccupant() && t.player == c.player);
    if (dynamic_cast<const TFriendlyOtherSquareSpell*>(&s))
        return t.player == c.player && &t != &c && t.square != c.square &&
               t.isWithinRange(c, s.spellRange);
    return t.player != c.player && t.isTargetableBy(c, s.spellRange);
}

} // namespace

// "sf": Reveal, Speed, Magic Shield.
void applySelfSpell(const TFrom& from, const msg::TSelfSpellCast& m) {
    TSelfSpell& s = spellOf<TSelfSpell>(from, m.spell, m.caster);
    from.referee.selfSpell(s);
    s.resolve();
}

// "rs": the spells with one target and an amount.
void applyRangedSpell(const TFrom& from, const msg::TRangedSpellCast& m) {
    TRangedSpell& s = spellOf<TRangedSpell>(from, m.spell, m.caster);
    TCharacter& target = livingCharacter(from, m.target, "target");
    if (dynamic_cast<TFireball*>(&s) || dynamic_cast<TStaticSpell*>(&s))
        refuse(s.name + " does not travel as rs");
    if (!mayTarget(s, target))
        refuse(s.name + " cannot reach " + target.name);
    from.referee.rangedSpell(s, target, m.amount);
    s.target = &target;
    s.amount = static_cast<std::uint8_t>(m.amount);
    s.resolve();
}

// "te": Teleport to a square with room, as the caster's side sees it.
void applyTeleport(const TFrom& from, const msg::TTeleportCast& m) {
    TTeleport& s = spellOf<TTeleport>(from, m.spell, m.caster);
    TNormalSquare& square = from.game.board().square(m.column, m.row);
    if (!square.looksEnterableTo(*s.caster.player))
        refuse("the square has no room for " + s.caster.name);
    from.referee.teleport(s);
    s.targetSquare = &square;
    s.bumpDirection = static_cast<std::uint8_t>(m.bump);
    s.resolve();
}

// "st": a new trap of the caster on its square, at most one per side and square.
void applyTrap(const TFrom& from, const msg::TTrapLaid& m) {
    TSpellCaster& caster = sendersCaster(from, m.caster);
    if (!caster.square || caster.square->hasTrapOf(*caster.player))
        refuse(caster.name + " cannot lay a trap there");
    from.referee.trap(caster, m.amount, m.percent);
    std::unique_ptr<TStaticSpell> t = newTrapSpell(caster);
    t->amount = static_cast<std::uint8_t>(m.amount);
    t->resistRoll = static_cast<std::uint8_t>(m.percent);
    TStaticSpell::layTrap(std::move(t));
}

// The Fireball's second target, which must share the first one's square; none without one.
TCharacter* secondTarget(const TFrom& from, const msg::TFireballCast& m, const TCharacter& first) {
    if (!m.hasSecond)
        return nullptr;
    TCharacter* second =
        from.game.players[static_cast<std::size_t>(m.second.player)]->character(m.second.character);
    if (!second || !second->alive() || second == &first || second->square != first.square)
        refuse("the second target does not share the first one's square");
    return second;
}

// "fi": one or two characters of one square within the Fireball's range.
void applyFireball(const TFrom& from, const msg::TFireballCast& m) {
    TFireball& s = spellOf<TFireball>(from, m.spell, m.caster);
    TCharacter& first = livingCharacter(from, m.first, "first target");
    if (!first.square || !first.square->isWithin(*s.caster.square, s.spellRange))
        refuse(first.name + " is out of the Fireball's range");
    TCharacter* second = secondTarget(from, m, first);
    from.referee.fireball(s, first, m.firstAmount, second, m.secondAmount);
    s.target = &first;
    s.firstAmount = static_cast<std::uint8_t>(m.firstAmount);
    s.secondTarget = second;
    s.secondAmount = static_cast<std::uint8_t>(m.hasSecond ? m.secondAmount : 0);
    s.hasSecondTarget = m.hasSecond;
    s.targetSquare = first.square;
    s.resolve();
}

// "sw": Magic Sword's weapon, a sword for the blow and the staff again after it.
void applySword(const TFrom& from, const msg::TSwordDrawn& m) {
    TSorceror& s = sendersSorceress(from, m.caster);
    from.referee.sword(s, m.drawn);
    s.setMagicSword(m.drawn);
}

// "sh": her shield ends at her turn start.
void applyShieldEnds(const TFrom& from, const msg::TShieldEnds& m) {
    TSorceror& s = sendersSorceress(from, m.who);
    from.referee.shieldEnds(s);
    s.endMagicShield();
}

} // namespace sk::dispatch
