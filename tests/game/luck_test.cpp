#include <cmath>

#include <gtest/gtest.h>

#include "game/luck.h"
#include "game/rolls.h"

namespace sk::test {
namespace {

// Under fair dice the bet after one roll is worth 1 on average, whichever side a high
// outcome favours: that is what makes the line a bound on fair dice's chance.
TEST(LuckMeter, FairDiceNeitherWinNorLoseTheBetOnAverage) {
    const TOutcomes rolls[] = {rolls::damageOutcomes(7, 0, 5), rolls::diceSum(3),
                               rolls::resistible(rolls::diceSum(2), 25),
                               TOutcomes::chanceOf(34.0 / 101), TOutcomes::uniform(0, 100)};
    for (const TOutcomes& fair : rolls)
        for (int better : {+1, -1}) {
            double mean = 0;
            for (int v = fair.lo(); v <= fair.hi(); ++v) {
                TLuckMeter meter;
                meter.observe(TLuckKind::meleeBlow, fair, v, better);
                mean += fair.chance(v) * std::pow(10.0, meter.evidence(TLuckKind::meleeBlow));
            }
            EXPECT_NEAR(mean, 1, 1e-9) << fair.lo() << ".." << fair.hi() << " " << better;
        }
}

// The highest blows of a sword against plate, one after another: the line is crossed once,
// at the fifth (fair dice: 1 in 36^5), and the kind is named. Fair rolls around the mean never get
// near it.
TEST(LuckMeter, HighestRollsCrossTheLineOnceAndAverageOnesDoNot) {
    const TOutcomes sword = rolls::damageOutcomes(7, 0, 5);
    TLuckMeter lucky;
    int crossed = 0;
    for (int i = 1; i <= 20; ++i)
        if (lucky.observe(TLuckKind::meleeBlow, sword, sword.hi(), +1))
            crossed = crossed == 0 ? i : -1;
    EXPECT_EQ(crossed, 5);
    EXPECT_EQ(lucky.improbableKind(), TLuckKind::meleeBlow);

    TLuckMeter fair;
    for (int i = 0; i < 200; ++i)
        fair.observe(TLuckKind::meleeBlow, sword, i % 2 == 0 ? 4 : 5, +1);
    EXPECT_FALSE(fair.improbableKind());
    EXPECT_LT(fair.overallEvidence(), 1);
    // A certain outcome tells nothing.
    EXPECT_FALSE(fair.observe(TLuckKind::healing, TOutcomes::certain(3), 3, +1));
    EXPECT_EQ(fair.rolls(TLuckKind::healing), 0);
}

} // namespace
} // namespace sk::test
