// The computer opponent: positions with one plainly best move, and fair play (what it cannot
// see does not change what it does).
#include <set>
#include <sstream>

#include "computer/computer_plan.h"
#include "computer/computer_rollout.h"
#include "computer/computer_user.h"
#include "game/fixture.h"
#include "game/spell_self.h"
#include "game/spell_table.h"
#include "game/spell_trap.h"

namespace sk::test {
namespace {

using TKind = TComputerChoice::TKind;

std::string describe(const TComputerChoice& c) {
    std::ostringstream s;
    s << "kind " << static_cast<int>(c.kind) << " by " << c.character << " tag " << c.tag << " at "
      << c.targetPlayer << "/" << c.targetIndex << " square " << c.column << c.row;
    return s.str();
}

// Only `actor` of the local side may act this turn; the others have acted already.
void onlyReady(TCopy& copy, const TCharacter& actor) {
    for (TCharacter* c : copy.local().characters)
        if (c != &actor)
            c->finished = true;
}

TComputerChoice decide(TCopy& copy, TCharacter& actor,
                       TComputerSkill skill = TComputerSkill::expert) {
    onlyReady(copy, actor);
    actor.select();
    TComputerUser computer(copy.game, copy.display.model(), skill, 7);
    // Bounded by worlds, not by time: a slower build (the sanitizers) or a busy machine
    // would search fewer worlds and could choose otherwise in two alike positions.
    computer.setThinkLimits(TThinkLimits::ofWorlds(100));
    return computer.decide();
}

TEST(ComputerChoice, ShootsTheFoeItCanKill) {
    for (TComputerSkill skill : {TComputerSkill::average, TComputerSkill::expert}) {
        TCopy copy;
        TCharacter& kay = copy.put(copy.host(), TClassCode::knight, "Kay", 4, 4);
        copy.put(copy.joiner(), TClassCode::knight, "Lot", 6, 5);
        TCharacter& sue = copy.put(copy.joiner(), TClassCode::sorceress, "Sue", 7, 4);
        sue.life = 2;
        copy.beginLocalTurn();
        const TComputerChoice c = decide(copy, kay, skill);
        EXPECT_EQ(c.kind, TKind::shoot) << skillName(skill) << ": " << describe(c);
        EXPECT_EQ(c.targetIndex, sue.characterNumber) << skillName(skill);
    }
}

TEST(ComputerChoice, HealsADyingComrade) {
    TCopy copy;
    TCharacter& cy = copy.put(copy.host(), TClassCode::cleric, "Cy", 4, 4);
    TCharacter& kay = copy.put(copy.host(), TClassCode::knight, "Kay", 4, 4);
    kay.life = 3;
    copy.put(copy.joiner(), TClassCode::knight, "Lot", 5, 5);
    copy.put(copy.joiner(), TClassCode::assassin, "Ash", 7, 3);
    copy.beginLocalTurn();
    const TComputerChoice c = decide(copy, cy);
    EXPECT_EQ(c.kind, TKind::spellAtCharacter) << describe(c);
    const std::set<int> heals = {0, 1, 2, 3}; // First Aid, Send Aid, Heal, Send Heal
    EXPECT_TRUE(heals.count(c.tag)) << describe(c);
    EXPECT_EQ(c.targetIndex, kay.characterNumber);
}

TEST(ComputerChoice, AWoundedSorceressWalksOutOfTheKnightsReach) {
    TCopy copy;
    auto& sue = copy.put<TSpellCaster>(copy.host(), TClassCode::sorceress, "Sue", 4, 4);
    sue.life = 4;
    copy.put(copy.joiner(), TClassCode::knight, "Lot", 1, 4);
    copy.beginLocalTurn();
    sue.spellPoints = 1; // nothing to shield or teleport with
    const TComputerChoice c = decide(copy, sue);
    ASSERT_EQ(c.kind, TKind::move) << describe(c);
    EXPECT_GE(std::max(std::abs(c.column - 1), std::abs(c.row - 4)), 4) << describe(c);
}

TEST(ComputerChoice, DoesNotStepOntoItsOwnTrap) {
    auto walk = [](bool trapped, int column, int row) {
        TCopy copy;
        TCharacter& kay = copy.put(copy.host(), TClassCode::knight, "Kay", 3, 4);
        auto& cy = copy.put<TSpellCaster>(copy.host(), TClassCode::cleric, "Cy", 1, 8);
        // Nearly dead and out of reach: the knight walks at her.
        copy.put(copy.joiner(), TClassCode::sorceress, "Sue", 8, 4).life = 3;
        if (trapped)
            copy.square(column, row).addTrap(newTrapSpell(cy));
        copy.beginLocalTurn();
        return decide(copy, kay);
    };
    const TComputerChoice free = walk(false, 0, 0);
    ASSERT_EQ(free.kind, TKind::move) << describe(free);
    const TComputerChoice trapped = walk(true, free.column, free.row);
    ASSERT_EQ(trapped.kind, TKind::move) << describe(trapped);
    EXPECT_FALSE(trapped.column == free.column && trapped.row == free.row) << describe(trapped);
}

// A wounded cleric in the reach of three foes' shots, all in sight of her, is not left
// draining a foe from where the volley falls: she casts Speed or walks out of it.
TEST(ComputerChoice, AClericUnderAVolleyGetsOutOfIt) {
    for (const int life : {6, 8, 10, 12}) {
        TCopy copy;
        auto& cy = copy.put<TSpellCaster>(copy.host(), TClassCode::cleric, "Cy", 4, 4);
        cy.life = static_cast<std::uint8_t>(life);
        copy.put(copy.host(), TClassCode::knight, "Kay", 4, 5);
        copy.put(copy.joiner(), TClassCode::knight, "Lot", 7, 4);
        copy.put(copy.joiner(), TClassCode::knight, "Gus", 7, 5);
        copy.put(copy.joiner(), TClassCode::assassin, "Ash", 7, 3);
        copy.beginLocalTurn();
        const TComputerChoice c = decide(copy, cy);
        const bool speed = c.kind == TKind::spellSelf && c.tag == cleric::speed;
        const bool away = c.kind == TKind::move && c.column < 4;
        EXPECT_TRUE(speed || away) << "life " << life << ": " << describe(c);
    }
}

// A lone cleric at life 2 late in a long match, the foe's knight far off: walking forfeits
// the point that resting regains, and so the heal. She rests, or heals herself once she can;
// with Heal's points she heals.
TEST(ComputerChoice, ALoneClericRestsAndHealsInALongMatch) {
    for (const int points : {0, 1, 2, 3}) {
        TCopy copy;
        auto& cy = copy.put<TSpellCaster>(copy.host(), TClassCode::cleric, "Cy", 2, 2);
        cy.life = 2;
        copy.put(copy.joiner(), TClassCode::knight, "Lot", 8, 8);
        copy.beginLocalTurn();
        cy.spellPoints = static_cast<std::uint8_t>(points);
        copy.game.turnNumber = 250;
        const TComputerChoice c = decide(copy, cy);
        const bool heals = c.kind == TKind::spellAtCharacter && c.targetPlayer == 0 &&
                           (c.tag == cleric::firstAid || c.tag == cleric::heal);
        EXPECT_TRUE(heals || c.kind == TKind::idle) << points << " points: " << describe(c);
        if (points == 3) {
            EXPECT_TRUE(heals) << describe(c);
        }
    }
}

// Two positions the computer's user sees alike. What differs is hidden from it: where an
// invisible foe assassin stands, a foe's trap, a foe sorceress's unseen shield. The dice
// hold nothing, so a roll by the computer would fail the test.
struct THidden {
    const char* what;
    void (*apply)(TCopy& copy, bool variant);
};

TCopy& fairPosition(TCopy& copy) {
    copy.put(copy.host(), TClassCode::knight, "Kay", 3, 3);
    copy.put(copy.host(), TClassCode::cleric, "Cy", 2, 5);
    copy.put(copy.host(), TClassCode::sorceress, "Sue", 2, 6);
    copy.put(copy.joiner(), TClassCode::knight, "Lot", 6, 3);
    copy.put(copy.joiner(), TClassCode::sorceress, "Mab", 6, 6);
    copy.put(copy.joiner(), TClassCode::assassin, "Ash", 7, 4);
    return copy;
}

const THidden hiddenThings[] = {
    {"an invisible assassin's square",
     [](TCopy& copy, bool variant) {
         auto& ash = dynamic_cast<TAssassin&>(*copy.joiner().character(2));
         ash.enterSquare(copy.square(variant ? 4 : 7, variant ? 4 : 6), 1);
         ash.becomeInvisible();
         ash.placeImage();
     }},
    {"a foe's trap",
     [](TCopy& copy, bool variant) {
         if (variant)
             copy.square(4, 3).addTrap(newTrapSpell(*copy.joiner().character(1)->asCaster()));
     }},
    {"a foe's unseen shield",
     [](TCopy& copy, bool variant) {
         if (variant)
             copy.joiner().character(1)->asCaster()->spellAt(1)->resolve();
     }},
};

// A foe sorceress the messages show laying a trap leaves a suspected trap on her square, which
// the computer's walks then shun as they shun a shown one; its own knight standing on the
// square clears it.
TEST(ComputerTraps, SuspectsTheSquareOfACasterSeenLayingATrapAndWalksAround) {
    TCopy copy;
    TCharacter& kay = copy.put(copy.host(), TClassCode::knight, "Kay", 4, 4);
    copy.put(copy.joiner(), TClassCode::sorceress, "Mab", 6, 6);
    copy.beginLocalTurn();
    kay.select();
    TController controller(copy.game);
    TComputerUser computer(copy.game, copy.display, controller, TComputerSkill::expert, 3);
    computer.setThinkLimits(TThinkLimits::ofWorlds(10));
    computer.decide();
    EXPECT_FALSE(computer.suspectedTraps()[6][6]);
    copy.display.receivedLines.push_back("st~1~0~6~40~^");
    computer.decide();
    int suspected = 0;
    for (const auto& column : computer.suspectedTraps())
        for (const bool s : column)
            suspected += s ? 1 : 0;
    EXPECT_TRUE(computer.suspectedTraps()[6][6]);
    EXPECT_EQ(suspected, 1);

    TComputerView view = observe(copy.game, copy.display.model());
    const auto scoreOf = [&](const TComputerView& v, int column, int row) {
        for (const TComputerChoice& m : movesFor(v, tuning(TComputerSkill::expert), {}, v.own[0]))
            if (m.column == column && m.row == row)
                return m.score;
        return -1e9;
    };
    const double open = scoreOf(view, 5, 5);
    view.suspectTrap[5][5] = true;
    EXPECT_LT(scoreOf(view, 5, 5), open) << "a walk onto a suspected trap";
    TSeededRandom random(1);
    EXPECT_TRUE(sampleWorld(view, TLastSeen{}, random).foeTraps[5][5])
        << "the play-outs walk into it";

    kay.leaveSquare();
    kay.enterSquare(copy.square(6, 6), 1);
    computer.decide();
    EXPECT_FALSE(computer.suspectedTraps()[6][6]) << "an own piece stands there";
}

TEST(ComputerFairPlay, HiddenStateDoesNotChangeItsChoices) {
    for (const THidden& h : hiddenThings) {
        std::vector<std::string> seen[2];
        for (int variant = 0; variant < 2; ++variant) {
            for (int actor = 0; actor < 3; ++actor) {
                TCopy copy;
                fairPosition(copy);
                h.apply(copy, variant == 1);
                copy.beginLocalTurn();
                TCharacter& c = *copy.local().character(actor);
                seen[variant].push_back(describe(decide(copy, c)));
            }
        }
        EXPECT_EQ(seen[0], seen[1]) << h.what;
    }
}

} // namespace
} // namespace sk::test
