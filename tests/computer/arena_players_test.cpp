// The arena's focus-fire player and patient trapper: their rules, on small hand-made views.
#include <gtest/gtest.h>

#include <algorithm>

#include "computer/arena_players.h"
#include "game/spell_table.h"
#include "view/window_model.h"

namespace sk {
namespace arena_players_test {

using TKind = TComputerChoice::TKind;

// Checks how the arena's playing styles rank choices on a small board. Most checks compare two
// scores instead of naming values, so the weights may change while the order holds. Hand-built
// characters and choices go into a view, scoreAsArenaPlayer writes scores into a list of choices,
// and the tests read them back. It can also add a choice to that list, which the trap test relies
// on. Player 0 is the side that chooses and player 1 the foe.
TSeenCharacter seen(int player, int index, TClassCode cls, int life, int column, int row) {
    TSeenCharacter c;
    c.player = player;
    c.index = index;
    c.cls = cls;
    c.life = life;
    c.alive = c.placed = c.ready = true;
    c.own = player == 0;
    c.column = column;
    c.row = row;
    c.spellPoints = 20;
    return c;
}

TComputerChoice choice(TKind kind, int character, int tag, int index, int column, int row,
                       int steps = 1) {
    TComputerChoice c;
    c.kind = kind;
    c.character = character;
    c.tag = tag;
    // A negative index means no target, and the player is then -1 as well; otherwise the target
    // belongs to the foe.
    c.targetPlayer = index >= 0 ? 1 : -1;
    c.targetIndex = index;
    c.column = column;
    c.row = row;
    // Only a move gets a path, one entry per step; for other kinds the length is 0.
    c.path.assign(static_cast<std::size_t>(kind == TKind::move ? steps : 0), 1);
    return c;
}

// A knight and a cleric at 2,2 against a wounded foe knight near them and a healthy foe
// sorceress in sight further off.
TComputerView view(int turn) {
    TComputerView v;
    v.me = 0;
    v.turn = turn;
    v.own = {seen(0, 0, TClassCode::knight, 20, 2, 2), seen(0, 1, TClassCode::cleric, 18, 2, 2)};
    // From 2,2 the knight at 4,3 is two squares away, inside the patient player's three, and the
    // sorceress at 7,7 is five away, outside it.
    v.foes = {seen(1, 0, TClassCode::knight, 5, 4, 3), seen(1, 1, TClassCode::sorceress, 17, 7, 7)};
    return v;
}

// Scores one choice in a list of its own, so the two sides of a comparison cannot affect each
// other. The choice must stay first even if the scorer adds more.
double scoreOf(TArenaStyle style, const TComputerView& v, int actor, TComputerChoice c) {
    std::vector<TComputerChoice> list{std::move(c)};
    scoreAsArenaPlayer(style, v, v.own[static_cast<std::size_t>(actor)], list);
    return list.front().score;
}

// actor is an index into the view's own characters: 0 the knight, 1 the cleric.
struct TCase {
    const char* what;
    TArenaStyle style;
    int turn;
    int actor;
    TComputerChoice better, worse;
};

TEST(ArenaPlayers, FollowTheirRules) {
    // The patient knight's step to 3,3 loses to idling on turn 3 and beats it on turn
    // kPatientUntil + 1, so only the turn flips that order.
    const TCase cases[] = {
        {"focus fire shoots the caster, not the wounded knight", TArenaStyle::focusFire, 3, 0,
         choice(TKind::shoot, 0, -1, 1, 7, 7), choice(TKind::shoot, 0, -1, 0, 4, 3)},
        {"focus fire drains the caster, not the wounded knight", TArenaStyle::focusFire, 3, 1,
         choice(TKind::spellAtCharacter, 1, cleric::lifeDrain, 1, 7, 7),
         choice(TKind::spellAtCharacter, 1, cleric::lifeDrain, 0, 4, 3)},
        {"focus fire walks at the caster", TArenaStyle::focusFire, 3, 0,
         choice(TKind::move, 0, -1, -1, 3, 3), choice(TKind::move, 0, -1, -1, 1, 1)},
        {"the tactician shoots the wounded knight", TArenaStyle::tactician, 3, 0,
         choice(TKind::shoot, 0, -1, 0, 4, 3), choice(TKind::shoot, 0, -1, 1, 7, 7)},
        {"the patient player's fighter stays by its caster", TArenaStyle::patient, 3, 0,
         choice(TKind::idle, 0, -1, -1, 2, 2), choice(TKind::move, 0, -1, -1, 3, 3)},
        {"the patient player strikes what comes within three squares", TArenaStyle::patient, 3, 0,
         choice(TKind::shoot, 0, -1, 0, 4, 3), choice(TKind::idle, 0, -1, -1, 2, 2)},
        {"the patient player does not bolt from afar", TArenaStyle::patient, 3, 1,
         choice(TKind::idle, 1, -1, -1, 2, 2),
         choice(TKind::spellAtCharacter, 1, cleric::lifeDrain, 1, 7, 7)},
        {"the patient player goes after the foe once its wait is over", TArenaStyle::patient,
         kPatientUntil + 1, 0, choice(TKind::move, 0, -1, -1, 3, 3),
         choice(TKind::idle, 0, -1, -1, 2, 2)},
    };
    for (const TCase& c : cases) {
        const TComputerView v = view(c.turn);
        // The comparison is strict: equal scores fail.
        EXPECT_GT(scoreOf(c.style, v, c.actor, c.better), scoreOf(c.style, v, c.actor, c.worse))
            << c.what;
    }
}

TEST(ArenaPlayers, FocusFireAimsAtTheWeakestCasterInSight) {
    TComputerView v = view(3);
    EXPECT_EQ(focusTarget(v), &v.foes[1]);
    // push_back may move the foes in memory, so the target is asked for again and compared with a
    // fresh address. The cleric's 9 life beats the sorceress's 17; the knight's 5 is lower still,
    // but he is no caster.
    v.foes.push_back(seen(1, 2, TClassCode::cleric, 9, 8, 8));
    EXPECT_EQ(focusTarget(v), &v.foes[2]);
    v.foes[2].placed = v.foes[1].placed = false; // out of sight
    // The knight is still in sight, yet he is no substitute target.
    EXPECT_EQ(focusTarget(v), nullptr);
}

// The patient caster is offered a trap its scores would leave out, lays it early, but not
// twice on one square nor without the points.
TEST(ArenaPlayers, ThePatientCasterLaysTrapsEarly) {
    TWindowModel model;
    TComputerView v = view(2);
    v.model = &model;
    // The list starts with idling alone, so a trap found in it was added by the scorer. It counts
    // as laid only if it also outscores idling.
    auto lays = [&](const TComputerView& at) {
        std::vector<TComputerChoice> list{choice(TKind::idle, 1, -1, -1, 2, 2)};
        scoreAsArenaPlayer(TArenaStyle::patient, at, at.own[1], list);
        const auto trap = std::find_if(list.begin(), list.end(), [](const TComputerChoice& c) {
            return c.kind == TKind::spellSelf && c.tag == cleric::holySymbol;
        });
        return trap != list.end() && trap->score > list.front().score;
    };
    EXPECT_TRUE(lays(v));
    TComputerView laid = v;
    // This is the cleric's own square, 2,2.
    laid.ownTrap[2][2] = true;
    EXPECT_FALSE(lays(laid)) << "a second trap on its square";
    TComputerView poor = v;
    poor.own[1].spellPoints = 1;
    EXPECT_FALSE(lays(poor)) << "without the points";
    // This turn still lies before kPatientUntil, so trap laying ends earlier than the waiting
    // does.
    EXPECT_FALSE(lays(view(kPatientUntil - 10))) << "long after the first turns";
}

} // namespace arena_players_test
} // namespace sk
