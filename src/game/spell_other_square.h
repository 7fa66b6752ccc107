#pragma once

#include <cstdint>

#include "game/spell.h"

namespace sk {

class TNormalSquare;

// Send Aid and Send Heal: heal a wounded comrade in another square.
class TFriendlyOtherSquareSpell : public TOtherSquareSpell {
public:
    TFriendlyOtherSquareSpell(TSpellCaster& owner, const TSpellRow& row); // Send Aid or Heal
    bool canCast() const override;
    void beginTargeting() override;
    void cast() override;
    void resolve() override;

private:
    bool canHelp(const TCharacter& c) const;
};

// Life Drain, Fireball and Lightning Bolt: aimed at foes the caster can target.
class THostileOtherSquareSpell : public TOtherSquareSpell {
public:
    THostileOtherSquareSpell(TSpellCaster& owner, const TSpellRow& row);
    bool canCast() const override;
    void beginTargeting() override;

protected:
    // The cast of a spell on one foe, up to and including its "rs"; `cap` limits the
    // amount to the target's life.
    void castOnFoe(bool cap);
};

class TLifeDrain : public THostileOtherSquareSpell {
public:
    explicit TLifeDrain(TSpellCaster& owner);
    void cast() override;
    void resolve() override;
    TOutcomes fairAmounts(const TCharacter& victim) const override;
    // The life flying back from the target's image at (x, y) to the caster.
    void animateReturnFlight(int x, int y);

    TPicture returnSmall, returnLarge;
};

class TFireball : public THostileOtherSquareSpell {
public:
    explicit TFireball(TSpellCaster& owner);
    void beginTargeting() override;
    void animateFlight() override;
    msg::TFireballCast fireballRecord() const; // "fi"
    void cast() override;
    void resolve() override;

    TNormalSquare* targetSquare = nullptr;
    TCharacter* secondTarget = nullptr; // `target` is the first one
    std::uint8_t firstAmount = 0;
    std::uint8_t secondAmount = 0;
    bool hasSecondTarget = false;

private:
    // Cast step 5: whoever stands in the square, of either side, seen or not.
    void takeTargets();
};

class TLightningBolt : public THostileOtherSquareSpell {
public:
    explicit TLightningBolt(TSpellCaster& owner);
    void cast() override;
    void resolve() override;
};

} // namespace sk
