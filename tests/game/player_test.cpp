/*
 * Checks a player's side of the game: adding and placing characters, finding the next living or
 * ready one, losing the last one, the prompts for each action, and the start and end of a turn.
 * The tests work on a TCopy and read results from the player, the display model and the message
 * line. What happens depends on whether the player is this copy's user: the local one selects
 * characters and passes the turn, the remote one only shows a waiting prompt. LivingTest adds
 * three knights for the tests that walk the list.
 */
#include <gtest/gtest.h>

#include "fixture.h"

namespace sk::test {
namespace {

TEST(Player, AddCharacterRefusesAClasslessCharacterAndTiesTheGlyph) {
    TCopy copy;
    // The accepted class codes lie between 0 and 5, both excluded, and a negative code is refused
    // too.
    for (int code : {0, 5, -1}) {
        try {
            copy.host().addCharacter("X", code);
            FAIL() << code;
        } catch (const TFatalError& e) {
            EXPECT_STREQ(e.what(), "Oops - tried to add character with no class");
        }
    }
    TCharacter& cy = copy.joiner().addCharacter("Cy", 3);
    EXPECT_EQ(cy.characterNumber, 0);
    // The glyph is found by player number and character number, so it must belong to Cy, the
    // joiner's character 0.
    EXPECT_EQ(copy.display.characterGlyph(1, 0).tip, "Cy|");
    EXPECT_EQ(cy.normalPicture.fileName, "ClericBlue3.bmp");
}

TEST(Player, PlaceCharactersStartsThemOnTheHomeColumnFromRowThree) {
    TCopy copy;
    copy.joiner().addCharacter("A", 1);
    copy.joiner().addCharacter("B", 2);
    copy.joiner().addCharacter("C", 3);
    copy.joiner().placeCharacters();
    // Character i starts on row 3 + i, here 3, 4 and 5 of column 8. The joiner's characters take
    // the second cell of the square.
    for (int i = 0; i < 3; ++i) {
        const TCharacter& c = *copy.joiner().character(i);
        EXPECT_EQ(c.square, &copy.square(8, 3 + i));
        EXPECT_EQ(c.cell, &copy.square(8, 3 + i).secondCell);
        EXPECT_EQ(c.boardGlyph().frame, colours::grey);
    }
}

class LivingTest : public ::testing::Test {
protected:
    LivingTest() {
        // The row is worked out before put adds the character, so the list still has 0, 1 and 2
        // entries, and the knights stand on rows 3, 4 and 5.
        for (const char* n : {"A", "B", "C"})
            copy.put(copy.host(), TClassCode::knight, n, 1,
                     3 + static_cast<int>(copy.host().characters.size()));
    }
    TCharacter& c(int i) { return *copy.host().character(i); }
    TCopy copy;
};

TEST_F(LivingTest, NextLivingWalksWithWrapAroundAndSkipsTheDead) {
    EXPECT_EQ(copy.host().nextLivingCharacter(nullptr), &c(0));
    EXPECT_EQ(copy.host().nextLivingCharacter(&c(2)), &c(0));
    // Setting the state directly leaves out the rest of dying, so the search can be tested without
    // ending the game.
    c(0).lifeState = TLifeState::dead;
    EXPECT_EQ(copy.host().nextLivingCharacter(nullptr), &c(1));
    c(1).lifeState = TLifeState::dead;
    EXPECT_EQ(copy.host().nextLivingCharacter(&c(2)), &c(2)); // the only one alive
    c(2).lifeState = TLifeState::dead;
    EXPECT_EQ(copy.host().nextLivingCharacter(nullptr), nullptr);
}

TEST_F(LivingTest, NextReadyNeverReturnsAFinishedCharacter) {
    c(1).finished = true;
    // The search begins after the given character and comes back to it last: with B and C
    // finished, asking from A returns A. Null means that nobody is ready.
    EXPECT_EQ(copy.host().nextReadyCharacter(&c(0)), &c(2));
    c(2).finished = true;
    EXPECT_EQ(copy.host().nextReadyCharacter(&c(0)), &c(0));
    c(0).finished = true;
    EXPECT_EQ(copy.host().nextReadyCharacter(nullptr), nullptr);
}

TEST_F(LivingTest, TheLastDeathLosesOnThisCopyAndWinsOnTheOther) {
    TCopy other(false); // the joining copy, where Ann is the remote player
    // Both knights go to 1,3, which works because a square has two cells.
    for (const char* n : {"A", "B"})
        other.put(other.host(), TClassCode::knight, n, 1, 3);
    other.put(other.joiner(), TClassCode::knight, "Z", 8, 3);

    copy.put(copy.joiner(), TClassCode::knight, "Z", 8, 3);
    // 20 points are a knight's whole life, so each hit kills through the normal path, and the
    // third death is the one that ends the game.
    for (int i = 0; i < 3; ++i)
        c(i).takeDamage(20);
    EXPECT_EQ(copy.host().status, 2);
    EXPECT_TRUE(copy.game.gameOver);
    EXPECT_EQ(copy.session.summaryTimersStarted, 1);
    EXPECT_EQ(copy.display.soundNames().back(), "loseGame");

    other.host().character(0)->takeDamage(20);
    // One knight is still alive, so the game has to go on; only the next death decides it.
    EXPECT_FALSE(other.game.gameOver);
    other.host().character(1)->takeDamage(20);
    EXPECT_TRUE(other.game.gameOver);
    EXPECT_EQ(other.display.soundNames().back(), "winGame");
    // The winning copy leaves both statuses at 1, even that of the beaten remote player, unlike
    // the losing copy, where the host's becomes 2.
    EXPECT_EQ(other.host().status, 1);
    EXPECT_EQ(other.joiner().status, 1);
}

TEST(Player, TheRemoteTurnOnlyShowsTheWaitingPrompt) {
    TCopy copy(false); // Ann is remote here
    copy.put(copy.host(), TClassCode::knight, "Kay", 1, 3);
    // A remote player's turn is played on the other copy, so starting it here must not send
    // anything.
    copy.host().startTurn();
    EXPECT_EQ(copy.display.model().promptText, "Waiting for Ann...");
    EXPECT_EQ(copy.display.model().promptColour, TPromptColour::aqua);
    EXPECT_TRUE(copy.line.messages.empty());
}

TEST(Player, SetActionPromptsAndColours) {
    TCopy copy;
    TCharacter& bo = copy.put(copy.host(), TClassCode::knight, "Bo", 2, 2);
    TCharacter& cy = copy.put(copy.joiner(), TClassCode::cleric, "Cy", 2, 2);
    struct Case {
        int state;
        const TCharacter* target;
        std::string prompt;
        TPromptColour colour;
    };
    const std::string p = "Bo (Knight): ";
    const Case cases[] = {
        {1, nullptr, p + "Choose an action, or select another character", TPromptColour::lime},
        {2, nullptr, p + "Move to the next square (2 remaining)", TPromptColour::lime},
        {3, &cy, p + "Attacks Cy with a sword.", TPromptColour::red},
        {4, &cy, p + "Attacks Cy, but fails to surprise.", TPromptColour::red},
        {5, &cy, p + "Attacks Cy by surprise!", TPromptColour::red},
        {6, &cy, p + "Cy gets a parting shot!", TPromptColour::red},
        {7, &cy, p + "Got away from Cy.", TPromptColour::lime},
        {8, nullptr, p + "Select the foe to attack with a bow", TPromptColour::red},
        {9, &cy, p + "Attacks Cy with a bow.", TPromptColour::red},
        {10, nullptr, p + "<cast>", TPromptColour::yellow},
    };
    // The cases run in order on one copy, so the prompt of the last one, state 10, is still
    // showing when state 0 is tried below.
    for (const Case& c : cases) {
        copy.local().setAction(&bo, c.state, c.target);
        EXPECT_EQ(copy.display.model().promptText, c.prompt) << c.state;
        EXPECT_EQ(copy.display.model().promptColour, c.colour) << c.state;
        EXPECT_EQ(copy.local().actionState(), c.state);
        EXPECT_EQ(copy.local().selectedCharacter(), &bo);
    }
    // State 0 keeps the selection and the prompt.
    copy.local().setAction(nullptr, 0, nullptr);
    EXPECT_EQ(copy.local().selectedCharacter(), &bo);
    EXPECT_EQ(copy.display.model().promptText, p + "<cast>");
    try {
        // A state with no prompt of its own is a fatal error, not a silent fallback.
        copy.local().setAction(&bo, 15, nullptr);
        FAIL();
    } catch (const TFatalError& e) {
        EXPECT_STREQ(e.what(), "Oops - unknown character action");
    }
}

TEST(Player, EndTurnFinishesEveryoneAndPassesTheTurn) {
    TCopy copy;
    TCharacter& kay = copy.put(copy.host(), TClassCode::knight, "Kay", 1, 3);
    TCharacter& tor = copy.put(copy.host(), TClassCode::knight, "Tor", 1, 4);
    copy.put(copy.joiner(), TClassCode::knight, "Lot", 8, 3);
    copy.beginLocalTurn();
    kay.select();
    // Tor has not acted, yet ending the turn finishes him as well as the selected Kay, and then a
    // single "gn" passes the turn.
    copy.local().endTurn();
    EXPECT_TRUE(kay.finished);
    EXPECT_TRUE(tor.finished);
    EXPECT_EQ(copy.line.messages, (std::vector<std::string>{"gn~~^"}));
    EXPECT_EQ(copy.game.currentPlayer, &copy.joiner());
    EXPECT_EQ(copy.game.turnNumber, 2); // the fixture's turn 1 has passed
    EXPECT_EQ(copy.display.model().panels[0].status, TPanelStatus::psDone);
    EXPECT_FALSE(copy.display.model().endTurnButton.enabled);
}

TEST(Player, TurnStartContinuesWithTheCharacterAfterTheLastOneUsed) {
    TCopy copy;
    TCharacter& kay = copy.put(copy.host(), TClassCode::knight, "Kay", 1, 3);
    TCharacter& tor = copy.put(copy.host(), TClassCode::knight, "Tor", 1, 4);
    copy.put(copy.joiner(), TClassCode::knight, "Lot", 8, 3);
    // The current player is set by hand and startTurn is called directly, since the start of the
    // turn is what is being tested here.
    copy.game.currentPlayer = &copy.local();
    copy.local().startTurn();
    EXPECT_EQ(copy.local().selectedCharacter(), &kay);
    EXPECT_EQ(copy.display.model().panels[0].status, TPanelStatus::psSelected);
    EXPECT_EQ(copy.display.model().panels[1].status, TPanelStatus::psReady);
    kay.finishAction();
    copy.local().selectNextCharacter();
    EXPECT_EQ(copy.local().selectedCharacter(), &tor);
    // The turn ends with Tor selected, so Tor is the last one used, and the next turn starts its
    // search after him.
    copy.local().endTurn();
    copy.game.currentPlayer = &copy.local();
    copy.local().startTurn();
    EXPECT_EQ(copy.local().selectedCharacter(), &kay); // the one after Tor, wrapping
}

} // namespace
} // namespace sk::test
