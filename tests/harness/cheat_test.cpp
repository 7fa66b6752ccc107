// A cheating copy in the lockstep harness: each kind of bad message is refused at the first
// message that carries it, and dice that always roll their highest are named on the
// summary within one match, which goes on to its end.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/referee.h"
#include "harness/lockstep.h"

namespace sk {
namespace {

struct TCaught {
    int matches = 0;
    std::vector<int> at; // messages into the match, for each caught cheat
};

// Plays `count` matches in which the joining copy cheats so.
TCaught play(TCheatKind kind, const char* rule, int count, bool casters) {
    TCaught caught;
    for (std::uint64_t seed = 1; seed <= static_cast<std::uint64_t>(count); ++seed) {
        TMatchSetup setup = randomSetup(seed);
        if (casters)
            setup.joiner.characters = {{3, "Cy"}, {4, "Sue"}, {3, "Ula"}};
        setup.cheat = kind;
        const TMatchResult r = TLockstepMatch(seed, setup).play();
        ++caught.matches;
        if (r.cheatAt < 0) {
            EXPECT_TRUE(r.ok) << cheatKindName(kind) << " seed " << seed << ": " << r.failure;
            continue;
        }
        EXPECT_FALSE(r.ok) << cheatKindName(kind) << " seed " << seed;
        EXPECT_NE(r.refusal.find(rule), std::string::npos) << r.refusal;
        EXPECT_EQ(r.refusedAt, r.cheatAt)
            << cheatKindName(kind) << " seed " << seed << ": " << r.refusal;
        caught.at.push_back(r.cheatAt);
    }
    return caught;
}

int median(std::vector<int> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? -1 : v[v.size() / 2];
}

TEST(CheatingCopy, EachKindIsRefusedAtTheFirstMessageThatCarriesIt) {
    struct TKind {
        TCheatKind kind;
        const char* rule;
        bool casters;
    };
    for (const TKind& k : {TKind{TCheatKind::extraStep, TReferee::tooManySteps, false},
                           TKind{TCheatKind::secondBlow, TReferee::tooManyBlows, false},
                           TKind{TCheatKind::noPoints, TReferee::noPoints, true}}) {
        const TCaught c = play(k.kind, k.rule, 30, k.casters);
        // Spells beyond the points need a long match; the others come in almost every one.
        EXPECT_GE(c.at.size() * (k.casters ? 6 : 2), static_cast<std::size_t>(c.matches))
            << cheatKindName(k.kind);
        RecordProperty(std::string(cheatKindName(k.kind)) + "_caught",
                       static_cast<int>(c.at.size()));
        RecordProperty(std::string(cheatKindName(k.kind)) + "_median_messages", median(c.at));
    }
}

// Four against four, one of each class: a match of ordinary length.
TEST(CheatingCopy, MaximumRollsAreNamedOnTheSummaryWithinOneMatch) {
    for (std::uint64_t seed = 1; seed <= 10; ++seed) {
        TMatchSetup setup = randomSetup(seed);
        setup.host.characters = {{1, "Kay"}, {2, "Zed"}, {3, "Cy"}, {4, "Sue"}};
        setup.joiner.characters = {{1, "Lot"}, {2, "Vex"}, {3, "Ula"}, {4, "Wyn"}};
        setup.cheat = TCheatKind::maxRolls;
        const TMatchResult r = TLockstepMatch(seed, setup).play();
        EXPECT_TRUE(r.ok) << "seed " << seed << ": " << r.failure;
        EXPECT_EQ(r.hostLuck, "Bob's dice were improbably lucky this match") << "seed " << seed;
        EXPECT_EQ(r.joinerLuck, "") << "seed " << seed;
    }
}

} // namespace
} // namespace sk
