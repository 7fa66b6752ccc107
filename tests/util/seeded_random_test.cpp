/*
 * Checks that draws stay within both inclusive bounds, that a reversed range throws, and that
 * equal seeds repeat a stream while different seeds part; each test builds its own generators, so
 * no draw shifts another test's stream.
 */
#include <gtest/gtest.h>

#include <climits>
#include <stdexcept>

#include "util/seeded_random.h"

namespace sk {
namespace {

TEST(SeededRandom, StaysInsideEveryKindOfRange) {
    struct TRange {
        int lo, hi;
    };
    // The last range holds 2^32 values, one more than a 32-bit unsigned count can express.
    const TRange ranges[] = {{5, 5},
                             {-3, 3},
                             {0, 1},
                             {INT_MIN, INT_MIN + 1},
                             {INT_MAX - 1, INT_MAX},
                             {INT_MIN, INT_MAX}};
    TSeededRandom random(9);
    for (const TRange& r : ranges) {
        bool sawLo = false, sawHi = false;
        for (int i = 0; i < 2000; ++i) {
            const int v = random.uniform(r.lo, r.hi);
            ASSERT_GE(v, r.lo);
            ASSERT_LE(v, r.hi);
            sawLo = sawLo || v == r.lo;
            sawHi = sawHi || v == r.hi;
        }
        // Widened before subtracting, since INT_MAX - INT_MIN overflows int; 2000 draws would
        // hardly ever hit the ends of that range.
        if (static_cast<long long>(r.hi) - r.lo < 10) { // both ends of a small range come up
            EXPECT_TRUE(sawLo && sawHi) << r.lo << ".." << r.hi;
        }
    }
}

TEST(SeededRandom, RefusesAnEmptyRange) {
    TSeededRandom random(1);
    EXPECT_THROW(random.uniform(2, 1), std::invalid_argument);
}

TEST(SeededRandom, ASeedGivesOneStreamAndAnotherSeedAnother) {
    TSeededRandom a(42), b(42), c(43);
    int differences = 0;
    for (int i = 0; i < 64; ++i) {
        const int v = a.uniform(0, 1000000);
        ASSERT_EQ(v, b.uniform(0, 1000000));
        differences += v != c.uniform(0, 1000000) ? 1 : 0;
    }
    // Two streams may coincide by chance, so up to 3 equal draws of the 64 are tolerated.
    EXPECT_GT(differences, 60);
}

} // namespace
} // namespace sk
