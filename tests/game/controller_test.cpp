#include <functional>

#include <gtest/gtest.h>

#include "fixture.h"

namespace sk::test {
namespace {

// A whole turn of a knight and an assassin driven through the controls alone.
TEST(Controller, DrivesAWholeTurnOfKnightsAndAssassins) {
    TCopy copy;
    TCharacter& kay = copy.put(copy.host(), TClassCode::knight, "Kay", 2, 4);
    auto& ash = copy.put<TAssassin>(copy.host(), TClassCode::assassin, "Ash", 2, 5);
    TCharacter& lot = copy.put(copy.joiner(), TClassCode::knight, "Lot", 4, 4);
    copy.game.currentPlayer = &copy.local();
    copy.game.turnNumber = 1;
    copy.local().startTurn();
    TController ctl(copy.game);
    const TWindowModel& m = copy.display.model();
    ASSERT_EQ(copy.local().selectedCharacter(), &kay);

    // Kay steps right next to Lot, then ends its move with End.
    ASSERT_TRUE(m.moveButtons[4]);
    copy.dice.push(3);
    ctl.moveButtonReleased(1, 0, false);
    EXPECT_EQ(kay.square, &copy.square(3, 4));
    EXPECT_FALSE(m.moveButtons[4] && m.weaponButton.enabled);
    ctl.endActionReleased(false);
    EXPECT_TRUE(kay.finished);
    EXPECT_EQ(copy.local().selectedCharacter(), &ash);

    // Ash shoots Lot with a thrown dagger.
    ASSERT_TRUE(m.weaponButton.enabled);
    ctl.weaponBtnClick();
    ASSERT_EQ(lot.boardGlyph().frame, colours::red);
    ctl.charImageClick(0, 0); // a grey own glyph that has acted: nothing happens
    EXPECT_EQ(copy.local().selectedCharacter(), &ash);
    copy.dice.push({6, 6});
    ctl.charImageClick(1, 0);
    EXPECT_EQ(lot.life, 20 - (3 - 5 + 12 - 5));
    EXPECT_TRUE(ash.finished);
    EXPECT_EQ(m.promptText, "Click END TURN to finish");

    ctl.endTurnClick();
    EXPECT_EQ(copy.line.codes(), (std::vector<std::string>{"mi", "ms", "sr", "ar", "gn"}));
    EXPECT_EQ(copy.game.currentPlayer, &copy.joiner());
    EXPECT_EQ(copy.display.soundNames().back(), "endTurn");
    EXPECT_EQ(m.endTurnButton.caption, "(Opponent's Turn)");
}

TEST(Controller, PanelClicksSelectOnlyReadyCharactersOnTheOwnTurn) {
    TCopy copy;
    TCharacter& kay = copy.put(copy.host(), TClassCode::knight, "Kay", 2, 4);
    TCharacter& tor = copy.put(copy.host(), TClassCode::knight, "Tor", 2, 5);
    copy.put(copy.joiner(), TClassCode::knight, "Lot", 8, 4);
    TController ctl(copy.game);
    copy.game.currentPlayer = &copy.joiner();
    ctl.charPanelClick(1);
    EXPECT_EQ(copy.local().selectedCharacter(), nullptr);
    copy.game.currentPlayer = &copy.local();
    copy.game.turnNumber = 1;
    copy.local().startTurn();
    ctl.charPanelClick(1);
    EXPECT_EQ(copy.local().selectedCharacter(), &tor);
    kay.finishAction();
    ctl.charPanelClick(0);
    EXPECT_EQ(copy.local().selectedCharacter(), &tor);
    ctl.charPanelClick(7); // no such panel
    ctl.charImageClick(5, 0);
    EXPECT_EQ(copy.local().selectedCharacter(), &tor);
}

// "sp" makes the drawn player current before the first turn, and the player after it acts
// first: the drawn side's user must not start acting in between.
TEST(Controller, NothingCanBeSelectedBeforeTheFirstTurn) {
    TCopy copy(false);
    TCharacter& lot = copy.put(copy.joiner(), TClassCode::knight, "Lot", 8, 4);
    copy.put(copy.host(), TClassCode::knight, "Kay", 1, 4);
    copy.game.startGame();
    copy.game.setCurrentPlayer(&copy.local()); // "sp~1~" applied at once
    TController ctl(copy.game);
    ctl.charImageClick(1, 0);
    ctl.charPanelClick(0);
    EXPECT_EQ(copy.local().selectedCharacter(), nullptr);
    EXPECT_NE(lot.boardGlyph().frame, colours::lime);
    ctl.endTurnClick();
    EXPECT_TRUE(copy.line.messages.empty());
}

TEST(Controller, EndWithCtrlKillsTheCharacterOnThisCopyOnly) {
    TCopy copy;
    TCharacter& kay = copy.put(copy.host(), TClassCode::knight, "Kay", 2, 4);
    TCharacter& tor = copy.put(copy.host(), TClassCode::knight, "Tor", 2, 5);
    copy.put(copy.joiner(), TClassCode::knight, "Lot", 8, 4);
    copy.game.currentPlayer = &copy.local();
    copy.game.turnNumber = 1;
    copy.local().startTurn();
    copy.line.messages.clear();
    TController(copy.game).endActionReleased(true);
    EXPECT_FALSE(kay.alive());
    EXPECT_TRUE(copy.line.messages.empty());
    EXPECT_EQ(copy.local().selectedCharacter(), &kay); // no other character is selected
    EXPECT_TRUE(tor.alive());
}

// The weapon is offered only before a character has begun anything; a click that still
// reaches the handler after a step (the window may hold one while a sound plays) does
// nothing, or the knight would move and fight in one turn.
TEST(Controller, AWeaponClickAfterAStepDoesNothing) {
    struct TCase {
        const char* what;
        int foeColumn; // Lot in the square the knight steps into, or three squares beyond it
    };
    for (const TCase& c : {TCase{"fight", 3}, TCase{"shot", 6}}) {
        SCOPED_TRACE(c.what);
        TCopy copy;
        TCharacter& kay = copy.put(copy.host(), TClassCode::knight, "Kay", 2, 4);
        TCharacter& lot = copy.put(copy.joiner(), TClassCode::knight, "Lot", c.foeColumn, 4);
        copy.game.currentPlayer = &copy.local();
        copy.game.turnNumber = 1;
        copy.local().startTurn();
        TController ctl(copy.game);
        copy.dice.push({3, 3, 3, 3});
        ctl.moveButtonReleased(1, 0, false);
        ASSERT_EQ(kay.square, &copy.square(3, 4));
        copy.line.messages.clear();
        ctl.weaponBtnClick();
        EXPECT_TRUE(copy.line.messages.empty());
        EXPECT_NE(lot.boardGlyph().frame, colours::red);
        EXPECT_EQ(kay.actionState, actions::moving);
    }
}

// A fighter that dies by Ctrl+End while aiming takes its red marks with it, and a red click
// shoots only at a foe within the selected fighter's own reach.
TEST(Controller, CtrlEndWhileAimingLeavesNoShotAtAFoeOutOfReach) {
    TCopy copy;
    copy.put(copy.host(), TClassCode::knight, "Kay", 2, 4);
    copy.put(copy.host(), TClassCode::knight, "Tor", 2, 8);
    TCharacter& lot = copy.put(copy.joiner(), TClassCode::knight, "Lot", 4, 4);
    copy.put(copy.joiner(), TClassCode::knight, "Mo", 3, 7);
    copy.game.currentPlayer = &copy.local();
    copy.game.turnNumber = 1;
    copy.local().startTurn();
    TController ctl(copy.game);
    ctl.weaponBtnClick();
    ASSERT_EQ(lot.boardGlyph().frame, colours::red);
    ctl.endActionReleased(true);
    EXPECT_NE(lot.boardGlyph().frame, colours::red);
    EXPECT_FALSE(lot.boardGlyph().enabled);

    ctl.charPanelClick(1);
    ctl.weaponBtnClick(); // Tor aims; only Mo is within three squares
    copy.line.messages.clear();
    lot.boardGlyph().frame = colours::red; // a stale mark, however it came about
    lot.boardGlyph().enabled = true;
    ctl.charImageClick(1, 0);
    EXPECT_TRUE(copy.line.messages.empty());
    EXPECT_EQ(lot.life, 20);
}

} // namespace
} // namespace sk::test

namespace sk::test {
namespace {

// A click that arrives while a step or a blow is still being carried out (window events run
// inside every send) must change nothing: one copy would act twice from the same state.
struct TIntrusion {
    const char* name;
    bool fight;                              // the action: a blow at Lot, or a step right
    std::function<void(TController&)> click; // what the user clicks in the middle of it
};

class MidActionClick : public ::testing::TestWithParam<TIntrusion> {};

TEST_P(MidActionClick, IsIgnored) {
    const TIntrusion& p = GetParam();
    TCopy copy;
    TCharacter& kay = copy.put(copy.host(), TClassCode::knight, "Kay", 3, 4);
    copy.put(copy.host(), TClassCode::knight, "Ken", 2, 2);
    TCharacter& lot = copy.put(copy.joiner(), TClassCode::knight, "Lot", p.fight ? 3 : 6, 4);
    copy.game.currentPlayer = &copy.local();
    copy.game.turnNumber = 1;
    copy.local().startTurn();
    copy.line.messages.clear();
    TController ctl(copy.game);
    int intrusions = 0;
    copy.display.onProcessEvents = [&] {
        if (intrusions++ == 0)
            p.click(ctl);
    };
    copy.dice.push({3, 3, 3, 3, 3, 3, 3, 3});
    if (p.fight)
        ctl.weaponBtnClick();
    else
        ctl.moveButtonReleased(1, 0, false);
    copy.display.onProcessEvents = nullptr;

    ASSERT_GT(intrusions, 0);
    const std::vector<std::string> expected =
        p.fight ? std::vector<std::string>{"sm", "am"} : std::vector<std::string>{"ms"};
    EXPECT_EQ(copy.line.codes(), expected);
    EXPECT_EQ(kay.square, &copy.square(p.fight ? 3 : 4, 4));
    EXPECT_EQ(copy.game.currentPlayer, &copy.local());
    EXPECT_EQ(copy.local().selectedCharacter(), p.fight ? copy.local().character(1) : &kay);
    EXPECT_TRUE(lot.alive());
}

INSTANTIATE_TEST_SUITE_P(
    Controller, MidActionClick,
    ::testing::Values(
        TIntrusion{"StepDuringABlow", true,
                   [](TController& c) { c.moveButtonReleased(1, 0, false); }},
        TIntrusion{"SecondStepDuringAStep", false,
                   [](TController& c) { c.moveButtonReleased(0, 1, false); }},
        TIntrusion{"EndYourTurnDuringAStep", false, [](TController& c) { c.endTurnClick(); }},
        TIntrusion{"EndYourTurnDuringABlow", true, [](TController& c) { c.endTurnClick(); }},
        TIntrusion{"CtrlEndDuringAStep", false, [](TController& c) { c.endActionReleased(true); }},
        TIntrusion{"EndDuringAStep", false, [](TController& c) { c.endActionReleased(false); }},
        TIntrusion{"PanelDuringAStep", false, [](TController& c) { c.charPanelClick(1); }},
        TIntrusion{"GlyphDuringABlow", true, [](TController& c) { c.charImageClick(0, 1); }},
        TIntrusion{"WeaponDuringAStep", false, [](TController& c) { c.weaponBtnClick(); }}),
    [](const ::testing::TestParamInfo<TIntrusion>& row) { return row.param.name; });

} // namespace
} // namespace sk::test
