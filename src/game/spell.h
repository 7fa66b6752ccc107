#pragma once

#include <cstdint>
#include <string>

#include "game/records.h"
#include "game/rolls.h"
#include "game/spell_table.h"
#include "game/types.h"

namespace sk {

class TSpellCaster;
class TCharacter;
class TGame;
class TDisplay;
class TEffects;

// The shared part of every spell: its constants, its caster and its menu entry, and the
// steps every cast and every resolve share. Only the casting copy runs `beginTargeting` and
// `cast`, and only it rolls; `resolve` runs on both copies and reads nothing but the fields
// that the spell's message carries or that the constructor set.
class TSpell {
public:
    // The figures and texts come from `row`, the spell's line in the spell table.
    TSpell(TSpellCaster& owner, const TSpellRow& row);
    virtual ~TSpell() = default;
    TSpell(const TSpell&) = delete;
    TSpell& operator=(const TSpell&) = delete;

    virtual bool canCast() const;
    void setMenuEnabled(bool enabled);
    virtual void cast() = 0;
    virtual void resolve() = 0;
    // Aimed spells offer their targets and wait for a click; the others offer nothing.
    virtual void beginTargeting() {}
    std::string buildHint() const;
    virtual bool isTeleport() const { return false; }

    std::string name;
    std::int8_t spellIndex = 0;
    std::uint8_t spellCost = 0;
    std::uint8_t spellRange = 0;
    bool isPrivate = false;
    std::string castSound;
    TSpellCaster& caster;
    TSpellMenu menu = TSpellMenu::none; // the menu holding the entry; none for a trap
    std::int16_t targetCursor = cursors::crosshair;
    std::string description;
    const TSpellRow& tableRow; // its line in the spell table

protected:
    TGame& game() const;
    TDisplay& display() const;
    TEffects& effects() const;
    // Cast step 1 of a spell without targeting, and the start of every targeting: the
    // selected character's aim is given up and this spell becomes the current one.
    void becomeCurrent();
    // Cast steps 2 to 4: action state and prompt, the announcement ("ss"), the payment.
    void announceAndPay(int state, const TCharacter* target);
    // Cast steps 7 to 12: controls off, deselect, resolve, and the action is over.
    void completeCast();
    // This copy's user is the caster's opponent and may only learn that a spell was cast.
    bool hiddenHere() const;
    // The spell's own sound, or the caster's plain casting sound where the spell is hidden.
    const std::string& audibleCastSound() const;
    // Statistics of a spell with an amount: one more spell and its points.
    void countCast(int points);
    // The caster's colour word for the spell's pictures; an unknown colour ends the program.
    std::string colourName() const;
    TPicture loadPicture(const std::string& fileName) const;
};

// Spells on the caster itself (Reveal, Speed, Magic Shield): cast straight from the menu.
class TSelfSpell : public TSpell {
public:
    using TSpell::TSpell;
    msg::TSelfSpellCast castRecord() const; // "sf"
};

// Spells with an effect roll on a target character.
class TRangedSpell : public TSpell {
public:
    TRangedSpell(TSpellCaster& owner, const TSpellRow& row);
    msg::TRangedSpellCast castRecord() const; // "rs"
    virtual int rollAmount();
    // The outcomes of rollAmount that fair dice give against `victim`.
    virtual TOutcomes fairRoll(const TCharacter& victim) const;
    // The amounts the cast can send for `victim`: the effect roll, halved when a hostile
    // spell is resisted, kept within 0..20.
    virtual TOutcomes fairAmounts(const TCharacter& victim) const;

    bool isHostile = false;
    TCharacter* target = nullptr;
    int diceCount = 0;
    std::uint8_t amount = 0; // after resistance: points of damage or healing

protected:
    // Halves `points` when the target resists a fresh roll; only hostile spells allow it.
    int afterResistance(TCharacter& victim, int points) const;
    // An effect roll as an amount, kept within 0..20.
    static std::uint8_t asAmount(int points);
    // The character, when it is there to be hurt or healed: a received message may name
    // one that has died meanwhile, and dying twice would end the match twice.
    static TCharacter* living(TCharacter* c);
};

// Spells inside the caster's own square.
class TSameSquareSpell : public TRangedSpell {
public:
    using TRangedSpell::TRangedSpell;
};

// Spells that fly from the caster to another square.
class TOtherSquareSpell : public TRangedSpell {
public:
    // Loads the flight pictures the row names.
    TOtherSquareSpell(TSpellCaster& owner, const TSpellRow& row);
    virtual void animateFlight();

    TPicture flyLeft, flyRight, flyUp, flyDown;

protected:
    // Resolve steps 1 to 3: the casting picture, the flight unless the spell is hidden here,
    // and the cast sound to its end.
    void showCasting();
    // Loads one flight picture for all four directions.
    void setFlight(const std::string& fileName);
    // Loads the four pictures stem + "L.bmp", "R.bmp", "U.bmp", "D.bmp".
    void setFlights(const std::string& stem);
};

} // namespace sk
