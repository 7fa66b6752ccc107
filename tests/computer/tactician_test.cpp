// The arena's greedy tactician: its rules of thumb, on small hand-made views.
#include <gtest/gtest.h>

#include <algorithm>

#include "computer/tactician.h"

namespace sk {
namespace {

using TKind = TComputerChoice::TKind;

// The own flag follows from player 0, so it agrees with a view only while that view's me is 0, as
// view() sets it. Alive and placed go on together; a test that needs a dead or unplaced character
// must change the result.
TSeenCharacter seen(int player, int index, TClassCode cls, int life, int column, int row) {
    TSeenCharacter c;
    c.player = player;
    c.index = index;
    c.cls = cls;
    c.life = life;
    c.alive = c.placed = true;
    c.own = player == 0;
    c.column = column;
    c.row = row;
    return c;
}

// Callers pass -1 for a tag or target that the kind does not use. The score is left for
// scoreAsTactician to fill in.
TComputerChoice choice(TKind kind, int tag, int player, int index, int column, int row) {
    TComputerChoice c;
    c.kind = kind;
    c.tag = tag;
    c.targetPlayer = player;
    c.targetIndex = index;
    c.column = column;
    c.row = row;
    return c;
}

// A cleric and a sorceress at 4,4 against a knight beside them and a wounded cleric further.
TComputerView view() {
    TComputerView v;
    v.me = 0;
    // Each index equals the position in the list, so a case's actor number picks the same
    // character from v.own.
    v.own = {seen(0, 0, TClassCode::cleric, 10, 4, 4), seen(0, 1, TClassCode::sorceress, 15, 4, 4)};
    v.foes = {seen(1, 0, TClassCode::knight, 18, 5, 4), seen(1, 1, TClassCode::cleric, 6, 7, 7)};
    return v;
}

struct TCase {
    const char* what;
    int actor;
    TComputerChoice better, worse;
};

TEST(Tactician, FollowsItsRulesOfThumb) {
    const TCase cases[] = {
        {"bolts the weakest foe", 1, choice(TKind::spellAtCharacter, 7, 1, 1, 7, 7),
         choice(TKind::spellAtCharacter, 7, 1, 0, 5, 4)},
        {"heals a friend at life 12 or less rather than idle", 0,
         choice(TKind::spellAtCharacter, 2, 0, 0, 4, 4), choice(TKind::idle, -1, -1, -1, 4, 4)},
        {"heals the more wounded friend", 0, choice(TKind::spellAtCharacter, 2, 0, 0, 4, 4),
         choice(TKind::spellAtCharacter, 2, 0, 1, 4, 4)},
        {"fireballs a foe's square, never its friends'", 1,
         choice(TKind::spellAtSquare, 5, 1, 1, 7, 7), choice(TKind::spellAtSquare, 5, 1, 0, 4, 4)},
        {"keeps a caster away from a foe fighter", 1, choice(TKind::move, -1, -1, -1, 2, 4),
         choice(TKind::move, -1, -1, -1, 6, 4)},
        {"shields when threatened rather than idle", 1, choice(TKind::spellSelf, 1, -1, -1, 4, 4),
         choice(TKind::idle, -1, -1, -1, 4, 4)},
    };
    const TComputerView v = view();
    for (const TCase& c : cases) {
        // The better choice goes in first and the scores are read back by position, so the scorer
        // must leave the order alone. The check is strict: a tie fails.
        std::vector<TComputerChoice> list{c.better, c.worse};
        scoreAsTactician(v, v.own[static_cast<std::size_t>(c.actor)], list);
        EXPECT_GT(list[0].score, list[1].score) << c.what;
    }
}

TEST(Tactician, RefusesHealsAboveTwelveAndSquaresThreeFoesThreaten) {
    TComputerView v = view();
    // One above the limit of 12, so the heal must score below idling.
    v.own[1].life = 13;
    // The square 6,5 is then one step from the foes at 5,4 and 6,6 and two from the one at 7,7,
    // which makes three that threaten it.
    v.foes.push_back(seen(1, 2, TClassCode::assassin, 20, 6, 6));
    std::vector<TComputerChoice> list{choice(TKind::idle, -1, -1, -1, 4, 4),
                                      choice(TKind::spellAtCharacter, 2, 0, 1, 4, 4),
                                      choice(TKind::move, -1, -1, -1, 6, 5)};
    scoreAsTactician(v, v.own[0], list);
    EXPECT_LT(list[1].score, list[0].score) << "a heal for a friend at 13";
    EXPECT_LT(list[2].score, list[0].score) << "a square three foes can reach";
}

} // namespace
} // namespace sk
