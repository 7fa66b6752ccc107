/*
 * Checks damage rolls, the make-up of weapons and the statistics texts on a single copy, calling
 * the characters directly instead of going through the controls. The damage tests queue two dice
 * before each roll and compare the result with the table. The weapon tests read what creating a
 * character sets up, then change it with the setAs calls, which depend on the player's colour.
 */
#include <gtest/gtest.h>

#include "fixture.h"

namespace sk::test {
namespace {

// Every weapon against every armour over all 36 outcomes of two dice: the misses and the
// largest blow of the damage table.
TEST(Damage, RollMatchesTheTableForEveryWeaponAndArmour) {
    // Both arrays run in the order of protection below: plate 5, leather 3, robes 1.
    struct Row {
        const char* weapon;
        int damage;
        int misses[3]; // against plate, leather, robes
        int maximum[3];
    };
    // A blow is the weapon's damage - 5 + both dice - protection. Sword against plate gives 7 - 5
    // + 12 - 5 = 9 at most, and misses when the dice total 3 or less: 1+1, 1+2 and 2+1, three
    // outcomes.
    const Row rows[] = {
        {"sword", 7, {3, 0, 0}, {9, 11, 13}},
        {"mace or bow", 4, {15, 6, 1}, {6, 8, 10}},
        {"short sword or dagger", 3, {21, 10, 3}, {5, 7, 9}},
        {"staff", 2, {26, 15, 6}, {4, 6, 8}},
    };
    const int protection[3] = {5, 3, 1};
    for (const Row& row : rows)
        for (int a = 0; a < 3; ++a) {
            TCopy copy;
            TCharacter& striker = copy.put(copy.host(), TClassCode::knight, "S", 4, 4);
            TCharacter& target = copy.put(copy.joiner(), TClassCode::knight, "T", 4, 4);
            // Overwriting the knights' own weapon and armour lets one pair of characters stand for
            // every combination.
            striker.meleeWeapon->damage = row.damage;
            target.armour.protection = protection[a];
            int misses = 0, maximum = 0;
            for (int d1 = 1; d1 <= 6; ++d1)
                for (int d2 = 1; d2 <= 6; ++d2) {
                    copy.dice.push({d1, d2});
                    const int dmg = striker.rollMeleeDamage();
                    // A total below zero has to come back as exactly 0 to be counted: sword
                    // against plate with 1+1 works out at -1.
                    misses += dmg == 0;
                    maximum = std::max(maximum, dmg);
                }
            EXPECT_EQ(misses, row.misses[a]) << row.weapon << " vs " << protection[a];
            EXPECT_EQ(maximum, row.maximum[a]) << row.weapon << " vs " << protection[a];
        }
}

TEST(Damage, MissileRollUsesTheMissileWeaponAndTheBonus) {
    TCopy copy;
    auto& ash = copy.put<TAssassin>(copy.host(), TClassCode::assassin, "Ash", 2, 2);
    TCharacter& kay = copy.put(copy.joiner(), TClassCode::knight, "Kay", 4, 4);
    copy.dice.push({6, 6});
    EXPECT_EQ(ash.rollMissileDamage(kay), 3 - 5 + 12 - 5); // 5
    // The bonus is added on top of the same roll: 5 + 4 = 9.
    ash.damageBonus = 4;
    copy.dice.push({6, 6});
    EXPECT_EQ(ash.rollMissileDamage(kay), 9);
}

// The host's pictures are purple and the joiner's blue, but not every file name holds a colour:
// the mace and the disabled sword have none.
TEST(Weapons, KindsCarryTheirNamesHintsPicturesAndSounds) {
    TCopy copy;
    TCharacter& kay = copy.put(copy.joiner(), TClassCode::knight, "Kay", 8, 3);
    auto& ash = copy.put<TAssassin>(copy.host(), TClassCode::assassin, "Ash", 1, 3);
    TCharacter& cy = copy.put(copy.host(), TClassCode::cleric, "Cy", 1, 4);
    TCharacter& sue = copy.put(copy.joiner(), TClassCode::sorceress, "Sue", 8, 4);
    const auto& bow = *dynamic_cast<TFighter&>(kay).missileWeapon;
    EXPECT_EQ(kay.meleeWeapon->enabledGlyph.fileName, "swordBlue2.bmp");
    EXPECT_EQ(kay.meleeWeapon->disabledGlyph.fileName, "sword2d.bmp");
    EXPECT_EQ(kay.meleeWeapon->sound, "knight\\melee");
    EXPECT_EQ(bow.name, "bow");
    EXPECT_EQ(bow.hint, "Shoot with bow");
    EXPECT_EQ(bow.flyLeft.fileName, "bowFlyBlueL.bmp");
    EXPECT_EQ(bow.flyDown.fileName, "bowFlyBlueD.bmp");
    EXPECT_EQ(bow.weaponRange, 3);
    EXPECT_EQ(bow.targetCursor, cursors::crosshair);
    EXPECT_EQ(ash.meleeWeapon->hint, "Attack with two short swords");
    EXPECT_EQ(ash.missileWeapon->enabledGlyph.fileName, "tdaggerPurple1.bmp");
    EXPECT_EQ(ash.missileWeapon->flyUp.fileName, "tdaggerFlyPurpleU.bmp");
    EXPECT_EQ(ash.armour.name, "leather");
    EXPECT_EQ(cy.meleeWeapon->enabledGlyph.fileName, "mace1.bmp");
    EXPECT_EQ(cy.meleeWeapon->name, "mace");
    EXPECT_EQ(sue.meleeWeapon->enabledGlyph.fileName, "staffBlue1.bmp");
    EXPECT_EQ(sue.meleeWeapon->sound, "sorceress\\melee");
    // Magic Sword sets the staff up again as a sword, and back.
    sue.meleeWeapon->setAsSword(sue.player);
    EXPECT_EQ(sue.meleeWeapon->enabledGlyph.fileName, "swordBlue2.bmp");
    EXPECT_EQ(sue.meleeWeapon->hint, "Attack with sword");
    sue.meleeWeapon->setAsStaff(sue.player);
    EXPECT_EQ(sue.meleeWeapon->damage, 2);
}

TEST(Weapons, AnUnknownColourEndsTheProgramWithTheOperationsText) {
    TCopy copy;
    TCharacter& kay = copy.put(copy.host(), TClassCode::knight, "Kay", 1, 3);
    // The colour is spoilt only after Kay exists, because creating a knight itself calls
    // setAsSword, as the last case shows.
    copy.host().colour = 2;
    const std::pair<std::function<void()>, std::string> cases[] = {
        {[&] { kay.meleeWeapon->setAsSword(kay.player); }, "setAsSword - Unknown player color"},
        {[&] { kay.meleeWeapon->setAsMace(kay.player); }, "setAsMace - Unknown player color"},
        {[&] { kay.asFighter()->missileWeapon->setAsThrowingDagger(kay.player); },
         "setAsThrowingDagger - Unknown player color"},
        {[&] { copy.host().addCharacter("X", 1); }, "setAsSword - Unknown player color"},
    };
    for (const auto& [call, text] : cases) {
        try {
            call();
            // Reached only when nothing was thrown; FAIL also leaves the test, so the remaining
            // cases are not tried.
            FAIL() << text;
        } catch (const TFatalError& e) {
            EXPECT_EQ(e.what(), text);
        }
    }
}

TEST(Statistics, TextsForBlowsShotsAndSpells) {
    TCopy copy;
    TCharacter& kay = copy.put(copy.host(), TClassCode::knight, "Kay", 1, 3);
    TCharacter& cy = copy.put(copy.host(), TClassCode::cleric, "Cy", 1, 4);
    // With no attacks there is nothing to divide by, so the total and average are left out.
    EXPECT_EQ(kay.meleeStatistics(), "0 attacks");
    kay.meleeAttacks = 3;
    kay.meleeDamage = 10;
    // The average drops its fraction: 10 / 3 gives 3.
    EXPECT_EQ(kay.meleeStatistics(), "3 attacks\rTotal pts. = 10\rAvg. pts. = 3");
    // A dash means the character has no such attack at all, while "0 attacks" means one that has
    // not been used yet.
    EXPECT_EQ(kay.spellStatistics(), "-");
    EXPECT_EQ(cy.missileStatistics(), "-");
    EXPECT_EQ(kay.missileStatistics(), "0 attacks");
    EXPECT_EQ(cy.spellStatistics(), "0 attacks");
}

} // namespace
} // namespace sk::test
