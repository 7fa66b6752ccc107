#include <functional>
#include <optional>

#include <gtest/gtest.h>

#include "spell_pair.h"

namespace sk::test {
namespace {

// One spell of each family, with what must stand on the board for it to be castable.
struct TFamilyCase {
    const char* spell;
    TClassCode caster;
    int tag;
    std::function<void(TCopy&, TCharacter&)> setUp;
    std::optional<std::pair<int, int>> target; // the glyph to click, for aimed spells
};

std::vector<TFamilyCase> familyCases() {
    auto knightOfBob = [](int column, int row) {
        return [column, row](TCopy& copy, TCharacter&) {
            copy.put(copy.joiner(), TClassCode::knight, "Kay", column, row);
        };
    };
    return {
        {"Reveal", TClassCode::cleric, 5, [](TCopy&, TCharacter&) {}, std::nullopt},
        {"First Aid", TClassCode::cleric, 0, [](TCopy&, TCharacter& c) { c.life = 15; },
         std::pair{0, 0}},
        {"Holy Symbol", TClassCode::cleric, 4, [](TCopy&, TCharacter&) {}, std::nullopt},
        {"Send Aid", TClassCode::cleric, 1,
         [](TCopy& copy, TCharacter&) {
             copy.put(copy.host(), TClassCode::knight, "Tor", 5, 5).life = 9;
         },
         std::pair{0, 1}},
        {"Life Drain", TClassCode::cleric, 7, knightOfBob(6, 6), std::pair{1, 0}},
        {"Magic Sword", TClassCode::sorceress, 0, knightOfBob(3, 3), std::nullopt},
        {"Fireball", TClassCode::sorceress, 5, knightOfBob(5, 4), std::nullopt},
    };
}

// Exactly the cost in points casts and leaves none; one point less disables the entry.
TEST(CanCast, ExactlyTheCostCastsAndOnePointLessDisables) {
    for (const TFamilyCase& c : familyCases()) {
        for (const int spare : {0, -1}) {
            SCOPED_TRACE(std::string(c.spell) + (spare == 0 ? " with its cost" : " one short"));
            TCopy copy;
            auto& caster = copy.put<TSpellCaster>(copy.host(), c.caster, "Cy", 3, 3);
            c.setUp(copy, caster);
            copy.beginLocalTurn();
            TSpell& spell = *caster.spellAt(c.tag);
            ASSERT_EQ(spell.name, c.spell);
            caster.spellPoints = static_cast<std::uint8_t>(spell.spellCost + spare);
            caster.select();
            const auto& item =
                copy.display.model().spellMenuItems[static_cast<std::size_t>(spell.menu)]
                                                   [static_cast<std::size_t>(c.tag)];
            EXPECT_EQ(item.enabled, spare == 0);
            copy.dice.push({3, 3, 3, 3, 3, 3});
            TController ctl(copy.game);
            ctl.spellMenuItemClick(c.tag);
            if (c.target)
                ctl.charImageClick(c.target->first, c.target->second);
            if (copy.display.model().bevel(5, 4).highlight == colours::yellow)
                ctl.squareGlassBtnClick(54);
            if (spare == 0) {
                EXPECT_EQ(caster.spellPoints, 0);
                EXPECT_EQ(copy.display.model().panels[0].spellPoints, 0);
                EXPECT_TRUE(caster.finished);
                EXPECT_EQ(copy.line.codes().at(0), "ss");
            } else {
                EXPECT_EQ(caster.spellPoints, spell.spellCost - 1);
                EXPECT_TRUE(copy.line.messages.empty());
                EXPECT_EQ(copy.game.currentSpell, nullptr);
            }
        }
    }
}

// Every handler checks the caster and the tag; a stray click changes nothing.
TEST(SpellControls, HandlersIgnoreAMissingOrWrongCasterAndForeignTags) {
    TCopy copy;
    auto& cy = copy.put<TSpellCaster>(copy.host(), TClassCode::cleric, "Cy", 3, 3);
    auto& sue = copy.put<TSpellCaster>(copy.host(), TClassCode::sorceress, "Sue", 3, 4);
    TCharacter& tor = copy.put(copy.host(), TClassCode::knight, "Tor", 3, 5);
    copy.put(copy.joiner(), TClassCode::knight, "Kay", 3, 4); // every spell tried is castable
    cy.life = sue.life = 10;
    copy.beginLocalTurn();
    TController ctl(copy.game);
    auto everyHandler = [&](int tag) {
        ctl.cmAidHealItemClick(tag);
        ctl.FriendlyOtherSquareSpellItemClick(tag);
        ctl.HostileOtherSquareSpellItemClick(tag);
        ctl.SelfSpellItemClick(tag);
        ctl.MagicSwordItemClick(tag);
        ctl.TeleportItemClick(tag);
        ctl.spellMenuItemClick(tag);
    };
    auto nothingHappened = [&] {
        EXPECT_TRUE(copy.line.messages.empty());
        EXPECT_EQ(copy.game.currentSpell, nullptr);
        EXPECT_EQ(cy.spellPoints, 20);
        EXPECT_EQ(sue.spellPoints, 20);
    };

    for (const int tag : {-1, 0, 5, 7, 8, 127}) // nobody selected
        everyHandler(tag);
    ctl.holySymbolItemClick();
    ctl.runeItemClick();
    nothingHappened();

    tor.select(); // a knight has no spells
    for (const int tag : {-1, 0, 5, 7, 8})
        everyHandler(tag);
    ctl.holySymbolItemClick();
    ctl.runeItemClick();
    nothingHappened();

    sue.select(); // the cleric's entries do nothing for her, and tags past the list neither
    for (const int tag : {-128, -1, 8, 100})
        everyHandler(tag);
    ctl.cmAidHealItemClick(0);                // her 0 is Magic Sword
    ctl.FriendlyOtherSquareSpellItemClick(1); // her 1 is Magic Shield
    ctl.SelfSpellItemClick(2);                // her 2 is Rune
    ctl.TeleportItemClick(7);                 // her 7 is Lightning Bolt
    ctl.holySymbolItemClick();
    nothingHappened();

    cy.select();
    ctl.MagicSwordItemClick(0); // his 0 is First Aid
    ctl.TeleportItemClick(6);   // his 6 is Speed
    ctl.HostileOtherSquareSpellItemClick(5);
    ctl.runeItemClick();
    nothingHappened();

    // On the opponent's turn nothing starts either.
    copy.game.currentPlayer = &copy.joiner();
    ctl.SelfSpellItemClick(5);
    nothingHappened();
}

// A second spell cannot start while the first is aimed; choosing the caster again drops the
// first spell's marks, and then the second can be aimed.
TEST(SpellControls, ASecondSpellWaitsUntilTheCasterIsChosenAgain) {
    TCopy copy;
    auto& cy = copy.put<TSpellCaster>(copy.host(), TClassCode::cleric, "Cy", 3, 3);
    TCharacter& kay = copy.put(copy.joiner(), TClassCode::knight, "Kay", 5, 5);
    cy.life = 10;
    copy.beginLocalTurn();
    cy.select();
    TController ctl(copy.game);
    ctl.HostileOtherSquareSpellItemClick(7);
    ASSERT_EQ(kay.boardGlyph().frame, colours::yellow);
    ctl.cmAidHealItemClick(0);
    EXPECT_EQ(kay.boardGlyph().frame, colours::yellow);
    EXPECT_EQ(copy.game.currentSpell, cy.spellAt(7));
    EXPECT_FALSE(copy.display.model().spellButtonEnabled);
    ctl.charPanelClick(0);
    EXPECT_TRUE(copy.display.model().spellButtonEnabled);
    ctl.cmAidHealItemClick(0);
    EXPECT_EQ(kay.boardGlyph().frame, colours::grey);
    EXPECT_FALSE(kay.boardGlyph().enabled);
    EXPECT_EQ(cy.boardGlyph().frame, colours::yellow);
    EXPECT_EQ(copy.game.currentSpell, cy.spellAt(0));
    ctl.charImageClick(1, 0); // Kay is no target any more
    EXPECT_TRUE(copy.line.messages.empty());
}

TEST(SpellControls, SelectingAnotherCharacterClearsTheAimAndTheCurrentSpell) {
    TCopy copy;
    auto& sue = copy.put<TSpellCaster>(copy.host(), TClassCode::sorceress, "Sue", 3, 3);
    TCharacter& tor = copy.put(copy.host(), TClassCode::knight, "Tor", 1, 1);
    copy.put(copy.joiner(), TClassCode::knight, "Kay", 5, 5);
    copy.beginLocalTurn();
    sue.select();
    TController ctl(copy.game);
    ctl.HostileOtherSquareSpellItemClick(5);
    ASSERT_EQ(copy.display.model().bevel(5, 5).highlight, colours::yellow);
    ctl.charPanelClick(1);
    EXPECT_EQ(copy.local().selectedCharacter(), &tor);
    EXPECT_EQ(copy.game.currentSpell, nullptr);
    EXPECT_EQ(copy.display.model().bevel(5, 5).highlight, colours::silver);
    EXPECT_FALSE(copy.display.model().squareTargets[0].enabled);
    // Teleport's overlay goes the same way.
    sue.select();
    ctl.TeleportItemClick(6);
    ASSERT_TRUE(copy.display.model().boardOverlay.enabled);
    tor.select();
    EXPECT_FALSE(copy.display.model().boardOverlay.enabled);
    EXPECT_EQ(copy.game.currentSpell, nullptr);
}

// While a Fireball is aimed, a square button on an unmarked square is an impossible state;
// without an aimed spell it is only a click that came after the aiming ended.
TEST(SpellControls, ASquareButtonOnAnUnmarkedSquareEndsTheProgram) {
    TCopy copy;
    auto& sue = copy.put<TSpellCaster>(copy.host(), TClassCode::sorceress, "Sue", 3, 3);
    copy.put(copy.joiner(), TClassCode::knight, "Kay", 5, 5);
    copy.beginLocalTurn();
    sue.select();
    TController ctl(copy.game);
    ctl.squareGlassBtnClick(0);  // a parked button: no square at all
    ctl.squareGlassBtnClick(77); // no spell aimed: a stale click
    EXPECT_EQ(copy.game.currentSpell, nullptr);
    ctl.HostileOtherSquareSpellItemClick(5);
    ASSERT_NE(copy.game.currentSpell, nullptr);
    try {
        ctl.squareGlassBtnClick(77);
        FAIL() << "no fatal error";
    } catch (const TFatalError& e) {
        EXPECT_STREQ(e.what(), "square target click - Unknown square state");
    }
    EXPECT_TRUE(copy.line.messages.empty());
}

} // namespace
} // namespace sk::test
