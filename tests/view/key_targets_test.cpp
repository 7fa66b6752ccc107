// What the keyboard's Tab walks: the targets the game marks, or the own characters that can
// act, and what Enter's click and Escape then do through the controller.
#include <algorithm>

#include <gtest/gtest.h>

#include "game/action_scope.h"
#include "game/caster.h"
#include "game/fixture.h"
#include "view/key_targets.h"
#include "view/user_click.h"

namespace sk::test {
namespace {

using TControl = TUserClick::TControl;

std::vector<TKeyTarget> offered(TCopy& copy) {
    return offeredTargets(copy.game, copy.display.model());
}

void pick(TCopy& copy, const TKeyTarget& target) {
    TController ctl(copy.game);
    clickThroughController(target.click, ctl);
}

// A knight's shot: the foes framed red in reading order, walked round both ways; Enter's
// click shoots the one picked; Escape, before that, takes the knight back to choosing.
TEST(KeyTargets, FoesToShootAreWalkedInReadingOrderAndPicked) {
    TCopy copy;
    TCharacter& kay = copy.put(copy.host(), TClassCode::knight, "Kay", 2, 4);
    TCharacter& lot = copy.put(copy.joiner(), TClassCode::knight, "Lot", 5, 5);
    TCharacter& mo = copy.put(copy.joiner(), TClassCode::knight, "Mo", 4, 2);
    copy.put(copy.joiner(), TClassCode::knight, "Far", 8, 8); // out of the bow's reach
    copy.beginLocalTurn();
    kay.select();
    TController ctl(copy.game);
    ctl.weaponBtnClick();
    ASSERT_EQ(kay.actionState, actions::choosingFoe);
    const std::vector<TKeyTarget> foes = offered(copy);
    ASSERT_EQ(foes.size(), 2u);
    EXPECT_EQ(foes[0].click.control, TControl::glyph);
    EXPECT_EQ(foes[0].character, mo.characterNumber); // row 2 before row 5
    EXPECT_EQ(foes[1].character, lot.characterNumber);
    EXPECT_EQ(foes[0].left, mo.boardGlyph().left);
    EXPECT_EQ(foes[0].height, mo.boardGlyph().height);

    std::optional<TKeyTarget> at = stepTarget(foes, std::nullopt, true);
    EXPECT_EQ(at->character, mo.characterNumber);
    at = stepTarget(foes, at, true);
    EXPECT_EQ(at->character, lot.characterNumber);
    EXPECT_EQ(stepTarget(foes, at, true)->character, mo.characterNumber); // round again
    EXPECT_EQ(stepTarget(foes, std::nullopt, false)->character, lot.characterNumber);

    // Escape: the red frames go and the knight chooses again, with the weapon offered.
    ctl.cancelAiming();
    EXPECT_EQ(kay.actionState, actions::choosing);
    EXPECT_EQ(lot.boardGlyph().frame, colours::grey);
    EXPECT_TRUE(copy.display.model().weaponButton.enabled);
    EXPECT_TRUE(copy.line.messages.empty());
    EXPECT_EQ(offered(copy).front().click.control, TControl::statusPanel);

    ctl.weaponBtnClick();
    copy.dice.push({6, 6});
    pick(copy, offered(copy)[1]);
    EXPECT_LT(lot.life, 25);
    EXPECT_TRUE(kay.finished);
    EXPECT_EQ(copy.line.codes(), (std::vector<std::string>{"sr", "ar"}));
}

// Outside an aim, the own characters that can still act, on their glyphs in panel order; the
// walk begins after the selected one, and a finished or dead one is passed over.
TEST(KeyTargets, OwnCharactersThatCanActAreWalkedFromTheSelectedOne) {
    TCopy copy;
    TCharacter& kay = copy.put(copy.host(), TClassCode::knight, "Kay", 2, 4);
    TCharacter& tor = copy.put(copy.host(), TClassCode::knight, "Tor", 2, 5);
    TCharacter& ash = copy.put(copy.host(), TClassCode::assassin, "Ash", 2, 6);
    copy.put(copy.joiner(), TClassCode::knight, "Lot", 8, 4);
    EXPECT_TRUE(offered(copy).empty()); // not this user's turn
    copy.game.currentPlayer = &copy.local();
    copy.game.turnNumber = 1;
    copy.local().startTurn();
    ASSERT_EQ(copy.local().selectedCharacter(), &kay);
    std::vector<TKeyTarget> own = offered(copy);
    ASSERT_EQ(own.size(), 3u);
    EXPECT_EQ(own[1].click.control, TControl::statusPanel);
    EXPECT_EQ(own[1].click.first, 1);
    EXPECT_EQ(own[1].player, 0);
    EXPECT_EQ(own[1].top, tor.boardGlyph().top);
    const auto start = selectedTarget(copy.game, own);
    ASSERT_TRUE(start);
    const auto next = stepTarget(own, std::nullopt, true, start);
    EXPECT_EQ(next->click.first, 1);
    pick(copy, *next);
    EXPECT_EQ(copy.local().selectedCharacter(), &tor);

    tor.finishAction();
    ash.die();
    own = offered(copy);
    ASSERT_EQ(own.size(), 1u);
    EXPECT_EQ(own[0].click.first, kay.characterNumber);
}

// A Fireball offers the square buttons of the foes' squares; a Teleport every square one
// could be seen to enter, its click landing on that square; Escape ends either aim.
TEST(KeyTargets, SpellSquaresAreTheMarkedOrTheEnterableOnes) {
    TCopy copy;
    auto& sue = copy.put<TSpellCaster>(copy.host(), TClassCode::sorceress, "Sue", 3, 3);
    copy.put(copy.joiner(), TClassCode::knight, "Kay", 5, 5);
    copy.put(copy.joiner(), TClassCode::knight, "Lot", 6, 4);
    copy.put(copy.joiner(), TClassCode::knight, "Mo", 6, 4); // a full square
    copy.beginLocalTurn();
    sue.select();
    TController ctl(copy.game);
    ctl.spellMenuItemClick(5); // Fireball
    std::vector<TKeyTarget> squares = offered(copy);
    ASSERT_EQ(squares.size(), 2u);
    EXPECT_EQ(squares[0].click.control, TControl::squareTarget);
    EXPECT_EQ(squares[0].click.first, 64); // row 4 first
    EXPECT_EQ(squares[1].click.first, 55);
    EXPECT_EQ(squares[1].column, 5);
    EXPECT_EQ(squares[1].left, copy.display.model().bevel(5, 5).left);
    ctl.cancelAiming();
    EXPECT_EQ(sue.actionState, actions::choosing);
    EXPECT_FALSE(copy.display.model().squareTargets[0].enabled);
    EXPECT_EQ(copy.game.currentSpell, nullptr);

    ctl.spellMenuItemClick(6); // Teleport
    squares = offered(copy);
    EXPECT_EQ(squares.size(), 63u); // every square but the full one
    EXPECT_TRUE(std::none_of(squares.begin(), squares.end(),
                             [](const TKeyTarget& t) { return t.column == 6 && t.row == 4; }));
    const auto to = std::find_if(squares.begin(), squares.end(),
                                 [](const TKeyTarget& t) { return t.column == 7 && t.row == 2; });
    ASSERT_NE(to, squares.end());
    EXPECT_EQ(to->click.control, TControl::boardOverlay);
    copy.dice.push(1);
    pick(copy, *to);
    EXPECT_EQ(sue.square, &copy.square(7, 2));
}

// Escape's cancel is input like any other: ignored while an action is under way or a
// received message is applied.
TEST(KeyTargets, EscapeIsIgnoredWhileAnActionRuns) {
    TCopy copy;
    TCharacter& kay = copy.put(copy.host(), TClassCode::knight, "Kay", 2, 4);
    TCharacter& lot = copy.put(copy.joiner(), TClassCode::knight, "Lot", 4, 4);
    copy.beginLocalTurn();
    kay.select();
    TController ctl(copy.game);
    ctl.weaponBtnClick();
    {
        TActionScope running(copy.game);
        EXPECT_FALSE(TActionScope::isFree(copy.game));
        ctl.cancelAiming();
    }
    EXPECT_EQ(kay.actionState, actions::choosingFoe);
    copy.game.processingMessage = true;
    ctl.cancelAiming();
    EXPECT_EQ(lot.boardGlyph().frame, colours::red);
    copy.game.processingMessage = false;
    EXPECT_TRUE(TActionScope::isFree(copy.game));
    ctl.cancelAiming();
    EXPECT_EQ(kay.actionState, actions::choosing);
}

} // namespace
} // namespace sk::test
