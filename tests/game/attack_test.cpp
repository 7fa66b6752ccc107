/*
 * Checks melee and bow attacks by what they leave behind: the weapon button after a selection, the
 * messages sent, the life lost and the attacker's counters. Most tests place the characters on one
 * copy of the game, begin the local turn, select the attacker and queue the dice just before the
 * action that rolls them. Placing comes before selecting, since selecting is what sets the button
 * for the foes now in reach; a test that moves a foe selects again.
 */
#include <gtest/gtest.h>

#include "fixture.h"

namespace sk::test {
namespace {

class AttackTest : public ::testing::Test {
protected:
    TCopy copy;
};

TEST_F(AttackTest, AKnightFightsTheFoeInItsSquare) {
    TCharacter& kay = copy.put(copy.host(), TClassCode::knight, "Kay", 4, 4);
    TCharacter& lot = copy.put(copy.joiner(), TClassCode::knight, "Lot", 4, 4);
    copy.beginLocalTurn();
    kay.select();
    EXPECT_TRUE(copy.display.model().weaponButton.enabled);
    EXPECT_EQ(copy.display.model().weaponButton.hint, "Attack with sword|");
    // The rolls sum to 9 and the blow lands for 6, which takes Lot from 20 to 14.
    copy.dice.push({4, 5});
    TController(copy.game).weaponBtnClick();
    EXPECT_EQ(
        copy.line.messages,
        (std::vector<std::string>{"sm~Kay (Knight): Attacks Lot with a sword.~^", "am~0~0~6~^"}));
    EXPECT_EQ(lot.life, 14);
    EXPECT_EQ(kay.meleeAttacks, 1);
    EXPECT_EQ(kay.meleeDamage, 6);
    EXPECT_TRUE(kay.finished);
}

TEST_F(AttackTest, AnAssassinStrikesTwiceUnlessTheFirstBlowKills) {
    auto& ash = copy.put<TAssassin>(copy.host(), TClassCode::assassin, "Ash", 4, 4);
    TCharacter& cy = copy.put(copy.joiner(), TClassCode::cleric, "Cy", 4, 4);
    // Lot keeps the joining side from being wiped out when a blow kills Cy.
    copy.put(copy.joiner(), TClassCode::knight, "Lot", 8, 8);
    copy.beginLocalTurn();
    ash.select();
    // Two rolls for each blow: 1 + 1 comes to no damage, 6 + 6 to 9. The first blow still sends
    // its own "am".
    copy.dice.push({1, 1, 6, 6});
    ash.fight();
    EXPECT_EQ(copy.line.codes(), (std::vector<std::string>{"sm", "am", "am"}));
    EXPECT_EQ(cy.life, 20 - 0 - 9);

    // A fresh copy keeps the first fight's messages and spent action out of the kill case.
    TCopy other;
    auto& ash2 = other.put<TAssassin>(other.host(), TClassCode::assassin, "Ash", 4, 4);
    TCharacter& cy2 = other.put(other.joiner(), TClassCode::cleric, "Cy", 4, 4);
    other.put(other.joiner(), TClassCode::knight, "Lot", 8, 8);
    cy2.life = 5;
    other.beginLocalTurn();
    ash2.select();
    // One blow's worth of dice: 9 damage against 5 life kills, so no second "am" may follow.
    other.dice.push({6, 6});
    ash2.fight();
    EXPECT_FALSE(cy2.alive());
    EXPECT_EQ(other.line.codes(), (std::vector<std::string>{"sm", "am"}));
}

TEST_F(AttackTest, TheBowIsOfferedAtDistanceThreeButNotFour) {
    TCharacter& kay = copy.put(copy.host(), TClassCode::knight, "Kay", 1, 1);
    TCharacter& lot = copy.put(copy.joiner(), TClassCode::knight, "Lot", 4, 4);
    copy.beginLocalTurn();
    kay.select();
    EXPECT_TRUE(copy.display.model().weaponButton.enabled);
    EXPECT_EQ(copy.display.model().weaponButton.hint, "Shoot with bow|");
    EXPECT_EQ(copy.display.model().weaponButton.enabledGlyph.fileName, "bowPurple1.bmp");
    // Distance is the larger of the two offsets: 4,4 is 3 away from 1,1, while 5,4 is 4 away.
    // Selecting Kay again refreshes the button.
    lot.enterSquare(copy.square(5, 4), 1);
    kay.select();
    EXPECT_FALSE(copy.display.model().weaponButton.enabled);
    EXPECT_EQ(copy.display.model().weaponButton.hint, "Attack with sword|");
}

TEST_F(AttackTest, AShotMarksTheFoesAndSendsSrThenAr) {
    auto& kay = copy.put<TFighter>(copy.host(), TClassCode::knight, "Kay", 1, 1);
    TCharacter& lot = copy.put(copy.joiner(), TClassCode::knight, "Lot", 3, 3);
    TCharacter& far = copy.put(copy.joiner(), TClassCode::knight, "Far", 8, 8);
    copy.beginLocalTurn();
    kay.select();
    TController ctl(copy.game);
    // With the foe at a distance the click only marks targets; the shot waits for the click on a
    // marked character. Far, 7 squares off, stays grey.
    ctl.weaponBtnClick();
    EXPECT_EQ(lot.boardGlyph().frame, colours::red);
    EXPECT_TRUE(lot.boardGlyph().enabled);
    EXPECT_EQ(lot.boardGlyph().cursor, cursors::crosshair);
    EXPECT_EQ(far.boardGlyph().frame, colours::grey);
    EXPECT_EQ(copy.display.model().promptText, "Kay (Knight): Select the foe to attack with a bow");
    copy.dice.push({5, 6});
    // Player 1, character 0 is Lot, the first one put on the joining side. The "ar" message
    // carries shooter 0,0, then target 1,0, then the damage of 5.
    ctl.charImageClick(1, 0);
    EXPECT_EQ(
        copy.line.messages,
        (std::vector<std::string>{"sr~Kay (Knight): Attacks Lot with a bow.~^", "ar~0~0~1~0~5~^"}));
    EXPECT_EQ(lot.life, 15);
    EXPECT_EQ(lot.boardGlyph().frame, colours::grey);
    ASSERT_EQ(copy.display.flights.size(), 1u);
    EXPECT_EQ(copy.display.flights[0].picture, "bowFlyPurpleR.bmp");
    EXPECT_EQ(kay.missileAttacks, 1);
    EXPECT_TRUE(kay.finished);
}

TEST_F(AttackTest, AKnightThatSteppedCannotShoot) {
    TCharacter& kay = copy.put(copy.host(), TClassCode::knight, "Kay", 1, 1);
    copy.put(copy.joiner(), TClassCode::knight, "Lot", 4, 4);
    copy.beginLocalTurn();
    kay.select();
    copy.dice.push(1);
    // From 2,1 Lot at 4,4 is still 3 away, within bow range, so only the step can be what disables
    // the button.
    kay.moveStep(1, 0);
    kay.updateWeaponButton();
    EXPECT_FALSE(copy.display.model().weaponButton.enabled);
}

TEST_F(AttackTest, AHiddenFoeIsNeverMarkedEvenNextDoor) {
    TCharacter& kay = copy.put(copy.host(), TClassCode::knight, "Kay", 4, 4);
    auto& zed = copy.put<TAssassin>(copy.joiner(), TClassCode::assassin, "Zed", 5, 5);
    zed.becomeInvisible();
    copy.beginLocalTurn();
    kay.select();
    EXPECT_FALSE(copy.display.model().weaponButton.enabled);
    kay.markFoesInRange(TMark::missileTarget, 3, cursors::crosshair);
    EXPECT_EQ(zed.boardGlyph().frame, colours::grey);
    // No two squares of the board are more than 7 apart, so range 8 covers it all and only Zed's
    // invisibility can make this false.
    EXPECT_FALSE(kay.anyFoeInRange(8));
}

TEST_F(AttackTest, ACasterFightsWithItsMaceButNeverShoots) {
    TCharacter& cy = copy.put(copy.host(), TClassCode::cleric, "Cy", 4, 4);
    copy.put(copy.joiner(), TClassCode::knight, "Lot", 4, 4);
    copy.beginLocalTurn();
    cy.select();
    EXPECT_TRUE(copy.display.model().weaponButton.enabled);
    EXPECT_EQ(copy.display.model().weaponButton.hint, "Attack with mace|");
    // Lot, as a joiner, holds the second cell. Moved to 5,5 it is one square away, well within a
    // bow's range, yet the cleric gets no button.
    copy.square(4, 4).secondCell.occupant->enterSquare(copy.square(5, 5), 1);
    cy.select();
    EXPECT_FALSE(copy.display.model().weaponButton.enabled);
}

TEST_F(AttackTest, AZeroBlowCountsAndPlaysTheSoundWithoutDamagePictures) {
    TCharacter& sue = copy.put(copy.host(), TClassCode::sorceress, "Sue", 4, 4);
    TCharacter& kay = copy.put(copy.joiner(), TClassCode::knight, "Kay", 4, 4);
    copy.display.clearRecords();
    // The damage is passed in, so no dice are queued. The blow counts as an attack but adds
    // nothing to the damage total, and the only sound is the attacker's own.
    sue.strikeFoe(0);
    EXPECT_EQ(sue.meleeAttacks, 1);
    EXPECT_EQ(sue.meleeDamage, 0);
    EXPECT_EQ(copy.display.soundNames(), (std::vector<std::string>{"sorceress\\melee"}));
    EXPECT_EQ(kay.life, 20);
}

} // namespace
} // namespace sk::test
