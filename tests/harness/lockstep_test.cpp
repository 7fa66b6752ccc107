#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

#include "game/character.h"
#include "game/game.h"
#include "game/player.h"
#include "harness/digest.h"
#include "harness/lockstep.h"

namespace sk {
namespace {

int matchCount() {
    const char* n = std::getenv("SKIRMARK_LOCKSTEP_MATCHES");
    return n ? std::atoi(n) : 5000;
}

// The CI share of the lockstep run: every match must end with a winner, and the two copies
// must agree after every burst of messages and at the end of every turn. Neither copy may
// refuse the other's messages or call its dice improbably lucky.
TEST(Lockstep, SeededMatchesStayInStep) {
    const int count = matchCount();
    long turns = 0;
    for (int seed = 1; seed <= count; ++seed) {
        const TMatchResult r = TLockstepMatch(static_cast<std::uint64_t>(seed),
                                              randomSetup(static_cast<std::uint64_t>(seed)))
                                   .play();
        ASSERT_TRUE(r.ok) << r.failure;
        ASSERT_FALSE(r.outcome.empty());
        ASSERT_EQ(r.hostLuck + r.joinerLuck, "") << "seed " << seed;
        turns += r.turns;
    }
    RecordProperty("matches", count);
    RecordProperty("turns", static_cast<int>(turns));
}

// A change behind one copy's back must be caught.
TEST(Lockstep, ADivergenceIsCaught) {
    TMatchSetup setup = randomSetup(7);
    TLockstepMatch match(7, setup);
    match.tamperAfterActions(3, [](TGame& g) { g.players[0]->character(0)->life -= 1; });
    const TMatchResult r = match.play();
    EXPECT_FALSE(r.ok);
    EXPECT_NE(r.failure.find("the copies differ"), std::string::npos) << r.failure;
    EXPECT_NE(r.failure.find("seed 7"), std::string::npos);
}

// The copies are compared word by word: a change to a number, to any byte of a long name or
// to a weapon's name, behind one copy's back, is caught as a difference of their texts.
TEST(Lockstep, EveryKindOfChangeIsCaught) {
    using TTamper = void (*)(TGame&);
    const TTamper tampers[] = {
        [](TGame& g) { g.players[0]->character(0)->turnsSurvived += 1; },
        [](TGame& g) { g.players[1]->character(0)->name.back() = 'y'; },
        [](TGame& g) { g.players[0]->character(0)->name.front() = 'Q'; },
        [](TGame& g) { g.players[1]->character(0)->meleeWeapon->name += "s"; },
    };
    for (TTamper tamper : tampers) {
        TMatchSetup setup = randomSetup(9);
        setup.joiner.characters.front().second = "Guinevere the Bold";
        TLockstepMatch match(9, setup);
        match.tamperAfterActions(3, tamper);
        const TMatchResult r = match.play();
        EXPECT_FALSE(r.ok);
        EXPECT_NE(r.failure.find("the copies differ"), std::string::npos) << r.failure;
    }
}

// What the positions seen below gave: how many, and the first whose hash and text disagree.
struct THashCheck {
    int positions = 0;
    std::string mismatch;
};
THashCheck hashCheck;

void compareHashWithText(TGame& game) {
    ++hashCheck.positions;
    for (bool withCells : {false, true}) {
        const std::string text = sharedState(game, withCells);
        if (sharedStateHash(game, withCells) != fnv1a(text) && hashCheck.mismatch.empty())
            hashCheck.mismatch = text;
    }
}

// The direct hash of the shared state must be the hash of its text, in positions with
// shields, traps, hidden assassins and the dead, so that comparing copies by hash means what
// comparing their texts meant and the match digest stays.
TEST(Lockstep, TheStateHashIsTheHashOfItsText) {
    hashCheck = {};
    for (std::uint64_t seed = 1; seed <= 60; ++seed)
        for (int actions : {1, 4, 15, 40, 90}) {
            TLockstepMatch match(seed, randomSetup(seed));
            match.tamperAfterActions(actions, compareHashWithText);
            ASSERT_TRUE(match.play().ok) << "seed " << seed;
        }
    EXPECT_GT(hashCheck.positions, 200);
    EXPECT_EQ(hashCheck.mismatch, "");
}

// However the stream is cut into reads, even inside a multi-byte character of a name, the
// match plays out the same.
TEST(Lockstep, ReadsCutAnywhereGiveTheSameMatch) {
    for (std::uint64_t seed : {11u, 12u, 13u}) {
        TMatchSetup setup = randomSetup(seed);
        setup.host.name = "Zoë";
        setup.joiner.characters.front().second = "Łucja";
        TMatchResult whole, bytewise, random;
        for (auto [piece, result] :
             {std::pair{0, &whole}, std::pair{1, &bytewise}, std::pair{-1, &random}}) {
            setup.readPiece = piece;
            *result = TLockstepMatch(seed, setup).play();
            ASSERT_TRUE(result->ok) << result->failure;
        }
        EXPECT_EQ(whole.digest, bytewise.digest);
        EXPECT_EQ(whole.digest, random.digest);
        EXPECT_EQ(whole.hostSent, bytewise.hostSent);
        EXPECT_EQ(whole.joinerSent, random.joinerSent);
    }
}

// A fresh joining copy fed the host's recorded messages sends what it sent in the match and
// ends in the same state.
TEST(Lockstep, ReplayingTheIncomingStreamReproducesTheCopy) {
    for (std::uint64_t seed : {31u, 32u, 33u, 34u}) {
        const TMatchResult match = TLockstepMatch(seed, randomSetup(seed)).play();
        ASSERT_TRUE(match.ok) << match.failure;
        const TMatchResult replay =
            TLockstepMatch(seed, randomSetup(seed)).replayJoiner(match.hostSent);
        ASSERT_TRUE(replay.ok) << replay.failure;
        EXPECT_EQ(replay.joinerSent, match.joinerSent);
        EXPECT_EQ(replay.digest, match.digest);
    }
}

// Reads handled while a copy lets events run in the middle of an action change nothing.
TEST(Lockstep, ReadsInsideEventPumpsGiveTheSameMatch) {
    TMatchSetup setup = randomSetup(21);
    setup.deliverInEvents = false;
    const TMatchResult plain = TLockstepMatch(21, setup).play();
    setup.deliverInEvents = true;
    const TMatchResult nested = TLockstepMatch(21, setup).play();
    ASSERT_TRUE(plain.ok) << plain.failure;
    ASSERT_TRUE(nested.ok) << nested.failure;
    EXPECT_EQ(plain.digest, nested.digest);
    EXPECT_EQ(plain.hostSent, nested.hostSent);
}

// Playing the same seeded match twice in one process gives the same result: nothing leaks
// from one match into the next.
TEST(Lockstep, TheSameSeedReplaysExactly) {
    const TMatchResult first = TLockstepMatch(42, randomSetup(42)).play();
    const TMatchResult between = TLockstepMatch(43, randomSetup(43)).play();
    const TMatchResult second = TLockstepMatch(42, randomSetup(42)).play();
    ASSERT_TRUE(first.ok) << first.failure;
    ASSERT_TRUE(between.ok) << between.failure;
    EXPECT_EQ(first.digest, second.digest);
    EXPECT_EQ(first.hostSent, second.hostSent);
    EXPECT_EQ(first.joinerSent, second.joinerSent);
    EXPECT_NE(first.digest, between.digest);
}

} // namespace
} // namespace sk
