/*
 * Checks characters from creation to death: the figures, pictures and sounds of the four classes,
 * the texts of their actions, damage, healing, resistance, and selection during a turn. Except for
 * the sample without a player, the tests work on a TCopy of their own: they give the host or the
 * joiner characters, call a method, then read the character, its square and what the display has
 * recorded. Dice are queued before the call that draws them, so the outcome is fixed.
 */
#include <gtest/gtest.h>

#include "fixture.h"
#include "game/records.h"

namespace sk::test {
namespace {

TEST(Character, ClassFiguresPicturesAndSounds) {
    struct Case {
        TClassCode code;
        const char* className;
        int range, blows, resistance;
        const char* armour;
        const char* weapon;
        const char* picture; // of the joining (blue) player
        const char* select;
    };
    const Case cases[] = {
        {TClassCode::knight, "Knight", 2, 1, 25, "plate", "sword", "KnightBlue2.bmp",
         "knight\\select"},
        {TClassCode::assassin, "Assassin", 3, 2, 25, "leather", "short sword", "AssassinBlue2.bmp",
         "assassin\\select"},
        {TClassCode::cleric, "Cleric", 1, 1, 50, "robes", "mace", "ClericBlue3.bmp",
         "cleric\\select"},
        {TClassCode::sorceress, "Sorceress", 1, 1, 50, "robes", "staff", "SorcerorBlue2.bmp",
         "sorceress\\select"},
    };
    for (const Case& c : cases) {
        // A new copy for each row makes the character the joiner's first, so no row depends on the
        // one before.
        TCopy copy;
        TCharacter& ch = copy.joiner().addCharacter("X", static_cast<int>(c.code));
        EXPECT_EQ(ch.className, c.className);
        EXPECT_EQ(ch.moveRange, c.range);
        EXPECT_EQ(ch.movesLeft, c.range);
        EXPECT_EQ(ch.blowsPerFight, c.blows);
        EXPECT_EQ(ch.resistance, c.resistance);
        EXPECT_EQ(ch.armour.name, c.armour);
        EXPECT_EQ(ch.meleeWeapon->name, c.weapon);
        EXPECT_EQ(ch.normalPicture.fileName, c.picture);
        EXPECT_EQ(ch.deadPicture.fileName, "DeadChar2.bmp");
        EXPECT_EQ(ch.selectSound, c.select);
        EXPECT_EQ(ch.life, 20);
        EXPECT_EQ(ch.turnsSurvived, -1);
    }
    // The class goes in as its plain number: 1 gives a knight and 3 a cleric. The host's pictures
    // are the Purple set where the joiner's above are Blue.
    TCopy copy;
    EXPECT_EQ(copy.host().addCharacter("K", 1).smallDamagePicture.fileName,
              "KnightPurple2DamSmall.bmp");
    EXPECT_EQ(copy.host().addCharacter("C", 3).meleePicture.fileName, "ClericPurple3Melee.bmp");
}

TEST(Character, SampleWithoutPlayerCarriesOnlyTheFigures) {
    // The pictures differ by player, so with a null one normalPicture stays empty; the weapon and
    // its glyph depend on the class and are still filled in.
    auto sample = makeCharacter(TClassCode::assassin, "dummy", nullptr);
    EXPECT_EQ(sample->className, "Assassin");
    EXPECT_EQ(sample->meleeWeapon->name, "short sword");
    EXPECT_TRUE(sample->normalPicture.empty());
    EXPECT_EQ(sample->meleeWeapon->disabledGlyph.fileName, "ssword2d.bmp");
}

TEST(Character, PrefixAndActionDescriptions) {
    TCopy copy;
    TCharacter& bo = copy.put(copy.host(), TClassCode::knight, "Bo", 1, 1);
    TCharacter& cy = copy.put(copy.joiner(), TClassCode::cleric, "Cy", 1, 1);
    EXPECT_EQ(bo.characterPrefix(), "Bo (Knight): ");
    EXPECT_EQ(bo.describeAction(3, &cy), "Bo (Knight): Attacks Cy with a sword.");
    EXPECT_EQ(bo.describeAction(9, &cy), "Bo (Knight): Attacks Cy with a bow.");
    // The records name a character by its player's number and its own.
    const msg::TWho boWho = msg::TWho::of(&bo);
    EXPECT_EQ((msg::TGotAway{boWho, bo.describeAction(actions::gotAway, &cy)}.encode()),
              "0~0~Bo (Knight): Got away from Cy.");
    EXPECT_EQ((msg::TMoveStep{boWho, 2, 3, 7}.encode()), "0~0~2~3~7");
    EXPECT_EQ((msg::TBlow{msg::TWho::of(&cy), 5}.encode()), "1~0~5");
    // States without a text must throw rather than return an empty one; FAIL reports the first
    // state that returns.
    for (int state : {0, 1, 2, 8, 15}) {
        try {
            (void)bo.describeAction(state, &cy);
            FAIL() << state;
        } catch (const TFatalError& e) {
            EXPECT_STREQ(e.what(), "Oops - unknown character action");
        }
    }
    EXPECT_THROW((void)cy.describeAction(9, &bo), TFatalError); // a cleric cannot shoot
}

TEST(Character, DamagePicturesAndSoundsByAmount) {
    struct Case {
        int points;
        std::vector<std::string> sounds;
        bool dead;
    };
    // The rows sit on the borders: 4 is still a small wound, 5 is already a big one, and 20 takes
    // the whole starting life. No damage plays no sound.
    const Case cases[] = {
        {0, {}, false},
        {4, {"knight\\damageSmall"}, false},
        {5, {"knight\\damageBig"}, false},
        {20, {"knight\\charDie", "loseGame"}, true}, // Ann's only character
    };
    for (const Case& c : cases) {
        TCopy copy;
        TCharacter& kay = copy.put(copy.host(), TClassCode::knight, "Kay", 3, 3);
        // Whatever the display recorded while Kay was put on the board has to go, because the
        // sound list is compared whole and front() must be the damage line.
        copy.display.clearRecords();
        kay.takeDamage(c.points);
        EXPECT_EQ(copy.display.soundNames(), c.sounds) << c.points;
        EXPECT_EQ(copy.display.debugLines.front(),
                  "damage=" + std::to_string(c.points) +
                      ", current=" + std::to_string(20 - c.points));
        EXPECT_EQ(!kay.alive(), c.dead);
        if (!c.dead) {
            EXPECT_EQ(kay.boardGlyph().picture.fileName, "KnightPurple2.bmp");
            EXPECT_EQ(copy.display.model().panels[0].life, 20 - c.points);
        }
    }
}

TEST(Character, HealingStopsAtTheMaximum) {
    TCopy copy;
    TCharacter& kay = copy.put(copy.host(), TClassCode::knight, "Kay", 3, 3);
    kay.life = 15;
    // 15 + 10 would be 25; the sum is cut to the maximum of 20.
    kay.heal(10);
    EXPECT_EQ(kay.life, 20);
}

TEST(Character, ResistsAtOrBelowItsResistance) {
    TCopy copy;
    TCharacter& kay = copy.put(copy.host(), TClassCode::knight, "Kay", 3, 3);
    TCharacter& cy = copy.put(copy.host(), TClassCode::cleric, "Cy", 3, 4);
    // The argument is the roll, and an equal roll still resists: 25 against the knight's 25
    // passes, 26 does not.
    EXPECT_TRUE(kay.resists(25));
    EXPECT_FALSE(kay.resists(26));
    EXPECT_TRUE(cy.resists(50));
    EXPECT_FALSE(cy.resists(51));
    // An argument of 0 is a request to roll, not a roll. The queue gives 0, which is within 25,
    // then 100, which is not; an empty queue afterwards shows that both were drawn.
    copy.dice.push({0, 100});
    EXPECT_TRUE(kay.resists(0)); // draws a fresh roll of 0
    EXPECT_FALSE(kay.resists(0));
    EXPECT_TRUE(copy.dice.exhausted());
}

TEST(Character, DeathFreesTheCellParksTheGlyphAndMarksThePanel) {
    TCopy copy;
    TCharacter& kay = copy.put(copy.host(), TClassCode::knight, "Kay", 3, 3);
    TCharacter& tor = copy.put(copy.host(), TClassCode::knight, "Tor", 3, 3);
    // Lot gives the joiner a living character and Tor keeps one for the host, so Kay's death must
    // not end the game.
    copy.put(copy.joiner(), TClassCode::knight, "Lot", 8, 3);
    ASSERT_EQ(tor.cell, &copy.square(3, 3).secondCell);
    kay.takeDamage(20);
    EXPECT_EQ(kay.square, nullptr);
    EXPECT_EQ(kay.cell, nullptr);
    // The survivor moves up: with Kay gone from the first cell, Tor takes it over from the second.
    EXPECT_EQ(tor.cell, &copy.square(3, 3).firstCell);
    EXPECT_TRUE(kay.boardGlyph().parked());
    EXPECT_EQ(kay.boardGlyph().picture.fileName, "KnightPurple2.bmp");
    EXPECT_EQ(copy.display.model().panels[0].status, TPanelStatus::psDead);
    EXPECT_EQ(copy.display.model().panels[0].picture.fileName, "DeadChar2.bmp");
    EXPECT_FALSE(copy.game.gameOver);
}

TEST(Character, SetControlsAcceptsOnlyItsThreeStatuses) {
    TCopy copy;
    TCharacter& kay = copy.put(copy.host(), TClassCode::knight, "Kay", 3, 3);
    TCharacter& lot = copy.put(copy.joiner(), TClassCode::knight, "Lot", 8, 3);
    kay.setControls(3);
    EXPECT_TRUE(kay.boardGlyph().enabled);
    EXPECT_EQ(copy.display.model().panels[0].status, TPanelStatus::psReady);
    // Lot is character 0 of its player just as Kay is, so choosing the panel by number alone would
    // change Kay's.
    lot.setControls(2); // a remote character has no panel here
    EXPECT_EQ(copy.display.model().panels[0].status, TPanelStatus::psReady);
    try {
        kay.setControls(4);
        FAIL();
    } catch (const TFatalError& e) {
        EXPECT_STREQ(e.what(), "Oops - unknown status for setControls");
    }
}

TEST(Character, SelectingAgainInTheMiddleOfAMoveShowsTheStepsLeft) {
    TCopy copy;
    auto& ash = copy.put<TAssassin>(copy.host(), TClassCode::assassin, "Ash", 1, 3);
    TCharacter& kay = copy.put(copy.host(), TClassCode::knight, "Kay", 1, 5);
    copy.put(copy.joiner(), TClassCode::knight, "Lot", 8, 3);
    copy.beginLocalTurn();
    ash.select();
    copy.dice.push({90, 4}); // stays visible; bump direction 4
    ash.moveStep(1, 0);
    EXPECT_EQ(copy.display.model().promptText,
              "Ash (Assassin): Move to the next square (2 remaining)");
    kay.select();
    EXPECT_EQ(copy.display.model().promptText,
              "Kay (Knight): Choose an action, or select another character");
    // Selecting Kay did not end Ash's move: one step of a range of 3 still leaves 2, the state is
    // still moving, and the weapon stays off.
    ash.select();
    EXPECT_EQ(copy.display.model().promptText,
              "Ash (Assassin): Move to the next square (2 remaining)");
    EXPECT_EQ(ash.actionState, actions::moving);
    EXPECT_FALSE(copy.display.model().weaponButton.enabled);
}

TEST(Character, SelectionShowsFrameAndPanelAndDeselectionRestoresThem) {
    TCopy copy;
    TCharacter& kay = copy.put(copy.host(), TClassCode::knight, "Kay", 1, 3);
    copy.put(copy.joiner(), TClassCode::knight, "Lot", 8, 3);
    copy.beginLocalTurn();
    kay.select();
    EXPECT_EQ(kay.boardGlyph().frame, colours::lime);
    EXPECT_EQ(copy.display.model().panels[0].status, TPanelStatus::psSelected);
    EXPECT_TRUE(copy.display.model().endActionEnabled);
    // The whole list is compared, so the selection sound must have played exactly once and nothing
    // else at all.
    EXPECT_EQ(copy.display.soundNames(), (std::vector<std::string>{"knight\\select"}));
    kay.deselect();
    EXPECT_EQ(kay.boardGlyph().frame, colours::grey);
    EXPECT_EQ(copy.display.model().panels[0].status, TPanelStatus::psReady);
}

} // namespace
} // namespace sk::test
