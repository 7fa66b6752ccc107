#include <gtest/gtest.h>

#include "game/rolls.h"

namespace sk::test {
namespace {

// The weapon and armour table: misses in 36 and the largest blow, from the one formula.
TEST(RollsTest, DamageOutcomesFollowTheWeaponTable) {
    struct Case {
        int weapon, protection, missesIn36, largest;
    };
    const Case cases[] = {{7, 5, 3, 9}, {7, 3, 0, 11}, {7, 1, 0, 13}, {4, 5, 15, 6},
                          {4, 3, 6, 8}, {4, 1, 1, 10}, {3, 5, 21, 5}, {3, 3, 10, 7},
                          {3, 1, 3, 9}, {2, 5, 26, 4}, {2, 3, 15, 6}, {2, 1, 6, 8}};
    for (const Case& c : cases) {
        const TOutcomes o = rolls::damageOutcomes(c.weapon, 0, c.protection);
        EXPECT_NEAR(o.chance(0) * 36, c.missesIn36, 1e-9) << c.weapon << " vs " << c.protection;
        EXPECT_EQ(o.hi(), c.largest) << c.weapon << " vs " << c.protection;
        EXPECT_FALSE(o.possible(c.largest + 1));
    }
    // The surprise bonus: a short sword against plate strikes as a sword.
    EXPECT_EQ(rolls::damageOutcomes(3, 4, 5).hi(), 9);
}

TEST(RollsTest, ResistanceHalvesAndTheDrainIsCapped) {
    const TOutcomes bolt = rolls::resistible(rolls::diceSum(2), 50);
    EXPECT_EQ(bolt.lo(), 1); // 2 or 3 resisted
    EXPECT_EQ(bolt.hi(), 12);
    EXPECT_NEAR(bolt.chance(12), 1.0 / 36 * 50.0 / 101, 1e-12);
    EXPECT_NEAR(bolt.chance(6), 5.0 / 36 * 50.0 / 101 + 1.0 / 36 * 51.0 / 101,
                1e-12); // or 12 halved
    EXPECT_EQ(rolls::drained(9, 4), 4);
    EXPECT_EQ(rolls::resisted(7), 3);
    EXPECT_EQ(rolls::resisted(1), 0);
}

TEST(RollsTest, PercentilesAndPartingShots) {
    EXPECT_TRUE(rolls::percentSucceeds(33, 33));
    EXPECT_FALSE(rolls::percentSucceeds(34, 33));
    EXPECT_NEAR(rolls::percentChance(33), 34.0 / 101, 1e-12);
    EXPECT_NEAR(rolls::percentChance(25), 26.0 / 101, 1e-12);
    // Threshold foe range - mover range + 4 on one die.
    EXPECT_NEAR(rolls::partingShotChance(2, 2), 3.0 / 6, 1e-12);
    EXPECT_NEAR(rolls::partingShotChance(3, 1), 5.0 / 6, 1e-12);
    EXPECT_NEAR(rolls::partingShotChance(1, 3), 1.0 / 6, 1e-12);
    EXPECT_NEAR(rolls::diceSum(3).chance(18), 1.0 / 216, 1e-12);
    EXPECT_NEAR(rolls::diceSum(2).mean(), 7, 1e-12);
}

} // namespace
} // namespace sk::test
