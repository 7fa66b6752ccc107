#pragma once

#include <memory>
#include <string>

#include "game/character.h"
#include "util/circular_list.h"

namespace sk {

// Knights and assassins: a missile weapon besides the melee one, and no spells.
class TFighter : public TCharacter {
public:
    TFighter(std::string name, TPlayer* player);

    void updateWeaponButton() override;
    void cancelTargeting() override;
    std::string missileStatistics() const override;
    TFighter* asFighter() override { return this; }

    virtual void startAiming();
    virtual void shootAt(TCharacter& target);
    virtual int rollMissileDamage(const TCharacter& target);
    virtual void applyShot(TCharacter& target, int damage);

    std::int32_t missileAttacks = 0;
    std::int32_t missileDamage = 0;
    std::unique_ptr<TMissileWeapon> missileWeapon;

protected:
    // setUpClass, and the missile weapon of the row.
    void setUpFighter(const TClassRow& row);
};

class TKnight : public TFighter {
public:
    TKnight(std::string name, TPlayer* player);
    TClassCode classCode() const override { return TClassCode::knight; }
};

// The piece that hides: invisible to the other side after a lucky roll, bumped aside by
// foes that walk into it unknowingly, and able to strike by surprise.
class TAssassin : public TFighter {
public:
    TAssassin(std::string name, TPlayer* player);
    TClassCode classCode() const override { return TClassCode::assassin; }
    TAssassin* asAssassin() override { return this; }

    void disengage() override;
    void enterSquare(TNormalSquare& square, int bumpDirection) override;
    void moveStep(int dx, int dy) override;
    void attackFoe() override;
    void fight() override;
    bool isTargetableBy(const TCharacter& other, int range) const override;
    void takeDamage(int points) override;
    void finishAction() override;
    void resetForTurn() override;
    void placeImage() override;
    bool isVisibleTo(const TCharacter& other) const override;
    bool hiddenFrom(const TPlayer& player) const override;

    void tryTurnInvisible();
    void becomeInvisible();
    void becomeVisible();
    void bump(int direction);
    void giveBackOwnCell();

    // The assassin's figures: the percent chance, less one, of hiding and of a surprise blow,
    // and what a surprise adds to each blow.
    static constexpr int hidingChance = 33;
    static constexpr int surpriseBlowBonus = 4;

    bool invisible = false;
    bool turnedInvisible = false; // kept on both copies: set by "in", cleared at turn end
    bool engaged = false;
    bool wasInvisible = false;
    std::uint8_t invisibilityChance = hidingChance;
    TCircularList<TPlayer> hiddenFromPlayers; // the rules' `hiddenFrom` list
    TPicture invisiblePicture;
    TPicture movingPicture;
    std::string turnInvisibleSound = "assassin\\turnInvisible";
    std::string surpriseSound = "assassin\\surprise";
    std::string surpriseFailedSound = "assassin\\surpriseFailed";
    std::int8_t surpriseBonus = surpriseBlowBonus;
};

} // namespace sk
