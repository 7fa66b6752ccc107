// A short arena run: the computer against the random virtual user, both sides with the same
// characters, seats alternated, every match under the lockstep check.
#include <gtest/gtest.h>

#include "harness/lockstep.h"

namespace sk {
namespace {

// These matches are about whole checked play, not strength: the computer thinks briefly.
const TThinkLimits kBrief = TThinkLimits::ofMs(10);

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
    constexpr int kMatches = 20;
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

} // namespace
} // namespace sk
