#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/character.h"

namespace sk {

class TSpell;
class TMagicShield;

// Clerics and sorceresses: spell points, a spell list and the casting pictures and sounds.
class TSpellCaster : public TCharacter {
public:
    TSpellCaster(std::string name, TPlayer* player);
    ~TSpellCaster() override;

    void select() override;
    void cancelTargeting() override;
    void finishAction() override;
    void resetForTurn() override;
    std::string spellStatistics() const override;
    void showSpellPoints() override;
    TSpellCaster* asCaster() override { return this; }

    virtual void updateSpellMenu();
    virtual void buildSpellList() = 0;
    virtual void markFriendsInRange(TMark kind, int range, int cursor);
    virtual void showRegain();
    virtual TSpellMenu spellMenu() const = 0;

    // The spell at an index of the list, or none.
    TSpell* spellAt(int index) const;

    std::int32_t spellAttacks = 0;
    std::int32_t spellDamage = 0;
    std::vector<std::unique_ptr<TSpell>> spells;
    static constexpr int fullSpellPoints = 20; // every caster's

    std::uint8_t maxSpellPoints = fullSpellPoints;
    std::uint8_t spellPoints = fullSpellPoints;
    TPicture castPicture;
    TPicture regenPicture;
    TPicture spellFlyLeft, spellFlyRight, spellFlyUp, spellFlyDown;
    std::string spellCastSound;
    std::string spellFlySound;
    std::string spellRegenerateSound;

protected:
    // The casting pictures and sounds for picture stem S and sound folder F.
    void setUpCasting(const TClassRow& row); // its casting sounds and pictures
};

class TCleric : public TSpellCaster {
public:
    TCleric(std::string name, TPlayer* player);
    TClassCode classCode() const override { return TClassCode::cleric; }
    TSpellMenu spellMenu() const override { return TSpellMenu::cleric; }
    void finishAction() override;
    void updateSpellMenu() override;
    void buildSpellList() override;
    bool hasWoundedFriendHere() const;
};

class TSorceror : public TSpellCaster {
public:
    TSorceror(std::string name, TPlayer* player);
    TClassCode classCode() const override { return TClassCode::sorceress; }
    TSpellMenu spellMenu() const override { return TSpellMenu::sorceress; }
    TSorceror* asSorceror() override { return this; }

    bool isTargetableBy(const TCharacter& other, int range) const override;
    void takeDamage(int points) override;
    void finishAction() override;
    void resetForTurn() override;
    bool isVisibleTo(const TCharacter& other) const override;
    void updateSpellMenu() override;
    void buildSpellList() override;
    bool hasMagicShield() const override { return magicShield != nullptr; }
    bool magicShieldHiddenFrom(const TPlayer& player) const override;
    void revealMagicShield() override;
    // The shield is over: at her turn start, and on the other copy on "sh".
    void endMagicShield();
    // Magic Sword's weapon change, also on the other copy on "sw".
    void setMagicSword(bool sword);

    TPicture swordPicture;
    TPicture shieldPicture;
    TMagicShield* magicShield = nullptr; // the active shield, one of her own spells
};

} // namespace sk
