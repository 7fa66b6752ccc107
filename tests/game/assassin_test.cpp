#include <gtest/gtest.h>

#include "fixture.h"
#include "spell_pair.h"

namespace sk::test {
namespace {

class AssassinTest : public ::testing::Test {
protected:
    AssassinTest()
        : ash(copy.put<TAssassin>(copy.host(), TClassCode::assassin, "Ash", 2, 2)),
          kay(copy.put(copy.joiner(), TClassCode::knight, "Kay", 7, 7)) {
        copy.beginLocalTurn();
        ash.select();
    }
    TCopy copy;
    TAssassin& ash;
    TCharacter& kay;
};

TEST_F(AssassinTest, RollOf33TurnsInvisibleAnd34DoesNot) {
    for (int roll : {33, 34}) {
        TCopy c;
        auto& a = c.put<TAssassin>(c.host(), TClassCode::assassin, "Ash", 2, 2);
        c.dice.push(roll);
        a.tryTurnInvisible();
        EXPECT_EQ(a.invisible, roll == 33);
        EXPECT_EQ(a.hiddenFromPlayers.holds(&c.joiner()), roll == 33);
        EXPECT_EQ(c.line.messages.back(), std::string("in~0~0~") + (roll == 33 ? "1" : "0") + "~^");
    }
}

TEST_F(AssassinTest, CtrlOnAMoveButtonForcesSuccessUntilAReleaseWithoutIt) {
    TController ctl(copy.game);
    copy.dice.push({99, 1});
    ctl.moveButtonReleased(1, 0, true);
    EXPECT_TRUE(ash.invisible);
    EXPECT_TRUE(copy.display.ctrlMoveFlag());
    // The flag also decides the idle roll at the end of the turn.
    ash.finishAction();
    TCopy other;
    auto& a = other.put<TAssassin>(other.host(), TClassCode::assassin, "Ash", 2, 2);
    other.put(other.joiner(), TClassCode::knight, "Kay", 7, 7);
    other.beginLocalTurn();
    a.select();
    TController ctl2(other.game);
    other.dice.push({99, 1});
    ctl2.moveButtonReleased(1, 0, false);
    EXPECT_FALSE(a.invisible);
    EXPECT_FALSE(other.display.ctrlMoveFlag());
}

// The flag belongs to the window, not to one match: a rematch on the same window keeps it.
TEST_F(AssassinTest, TheCtrlFlagOutlivesTheMatch) {
    TController ctl(copy.game);
    copy.dice.push({99, 1});
    ctl.moveButtonReleased(1, 0, true);
    TGame rematch(
        TGameServices{copy.display, copy.display, copy.dice, copy.line, copy.options, copy.session},
        true);
    rematch.addPlayer(TPlayerKind::user, "Ann", 0, 1, 0);
    rematch.addPlayer(TPlayerKind::other, "Bob", 1, 8, 1);
    rematch.assignPlayerRoles();
    rematch.createBoard();
    auto& a = dynamic_cast<TAssassin&>(rematch.players[0]->addCharacter("Ash", 2));
    a.enterSquare(rematch.board().square(2, 2), 1);
    copy.dice.push(99);
    a.tryTurnInvisible();
    EXPECT_TRUE(a.invisible);
}

TEST_F(AssassinTest, AnInvisibleMoveIsUnseenAndEndsWithTheTurnInvisibleSound) {
    copy.dice.push({10, 3, 3, 3});
    ash.moveStep(1, 0);
    EXPECT_EQ(ash.boardGlyph().picture.fileName, "AssassinPurple2p.bmp");
    ash.moveStep(1, 0);
    ash.moveStep(1, 0);
    EXPECT_EQ(copy.line.codes(), (std::vector<std::string>{"in", "ms", "ms", "ms"}));
    EXPECT_TRUE(ash.finished);
    EXPECT_TRUE(ash.wasInvisible);
    EXPECT_EQ(ash.boardGlyph().picture.fileName, "AssassinPurple2i4.bmp");
    EXPECT_EQ(copy.display.soundNames().back(), "assassin\\turnInvisible");
}

TEST_F(AssassinTest, EndingTheTurnIdleSendsInThenDc) {
    copy.dice.push(5);
    ash.finishAction();
    EXPECT_EQ(copy.line.messages, (std::vector<std::string>{"in~0~0~1~^", "dc~0~0~^"}));
    EXPECT_TRUE(ash.invisible);
    EXPECT_FALSE(ash.turnedInvisible);
    EXPECT_TRUE(ash.wasInvisible);
}

TEST_F(AssassinTest, EngagedBesideAFoeItCanSeeAndTheFoePaysToLeave) {
    copy.dice.push({1, 2}); // invisible, then the step's bump direction
    kay.enterSquare(copy.square(3, 2), 1);
    ash.moveStep(1, 0);
    EXPECT_TRUE(ash.engaged);
    EXPECT_FALSE(ash.isTargetableBy(kay, 1));
    EXPECT_FALSE(copy.square(3, 2).secondCell.looksVacant()); // the host sees Kay
}

TEST_F(AssassinTest, SurpriseAttackAddsTheBonusToBothBlows) {
    copy.dice.push(1); // turns invisible on the first step
    copy.dice.push(5);
    ash.wasInvisible = false;
    kay.enterSquare(copy.square(3, 2), 1);
    ash.moveStep(1, 0);
    ash.actionState = actions::choosing; // as if it had not moved, to fight here
    copy.line.messages.clear();
    // Surprise roll 10, then two blows of 4 + 4 + (3+3) - 5 - 5... short sword 3 + bonus 4
    // against plate 5: 3 + 4 - 5 + dice - 5.
    copy.dice.push({10, 3, 4, 3, 4});
    ash.attackFoe();
    EXPECT_EQ(copy.line.messages,
              (std::vector<std::string>{"as~0~0~1~Ash (Assassin): Attacks Kay by surprise!~^",
                                        "am~0~0~4~^", "am~0~0~4~^"}));
    EXPECT_EQ(ash.damageBonus, 0);
    EXPECT_FALSE(ash.invisible); // the first blow unveiled it
    EXPECT_EQ(kay.life, 12);
}

TEST_F(AssassinTest, AFailedSurpriseAndAnOrdinaryAttack) {
    copy.dice.push({1, 5});
    kay.enterSquare(copy.square(3, 2), 1);
    ash.moveStep(1, 0);
    copy.line.messages.clear();
    copy.dice.push({34, 1, 1, 1, 1});
    ash.attackFoe();
    EXPECT_EQ(copy.line.messages.front(),
              "as~0~0~0~Ash (Assassin): Attacks Kay, but fails to surprise.~^");
    // Visible now: the next attack is an ordinary one with "sm".
    copy.line.messages.clear();
    copy.dice.push({1, 1, 1, 1});
    ash.attackFoe();
    EXPECT_EQ(copy.line.codes(), (std::vector<std::string>{"sm", "am", "am"}));
}

TEST_F(AssassinTest, DamageOfAnyAmountUnveilsIt) {
    ash.becomeInvisible();
    ash.takeDamage(0);
    EXPECT_FALSE(ash.invisible);
    EXPECT_TRUE(ash.hiddenFromPlayers.empty());
}

TEST(AssassinSides, TheOtherSideDoesNotDrawAnInvisibleAssassin) {
    TCopy joining(false); // Ash belongs to the remote host player here
    auto& ash = joining.put<TAssassin>(joining.host(), TClassCode::assassin, "Ash", 2, 2);
    TCharacter& kay = joining.put(joining.joiner(), TClassCode::knight, "Kay", 3, 3);
    ash.becomeInvisible();
    ash.placeImage();
    EXPECT_FALSE(ash.boardGlyph().visible);
    EXPECT_FALSE(ash.isVisibleTo(kay));
    EXPECT_TRUE(joining.square(2, 2).looksEnterable());
    EXPECT_TRUE(joining.square(2, 2).secondCell.looksVacant());
    ash.becomeVisible();
    ash.placeImage();
    EXPECT_TRUE(ash.boardGlyph().visible);
}

TEST(AssassinSides, BeginOfTurnClearsEngagedAndSendsMi) {
    TCopy copy;
    auto& ash = copy.put<TAssassin>(copy.host(), TClassCode::assassin, "Ash", 2, 2);
    ash.engaged = true;
    ash.turnedInvisible = true;
    ash.resetForTurn();
    EXPECT_FALSE(ash.engaged);
    EXPECT_EQ(copy.line.messages, (std::vector<std::string>{"mi~0~0~0~^"}));
}

TEST(AssassinSides, AnAssassinThatTurnedInvisibleGivesItsOwnCellToAVisibleFriend) {
    TCopy copy;
    auto& ash = copy.put<TAssassin>(copy.host(), TClassCode::assassin, "Ash", 2, 2);
    TCharacter& kay = copy.put(copy.host(), TClassCode::knight, "Kay", 3, 2);
    copy.put(copy.joiner(), TClassCode::knight, "Lot", 8, 8);
    copy.beginLocalTurn();
    kay.select();
    copy.dice.push({1, 1});
    kay.moveStep(-1, 0); // joins Ash's square, in the spare cell
    ASSERT_EQ(kay.cell, &copy.square(2, 2).secondCell);
    kay.finishAction();
    ash.select();
    copy.dice.push({1, 1, 1});
    ash.moveStep(1, 0);  // turns invisible and leaves...
    ash.moveStep(-1, 0); // ...and comes back: Kay now holds the own cell
    ash.finishAction();
    EXPECT_EQ(kay.cell, &copy.square(2, 2).firstCell);
    EXPECT_EQ(ash.cell, &copy.square(2, 2).secondCell);
    EXPECT_TRUE(ash.invisible);
}

} // namespace
} // namespace sk::test

namespace sk::test {
namespace {

// Two unseen assassins of one side enter one square, one after the other. Once the first
// one's action is over, the second is seated as any friend would be beside an invisible
// assassin: it takes the own cell and the first moves to the spare cell, on both copies. Then
// a later friend leaving, and the end of the turn, keep the copies together.
TEST(UnseenAssassins, TheSecondToArriveTakesTheOwnCellOnBothCopies) {
    TPair pair;
    auto& al = pair.put<TAssassin>(0, TClassCode::assassin, "Al", 3, 3);
    auto& mo = pair.put<TAssassin>(0, TClassCode::assassin, "Mo", 5, 3);
    pair.put(1, TClassCode::knight, "Kay", 8, 8);
    pair.beginAnnsTurn();
    pair.select(al);
    pair.ann.dice.push({10, 1});
    pair.annControls.moveButtonReleased(1, 0, false);
    pair.annControls.endActionReleased(false);
    pair.replayOnBob();
    ASSERT_EQ(pair.ann.local().selectedCharacter(), &mo);
    pair.ann.dice.push({10, 1});
    pair.annControls.moveButtonReleased(-1, 0, false);
    pair.replayOnBob();
    for (TCopy* copy : {&pair.ann, &pair.bob}) {
        TNormalSquare& s = copy->square(4, 3);
        ASSERT_NE(s.ownCell(0).occupant, nullptr);
        EXPECT_EQ(s.ownCell(0).occupant->name, "Mo") << (copy == &pair.ann ? "Ann" : "Bob");
        EXPECT_EQ(s.spareCell(0).occupant->name, "Al") << (copy == &pair.ann ? "Ann" : "Bob");
    }
    pair.annControls.endActionReleased(false);
    pair.annControls.endTurnClick();
    pair.replayOnBob();
    EXPECT_EQ(pair.ann.square(4, 3).ownCell(0).occupant->name,
              pair.bob.square(4, 3).ownCell(0).occupant->name);
}

} // namespace
} // namespace sk::test
