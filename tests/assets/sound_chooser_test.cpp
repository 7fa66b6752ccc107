/*
 * Checks that TSoundChooser picks an index below the number of variants, repeats its picks for an
 * equal seed and spreads them evenly.
 */
#include "ui/assets/sound_chooser.h"

#include <gtest/gtest.h>

#include <vector>

namespace sk {
namespace {

TEST(SoundChooser, GivesZeroForNoneOrOneVariant) {
    TSoundChooser chooser(7);
    EXPECT_EQ(chooser.choose(0), 0u);
    EXPECT_EQ(chooser.choose(1), 0u);
}

TEST(SoundChooser, TheSameSeedGivesTheSameChoices) {
    TSoundChooser a(42), b(42), c(43);
    std::vector<std::size_t> fromA, fromB, fromC;
    for (int i = 0; i < 50; ++i) {
        fromA.push_back(a.choose(3));
        fromB.push_back(b.choose(3));
        fromC.push_back(c.choose(3));
    }
    EXPECT_EQ(fromA, fromB);
    EXPECT_NE(fromA, fromC);
}

TEST(SoundChooser, ChoosesEveryVariantAboutEquallyOften) {
    TSoundChooser chooser(1);
    std::vector<int> counts(3, 0);
    for (int i = 0; i < 30000; ++i) {
        const std::size_t pick = chooser.choose(3);
        ASSERT_LT(pick, 3u);
        ++counts[pick];
    }
    // Each count averages 10000 with a standard deviation near 82, so 600 is a wide margin, and
    // the fixed seed repeats the same counts.
    for (int count : counts)
        EXPECT_NEAR(count, 10000, 600);
}

} // namespace
} // namespace sk
