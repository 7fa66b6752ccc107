#include <gtest/gtest.h>

#include "../game/fixture.h"
#include "harness/digest.h"
#include "session/wire/dispatcher.h"

namespace sk::test {
namespace {

// The hosting copy with Kay (host) and Lot (joiner) in one square, and the joiner's turn.
class DispatchTest : public ::testing::Test {
protected:
    DispatchTest()
        : kay(copy.put(copy.host(), TClassCode::knight, "Kay", 4, 4)),
          lot(copy.put(copy.joiner(), TClassCode::knight, "Lot", 4, 4)),
          zed(copy.put<TAssassin>(copy.joiner(), TClassCode::assassin, "Zed", 6, 6)) {
        copy.game.currentPlayer = &copy.joiner();
        copy.game.turnNumber = 2;
        copy.display.clearRecords();
    }
    void apply(const std::string& text) { dispatchGameMessage(copy.game, 1, text); }
    // Applies a message that must be refused, and checks that nothing changed.
    void refused(const std::string& text) {
        const std::string before = sharedState(copy.game, true);
        EXPECT_THROW(apply(text), TProtocolError) << text;
        EXPECT_EQ(sharedState(copy.game, true), before) << text;
    }
    TCopy copy;
    TCharacter& kay;
    TCharacter& lot;
    TAssassin& zed;
};

// A live copy applies only the other copy's messages: one about its own player's character,
// or one in its own player's turn, is refused whatever it claims.
TEST_F(DispatchTest, AMessageAsThisCopysOwnPlayerIsRefused) {
    refused("ms~0~0~5~5~3~"); // Kay is the host's own
    refused("am~0~0~7~");     // a blow outside a fight
    copy.game.currentPlayer = &copy.host();
    refused("ms~1~1~7~6~3~"); // the joiner's assassin, in the host's turn
    refused("gn~~");
}

TEST_F(DispatchTest, AStrikeOfTheJoiningPlayerHitsTheFoeInItsSquare) {
    apply("sm~Lot (Knight): Attacks Kay with a sword.~");
    apply("am~1~0~7~");
    EXPECT_EQ(kay.life, 13);
    EXPECT_EQ(lot.meleeAttacks, 1);
    EXPECT_EQ(lot.meleeDamage, 7);
}

TEST_F(DispatchTest, AStepMovesTheCharacterWithSoundAndPrompt) {
    apply("in~1~1~0~");
    copy.display.clearRecords();
    apply("ms~1~1~7~6~3~");
    EXPECT_EQ(zed.square, &copy.square(7, 6));
    EXPECT_EQ(copy.display.soundNames(), (std::vector<std::string>{"assassin\\move"}));
    EXPECT_EQ(copy.display.model().promptText, "Zed (Assassin): Moving...");
}

TEST_F(DispatchTest, AHiddenAssassinMovesWithoutSoundOrPrompt) {
    apply("in~1~1~1~");
    copy.display.clearRecords();
    copy.display.model().promptText.clear();
    apply("ms~1~1~6~5~3~");
    EXPECT_EQ(zed.square, &copy.square(6, 5));
    EXPECT_TRUE(copy.display.sounds.empty());
    EXPECT_TRUE(copy.display.model().promptText.empty());
    EXPECT_FALSE(zed.boardGlyph().visible);
}

TEST_F(DispatchTest, StatusTextsArePromptedInTheirColours) {
    struct Case {
        std::string message;
        std::string text;
        TPromptColour colour;
    };
    const Case cases[] = {
        {"sm~Lot (Knight): Attacks Kay with a sword.~", "Lot (Knight): Attacks Kay with a sword.",
         TPromptColour::red},
        {"sr~x~", "x", TPromptColour::red},
        {"ps~y~", "y", TPromptColour::red},
        {"ss~Zed casts~", "Zed casts", TPromptColour::yellow},
        {"ga~1~0~Lot (Knight): Got away from Kay.~", "Lot (Knight): Got away from Kay.",
         TPromptColour::lime},
        {"as~1~1~0~z~", "z", TPromptColour::red},
    };
    copy.put(copy.host(), TClassCode::knight, "Tor", 6, 6); // for Zed to surprise, unseen
    zed.becomeInvisible();
    for (const Case& c : cases) {
        ++copy.game.turnNumber; // each text begins an action of its own turn
        apply(c.message);
        EXPECT_EQ(copy.display.model().promptText, c.text);
        EXPECT_EQ(copy.display.model().promptColour, c.colour);
    }
    EXPECT_EQ(copy.display.soundNames(),
              (std::vector<std::string>{"knight\\gotAway", "assassin\\surpriseFailed"}));
}

TEST_F(DispatchTest, GnHandsTheTurnToThisCopy) {
    copy.beginLocalTurn();
    copy.game.currentPlayer = &copy.joiner();
    apply("gn~~");
    EXPECT_EQ(copy.game.currentPlayer, &copy.host());
    EXPECT_EQ(copy.game.turnNumber, 3);
    EXPECT_EQ(copy.local().selectedCharacter(), &kay);
}

TEST_F(DispatchTest, HostileValuesAreRefusedAndNothingChanges) {
    const char* const cases[] = {
        "am~2~0~7~",     // no third player
        "am~1~4~7~",     // character number out of range
        "am~1~3~7~",     // no such character
        "am~1~0~21~",    // damage out of range
        "am~1~0~-1~",    // negative damage
        "am~1~0~7x~",    // not a number
        "am~1~0~ 7~",    // blanks are no digits
        "am~1~1~3~",     // Zed has no foe in its square
        "ms~1~0~9~4~1~", // column out of range
        "ms~1~0~4~5~0~", // bump out of range
        "ms~1~0~7~7~1~", // not a neighbouring square
        "ms~0~0~4~5~1~", // Kay is this copy's own character
        "ar~1~1~1~0~5~", // a shot at a friend
        "in~1~0~1~",     // Lot is no assassin
        "re~1~0~",       // Lot casts no spells
        "rr~~",          // the game is not over
        "sf~0~1~0~",     // Lot has no spells
    };
    for (const char* m : cases)
        refused(m);
}

TEST_F(DispatchTest, AStepIntoAFullSquareIsRefused) {
    copy.put(copy.host(), TClassCode::knight, "Tor", 5, 5);
    copy.put(copy.host(), TClassCode::knight, "Ulf", 5, 5);
    refused("ms~1~1~5~5~1~");
}

TEST_F(DispatchTest, MessagesOutOfTheSendersTurnAreRefused) {
    copy.game.currentPlayer = &copy.host();
    refused("am~1~0~7~");
    refused("ms~1~1~7~6~3~");
    refused("gn~~");
}

TEST_F(DispatchTest, ADeadCharacterCannotAct) {
    zed.takeDamage(20);
    refused("ms~1~1~7~6~3~");
    refused("dc~1~1~");
}

TEST_F(DispatchTest, UnknownCodesAndMissingDelimitersEndTheProgramWithTheirTexts) {
    try {
        apply("zz~1~");
        FAIL();
    } catch (const TFatalError& e) {
        EXPECT_STREQ(e.what(), "Can't parse message: zz~1~ (maybe an old version?)");
        EXPECT_TRUE(e.beep());
    }
    try {
        apply("am~1~0~7");
        FAIL();
    } catch (const TFatalError& e) {
        EXPECT_STREQ(e.what(), "Oops - couldn't find next delimiter in: 7");
    }
    EXPECT_EQ(kay.life, 20);
    for (const char* handshake : {"sp~1~", "cv~SK~1.0.2~", "x"})
        EXPECT_THROW(apply(handshake), TFatalError);
}

TEST(Chat, DelimitersBecomeBlanksAndLongTextsAreCut) {
    EXPECT_EQ(chatMessage("a~b^"), "ch~a b ~^");
    EXPECT_EQ(chatMessage(""), "ch~~^");
    TCopy copy;
    showChat(copy.game, 1, "hello");
    EXPECT_EQ(copy.display.model().receiveLabel, "Bob");
    EXPECT_EQ(copy.display.model().receiveText, "hello");
    EXPECT_EQ(copy.display.soundNames(), (std::vector<std::string>{"chatIn"}));
    showChat(copy.game, 1, std::string(150, 'x'));
    EXPECT_EQ(copy.display.model().receiveText.size(), 100u);
    EXPECT_THROW(showChat(copy.game, 2, "who?"), TProtocolError);
}

} // namespace
} // namespace sk::test
