/*
 * Casts Reveal, Speed, Magic Shield and Teleport through the controls and checks what is sent,
 * shown, played as sound and stored. The paired tests set up characters and traps alike on both
 * copies, begin Ann's turn, select the caster and click the spell's menu item. Ann's messages
 * reach Bob's copy through replayOnBob, so his side is checked only after that call. References
 * returned by the pair's put belong to Ann's copy; the same character on Bob's is found by player
 * and index or with onBob. Rolls are queued before the click that draws them.
 */
#include <gtest/gtest.h>

#include "spell_pair.h"

namespace sk::test {
namespace {

using TSquares = std::vector<std::pair<int, int>>;

TEST(Reveal, SweepsTheAreaColumnByColumnWithAPausePerSquare) {
    TPair pair;
    auto& cy = pair.put<TSpellCaster>(0, TClassCode::cleric, "Cy", 1, 1);
    pair.put(0, TClassCode::knight, "Kay", 2, 2);
    for (TCopy* copy : {&pair.ann, &pair.bob}) // an own trap is nothing to find
        TStaticSpell::layTrap(newTrapSpell(*copy->host().character(0)->asCaster()));
    pair.beginAnnsTurn();
    TSquares seen;
    // The hook runs whenever the display lets events through, which may happen more than once
    // while one square is lit, so a square equal to the last one recorded is skipped. Scanning the
    // whole board also means that a second yellow square lit at the same time would spoil the
    // expected list.
    pair.ann.display.onProcessEvents = [&] {
        for (int c = 1; c <= 8; ++c)
            for (int r = 1; r <= 8; ++r)
                if (pair.ann.display.model().bevel(c, r).highlight == colours::yellow &&
                    (seen.empty() || seen.back() != std::pair{c, r}))
                    seen.push_back({c, r});
    };
    pair.select(cy);
    pair.annControls.spellMenuItemClick(5);
    // The area reaches two squares each way from the caster, and the board's edge cuts it: from
    // 1,1 only columns and rows 1 to 3 remain, which makes nine squares and nine waits.
    EXPECT_EQ(seen,
              (TSquares{{1, 1}, {1, 2}, {1, 3}, {2, 1}, {2, 2}, {2, 3}, {3, 1}, {3, 2}, {3, 3}}));
    EXPECT_EQ(pair.ann.display.waits, std::vector<std::uint32_t>(9, 50));
    EXPECT_EQ(pair.ann.line.messages,
              (std::vector<std::string>{"ss~Cy (Cleric): Casts Reveal on square~^", "sf~5~0~0~^",
                                        "ni~0~0~^"}));
    EXPECT_EQ(cy.spellPoints, 18);
    // The highlight must not outlast the sweep: a square from the middle of the area is silver
    // again.
    EXPECT_EQ(pair.ann.display.model().bevel(2, 2).highlight, colours::silver);
    // Nothing of the foe's was there: the cast sound only, no success.
    pair.replayOnBob();
    for (TCopy* copy : {&pair.ann, &pair.bob}) {
        EXPECT_EQ(copy->display.sounds.at(0), (THeadlessDisplay::TSound{"revealCast", false}));
        // Kept in one local because begin and end must come from the same vector, which two
        // separate calls need not give.
        const auto sounds = copy->display.soundNames();
        EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "revealSuccess"), 0);
    }
    EXPECT_EQ(pair.bob.display.waits, std::vector<std::uint32_t>(9, 50));
}

// From 4,5 the area covers columns 2 to 6 and rows 3 to 7, all on the board, so nothing is cut
// off: 5 * 5 = 25 squares with one wait each.
TEST(Reveal, SweepsTwentyFiveSquaresFromTheMiddle) {
    TCopy copy;
    auto& cy = copy.put<TSpellCaster>(copy.host(), TClassCode::cleric, "Cy", 4, 5);
    copy.beginLocalTurn();
    cy.select();
    TController(copy.game).SelfSpellItemClick(5);
    EXPECT_EQ(copy.display.waits.size(), 25u);
}

// Both copies sweep for the caster's player, so both end seeing the same things.
TEST(Reveal, UncoversAnEnemyAssassinAndShieldAndTrapsOnBothCopies) {
    TPair pair;
    auto& cy = pair.put<TSpellCaster>(0, TClassCode::cleric, "Cy", 2, 2);
    // Cy at 2,2 reaches columns and rows up to 4, so Ash at 4,3 and Bo at 3,4 both stand on the
    // rim of the area.
    auto& ash = pair.put<TAssassin>(1, TClassCode::assassin, "Ash", 4, 3);
    auto& bo = pair.put<TSorceror>(1, TClassCode::sorceress, "Bo", 3, 4);
    pair.put(1, TClassCode::knight, "Far", 8, 8);
    for (TCopy* copy : {&pair.ann, &pair.bob}) {
        auto& a = dynamic_cast<TAssassin&>(*copy->joiner().character(0));
        a.becomeInvisible();
        a.placeImage();
        // Resolving the spell directly puts up the shield without a click or a message, which is
        // why it has to be done on each copy.
        copy->joiner().character(1)->asCaster()->spellAt(1)->resolve(); // Bo's shield
    }
    // Bo lays a Rune where she stands; Far stays out of the area.
    for (TCopy* copy : {&pair.ann, &pair.bob}) {
        auto rune = newTrapSpell(*copy->joiner().character(1)->asCaster());
        rune->amount = 6;
        TStaticSpell::layTrap(std::move(rune));
    }
    // These stop the test unless all three things start out hidden; otherwise the checks after the
    // cast could pass without Reveal having done anything.
    ASSERT_FALSE(ash.boardGlyph().visible);
    ASSERT_TRUE(bo.magicShieldHiddenFrom(pair.ann.host()));
    ASSERT_FALSE(pair.ann.display.model().trapSymbols.at(0).visible);
    pair.beginAnnsTurn();
    pair.select(cy);
    pair.annControls.spellMenuItemClick(5);
    pair.replayOnBob();
    for (TCopy* copy : {&pair.ann, &pair.bob}) {
        const auto& a = dynamic_cast<const TAssassin&>(*copy->joiner().character(0));
        EXPECT_FALSE(a.invisible);
        EXPECT_TRUE(a.hiddenFromPlayers.empty());
        EXPECT_FALSE(copy->joiner().character(1)->magicShieldHiddenFrom(copy->host()));
        EXPECT_TRUE(copy->display.model().trapSymbols.at(0).visible);
        EXPECT_EQ(copy->display.sounds.back(), (THeadlessDisplay::TSound{"revealSuccess", true}));
    }
    EXPECT_TRUE(ash.boardGlyph().visible);
    EXPECT_FALSE(bo.isTargetableBy(cy, 3)); // a shield once seen stops Ann's spells
}

// The Rune is revealed on both copies before the cast, so the sweep has no hidden trap to uncover.
// The success sound must come all the same, whereas the caster's own trap in the first test brings
// none.
TEST(Reveal, AnAlreadyVisibleEnemyTrapStillCountsAsFound) {
    TPair pair;
    auto& cy = pair.put<TSpellCaster>(0, TClassCode::cleric, "Cy", 2, 2);
    pair.put(1, TClassCode::sorceress, "Bo", 3, 3);
    for (TCopy* copy : {&pair.ann, &pair.bob}) {
        auto rune = newTrapSpell(*copy->joiner().character(0)->asCaster());
        TStaticSpell::layTrap(std::move(rune));
        // A trap is laid on the square where its caster stands, so Bo's is found at 3,3.
        copy->board().square(3, 3).traps.first()->reveal();
    }
    pair.beginAnnsTurn();
    pair.select(cy);
    pair.annControls.spellMenuItemClick(5);
    EXPECT_EQ(pair.ann.display.soundNames().back(), "revealSuccess");
}

// Speed leaves the cast after its message: the caster moves on, unfinished.
TEST(Speed, GivesThreeMovesThisTurnWithTheAlertAndOneAgainNextTurn) {
    TPair pair;
    auto& cy = pair.put<TSpellCaster>(0, TClassCode::cleric, "Cy", 2, 3);
    // With this option on, the first step shows the move alert and the second must not, so the
    // count below stays at 1.
    pair.ann.options.confirmMoves = true;
    pair.beginAnnsTurn();
    // Exactly the price of the spell, so the cast must go through and leave 0.
    cy.spellPoints = 3;
    pair.select(cy);
    pair.annControls.spellMenuItemClick(6);
    // Unlike Reveal, no ni message follows, since Cy's action goes on with her moves.
    EXPECT_EQ(pair.ann.line.messages,
              (std::vector<std::string>{"ss~Cy (Cleric): Casts Speed on self~^", "sf~6~0~0~^"}));
    EXPECT_EQ(cy.spellPoints, 0);
    EXPECT_EQ(cy.moveRange, 3);
    EXPECT_EQ(cy.movesLeft, 3);
    EXPECT_EQ(cy.actionState, actions::moving);
    EXPECT_FALSE(cy.finished);
    EXPECT_EQ(pair.ann.local().selectedCharacter(), &cy);
    EXPECT_EQ(pair.ann.display.model().promptText,
              "Cy (Cleric): Move to the next square (3 remaining)");
    EXPECT_EQ(cy.boardGlyph().picture.fileName, "ClericPurple3cast.bmp");
    EXPECT_FALSE(pair.ann.display.model().spellButtonEnabled);
    EXPECT_TRUE(pair.ann.display.model().moveButtons[4]);
    pair.replayOnBob();
    // Bob's prompt still tells of the cast, while Ann's has already gone on to ask for the next
    // square.
    EXPECT_EQ(pair.bob.display.model().promptText, "Cy (Cleric): Casts Speed on self");
    EXPECT_EQ(pair.bob.display.soundNames(), (std::vector<std::string>{"speed"}));

    pair.ann.dice.push(2);
    // One column right and no row change takes Cy from 2,3 to 3,3 and uses one of her three moves.
    pair.annControls.moveButtonReleased(1, 0, false);
    EXPECT_EQ(pair.ann.display.moveAlertsShown, 1);
    EXPECT_EQ(cy.square, &pair.ann.square(3, 3));
    EXPECT_EQ(cy.movesLeft, 2);
    pair.ann.dice.push(2);
    pair.annControls.moveButtonReleased(1, 0, false);
    EXPECT_EQ(pair.ann.display.moveAlertsShown, 1);

    // Speed lasts for the turn of the cast only: when Ann's turn begins again, the range drops
    // from 3 to 1.
    pair.beginAnnsTurn();
    EXPECT_EQ(cy.moveRange, 1);
    EXPECT_EQ(cy.movesLeft, 1);
}

// The sf message does carry the spell's number, because Bob's copy must raise the shield as well.
// What stays vague is what Bob gets to see and hear: the text, the sound and the character's
// picture.
TEST(MagicShield, TheOpponentLearnsOnlyThatASpellWasCast) {
    TPair pair;
    auto& sue = pair.put<TSorceror>(0, TClassCode::sorceress, "Sue", 2, 3);
    pair.beginAnnsTurn();
    pair.select(sue);
    pair.annControls.spellMenuItemClick(1);
    EXPECT_EQ(pair.ann.line.messages,
              (std::vector<std::string>{"ss~Sue (Sorceress): Casts a spell~^", "sf~1~0~0~^",
                                        "ni~0~0~^"}));
    EXPECT_EQ(pair.annPrompts.at(0), "Sue (Sorceress): Casts Magic Shield on self");
    EXPECT_EQ(pair.ann.display.soundNames(), (std::vector<std::string>{"sorceress\\shieldCast"}));
    // A shield is a cast but no attack, so the count stays at 0.
    EXPECT_EQ(sue.spellStatistics(), "0 attacks");
    pair.replayOnBob();
    const TWindowModel& bob = pair.bob.display.model();
    EXPECT_EQ(bob.promptText, "Sue (Sorceress): Casts a spell");
    EXPECT_EQ(bob.promptColour, TPromptColour::yellow);
    EXPECT_EQ(pair.bob.display.soundNames(), (std::vector<std::string>{"sorceress\\spellCast"}));
    EXPECT_TRUE(pair.bob.display.flights.empty());
    EXPECT_EQ(pair.onBob(sue).boardGlyph().picture.fileName, "SorcerorPurple2.bmp");
    EXPECT_TRUE(pair.onBob(sue).magicShieldHiddenFrom(pair.bob.joiner()));
}

// The landing cell looks free to Ann, but Bob's invisible assassin stands in it: it is bumped
// aside from the drawn direction on both copies.
TEST(Teleport, BumpsAnUnseenAssassinFromTheDrawnDirection) {
    TPair pair;
    auto& sue = pair.put<TSorceror>(0, TClassCode::sorceress, "Sue", 2, 3);
    pair.put(1, TClassCode::knight, "Kay", 5, 5);
    auto& ash = pair.put<TAssassin>(1, TClassCode::assassin, "Ash", 5, 5);
    for (TCopy* copy : {&pair.ann, &pair.bob}) {
        auto& a = dynamic_cast<TAssassin&>(*copy->joiner().character(1));
        a.becomeInvisible();
        a.placeImage();
    }
    // A square has two cells and Kay holds the other one, so Sue can only land where Ash stands.
    ASSERT_EQ(ash.cell, &pair.ann.square(5, 5).firstCell);
    pair.beginAnnsTurn();
    pair.select(sue);
    pair.annControls.spellMenuItemClick(6);
    EXPECT_TRUE(pair.ann.display.model().boardOverlay.enabled);
    EXPECT_EQ(pair.ann.display.model().promptText,
              "Sue (Sorceress): Select the SQUARE to cast Teleport on");
    // The roll is the direction of the bump. It travels as the last number of the te message,
    // after the square 5,5, so that Bob's copy moves Ash the same way.
    pair.ann.dice.push(7);
    // Squares are 60 pixels wide and 42 high, counted from 0 here: x 250 gives 250 / 60 = 4 and y
    // 188 gives 188 / 42 = 4, which is square 5,5.
    pair.annControls.boardImageMouseUp(4 * 60 + 10, 4 * 42 + 20);
    EXPECT_EQ(pair.ann.line.messages,
              (std::vector<std::string>{"ss~Sue (Sorceress): Casts Teleport on square~^",
                                        "te~6~0~0~5~5~7~^", "ni~0~0~^"}));
    EXPECT_FALSE(pair.ann.display.model().boardOverlay.enabled);
    EXPECT_EQ(sue.spellPoints, 15);
    pair.replayOnBob();
    for (TCopy* copy : {&pair.ann, &pair.bob}) {
        const TCharacter& s = *copy->host().character(0);
        const TCharacter& a = *copy->joiner().character(1);
        EXPECT_EQ(s.square, &copy->square(5, 5));
        EXPECT_EQ(s.cell, &copy->square(5, 5).firstCell);
        EXPECT_EQ(a.square, &copy->square(5, 6)); // direction 7, down
        EXPECT_EQ(copy->display.soundNames().at(0), "sorceress\\teleport");
    }
}

TEST(Teleport, LandingOnAnEnemyTrapSetsItOff) {
    TPair pair;
    auto& sue = pair.put<TSorceror>(0, TClassCode::sorceress, "Sue", 2, 3);
    pair.put(1, TClassCode::cleric, "Bea", 5, 5);
    for (TCopy* copy : {&pair.ann, &pair.bob}) {
        TCharacter& bea = *copy->joiner().character(0);
        auto symbol = newTrapSpell(*bea.asCaster());
        symbol->amount = 9;
        symbol->resistRoll = 60; // above Sue's 50: no halving
        TStaticSpell::layTrap(std::move(symbol));
        // Bea leaves after laying the trap, which stays behind on 5,5 for Sue to land on.
        bea.enterSquare(copy->square(7, 7), 1);
    }
    pair.beginAnnsTurn();
    pair.select(sue);
    pair.annControls.spellMenuItemClick(6);
    pair.ann.dice.push(1);
    pair.annControls.boardImageMouseUp(4 * 60, 4 * 42);
    pair.replayOnBob();
    for (TCopy* copy : {&pair.ann, &pair.bob}) {
        // The full 9 comes off, 20 - 9 = 11, and the trap is used up together with its symbol.
        EXPECT_EQ(copy->host().character(0)->life, 11);
        EXPECT_TRUE(copy->square(5, 5).traps.empty());
        EXPECT_TRUE(copy->display.model().trapSymbols.empty());
    }
    // The damage is credited to the trap's caster, though it was dealt during Ann's turn.
    EXPECT_EQ(pair.bob.joiner().character(0)->asCaster()->spellDamage, 9);
}

TEST(Teleport, AClickOnAFullSquareIsIgnoredAndTheSpellStaysAimed) {
    TCopy copy;
    auto& sue = copy.put<TSorceror>(copy.host(), TClassCode::sorceress, "Sue", 2, 3);
    copy.put(copy.joiner(), TClassCode::knight, "Kay", 6, 6);
    copy.put(copy.joiner(), TClassCode::knight, "Lot", 6, 6);
    copy.beginLocalTurn();
    sue.select();
    TController ctl(copy.game);
    ctl.TeleportItemClick(6);
    // The last pixel of square 6,6: 359 / 60 and 251 / 42 both give 5. Kay and Lot fill both of
    // its cells.
    ctl.boardImageMouseUp(5 * 60 + 59, 5 * 42 + 41);
    // Just off the left edge. In C++ -1 / 60 is 0, so a plain division would take this click for
    // column 1.
    ctl.boardImageMouseUp(-1, 10);
    // Just off the right edge: 480 / 60 = 8 would be a ninth column.
    ctl.boardImageMouseUp(8 * 60, 10);
    EXPECT_TRUE(copy.line.messages.empty());
    EXPECT_TRUE(copy.display.model().boardOverlay.enabled);
    EXPECT_EQ(copy.game.currentSpell, sue.spellAt(6));
    // Her own square counts when its other cell has room.
    copy.dice.push(3);
    // Pixel 61,85 lies in square 2,3, where Sue already stands. A direction is drawn and sent even
    // though there is no one to bump.
    ctl.boardImageMouseUp(1 * 60 + 1, 2 * 42 + 1);
    EXPECT_EQ(copy.line.messages.at(1), "te~6~0~0~2~3~3~^");
    EXPECT_EQ(sue.square, &copy.square(2, 3));
}

} // namespace
} // namespace sk::test
