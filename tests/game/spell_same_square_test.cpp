/*
 * Checks spells that work in the caster's own square: healing, the sword for one blow, and traps.
 * Ann's copy casts with scripted dice and Bob's copy replays the recorded messages, after which
 * lives, statistics and traps must agree while pictures, sounds and prompts may differ by side.
 * Healing waits for a click on a character, so its dice can be pushed after the spell is chosen.
 * The sword and the traps are cast by the menu click itself, so their dice have to be pushed
 * before it. A trap keeps its rolls in the square until a foe sets it off.
 */
#include <gtest/gtest.h>

#include "spell_pair.h"

namespace sk::test {
namespace {

// Tells whether the sound occurs anywhere in the copy's record, for tests where its position does
// not matter.
bool played(const TCopy& copy, const std::string& sound) {
    const auto names = copy.display.soundNames();
    return std::find(names.begin(), names.end(), sound) != names.end();
}

TEST(FirstAid, OffersOnlyTheWoundedAndCannotBeCastAtFullLifeAlone) {
    TCopy copy;
    auto& cy = copy.put<TSpellCaster>(copy.host(), TClassCode::cleric, "Cy", 2, 3);
    copy.beginLocalTurn();
    cy.select();
    EXPECT_FALSE(cy.spellAt(0)->canCast());
    EXPECT_FALSE(cy.spellAt(2)->canCast());
    // With nobody to heal, the click has to leave no spell pending, or the next click on a
    // character would be taken as its target.
    TController(copy.game).cmAidHealItemClick(0);
    EXPECT_EQ(copy.game.currentSpell, nullptr);

    // A wounded comrade arrives beside the unhurt cleric: only the comrade is offered.
    TCharacter& kay = copy.put(copy.host(), TClassCode::knight, "Kay", 2, 3);
    kay.life = 12;
    cy.select();
    TController(copy.game).cmAidHealItemClick(2);
    EXPECT_EQ(kay.boardGlyph().frame, colours::yellow);
    EXPECT_NE(cy.boardGlyph().frame, colours::yellow);
    EXPECT_EQ(copy.display.model().promptText, "Cy (Cleric): Select the character to cast Heal on");
    EXPECT_EQ(cy.actionState, actions::choosingCharacterTarget);
}

// The cleric's own side sees what it cast; the opponent only that a spell was cast.
TEST(FirstAid, HealsUpToFullLifeButCountsTheWholeRoll) {
    TPair pair;
    auto& cy = pair.put<TSpellCaster>(0, TClassCode::cleric, "Cy", 2, 3);
    cy.life = pair.onBob(cy).life = 18;
    pair.beginAnnsTurn();
    pair.select(cy);
    pair.annControls.spellMenuItemClick(0);
    ASSERT_EQ(cy.boardGlyph().frame, colours::yellow);
    // 18 + 5 would be 23, so life stops at 20. The message and the statistics keep the rolled 5,
    // and each copy applies the limit itself.
    pair.ann.dice.push(5);
    pair.annControls.charImageClick(0, 0);
    EXPECT_EQ(pair.ann.line.messages, (std::vector<std::string>{"ss~Cy (Cleric): Casts a spell~^",
                                                                "rs~0~0~0~0~0~5~^", "ni~0~0~^"}));
    // Read from annPrompts because the display holds just its current prompt, and this one was
    // shown while the cast was running. Ann's side sees the spell and target that the "ss" text
    // leaves out.
    EXPECT_EQ(pair.annPrompts.at(0), "Cy (Cleric): Casts First Aid on self");
    EXPECT_EQ(cy.spellPoints, 19);
    EXPECT_EQ(pair.ann.display.model().panels[0].life, 20);
    pair.replayOnBob();
    for (TCopy* copy : {&pair.ann, &pair.bob}) {
        const auto& c = dynamic_cast<const TSpellCaster&>(*copy->host().character(0));
        EXPECT_EQ(c.life, 20);
        EXPECT_EQ(c.spellDamage, 5);
        EXPECT_EQ(c.spellAttacks, 1);
    }
    EXPECT_EQ(pair.ann.display.soundNames().at(0), "cleric\\aid");
    EXPECT_EQ(pair.bob.display.soundNames(), (std::vector<std::string>{"cleric\\spellCast"}));
    EXPECT_EQ(pair.bob.display.model().promptText, "Cy (Cleric): Casts a spell");
}

TEST(Heal, OnAComradeInTheOtherCell) {
    TPair pair;
    auto& cy = pair.put<TSpellCaster>(0, TClassCode::cleric, "Cy", 2, 3);
    TCharacter& kay = pair.put(0, TClassCode::knight, "Kay", 2, 3);
    kay.life = pair.onBob(kay).life = 4;
    pair.beginAnnsTurn();
    pair.select(cy);
    pair.annControls.cmAidHealItemClick(2);
    // 6 + 5 + 4 = 15 takes Kay from 4 to 19, just below full life, so the whole roll shows in the
    // result.
    pair.ann.dice.push({6, 5, 4});
    pair.annControls.charImageClick(0, 1);
    EXPECT_EQ(pair.ann.line.messages.at(1), "rs~2~0~0~0~1~15~^");
    EXPECT_EQ(pair.annPrompts.at(0), "Cy (Cleric): Casts Heal on Kay");
    EXPECT_EQ(cy.spellPoints, 17);
    EXPECT_EQ(kay.boardGlyph().frame, colours::lime); // selected next
    pair.replayOnBob();
    EXPECT_EQ(kay.life, 19);
    EXPECT_EQ(pair.onBob(kay).life, 19);
}

// The sword exists for the one blow: "ss", "sw" 1, "rs", "sw" 0, on both copies.
TEST(MagicSword, StrikesWithASwordForOneBlowAndGivesTheStaffBack) {
    TPair pair;
    auto& sue = pair.put<TSorceror>(0, TClassCode::sorceress, "Sue", 4, 4);
    TCharacter& kay = pair.put(1, TClassCode::knight, "Kay", 4, 4);
    pair.beginAnnsTurn();
    pair.select(sue);
    EXPECT_TRUE(pair.ann.display.model().spellMenuItems[2][0].enabled);
    // Pushed before the menu click, which strikes the foe in the square without asking for a
    // target.
    pair.ann.dice.push({3, 4, 80}); // 7 - 5 + 7 - 5 = 4 against plate; 80 is not resisted
    pair.annControls.spellMenuItemClick(0);
    EXPECT_EQ(
        pair.ann.line.messages,
        (std::vector<std::string>{"ss~Sue (Sorceress): Casts Magic Sword on Kay~^", "sw~0~0~1~^",
                                  "rs~0~0~0~1~0~4~^", "sw~0~0~0~^", "ni~0~0~^"}));
    EXPECT_EQ(sue.spellPoints, 19);
    pair.replayOnBob();
    for (TCopy* copy : {&pair.ann, &pair.bob}) {
        const auto& s = dynamic_cast<const TSorceror&>(*copy->host().character(0));
        EXPECT_EQ(copy->joiner().character(0)->life, 16);
        // The staff is back on both copies, so Bob's copy has followed the second "sw" as well as
        // the first.
        EXPECT_EQ(s.meleeWeapon->name, "staff");
        EXPECT_EQ(s.spellStatistics(), "1 attacks\rTotal pts. = 4\rAvg. pts. = 4");
        EXPECT_EQ(copy->display.soundNames().at(0), "knight\\melee");
    }
    EXPECT_EQ(pair.onBob(kay).life, 16);
}

TEST(MagicSword, ARollOfOneResistedBecomesNothingButStillCountsAndCosts) {
    TPair pair;
    auto& sue = pair.put<TSorceror>(0, TClassCode::sorceress, "Sue", 4, 4);
    pair.put(1, TClassCode::knight, "Kay", 4, 4);
    pair.beginAnnsTurn();
    pair.select(sue);
    // The dice add up to 1 + 3 = 4 where the test before had 3 + 4 = 7; the other terms stay the
    // same. A roll of 25 resists for a knight, and half of 1 is 0 in whole numbers.
    pair.ann.dice.push({1, 3, 25}); // 7 - 5 + 4 - 5 = 1, resisted
    pair.annControls.MagicSwordItemClick(0);
    // Index 2, because the "ss" text and the "sw" that gives the sword come first. The blow of 0
    // is still sent.
    EXPECT_EQ(pair.ann.line.messages.at(2), "rs~0~0~0~1~0~0~^");
    EXPECT_EQ(sue.spellPoints, 19);
    EXPECT_EQ(sue.spellAttacks, 1);
    EXPECT_TRUE(sue.finished);
}

TEST(MagicSword, NeedsAFoeItMayFight) {
    TCopy copy;
    auto& sue = copy.put<TSorceror>(copy.host(), TClassCode::sorceress, "Sue", 4, 4);
    EXPECT_FALSE(sue.spellAt(0)->canCast());
    auto& ash = copy.put<TAssassin>(copy.joiner(), TClassCode::assassin, "Ash", 4, 4);
    EXPECT_TRUE(sue.spellAt(0)->canCast());
    // The same foe stops counting once it cannot be seen, so canCast() goes by the present state
    // and not by an earlier answer.
    ash.becomeInvisible();
    EXPECT_FALSE(sue.spellAt(0)->canCast());
}

// Holy Symbol: the trap lies hidden on the opponent's copy and shows only on the own side's.
TEST(HolySymbol, LaysAHiddenTrapWithItsStoredRoll) {
    TPair pair;
    auto& cy = pair.put<TSpellCaster>(0, TClassCode::cleric, "Cy", 3, 4);
    pair.beginAnnsTurn();
    pair.select(cy);
    // 3 + 4 = 7 is the damage and 40 the resistance roll. Both are made at laying and travel as
    // the last two numbers of "st", so Bob's copy stores the same trap.
    pair.ann.dice.push({3, 4, 40});
    pair.annControls.spellMenuItemClick(4);
    EXPECT_EQ(pair.ann.line.messages, (std::vector<std::string>{"ss~Cy (Cleric): Casts a spell~^",
                                                                "st~0~0~7~40~^", "ni~0~0~^"}));
    EXPECT_EQ(pair.annPrompts.at(0), "Cy (Cleric): Casts Holy Symbol on square");
    EXPECT_EQ(cy.spellPoints, 17);
    // The attack is counted when the trap is laid; its damage is added when it goes off.
    EXPECT_EQ(cy.spellAttacks, 1);
    EXPECT_EQ(pair.ann.display.soundNames().at(0), "cleric\\spellFly");
    pair.replayOnBob();
    EXPECT_EQ(pair.bob.display.soundNames(), (std::vector<std::string>{"cleric\\spellCast"}));
    EXPECT_TRUE(pair.bob.display.flights.empty());
    for (TCopy* copy : {&pair.ann, &pair.bob}) {
        const TNormalSquare& sq = copy->square(3, 4);
        ASSERT_EQ(sq.traps.size(), 1u);
        const auto& trap = dynamic_cast<const TStaticSpell&>(*sq.traps.first());
        EXPECT_EQ(trap.amount, 7);
        EXPECT_EQ(trap.resistRoll, 40);
        EXPECT_EQ(trap.name, "Holy Symbol");
        ASSERT_EQ(copy->display.model().trapSymbols.size(), 1u);
        const TTrapSymbol& glyph = copy->display.model().trapSymbols[0];
        EXPECT_EQ(glyph.picture.fileName, "HolySymbolPurple1.bmp");
        // The squares array starts at 0, so square (3, 4) is found at [2][3].
        EXPECT_EQ(glyph.left, copy->display.model().squares[2][3].left + 27);
        EXPECT_EQ(glyph.top, copy->display.model().squares[2][3].top + 2);
        // Bob's copy holds the symbol too, but not visible, since the opponent must not learn
        // where the trap lies.
        EXPECT_EQ(glyph.visible, copy == &pair.ann);
    }
    // A second trap of the same side in that square is refused.
    EXPECT_FALSE(cy.spellAt(4)->canCast());
}

// The roll stored at laying decides on both copies; neither copy rolls when it goes off.
TEST(Trap, GoesOffOnTheFirstFoeWithTheStoredResistanceRoll) {
    struct TCase {
        TClassCode victim;
        int resistRoll;
        int damage;
    };
    // A roll of 40 resists for a cleric but not for a knight. The other rows test each limit, 50
    // and 25, the roll just above it, and 0.
    const std::vector<TCase> cases = {
        {TClassCode::cleric, 40, 3}, {TClassCode::knight, 40, 7}, {TClassCode::cleric, 50, 3},
        {TClassCode::cleric, 51, 7}, {TClassCode::knight, 25, 3}, {TClassCode::knight, 26, 7},
        {TClassCode::knight, 0, 3},  {TClassCode::cleric, 0, 3},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.resistRoll);
        TPair pair;
        auto& cy = pair.put<TSpellCaster>(0, TClassCode::cleric, "Cy", 3, 4);
        TCharacter& foe = pair.put(1, c.victim, "Foe", 5, 4);
        pair.beginAnnsTurn();
        pair.select(cy);
        pair.ann.dice.push({3, 4, c.resistRoll});
        pair.annControls.holySymbolItemClick();
        pair.replayOnBob();
        // Steps are made by hand on each copy because no message carries them here. The trap must
        // outlast this one, as Cy belongs to the side that laid it.
        cy.enterSquare(pair.ann.square(2, 4), 1); // her own side walks away freely
        pair.onBob(cy).enterSquare(pair.bob.square(2, 4), 1);
        ASSERT_EQ(pair.ann.square(3, 4).traps.size(), 1u);
        // The foe steps in on both copies.
        foe.enterSquare(pair.ann.square(3, 4), 1);
        pair.onBob(foe).enterSquare(pair.bob.square(3, 4), 1);
        // The third roll was used up at laying, so nothing was left to roll when the foe stepped
        // in.
        EXPECT_TRUE(pair.ann.dice.exhausted());
        for (TCopy* copy : {&pair.ann, &pair.bob}) {
            EXPECT_EQ(copy->joiner().character(0)->life, 20 - c.damage);
            EXPECT_TRUE(copy->square(3, 4).traps.empty());
            EXPECT_TRUE(copy->display.model().trapSymbols.empty());
            // What counts is the damage dealt after resistance, 3 or 7, and it goes to the cleric
            // who laid the trap.
            EXPECT_EQ(copy->host().character(0)->asCaster()->spellDamage, c.damage);
            EXPECT_TRUE(played(*copy, "cleric\\holySymbol"));
        }
    }
}

// A foe already in the square sets the new trap off at once, even one it cannot see.
TEST(Rune, TripsAtOnceOnAnInvisibleFoeInTheSquare) {
    TPair pair;
    auto& sue = pair.put<TSorceror>(0, TClassCode::sorceress, "Sue", 4, 4);
    auto& ash = pair.put<TAssassin>(1, TClassCode::assassin, "Ash", 4, 4);
    for (TAssassin* a : {&ash, &pair.onBob<TAssassin>(ash)}) {
        a->becomeInvisible();
        a->placeImage();
    }
    pair.beginAnnsTurn();
    pair.select(sue);
    EXPECT_FALSE(sue.spellAt(0)->canCast()); // Magic Sword sees no foe
    // 6 + 5 = 11 takes Ash from 20 to 9, and 90 is not resisted.
    pair.ann.dice.push({6, 5, 90});
    pair.annControls.runeItemClick();
    // The trap is sent like any other, although it goes off at once. Bob's copy lays it and finds
    // the same foe in its own square.
    EXPECT_EQ(pair.ann.line.messages.at(1), "st~0~0~11~90~^");
    pair.replayOnBob();
    for (TCopy* copy : {&pair.ann, &pair.bob}) {
        const auto& a = dynamic_cast<const TAssassin&>(*copy->joiner().character(0));
        const auto& s = dynamic_cast<const TSorceror&>(*copy->host().character(0));
        EXPECT_EQ(a.life, 9);
        EXPECT_FALSE(a.invisible);
        EXPECT_TRUE(copy->square(4, 4).traps.empty());
        EXPECT_TRUE(copy->display.model().trapSymbols.empty());
        EXPECT_EQ(s.spellAttacks, 1);
        EXPECT_EQ(s.spellDamage, 11);
        EXPECT_TRUE(played(*copy, "sorceress\\rune"));
    }
    EXPECT_TRUE(ash.boardGlyph().visible);
}

// One trap per side and square, and a character never sets off its own side's trap.
TEST(Trap, ASquareHoldsOneTrapPerSide) {
    TCopy copy;
    auto& cy = copy.put<TSpellCaster>(copy.host(), TClassCode::cleric, "Cy", 3, 4);
    auto& sue = copy.put<TSpellCaster>(copy.host(), TClassCode::sorceress, "Sue", 3, 4);
    auto& bea = copy.put<TSpellCaster>(copy.joiner(), TClassCode::cleric, "Bea", 6, 6);
    auto& kay = copy.put(copy.joiner(), TClassCode::knight, "Kay", 8, 8);
    copy.beginLocalTurn();
    sue.select();
    EXPECT_TRUE(cy.spellAt(4)->canCast());
    // 1 + 1 makes a trap of 2 points, and its resistance roll of 100 is above the limit of any
    // victim here.
    copy.dice.push({1, 1, 100});
    TController(copy.game).runeItemClick();
    EXPECT_EQ(copy.square(3, 4).traps.size(), 1u);
    EXPECT_FALSE(cy.spellAt(4)->canCast()); // even though a sorceress laid it
    cy.select();
    // The square already holds a trap of this side, so the click lays nothing and sends nothing.
    TController(copy.game).holySymbolItemClick();
    EXPECT_EQ(copy.square(3, 4).traps.size(), 1u);
    EXPECT_EQ(copy.line.codes().back(), "ni"); // only Sue's action was sent

    // With a trap of Bob's side there as well, Bob's knight sets off only Ann's.
    cy.enterSquare(copy.square(2, 4), 1);
    sue.enterSquare(copy.square(2, 5), 1);
    // Built directly from Bea, so it belongs to Bob's side without a turn or a cast. Its 8 points
    // differ from the rune's 2, which lets Kay's life tell which trap went off.
    auto symbol = newTrapSpell(bea);
    symbol->amount = 8;
    // The square takes the trap over here, so symbol must not be used afterwards.
    copy.square(3, 4).addTrap(std::move(symbol));
    kay.enterSquare(copy.square(3, 4), 1);
    ASSERT_EQ(copy.square(3, 4).traps.size(), 1u);
    // The trap left behind is the one of Kay's own side. Had both gone off, Kay would be well
    // below the 18 expected next.
    EXPECT_EQ(&copy.square(3, 4).traps.first()->layer(), &copy.joiner());
    EXPECT_EQ(kay.life, 18); // 2 points, not resisted by a roll of 100
}

} // namespace
} // namespace sk::test
