/*
 * Checks spells cast into other squares: who may be targeted, what is sent, and the life,
 * statistics, pictures and sounds that result. In the paired tests Ann's copy rolls the scripted
 * dice, applies the spell and records its messages, and replayOnBob() feeds these to Bob's copy,
 * which has to reach the same lives without rolling. The order of calls matters there: characters
 * are put in place, the turn begins, the caster is selected (which clears Ann's records), the
 * spell is clicked, and the dice are pushed before the target is clicked. Tests that need no
 * exchange use a single TCopy.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include "spell_pair.h"

namespace sk::test {
namespace {

// The centre of a glyph or a bevel, as flights start and end.
std::pair<int, int> centre(const TGlyph& g) {
    return {g.left + g.width / 2, g.top + g.height / 2};
}
std::pair<int, int> centre(const TBevel& b) {
    return {b.left + b.width / 2, b.top + b.height / 2};
}
// Gives the first point of a recorded flight in the same pair form as centre(), so one EXPECT_EQ
// compares both coordinates with a glyph or bevel.
std::pair<int, int> start(const THeadlessDisplay::TFlight& f) {
    return {f.x0, f.y0};
}
std::pair<int, int> end(const THeadlessDisplay::TFlight& f) {
    return {f.x1, f.y1};
}

TEST(SendAid, OnlyForWoundedComradesInOtherSquaresWithinRange) {
    TCopy copy;
    auto& cy = copy.put<TSpellCaster>(copy.host(), TClassCode::cleric, "Cy", 2, 3);
    TCharacter& near = copy.put(copy.host(), TClassCode::knight, "Near", 2, 3);
    TCharacter& far = copy.put(copy.host(), TClassCode::knight, "Far", 6, 3);
    TSpell& sendAid = *cy.spellAt(1);
    EXPECT_FALSE(sendAid.canCast()); // everyone at full life
    near.life = 10;
    EXPECT_FALSE(sendAid.canCast()); // First Aid serves the own square
    far.life = 10;
    EXPECT_FALSE(sendAid.canCast()); // four squares away
    // Three columns and three rows from (2, 3) still count as three squares, so a diagonal is no
    // longer than a straight line. (6, 3) was four columns off.
    far.enterSquare(copy.square(5, 6), 1);
    EXPECT_TRUE(sendAid.canCast());
    // A wounded comrade in range is not enough: canCast() also asks whether the points cover the
    // cost.
    cy.spellPoints = 2;
    EXPECT_FALSE(sendAid.canCast());
}

TEST(SendAid, FliesToTheComradeButTheOpponentSeesOnlyACast) {
    TPair pair;
    auto& cy = pair.put<TSpellCaster>(0, TClassCode::cleric, "Cy", 2, 4);
    TCharacter& tor = pair.put(0, TClassCode::knight, "Tor", 4, 5);
    // The wound is set by hand on both copies because no message carries it. The replayed healing
    // is added to the life Bob's copy already holds.
    tor.life = pair.onBob(tor).life = 10;
    pair.beginAnnsTurn();
    pair.select(cy);
    pair.annControls.FriendlyOtherSquareSpellItemClick(1);
    ASSERT_EQ(tor.boardGlyph().frame, colours::yellow);
    EXPECT_NE(cy.boardGlyph().frame, colours::yellow);
    pair.ann.dice.push(4);
    pair.annControls.charImageClick(0, 1);
    // The "ss" text is what the opponent reads, so it names neither spell nor target. In "rs" the
    // first number is the spell's index as clicked, and the last three are the target's side, its
    // number on that side and the amount: 0, 1 and the rolled 4.
    EXPECT_EQ(pair.ann.line.messages, (std::vector<std::string>{"ss~Cy (Cleric): Casts a spell~^",
                                                                "rs~1~0~0~0~1~4~^", "ni~0~0~^"}));
    EXPECT_EQ(cy.spellPoints, 17);
    ASSERT_EQ(pair.ann.display.flights.size(), 1u);
    const auto& flight = pair.ann.display.flights[0];
    EXPECT_EQ(flight.picture, "sendAidFly.bmp");
    EXPECT_EQ(start(flight), centre(cy.boardGlyph()));
    EXPECT_EQ(end(flight), centre(tor.boardGlyph()));
    EXPECT_EQ(pair.ann.display.sounds.at(0), (THeadlessDisplay::TSound{"cleric\\spellFly", false}));
    EXPECT_EQ(pair.ann.display.sounds.at(1), (THeadlessDisplay::TSound{"cleric\\aid", true}));
    pair.replayOnBob();
    // Bob's copy applies the same 4 points, but a flight would show the opponent who was healed,
    // so it records none and plays just the neutral sound.
    EXPECT_TRUE(pair.bob.display.flights.empty());
    EXPECT_EQ(pair.bob.display.soundNames(), (std::vector<std::string>{"cleric\\spellCast"}));
    EXPECT_EQ(pair.bob.display.model().promptText, "Cy (Cleric): Casts a spell");
    EXPECT_EQ(tor.life, 14);
    EXPECT_EQ(pair.onBob(tor).life, 14);
}

TEST(SendHeal, RaisesTheComradesLifeOnTheOpponentsCopyToo) {
    TPair pair;
    auto& cy = pair.put<TSpellCaster>(0, TClassCode::cleric, "Cy", 2, 4);
    TCharacter& tor = pair.put(0, TClassCode::knight, "Tor", 5, 7);
    tor.life = pair.onBob(tor).life = 3;
    pair.beginAnnsTurn();
    pair.select(cy);
    pair.annControls.spellMenuItemClick(3);
    // Three dice make the amount: 2 + 3 + 4 = 9, which takes Tor from 3 to 12.
    pair.ann.dice.push({2, 3, 4});
    pair.annControls.charImageClick(0, 1);
    EXPECT_EQ(pair.ann.line.messages.at(1), "rs~3~0~0~0~1~9~^");
    EXPECT_EQ(pair.ann.display.flights.at(0).picture, "sendHealFly.bmp");
    pair.replayOnBob();
    EXPECT_EQ(pair.onBob(tor).life, 12);
    EXPECT_EQ(pair.onBob(cy).boardGlyph().picture.fileName, "ClericPurple3.bmp");
}

// 9 against a knight with 4 life left: 4 drained, 4 restored, 8 in the statistics.
TEST(LifeDrain, DrainsNoMoreThanTheTargetsLifeAndFliesItBack) {
    TPair pair;
    auto& cy = pair.put<TSpellCaster>(0, TClassCode::cleric, "Cy", 2, 4);
    TCharacter& kay = pair.put(1, TClassCode::knight, "Kay", 5, 4);
    // Lot keeps Bob's side in the match when Kay dies, so no ending sound follows the two sounds
    // compared at the end.
    pair.put(1, TClassCode::knight, "Lot", 8, 8);
    for (TCopy* copy : {&pair.ann, &pair.bob}) {
        copy->host().character(0)->life = 10;
        copy->joiner().character(0)->life = 4;
    }
    // Taken before the cast, because Kay is dead by the time the flights are compared.
    const std::pair<int, int> kayAt = centre(kay.boardGlyph());
    pair.beginAnnsTurn();
    pair.select(cy);
    pair.annControls.HostileOtherSquareSpellItemClick(7);
    EXPECT_EQ(kay.boardGlyph().frame, colours::yellow);
    // 4 + 5 = 9 is the damage, and 90 is the resistance roll, which is above a knight's 25, so
    // nothing is halved. The amount is cut to Kay's 4 life before it is sent, which is why "rs"
    // ends in 4.
    pair.ann.dice.push({4, 5, 90});
    pair.annControls.charImageClick(1, 0);
    EXPECT_EQ(pair.ann.line.messages,
              (std::vector<std::string>{"ss~Cy (Cleric): Casts Life Drain on Kay~^",
                                        "rs~7~0~0~1~0~4~^", "ni~0~0~^"}));
    pair.replayOnBob();
    for (TCopy* copy : {&pair.ann, &pair.bob}) {
        const auto& c = dynamic_cast<const TSpellCaster&>(*copy->host().character(0));
        EXPECT_FALSE(copy->joiner().character(0)->alive());
        EXPECT_EQ(c.life, 14);
        EXPECT_EQ(c.spellAttacks, 1);
        // The points taken from Kay and the points given to Cy both count, while the cast is a
        // single attack.
        EXPECT_EQ(c.spellDamage, 8);
        const auto& flights = copy->display.flights;
        ASSERT_EQ(flights.size(), 2u);
        EXPECT_EQ(flights[0].picture, "lifeDrainFlyPurpleR.bmp");
        EXPECT_EQ(flights[1].picture, "sendAidFly.bmp");
        EXPECT_EQ(start(flights[1]), kayAt); // from where Kay stood
        EXPECT_EQ(end(flights[1]), centre(c.boardGlyph()));
        const auto sounds = copy->display.soundNames();
        EXPECT_EQ(std::vector<std::string>(sounds.end() - 2, sounds.end()),
                  (std::vector<std::string>{"cleric\\spellFly", "cleric\\aid"}));
    }
}

TEST(LifeDrain, AResistedTenRestoresFiveWithTheLargePicture) {
    TPair pair;
    auto& cy = pair.put<TSpellCaster>(0, TClassCode::cleric, "Cy", 2, 4);
    pair.put(1, TClassCode::knight, "Kay", 5, 4);
    // Set on Ann's copy alone, as nothing is replayed on Bob's in this test.
    cy.life = 10;
    pair.beginAnnsTurn();
    pair.select(cy);
    pair.annControls.spellMenuItemClick(7);
    // A roll of 25 equals the knight's resistance and still resists, so 5 + 5 = 10 is halved to 5.
    // Cy gains what was dealt: 10 + 5 = 15.
    pair.ann.dice.push({5, 5, 25});
    pair.annControls.charImageClick(1, 0);
    EXPECT_EQ(pair.ann.line.messages.at(1), "rs~7~0~0~1~0~5~^");
    EXPECT_EQ(cy.life, 15);
    // Five restored points fly back with the picture and sound of the heal, where the 4 points of
    // the test before used those of the aid.
    EXPECT_EQ(pair.ann.display.flights.at(1).picture, "sendHealFly.bmp");
    EXPECT_EQ(pair.ann.display.soundNames().back(), "cleric\\heal");
}

// A hidden shield turns the drain away: nothing is dealt, nothing flies back, but the
// statistics count the cast as usual.
TEST(LifeDrain, AgainstAHiddenShieldRevealsItAndHealsNothing) {
    TPair pair;
    auto& cy = pair.put<TSpellCaster>(0, TClassCode::cleric, "Cy", 2, 4);
    auto& bo = pair.put<TSorceror>(1, TClassCode::sorceress, "Bo", 5, 4);
    // Resolving the shield directly raises it without giving Bo a turn. The next line does the
    // same on Bob's copy, so that both copies turn the drain away.
    bo.spellAt(1)->resolve();
    pair.onBob<TSorceror>(bo).spellAt(1)->resolve();
    cy.life = pair.onBob(cy).life = 10;
    pair.beginAnnsTurn();
    pair.select(cy);
    pair.annControls.spellMenuItemClick(7);
    ASSERT_EQ(bo.boardGlyph().frame, colours::yellow); // still offered while unseen
    pair.ann.dice.push({4, 5, 90});
    pair.annControls.charImageClick(1, 0);
    // The message carries the full 9. The shield stops it when a copy resolves the drain, not when
    // the amount is worked out.
    EXPECT_EQ(pair.ann.line.messages.at(1), "rs~7~0~0~1~0~9~^");
    pair.replayOnBob();
    for (TCopy* copy : {&pair.ann, &pair.bob}) {
        const auto& c = dynamic_cast<const TSpellCaster&>(*copy->host().character(0));
        const TCharacter& b = *copy->joiner().character(0);
        EXPECT_EQ(b.life, 20);
        EXPECT_FALSE(b.magicShieldHiddenFrom(copy->host()));
        EXPECT_EQ(c.life, 10);
        // 9 for the drain and 9 for the matching healing are counted, although neither changed a
        // life.
        EXPECT_EQ(c.spellDamage, 18);
        EXPECT_EQ(copy->display.flights.size(), 1u);
        EXPECT_EQ(copy->display.soundNames().back(), "sorceress\\shieldHit");
    }
    // Once revealed, the shield rules Bo out as a target, where the same character was offered
    // before the cast.
    EXPECT_FALSE(bo.isTargetableBy(cy, 3));
}

// One roll for the square; each character in it resists on its own roll.
TEST(Fireball, WoundsFoeAndComradeInTheSquareEachWithItsOwnResistance) {
    TPair pair;
    auto& sue = pair.put<TSorceror>(0, TClassCode::sorceress, "Sue", 2, 4);
    pair.put(0, TClassCode::knight, "Tor", 4, 4);
    TCharacter& kay = pair.put(1, TClassCode::knight, "Kay", 4, 4);
    pair.beginAnnsTurn();
    pair.select(sue);
    pair.annControls.spellMenuItemClick(5);
    EXPECT_EQ(pair.ann.display.model().promptText,
              "Sue (Sorceress): Select the SQUARE to cast Fireball on");
    // The target is the square, so its bevel is lit and its button enabled, while the glyph of the
    // foe inside stays unmarked.
    EXPECT_EQ(pair.ann.display.model().bevel(4, 4).highlight, colours::yellow);
    // The tag is ten times the column plus the row, so (4, 4) gives 44, and column 4, row 2 would
    // give 42.
    EXPECT_EQ(pair.ann.display.model().squareTargets[0].tag, 44);
    EXPECT_NE(kay.boardGlyph().frame, colours::yellow);
    // 3 + 4 = 7 is rolled once for the square. Tor's 20 is within a knight's 25 and halves it to
    // 3, dropping the fraction; Kay's 80 is not, so Kay takes all 7.
    pair.ann.dice.push({3, 4, 20, 80});
    pair.annControls.squareGlassBtnClick(44);
    // "fi" ends with two groups of side, number and amount, here 0, 1, 3 for Tor and 1, 0, 7 for
    // Kay, and a last 1 that says the second group is in use.
    EXPECT_EQ(pair.ann.line.messages,
              (std::vector<std::string>{"ss~Sue (Sorceress): Casts Fireball on square~^",
                                        "fi~5~0~0~0~1~3~1~0~7~1~^", "ni~0~0~^"}));
    EXPECT_EQ(pair.ann.display.model().bevel(4, 4).highlight, colours::silver);
    EXPECT_FALSE(pair.ann.display.model().squareTargets[0].enabled);
    pair.replayOnBob();
    for (TCopy* copy : {&pair.ann, &pair.bob}) {
        EXPECT_EQ(copy->host().character(1)->life, 17);
        EXPECT_EQ(copy->joiner().character(0)->life, 13);
        const auto& s = dynamic_cast<const TSpellCaster&>(*copy->host().character(0));
        // The comrade's wound counts like the foe's: 3 + 7 = 10 points in one attack.
        EXPECT_EQ(s.spellStatistics(), "1 attacks\rTotal pts. = 10\rAvg. pts. = 10");
        ASSERT_EQ(copy->display.flights.size(), 1u);
        EXPECT_EQ(copy->display.flights[0].picture, "fireballFlyR.bmp");
        EXPECT_EQ(end(copy->display.flights[0]), centre(copy->display.model().bevel(4, 4)));
    }
}

TEST(Fireball, WithOneCharacterSendsZerosForTheSecondAndHurtsOneOnly) {
    TPair pair;
    auto& sue = pair.put<TSorceror>(0, TClassCode::sorceress, "Sue", 2, 4);
    pair.put(1, TClassCode::knight, "Kay", 5, 5);
    pair.beginAnnsTurn();
    pair.select(sue);
    pair.annControls.HostileOtherSquareSpellItemClick(5);
    // One occupant means one resistance roll. A second roll would find the dice empty.
    pair.ann.dice.push({3, 4, 80});
    pair.annControls.squareGlassBtnClick(55);
    EXPECT_EQ(pair.ann.line.messages.at(1), "fi~5~0~0~1~0~7~0~0~0~0~^");
    pair.replayOnBob();
    // The unused group reads as side 0, number 0, which is Sue herself, so her life is checked to
    // show that the zeros hit nobody.
    EXPECT_EQ(pair.onBob(sue).life, 20);
    EXPECT_EQ(pair.bob.joiner().character(0)->life, 13);
}

TEST(Fireball, HitsAnInvisibleAssassinBesideTheSeenFoe) {
    TPair pair;
    auto& sue = pair.put<TSorceror>(0, TClassCode::sorceress, "Sue", 2, 4);
    pair.put(1, TClassCode::knight, "Kay", 4, 4);
    pair.put(1, TClassCode::assassin, "Ash", 4, 4);
    for (TCopy* copy : {&pair.ann, &pair.bob})
        dynamic_cast<TAssassin&>(*copy->joiner().character(1)).becomeInvisible();
    pair.beginAnnsTurn();
    pair.select(sue);
    pair.annControls.HostileOtherSquareSpellItemClick(5);
    pair.ann.dice.push({3, 4, 80, 80});
    pair.annControls.squareGlassBtnClick(44);
    EXPECT_EQ(pair.ann.line.messages.at(1), "fi~5~0~0~1~1~7~1~0~7~1~^");
    pair.replayOnBob();
    for (TCopy* copy : {&pair.ann, &pair.bob}) {
        const auto& ash = dynamic_cast<const TAssassin&>(*copy->joiner().character(1));
        EXPECT_EQ(ash.life, 13);
        // Being hit ends the invisibility, on Bob's copy as well as on Ann's.
        EXPECT_FALSE(ash.invisible);
        EXPECT_EQ(copy->joiner().character(0)->life, 13);
    }
}

TEST(Fireball, OnItsOwnSquareWoundsTheCasterToo) {
    TCopy copy;
    auto& sue = copy.put<TSorceror>(copy.host(), TClassCode::sorceress, "Sue", 4, 4);
    copy.put(copy.joiner(), TClassCode::knight, "Kay", 4, 4);
    copy.beginLocalTurn();
    sue.select();
    TController ctl(copy.game);
    // A foe in the caster's own square makes that square a valid choice. 2 + 2 = 4 then hits both
    // occupants, as neither roll of 90 resists.
    ctl.HostileOtherSquareSpellItemClick(5);
    copy.dice.push({2, 2, 90, 90});
    ctl.squareGlassBtnClick(44);
    EXPECT_EQ(sue.life, 16);
    EXPECT_EQ(copy.joiner().character(0)->life, 16);
}

// Both last characters fall to one Fireball: the side whose character falls first loses, on
// both copies, and the match ends once.
TEST(Fireball, KillingBothLastCharactersEndsTheMatchOnceAndAlike) {
    TPair pair;
    auto& sue = pair.put<TSorceror>(0, TClassCode::sorceress, "Sue", 4, 4);
    TCharacter& kay = pair.put(1, TClassCode::knight, "Kay", 4, 4);
    sue.life = 2;
    kay.life = 2;
    pair.onBob(sue).life = 2;
    pair.onBob(kay).life = 2;
    pair.beginAnnsTurn();
    pair.select(sue);
    pair.annControls.HostileOtherSquareSpellItemClick(5);
    // 6 + 6 = 12 is far more than the 2 life each has left, and neither 90 resists, so both die
    // within the same cast.
    pair.ann.dice.push({6, 6, 90, 90});
    pair.annControls.squareGlassBtnClick(44);
    pair.replayOnBob();
    for (TCopy* copy : {&pair.ann, &pair.bob}) {
        EXPECT_FALSE(copy->host().character(0)->alive());
        EXPECT_FALSE(copy->joiner().character(0)->alive());
        EXPECT_TRUE(copy->game.gameOver);
        // The first death ends the match. The second must not start another summary timer or play
        // another ending sound, so wins and losses are counted together below.
        EXPECT_EQ(copy->session.summaryTimersStarted, 1);
        const auto sounds = copy->display.soundNames();
        const auto ends = std::count(sounds.begin(), sounds.end(), "winGame") +
                          std::count(sounds.begin(), sounds.end(), "loseGame");
        EXPECT_EQ(ends, 1);
    }
    // Both copies name the same loser.
    const bool annLost = pair.ann.display.soundNames().back() == "loseGame";
    // The ending sound is the last one on each copy, and Ann losing has to go with Bob winning.
    const bool bobWon = pair.bob.display.soundNames().back() == "winGame";
    EXPECT_EQ(annLost, bobWon);
    EXPECT_EQ(sue.turnsSurvived, pair.onBob(sue).turnsSurvived);
    EXPECT_EQ(kay.turnsSurvived, pair.onBob(kay).turnsSurvived);
}

TEST(Fireball, OffersEveryFoesSquareWithOneButtonEach) {
    TCopy copy;
    auto& sue = copy.put<TSorceror>(copy.host(), TClassCode::sorceress, "Sue", 4, 4);
    // None of these is more than three squares from (4, 4): the corners (1, 1) and (7, 7) lie at
    // the limit, the other two at distance two.
    const std::vector<std::pair<int, int>> at = {{1, 1}, {7, 7}, {4, 2}, {6, 5}};
    for (std::size_t i = 0; i < at.size(); ++i)
        copy.put(copy.joiner(), TClassCode::knight, "K" + std::to_string(i), at[i].first,
                 at[i].second);
    copy.beginLocalTurn();
    sue.select();
    TController(copy.game).HostileOtherSquareSpellItemClick(5);
    std::vector<int> tags;
    for (const TSquareTarget& t : copy.display.model().squareTargets) {
        EXPECT_TRUE(t.enabled);
        EXPECT_EQ(t.cursor, cursors::crosshair);
        tags.push_back(t.tag);
    }
    // The buttons follow the order in which the foes were put, and Sue's own square is absent
    // because no foe stands there.
    EXPECT_EQ(tags, (std::vector<int>{11, 77, 42, 65}));
}

TEST(LightningBolt, ReachesFourSquaresWhereTheOthersReachThree) {
    TCopy copy;
    auto& sue = copy.put<TSpellCaster>(copy.host(), TClassCode::sorceress, "Sue", 2, 2);
    auto& cy = copy.put<TSpellCaster>(copy.host(), TClassCode::cleric, "Cy", 2, 2);
    TCharacter& kay = copy.put(copy.joiner(), TClassCode::knight, "Kay", 6, 6);
    // (2, 2) to (6, 6) is four squares. An index belongs to the caster's class: 7 is Lightning
    // Bolt for the sorceress but Life Drain for the cleric.
    EXPECT_TRUE(sue.spellAt(7)->canCast());
    EXPECT_FALSE(sue.spellAt(5)->canCast());
    EXPECT_FALSE(cy.spellAt(7)->canCast());
    kay.enterSquare(copy.square(7, 6), 1);
    EXPECT_FALSE(sue.spellAt(7)->canCast());
}

// A received spell naming a character that has died meanwhile must not kill it again, which
// would end the match a second time.
TEST(LightningBolt, AMessageNamingADeadTargetChangesNothing) {
    TCopy bobs(false);
    bobs.put(bobs.host(), TClassCode::sorceress, "Sue", 2, 4);
    TCharacter& kay = bobs.put(bobs.joiner(), TClassCode::knight, "Kay", 6, 4);
    // Kay is the last of its side, so this death already ends the match and starts the one summary
    // timer.
    kay.takeDamage(20);
    ASSERT_EQ(bobs.session.summaryTimersStarted, 1);
    // As the other copy would resolve a bolt at Kay if its message were let through.
    auto& bolt = dynamic_cast<TLightningBolt&>(*bobs.host().character(0)->asCaster()->spellAt(7));
    bolt.target = &kay;
    bolt.amount = 5;
    bolt.resolve();
    EXPECT_EQ(bobs.session.summaryTimersStarted, 1);
    EXPECT_EQ(kay.life, 0);
    // The statistics still take the 5 points, even though the dead target loses nothing.
    EXPECT_EQ(bobs.host().character(0)->asCaster()->spellDamage, 5);
}

// Resistance is checked on a fresh roll: at most the target's resistance halves the effect.
TEST(LightningBolt, TheTargetResistsARollUpToItsResistance) {
    struct TCase {
        TClassCode target;
        int roll;
        int amount;
    };
    // The rows sit on both sides of each limit, 50 for a cleric and 25 for a knight, and 0 resists
    // for both. The damage is 3 + 4 = 7, or 3 when halved.
    const std::vector<TCase> cases = {
        {TClassCode::cleric, 50, 3}, {TClassCode::cleric, 51, 7}, {TClassCode::knight, 25, 3},
        {TClassCode::knight, 26, 7}, {TClassCode::knight, 0, 3},  {TClassCode::cleric, 0, 3},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.roll);
        TPair pair;
        auto& sue = pair.put<TSorceror>(0, TClassCode::sorceress, "Sue", 2, 4);
        TCharacter& foe = pair.put(1, c.target, "Foe", 6, 4);
        pair.beginAnnsTurn();
        pair.select(sue);
        pair.annControls.spellMenuItemClick(7);
        pair.ann.dice.push({3, 4, c.roll});
        pair.annControls.charImageClick(1, 0);
        // Exactly three rolls are used: two for the damage and one for the resistance.
        EXPECT_TRUE(pair.ann.dice.exhausted());
        EXPECT_EQ(pair.ann.line.messages.at(0),
                  "ss~Sue (Sorceress): Casts Lightning Bolt on Foe~^");
        EXPECT_EQ(pair.ann.line.messages.at(1), "rs~7~0~0~1~0~" + std::to_string(c.amount) + "~^");
        EXPECT_EQ(sue.spellPoints, 14);
        pair.replayOnBob();
        EXPECT_EQ(foe.life, 20 - c.amount);
        EXPECT_EQ(pair.onBob(foe).life, 20 - c.amount);
        EXPECT_EQ(pair.bob.display.flights.at(0).picture, "lightningFlyR.bmp");
    }
}

} // namespace
} // namespace sk::test
