// The spell messages of the other copy: the caster's own spell object gets the received
// values and resolves, exactly as on the casting copy. Everything is read and checked first.
#include <cstdlib>

#include "game/board.h"
#include "game/caster.h"
#include "game/character.h"
#include "game/game.h"
#include "game/messages.h"
#include "game/player.h"
#include "game/referee.h"
#include "game/rolls.h"
#include "game/spell_other_square.h"
#include "game/spell_same_square.h"
#include "game/spell_self.h"
#include "game/spell_trap.h"
#include "session/wire/dispatcher.h"
#include "session/wire/framing.h"

namespace sk::dispatch {

namespace {

// The sender's living caster of the next two fields.
TSpellCaster& readCaster(TGame& game, TFieldReader& f) {
    TCharacter& c = readLivingCharacter(game, f, "caster");
    requireSenders(game, c, "caster");
    return requireCaster(c);
}

// The spell index, then its caster: the spell of that index, which must be of kind T.
template <typename T> T& readSpell(TGame& game, TFieldReader& f) {
    const int index = f.readInt(-128, 127, "spell");
    TSpellCaster& caster = readCaster(game, f);
    auto* spell = dynamic_cast<T*>(caster.spellAt(index));
    if (!spell)
        refuse(caster.name + " has no such spell " + std::to_string(index));
    return *spell;
}

TSorceror& readSorceress(TGame& game, TFieldReader& f) {
    TSpellCaster& caster = readCaster(game, f);
    TSorceror* s = caster.asSorceror();
    if (!s)
        refuse(caster.name + " is no sorceress");
    return *s;
}

int readAmount(TFieldReader& f) {
    return f.readInt(0, 20, "amount");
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
void applySelfSpell(TGame& game, TFieldReader& f) {
    requireSendersTurn(game);
    TSelfSpell& s = readSpell<TSelfSpell>(game, f);
    game.referee().selfSpell(s);
    s.resolve();
}

// "rs": the spells with one target and an amount.
void applyRangedSpell(TGame& game, TFieldReader& f) {
    requireSendersTurn(game);
    TRangedSpell& s = readSpell<TRangedSpell>(game, f);
    TCharacter& target = readLivingCharacter(game, f, "target");
    const int amount = readAmount(f);
    if (dynamic_cast<TFireball*>(&s) || dynamic_cast<TStaticSpell*>(&s))
        refuse(s.name + " does not travel as rs");
    if (!mayTarget(s, target))
        refuse(s.name + " cannot reach " + target.name);
    game.referee().rangedSpell(s, target, amount);
    s.target = &target;
    s.amount = static_cast<std::uint8_t>(amount);
    s.resolve();
}

// "te": Teleport to a square with room, as the caster's side sees it.
void applyTeleport(TGame& game, TFieldReader& f) {
    requireSendersTurn(game);
    TTeleport& s = readSpell<TTeleport>(game, f);
    const int column = f.readInt(1, 8, "column");
    const int row = f.readInt(1, 8, "row");
    const int bump = f.readInt(rolls::bumpLow, rolls::bumpHigh, "bump direction");
    TNormalSquare& square = game.board().square(column, row);
    if (!square.looksEnterableTo(*s.caster.player))
        refuse("the square has no room for " + s.caster.name);
    game.referee().teleport(s);
    s.targetSquare = &square;
    s.bumpDirection = static_cast<std::uint8_t>(bump);
    s.resolve();
}

// "st": a new trap of the caster on its square, at most one per side and square.
void applyTrap(TGame& game, TFieldReader& f) {
    requireSendersTurn(game);
    TSpellCaster& caster = readCaster(game, f);
    const int amount = readAmount(f);
    const int percent = f.readInt(rolls::percentLow, rolls::percentHigh, "percent");
    if (!caster.square || caster.square->hasTrapOf(*caster.player))
        refuse(caster.name + " cannot lay a trap there");
    game.referee().trap(caster, amount, percent);
    std::unique_ptr<TStaticSpell> t = newTrapSpell(caster);
    t->amount = static_cast<std::uint8_t>(amount);
    t->resistRoll = static_cast<std::uint8_t>(percent);
    TStaticSpell::layTrap(std::move(t));
}

// "fi": one or two characters of one square within the Fireball's range.
void applyFireball(TGame& game, TFieldReader& f) {
    requireSendersTurn(game);
    TFireball& s = readSpell<TFireball>(game, f);
    TCharacter& first = readLivingCharacter(game, f, "first target");
    const int firstAmount = readAmount(f);
    const int secondPlayer = f.readInt(0, 1, "second target player");
    const int secondNumber = f.readInt(0, 3, "second target character");
    const int secondAmount = readAmount(f);
    const bool hasSecond = f.readFlag("second target flag");
    if (!first.square || !first.square->isWithin(*s.caster.square, s.spellRange))
        refuse(first.name + " is out of the Fireball's range");
    TCharacter* second = nullptr;
    if (hasSecond) {
        second = game.players[static_cast<std::size_t>(secondPlayer)]->character(secondNumber);
        if (!second || !second->alive() || second == &first || second->square != first.square)
            refuse("the second target does not share the first one's square");
    }
    game.referee().fireball(s, first, firstAmount, second, secondAmount);
    s.target = &first;
    s.firstAmount = static_cast<std::uint8_t>(firstAmount);
    s.secondTarget = second;
    s.secondAmount = static_cast<std::uint8_t>(hasSecond ? secondAmount : 0);
    s.hasSecondTarget = hasSecond;
    s.targetSquare = first.square;
    s.resolve();
}

// "sw": Magic Sword's weapon, a sword for the blow and the staff again after it.
void applySword(TGame& game, TFieldReader& f) {
    requireSendersTurn(game);
    TSorceror& s = readSorceress(game, f);
    const bool drawn = f.readFlag("flag");
    game.referee().sword(s, drawn);
    s.setMagicSword(drawn);
}

// "sh": her shield ends at her turn start.
void applyShieldEnds(TGame& game, TFieldReader& f) {
    requireSendersTurn(game);
    TSorceror& s = readSorceress(game, f);
    game.referee().shieldEnds(s);
    s.endMagicShield();
}

} // namespace sk::dispatch
