#pragma once

#include <string>

#include "game/gear_table.h"
#include "game/spell.h"

namespace sk {

// First Aid and Heal: heal the cleric or the comrade in the other cell of its square.
class TSelfOrOtherSpell : public TSameSquareSpell {
public:
    using TSameSquareSpell::TSameSquareSpell; // First Aid or Heal
    bool canCast() const override;
    void beginTargeting() override;
    void cast() override;
    void resolve() override;

private:
    bool casterWounded() const;
    bool friendWounded() const;
};

// One blow with a conjured sword at the foe in the sorceress's square.
class TMagicSword : public TSameSquareSpell {
public:
    static constexpr TMeleeKind weapon = TMeleeKind::sword; // the blow's, while it lasts

    explicit TMagicSword(TSpellCaster& owner);
    bool canCast() const override;
    void cast() override;
    void resolve() override;
    // The sorceress's melee roll with the sword against the foe in her square.
    int rollAmount() override;
    TOutcomes fairRoll(const TCharacter& victim) const override;

private:
    // Her weapon becomes the sword or the staff again, and the other copy is told ("sw").
    void wield(bool sword);
};

} // namespace sk
