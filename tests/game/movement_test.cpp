/*
 * Plays disengagements and single steps with scripted dice, then compares the exact messages sent,
 * the sounds, the prompt and the state of the characters. Dice are used in the order they are
 * pushed: first the disengage roll if a foe calls for one, then two dice for each blow of a
 * parting shot, and last the bump direction of the step. A value too many or too few therefore
 * shifts the meaning of those after it.
 */
#include <gtest/gtest.h>

#include "fixture.h"

namespace sk::test {
namespace {

// How many of the six faces of a die give the foe a parting shot, by the foe's range (rows)
// and the leaver's range (columns).
TEST(Disengage, PartingShotChanceByRanges) {
    // A roll below foe range - mover range + 4 gives the shot. Foe 3 against mover 1 makes the
    // threshold 6, so rolls 1 to 5 count; foe 1 against mover 3 makes it 2, so only a 1 does.
    const int shots[3][3] = {{3, 2, 1}, {4, 3, 2}, {5, 4, 3}};
    for (int foeRange = 1; foeRange <= 3; ++foeRange)
        for (int moverRange = 1; moverRange <= 3; ++moverRange) {
            int count = 0;
            for (int roll = 1; roll <= 6; ++roll) {
                // A new copy for each roll keeps earlier messages off the line, so codes[0]
                // belongs to this roll.
                TCopy copy;
                TCharacter& m = copy.put(copy.host(), TClassCode::knight, "M", 4, 4);
                TCharacter& f = copy.put(copy.joiner(), TClassCode::knight, "F", 4, 4);
                // Both are knights, so the ranges are set by hand to reach all nine pairs.
                m.moveRange = static_cast<std::uint8_t>(moverRange);
                f.moveRange = static_cast<std::uint8_t>(foeRange);
                // The two ones are the dice of the blow and are needed only when the roll gives a
                // parting shot.
                copy.dice.push({roll, 1, 1});
                m.disengage();
                const auto codes = copy.line.codes();
                ASSERT_FALSE(codes.empty());
                count += codes[0] == "ps";
            }
            EXPECT_EQ(count, shots[foeRange - 1][moverRange - 1])
                << "foe " << foeRange << " mover " << moverRange;
        }
}

class StepTest : public ::testing::Test {
protected:
    // No character is on the board yet, so each test calls beginLocalTurn again after placing its
    // own.
    StepTest() { copy.beginLocalTurn(); }
    TCopy copy;
};

TEST_F(StepTest, AFailedDisengageSendsPsThenTheFoesBlowsThenMs) {
    TCharacter& kay = copy.put(copy.host(), TClassCode::knight, "Kay", 4, 4);
    copy.put<TAssassin>(copy.joiner(), TClassCode::assassin, "Zed", 4, 4);
    copy.beginLocalTurn();
    kay.select();
    // Roll 1 against threshold 3 - 2 + 4 = 5: a parting shot of two blows (3+3+... - 5 + 2d6
    // - 5), then the step's bump direction.
    copy.dice.push({1, 6, 6, 1, 1, 5});
    kay.moveStep(1, 0);
    EXPECT_EQ(copy.line.messages,
              (std::vector<std::string>{"ps~Kay (Knight): Zed gets a parting shot!~^", "am~1~0~5~^",
                                        "am~1~0~0~^", "ms~0~0~5~4~5~^"}));
    // The first blow does 3 + 12 - 5 - 5 = 5 and takes life from 20 to 15. The second, with 1 and
    // 1, falls below zero and counts as 0, but is still sent as an am.
    EXPECT_EQ(kay.life, 15);
    EXPECT_EQ(kay.square, &copy.square(5, 4));
    EXPECT_EQ(kay.movesLeft, 1);
    EXPECT_EQ(copy.display.model().promptText,
              "Kay (Knight): Move to the next square (1 remaining)");
    EXPECT_FALSE(copy.display.model().weaponButton.enabled);
    EXPECT_FALSE(copy.display.model().spellButtonEnabled);
}

TEST_F(StepTest, AGoodEscapeSendsGaWithTheSoundsAndPrompt) {
    TCharacter& kay = copy.put(copy.host(), TClassCode::knight, "Kay", 4, 4);
    copy.put(copy.joiner(), TClassCode::knight, "Lot", 4, 4);
    copy.beginLocalTurn();
    kay.select();
    copy.display.clearRecords();
    // The boundary case: two knights give the threshold 2 - 2 + 4 = 4, and a roll equal to it
    // escapes. The 2 is the bump direction, which ends the ms message.
    copy.dice.push({4, 2});
    kay.moveStep(0, 1);
    EXPECT_EQ(
        copy.line.messages,
        (std::vector<std::string>{"ga~0~0~Kay (Knight): Got away from Lot.~^", "ms~0~0~4~5~2~^"}));
    EXPECT_EQ(copy.display.soundNames(),
              (std::vector<std::string>{"knight\\runAway", "knight\\gotAway", "knight\\move"}));
}

TEST_F(StepTest, LeavingAFriendNeedsNoRollAndTheSecondStepEndsTheAction) {
    TCharacter& kay = copy.put(copy.host(), TClassCode::knight, "Kay", 4, 4);
    copy.put(copy.host(), TClassCode::cleric, "Cy", 4, 4);
    TCharacter& tor = copy.put(copy.host(), TClassCode::knight, "Tor", 1, 1);
    copy.put(copy.joiner(), TClassCode::knight, "Lot", 8, 8);
    copy.beginLocalTurn();
    kay.select();
    // One bump direction for each step and no disengage roll, since the only foe stands far off at
    // (8, 8).
    copy.dice.push({3, 7});
    kay.moveStep(1, 1);
    kay.moveStep(1, 1);
    EXPECT_EQ(copy.line.codes(), (std::vector<std::string>{"ms", "ms"}));
    EXPECT_EQ(kay.square, &copy.square(6, 6));
    EXPECT_TRUE(kay.finished);
    EXPECT_EQ(copy.local().selectedCharacter(), copy.host().character(1)); // Cy is next
    (void)tor;
}

TEST_F(StepTest, TheMovementAlertComesOnTheFirstStepOfARangeTwoCharacterOnly) {
    copy.options.confirmMoves = true;
    TCharacter& kay = copy.put(copy.host(), TClassCode::knight, "Kay", 4, 4);
    TCharacter& cy = copy.put(copy.host(), TClassCode::cleric, "Cy", 2, 2);
    copy.put(copy.joiner(), TClassCode::knight, "Lot", 8, 8);
    copy.beginLocalTurn();
    kay.select();
    // Refuses the first alert only. The repeated step raises the second alert and goes ahead, and
    // the step after it raises none, which leaves the count at 2.
    copy.display.moveAnswers = {false};
    kay.moveStep(1, 0);
    EXPECT_TRUE(copy.line.messages.empty()); // cancelled: nothing changed
    EXPECT_EQ(kay.square, &copy.square(4, 4));
    EXPECT_EQ(kay.actionState, actions::choosing);
    copy.dice.push({1, 1});
    kay.moveStep(1, 0);
    kay.moveStep(1, 0);
    EXPECT_EQ(copy.display.moveAlertsShown, 2);
    cy.select();
    copy.dice.push(1);
    cy.moveStep(0, 1);
    EXPECT_EQ(copy.display.moveAlertsShown, 2);
    EXPECT_EQ(cy.square, &copy.square(2, 3));
}

TEST_F(StepTest, AnUnseenAssassinThatIsNotEngagedIsLeftWithoutASign) {
    TCharacter& kay = copy.put(copy.host(), TClassCode::knight, "Kay", 4, 4);
    auto& zed = copy.put<TAssassin>(copy.joiner(), TClassCode::assassin, "Zed", 4, 4);
    zed.becomeInvisible();
    copy.beginLocalTurn();
    kay.select();
    copy.display.clearRecords();
    // The bump direction alone: a disengage roll, a ga message or a sound would tell the mover's
    // player that somebody unseen is there.
    copy.dice.push(6);
    kay.moveStep(-1, 0);
    EXPECT_EQ(copy.line.codes(), (std::vector<std::string>{"ms"}));
    EXPECT_EQ(copy.display.soundNames(), (std::vector<std::string>{"knight\\move"}));
}

TEST_F(StepTest, AnEngagedUnseenAssassinRollsWithoutTheRunAwaySound) {
    TCharacter& kay = copy.put(copy.host(), TClassCode::knight, "Kay", 4, 4);
    auto& zed = copy.put<TAssassin>(copy.joiner(), TClassCode::assassin, "Zed", 4, 4);
    zed.becomeInvisible();
    zed.engaged = true;
    copy.beginLocalTurn();
    kay.select();
    copy.display.clearRecords();
    copy.dice.push({6, 2}); // 6 is no parting shot against threshold 5
    kay.moveStep(-1, 0);
    EXPECT_EQ(
        copy.line.messages,
        (std::vector<std::string>{"ga~0~0~Kay (Knight): Got away from Zed.~^", "ms~0~0~3~4~2~^"}));
    EXPECT_EQ(copy.display.soundNames(), (std::vector<std::string>{"knight\\move"}));
    // The escape is sent over the line with Zed's name, but the mover's own prompt must not give
    // him away.
    EXPECT_NE(copy.display.model().promptText, "Kay (Knight): Got away from Zed.");
}

TEST_F(StepTest, AMoverKilledByThePartingShotDoesNotStep) {
    TCharacter& cy = copy.put(copy.host(), TClassCode::cleric, "Cy", 4, 4);
    copy.put(copy.joiner(), TClassCode::knight, "Lot", 4, 4);
    copy.put(copy.host(), TClassCode::knight, "Kay", 1, 1);
    cy.life = 3;
    copy.beginLocalTurn();
    cy.select();
    // One disengage roll and one blow, with no bump direction, because the dead mover never gets
    // as far as the step and no ms is sent.
    copy.dice.push({1, 6, 6});
    cy.moveStep(0, 1);
    EXPECT_FALSE(cy.alive());
    EXPECT_EQ(copy.line.codes(), (std::vector<std::string>{"ps", "am"}));
    EXPECT_EQ(copy.local().selectedCharacter(), copy.host().character(1));
}

} // namespace
} // namespace sk::test
