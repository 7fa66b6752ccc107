/*
 * Checks the cleric's and the sorceress's spells, from their figures and menus to the way spell
 * points and the magic shield behave in play. A spell's index ties these together: it is the
 * position in the caster's list, the tag of the menu entry and the number used to cast it. Tests
 * on a single copy look at local state, while those using a pair act on Ann's copy and replay her
 * messages on Bob's. That replay has to come before any check of Bob's side, because the two
 * copies may rightly differ, as with a shield that only its owner can see.
 */
#include <gtest/gtest.h>

#include "game/spell_menus.h"
#include "spell_pair.h"

namespace sk::test {
namespace {

struct TListedSpell {
    const char* name;
    int cost;
    // A range of 255 is printed as "self" in the hint, as for Reveal, while 0 is printed as a
    // number and means the caster's own square.
    int range;
    bool isPrivate;
    const char* castSound;
};

// Both lists in index order: the index is the number every spell message carries.
TEST(SpellLists, FollowTheIndexOrderWithTheirFiguresAndBindTheirMenuEntries) {
    const std::vector<TListedSpell> cleric = {{"First Aid", 1, 0, true, "cleric\\aid"},
                                              {"Send Aid", 3, 3, true, "cleric\\aid"},
                                              {"Heal", 3, 0, true, "cleric\\heal"},
                                              {"Send Heal", 6, 3, true, "cleric\\heal"},
                                              {"Holy Symbol", 3, 0, true, "cleric\\holySymbol"},
                                              {"Reveal", 2, 255, false, "revealCast"},
                                              {"Speed", 3, 255, false, "speed"},
                                              {"Life Drain", 5, 3, false, "cleric\\lifeDrain"}};
    const std::vector<TListedSpell> sorceress = {
        {"Magic Sword", 1, 255, false, ""},
        {"Magic Shield", 2, 255, true, "sorceress\\shieldCast"},
        {"Rune", 3, 0, true, "sorceress\\rune"},
        {"Reveal", 2, 255, false, "revealCast"},
        {"Speed", 3, 255, false, "speed"},
        {"Fireball", 4, 3, false, "sorceress\\fireball"},
        {"Teleport", 5, 255, false, "sorceress\\teleport"},
        {"Lightning Bolt", 6, 4, false, "sorceress\\lightningBolt"}};
    TCopy copy;
    auto& cy = copy.put<TSpellCaster>(copy.host(), TClassCode::cleric, "Cy", 1, 3);
    auto& sue = copy.put<TSpellCaster>(copy.host(), TClassCode::sorceress, "Sue", 1, 4);
    for (const auto& [caster, table] : {std::pair{&cy, &cleric}, std::pair{&sue, &sorceress}}) {
        // The sizes are asserted first because the loop indexes both lists by the same i; a
        // shorter spell list would otherwise be read past its end.
        ASSERT_EQ(caster->spells.size(), table->size());
        for (std::size_t i = 0; i < table->size(); ++i) {
            const TSpell& s = *caster->spells[i];
            const TListedSpell& want = (*table)[i];
            SCOPED_TRACE(want.name);
            EXPECT_EQ(s.name, want.name);
            EXPECT_EQ(s.spellIndex, static_cast<int>(i));
            EXPECT_EQ(s.spellCost, want.cost);
            EXPECT_EQ(s.spellRange, want.range);
            EXPECT_EQ(s.isPrivate, want.isPrivate);
            EXPECT_EQ(s.castSound, want.castSound);
            EXPECT_EQ(s.targetCursor, cursors::crosshair);
            // Bound entries are looked up by menu and spell index, not by the place where the menu
            // shows them, so changing the display order leaves this lookup alone.
            const auto& item =
                copy.display.model().spellMenuItems[static_cast<std::size_t>(s.menu)][i];
            EXPECT_TRUE(item.bound);
            EXPECT_EQ(item.hint, s.buildHint());
        }
    }
    EXPECT_EQ(cy.spells[0]->menu, TSpellMenu::cleric);
    EXPECT_EQ(sue.spells[0]->menu, TSpellMenu::sorceress);
}

// The menus show the spells in their own order; each entry's tag is the spell's index.
TEST(SpellMenus, EachEntryNamesTheSpellAtItsTagOnce) {
    TCopy copy;
    auto& cy = copy.put<TSpellCaster>(copy.host(), TClassCode::cleric, "Cy", 1, 3);
    auto& sue = copy.put<TSpellCaster>(copy.host(), TClassCode::sorceress, "Sue", 1, 4);
    // Tags in the order shown, with -1 for an entry that stands for no spell. In the cleric's
    // menu, Life Drain (7) comes before that entry, followed by Reveal (5), Holy Symbol (4) and
    // Speed (6).
    const std::vector<int> clericOrder = {0, 1, 2, 3, 7, -1, 5, 4, 6};
    const std::vector<int> sorceressOrder = {0, 1, 5, 6, 7, -1, 3, 2, 4};
    for (const auto& [caster, order] :
         {std::pair{&cy, &clericOrder}, std::pair{&sue, &sorceressOrder}}) {
        std::vector<int> tags;
        for (const TSpellMenuEntry& e : spellMenuEntries(caster->spellMenu())) {
            tags.push_back(e.tag);
            if (e.tag < 0)
                continue;
            std::string caption = e.caption;
            // An ampersand in a menu caption marks the shortcut letter and is not part of the
            // spell's name, so it is removed from a copy before comparing.
            std::erase(caption, '&');
            EXPECT_EQ(caption, caster->spellAt(e.tag)->name);
        }
        // Comparing the whole sequence also catches a spell that is missing or listed twice, which
        // the caption check alone would let through.
        EXPECT_EQ(tags, *order);
    }
    EXPECT_EQ(spellMenuEntry(TSpellMenu::sorceress, 6)->kind, TSpellEntryKind::teleport);
    EXPECT_EQ(spellMenuEntry(TSpellMenu::cleric, 8), nullptr);
    // Looking up -1 gives null even though the menu does hold an entry with that tag: the lookup
    // finds spells only.
    EXPECT_EQ(spellMenuEntry(TSpellMenu::cleric, -1), nullptr);
}

TEST(SpellLists, HintsShowCostRangeOrSelfAndTheDescription) {
    TCopy copy;
    auto& cy = copy.put<TSpellCaster>(copy.host(), TClassCode::cleric, "Cy", 1, 3);
    auto& sue = copy.put<TSpellCaster>(copy.host(), TClassCode::sorceress, "Sue", 1, 4);
    EXPECT_EQ(cy.spells[5]->buildHint(),
              "~(Points: 2, Range: self)  Reveal hidden objects in a 5 x 5 area");
    EXPECT_EQ(cy.spells[0]->buildHint(),
              "~(Points: 1, Range: 0)  Cure minor wounds in same square");
    EXPECT_EQ(sue.spells[7]->buildHint(), "~(Points: 6, Range: 4)  Electrocute a single foe");
}

TEST(SpellLists, PicturesFollowTheCastersColour) {
    TCopy copy;
    auto& cy = copy.put<TSpellCaster>(copy.joiner(), TClassCode::cleric, "Cy", 8, 3);
    auto& sue = copy.put<TSorceror>(copy.joiner(), TClassCode::sorceress, "Sue", 8, 4);
    EXPECT_EQ(cy.castPicture.fileName, "ClericBlue3cast.bmp");
    EXPECT_EQ(cy.spellFlyUp.fileName, "spellFlyBlueU.bmp");
    EXPECT_EQ(sue.shieldPicture.fileName, "SorcerorBlue2Shield.bmp");
    // The cast to a reference throws std::bad_cast if another spell stands at this index, so a
    // reordered list fails here too.
    EXPECT_EQ(dynamic_cast<TLifeDrain&>(*cy.spells[7]).flyLeft.fileName, "lifeDrainFlyBlueL.bmp");
    // The fireball's picture name carries no colour, unlike the life drain's, so it is the same
    // for both sides.
    EXPECT_EQ(dynamic_cast<TFireball&>(*sue.spells[5]).flyDown.fileName, "fireballFlyD.bmp");
}

TEST(SpellLists, AnUnknownColourEndsTheProgramNamingTheSpell) {
    TCopy copy;
    auto& cy = copy.put<TSpellCaster>(copy.host(), TClassCode::cleric, "Cy", 1, 3);
    // The colour is spoilt only after Cy has been placed with a valid one, so the error comes from
    // the single Life Drain built inside the try block.
    copy.host().colour = 2;
    try {
        TLifeDrain drain(cy);
        FAIL() << "no fatal error";
    } catch (const TFatalError& e) {
        EXPECT_STREQ(e.what(), "Life Drain - unknown player color");
    }
}

// An idle caster regains one point, tells the other copy, and always sends "ni".
// A turn in which the wounded cleric spends a point on First Aid for itself, on both copies.
void healOnePoint(TPair& pair, TSpellCaster& cy) {
    // First Aid cannot be cast on an unhurt character, so Cy loses a point of life first, and on
    // both copies because the replay heals Bob's Cy as well.
    cy.life = pair.onBob(cy).life = 19;
    pair.ann.dice.push(1);
    cy.select();
    pair.annControls.cmAidHealItemClick(0);
    pair.annControls.charImageClick(0, cy.characterNumber);
    pair.replayOnBob();
    // A failed ASSERT leaves only this helper, not the calling test. First Aid costs 1, so 20
    // points become 19.
    ASSERT_EQ(cy.spellPoints, 19);
    pair.beginAnnsTurn();
}

TEST(Caster, RegainsAPointOnlyAfterAnIdleActionBelowTwenty) {
    struct TCase {
        int points;
        int state;
        int after;
        std::vector<std::string> messages;
    };
    // Only the first case regains: Cy is still choosing and below the limit of 20. At 20 there is
    // nothing to regain, and at 12 the moving or casting state means the action was not idle.
    const std::vector<TCase> cases = {
        {19, actions::choosing, 20, {"re~0~0~^", "ni~0~0~^"}},
        {20, actions::choosing, 20, {"ni~0~0~^"}},
        {12, actions::moving, 12, {"ni~0~0~^"}},
        {12, actions::castingOnCharacter, 12, {"ni~0~0~^"}},
    };
    for (const TCase& c : cases) {
        TPair pair;
        auto& cy = pair.put<TSpellCaster>(0, TClassCode::cleric, "Cy", 2, 3);
        pair.beginAnnsTurn();
        // The point is really spent and replayed here, whereas the other cases just set the count
        // on Ann's copy.
        if (c.points == 19)
            healOnePoint(pair, cy);
        cy.spellPoints = static_cast<std::uint8_t>(c.points);
        cy.actionState = static_cast<std::uint8_t>(c.state);
        cy.finishAction();
        EXPECT_EQ(cy.spellPoints, c.after);
        EXPECT_EQ(pair.ann.line.messages, c.messages);
        pair.replayOnBob();
        const bool regained = c.after > c.points;
        // Without a regain the panel keeps its initial 0, even for the caster who holds 20 points,
        // which shows that finishing an action writes the panel only when a point comes back.
        EXPECT_EQ(pair.ann.display.model().panels[0].spellPoints, regained ? 20 : 0);
        for (TCopy* copy : {&pair.ann, &pair.bob}) {
            // Comparing two truth values checks both directions at once: the prompt must appear on
            // a regain and must be absent otherwise.
            EXPECT_EQ(copy->display.model().promptText == "Cy (Cleric): Regains a spell point!",
                      regained);
            EXPECT_EQ(copy->display.soundNames() ==
                          std::vector<std::string>{"cleric\\spellRegenerate"},
                      regained);
        }
        // The other copy shows the regain but keeps no count of its own.
        EXPECT_EQ(pair.onBob<TSpellCaster>(cy).spellPoints, 20);
    }
}

TEST(Caster, MenuEntriesFollowCanCastOnlyWhileChoosingAnAction) {
    TCopy copy;
    auto& cy = copy.put<TSpellCaster>(copy.host(), TClassCode::cleric, "Cy", 2, 3);
    copy.beginLocalTurn();
    // A reference, so the later checks see each update of the cleric's menu without fetching it
    // again.
    const auto& items = copy.display.model().spellMenuItems[1];
    cy.spellPoints = 2; // Reveal (2) and First Aid (1, but Cy is unhurt): only Reveal
    cy.select();
    EXPECT_TRUE(copy.display.model().spellButtonEnabled);
    EXPECT_EQ(copy.display.model().spellButtonMenu, TSpellMenu::cleric);
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(items[static_cast<std::size_t>(i)].enabled, i == 5) << i;

    // No points would disable Reveal if the entries were worked out again. Selecting in mid-move
    // turns off the spell button but skips the entries, so Reveal keeps its old state until Cy is
    // choosing again.
    cy.spellPoints = 0;
    cy.actionState = actions::moving; // selected in the middle of a move
    cy.select();
    EXPECT_FALSE(copy.display.model().spellButtonEnabled);
    EXPECT_TRUE(items[5].enabled); // left as it was

    cy.actionState = actions::choosing;
    cy.select();
    EXPECT_FALSE(copy.display.model().spellButtonEnabled);
    EXPECT_FALSE(items[5].enabled);
}

// A hidden shield turns the blow away and gives itself away; from then on the foe's side can
// neither fight, shoot nor aim at her, until her next turn starts.
TEST(Sorceress, HiddenShieldTurnsDamageAwayAndIsKnownAfterTheFirstHit) {
    TPair pair;
    auto& sue = pair.put<TSorceror>(0, TClassCode::sorceress, "Sue", 4, 4);
    TCharacter& kay = pair.put(1, TClassCode::knight, "Kay", 4, 4);
    pair.beginAnnsTurn();
    sue.select();
    // Index 1 is Magic Shield. Ann's board shows the shield picture at once, while Bob's copy,
    // though it has replayed the cast, still draws Sue without it and lets Kay aim at her.
    pair.annControls.spellMenuItemClick(1);
    pair.replayOnBob();
    ASSERT_TRUE(sue.hasMagicShield());
    EXPECT_EQ(sue.boardGlyph().picture.fileName, "SorcerorPurple2Shield.bmp");
    auto& bobsSue = pair.onBob<TSorceror>(sue);
    TCharacter& bobsKay = pair.onBob(kay);
    EXPECT_EQ(bobsSue.boardGlyph().picture.fileName, "SorcerorPurple2.bmp");
    EXPECT_TRUE(bobsSue.isTargetableBy(bobsKay, 3));
    EXPECT_TRUE(bobsKay.hasFoeToFight());

    // Kay's blow lands on both copies.
    pair.bob.display.clearRecords();
    // The blow is applied to each copy by hand, since strikeFoe is the effect alone. Unshielded, 9
    // would leave 11 life; here it stays at 20 and the shield stops being hidden.
    bobsKay.strikeFoe(9);
    kay.strikeFoe(9);
    for (TSorceror* s : {&sue, &bobsSue}) {
        EXPECT_EQ(s->life, 20);
        EXPECT_TRUE(s->magicShield->hiddenFrom.empty());
        EXPECT_EQ(s->boardGlyph().picture.fileName, "SorcerorPurple2Shield.bmp");
    }
    EXPECT_EQ(pair.bob.display.soundNames(),
              (std::vector<std::string>{"knight\\melee", "sorceress\\shieldHit"}));
    EXPECT_FALSE(bobsSue.isTargetableBy(bobsKay, 3));
    EXPECT_FALSE(bobsSue.isVisibleTo(bobsKay));
    EXPECT_FALSE(bobsKay.hasFoeToFight());
    EXPECT_TRUE(sue.hasFoeToFight()); // her own side is not hindered

    // Her next turn ends the shield on both copies.
    pair.replayed = pair.ann.line.messages.size();
    // Sue's turn is started by calling resetForTurn directly, so Bob's turn counter has to be
    // advanced by hand.
    ++pair.bob.game.turnNumber;
    sue.resetForTurn();
    EXPECT_EQ(pair.ann.line.messages.back(), "sh~0~0~^");
    pair.replayOnBob();
    for (TSorceror* s : {&sue, &bobsSue}) {
        EXPECT_FALSE(s->hasMagicShield());
        EXPECT_EQ(s->boardGlyph().picture.fileName, "SorcerorPurple2.bmp");
    }
    EXPECT_TRUE(bobsSue.isTargetableBy(bobsKay, 3));
    // The same blow that the shield turned away now takes effect: 20 - 9 = 11. It is struck on
    // Bob's copy only, so Ann's Sue is not checked here.
    bobsKay.strikeFoe(9);
    EXPECT_EQ(bobsSue.life, 11);
}

// Leaving a shielded sorceress never costs a blow; while the shield is unseen the leaver's
// copy shows a lucky escape.
TEST(Sorceress, LeavingHerSquareUnderAShieldCostsNoBlow) {
    for (const bool shieldSeen : {false, true}) {
        TCopy copy(false); // Bob's copy: his knight leaves Ann's sorceress
        auto& sue = copy.put<TSorceror>(copy.host(), TClassCode::sorceress, "Sue", 4, 4);
        TCharacter& kay = copy.put(copy.joiner(), TClassCode::knight, "Kay", 4, 4);
        // Resolving the spell directly raises the shield without a cast or a message, and it stays
        // hidden from Bob's side until it is revealed.
        sue.spellAt(1)->resolve();
        if (shieldSeen)
            sue.revealMagicShield();
        copy.beginLocalTurn();
        kay.select();
        copy.dice.push(4); // the bump direction only: no disengage roll
        kay.moveStep(1, 0);
        // A lone "ms" means that the step was sent and no blow was struck at the leaver, whether
        // or not the shield had been seen.
        EXPECT_EQ(copy.line.codes(), (std::vector<std::string>{"ms"}));
        EXPECT_EQ(kay.square, &copy.square(5, 4));
        const auto& lines = copy.display.debugLines;
        const std::string note =
            shieldSeen ? "no disengage - foe's magic shield visible to user"
                       : "fake disengage sound - foe's magic shield invisible to user";
        EXPECT_NE(std::find(lines.begin(), lines.end(), note), lines.end());
        const auto sounds = copy.display.soundNames();
        // The escape sound must be heard exactly when the shield is unseen. Bob then takes the
        // missing blow for luck, while a known shield needs no such pretence.
        EXPECT_EQ(std::find(sounds.begin(), sounds.end(), "knight\\gotAway") != sounds.end(),
                  !shieldSeen);
    }
}

} // namespace
} // namespace sk::test
