// A short arena run: the computer against the random virtual user, both sides with the same
// characters, seats alternated, every match under the lockstep check.
#include <gtest/gtest.h>

#include <array>

#include "harness/lockstep.h"

namespace sk {
namespace {

// These matches are about whole checked play, not strength: the computer thinks briefly, by
// a count of worlds, so that the matches do not depend on the machine's speed.
const TThinkLimits kBrief = TThinkLimits::ofWorlds(10);

// Under the sanitizers each match costs some thirty times as much: fewer matches, both seats
// still, prove the same whole checked play.
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define SKIRMARK_SANITIZED 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__) || defined(SKIRMARK_SANITIZED)
constexpr int kMatchScale = 2;
#else
constexpr int kMatchScale = 1;
#endif

TEST(ComputerArena, AverageBeatsTheVirtualUserMoreOftenThanNot) {
    constexpr int kMatches = 40;
    int wins = 0;
    for (int i = 0; i < kMatches; ++i) {
        const bool hosts = i % 2 == 0;
        TMatchSetup setup = hosts ? mirroredSetup(900 + static_cast<std::uint64_t>(i),
                                                  TStrategy::average, TStrategy::virtualUser)
                                  : mirroredSetup(900 + static_cast<std::uint64_t>(i),
                                                  TStrategy::virtualUser, TStrategy::average);
        setup.host.think = setup.joiner.think = kBrief;
        const TMatchResult r = TLockstepMatch(900 + static_cast<std::uint64_t>(i), setup).play();
        ASSERT_TRUE(r.ok) << r.failure;
        const std::string computer = hosts ? setup.host.name : setup.joiner.name;
        if (r.outcome == computer + " wins")
            ++wins;
    }
    EXPECT_GT(wins, kMatches / 2);
}

// The reference tactician clicks through the same controls and passes the lockstep check;
// Expert meets it in both seats.
TEST(ComputerArena, TheTacticianPlaysWholeCheckedMatchesAgainstExpert) {
    constexpr int kMatches = 20 / (2 * kMatchScale - 1);
    int decided = 0;
    for (int i = 0; i < kMatches; ++i) {
        const std::uint64_t seed = 1900 + static_cast<std::uint64_t>(i);
        TMatchSetup setup = i % 2 == 0
                                ? mirroredSetup(seed, TStrategy::tactician, TStrategy::expert)
                                : mirroredSetup(seed, TStrategy::expert, TStrategy::tactician);
        setup.host.think = setup.joiner.think = kBrief;
        const TMatchResult r = TLockstepMatch(seed, setup).play();
        if (!r.ok) {
            EXPECT_NE(r.failure.find("no winner after"), std::string::npos) << r.failure;
            continue;
        }
        ++decided;
        EXPECT_FALSE((i % 2 == 0 ? r.joinerDecisions : r.hostDecisions).empty());
    }
    EXPECT_GT(decided, kMatches / 2);
}

// The focus-fire player and the patient trapper click through the same controls and pass the
// lockstep check against Expert in both seats; the trapper's runes and holy symbols are
// walked into, and the watch counts each trip for the side that walked.
TEST(ComputerArena, TheFocusFireAndPatientPlayersPlayWholeCheckedMatches) {
    constexpr int kMatches = 8 / kMatchScale;
    for (const TStrategy other : {TStrategy::focusFire, TStrategy::patient}) {
        int decided = 0;
        std::array<int, 2> tripped{}; // by Expert, by the other
        for (int i = 0; i < kMatches; ++i) {
            const std::uint64_t seed = 2900 + static_cast<std::uint64_t>(i);
            const bool expertHosts = i % 2 == 0;
            TMatchSetup setup = expertHosts ? mirroredSetup(seed, TStrategy::expert, other)
                                            : mirroredSetup(seed, other, TStrategy::expert);
            setup.host.characters =
                setup.joiner.characters = {{1, "Ada"}, {2, "Bel"}, {3, "Cal"}, {4, "Dov"}};
            setup.host.think = setup.joiner.think = kBrief;
            const TMatchResult r = TLockstepMatch(seed, setup).play();
            if (!r.ok) {
                EXPECT_NE(r.failure.find("no winner after"), std::string::npos) << r.failure;
                continue;
            }
            ++decided;
            tripped[0] += r.trapsTripped[expertHosts ? 0 : 1];
            tripped[1] += r.trapsTripped[expertHosts ? 1 : 0];
            EXPECT_LE(r.earlyCasterDeaths[0] + r.earlyCasterDeaths[1], 4);
        }
        EXPECT_GT(decided, kMatches / 2) << strategyName(other);
        if (other == TStrategy::patient) {
            EXPECT_GT(tripped[0], 0) << "Expert never walked into the trapper's traps";
        }
    }
}

} // namespace
} // namespace sk
