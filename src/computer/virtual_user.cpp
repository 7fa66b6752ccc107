/*
 * Plays one side by drawing at random among weighted clicks. The collect methods read the window
 * model and list each usable control with a weight, choose picks one in proportion to its weight
 * and draws its details, and act passes the click to the controller. All of this draws from
 * random_, so the order in which choices are collected and numbers are drawn decides what a given
 * seed plays. clickAnyControl stands apart: it ignores the model and uses the caller's generator.
 */
#include "computer/virtual_user.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <utility>
#include <vector>

#include "game/controller.h"
#include "game/game.h"
#include "game/player.h"
#include "view/headless_display.h"

namespace sk {

// Game, display and controller are kept by reference or pointer, not owned, so they must outlive
// this object.
TVirtualUser::TVirtualUser(TGame& game, THeadlessDisplay& display, TController& controller,
                           std::uint64_t seed)
    : game_(game), model_(display.model()), display_(&display), controller_(&controller),
      random_(seed) {}

// controller_ stays null here, so act returns false and clickAnyControl does nothing; only choose
// is of use.
TVirtualUser::TVirtualUser(const TGame& game, const TWindowModel& model, std::uint64_t seed)
    : game_(game), model_(model), random_(seed) {}

bool TVirtualUser::canAct() const {
    return game_.localTurn() && !game_.processingMessage;
}

namespace {
using TControl = TUserClick::TControl;

TUserClick clickOn(TControl control, int first = 0, int second = 0) {
    return TUserClick{control, first, second, false, true};
}

// The square under a glyph, from where the window draws it.
bool glyphSquare(const TGlyph& g, int& column, int& row) {
    if (g.parked() || !g.visible || g.picture.empty())
        return false;
    // Squares are 60 wide and 42 high, with glyphs set 6 in from the corner: left 126 and top 90
    // give column 3, row 3. The outputs are written before the range check, so they mean nothing
    // when the result is false.
    column = (g.left - 6) / 60 + 1;
    row = (g.top - 6) / 42 + 1;
    return column >= 1 && column <= 8 && row >= 1 && row <= 8;
}
} // namespace

// Where the selected character's glyph stands and where the foes it can see stand, read
// once for all eight steps.
struct TVirtualUser::TStepView {
    bool placed = false;
    int column = 0, row = 0;
    int foes = 0;
    // Room for one entry per glyph of the other side; only the first foes entries are filled.
    std::array<std::pair<int, int>, 4> foeSquares{};
};

TVirtualUser::TStepView TVirtualUser::stepView() const {
    const TWindowModel& m = model_;
    const int me = game_.localPlayer->playerNumber;
    // The lime glyph marks the selected character. With none lime, the side's first glyph stands
    // in for it.
    const TGlyph& mine = [&]() -> const TGlyph& {
        for (const TGlyph& g : m.glyphs[static_cast<std::size_t>(me)])
            if (g.frame == colours::lime)
                return g;
        return m.glyphs[static_cast<std::size_t>(me)][0];
    }();
    TStepView view;
    view.placed = glyphSquare(mine, view.column, view.row);
    for (const TGlyph& g : m.glyphs[static_cast<std::size_t>(1 - me)]) {
        int c = 0, r = 0;
        if (glyphSquare(g, c, r))
            view.foeSquares[static_cast<std::size_t>(view.foes++)] = {c, r};
    }
    return view;
}

// Steps that bring the selected character nearer to a foe it can see weigh more.
int TVirtualUser::stepWeight(const TStepView& view, int dx, int dy) {
    if (!view.placed)
        return 1;
    // best is the smallest change in distance to any foe, diagonals counting as one. From (4,4)
    // with a foe at (6,4), a step right gives 1 - 2 = -1 and weight 6, a step down 0 and weight 2,
    // a step left +1 and weight 1. With no foe in sight best stays 99, so the weight is 1.
    int best = 99;
    for (int i = 0; i < view.foes; ++i) {
        const auto [c, r] = view.foeSquares[static_cast<std::size_t>(i)];
        best =
            std::min(best, std::max(std::abs(c - view.column - dx), std::abs(r - view.row - dy)) -
                               std::max(std::abs(c - view.column), std::abs(r - view.row)));
    }
    return best < 0 ? 6 : best == 0 ? 2 : 1;
}

void TVirtualUser::collectMoves(std::vector<TChoice>& choices) const {
    // Entry d must be the step that moveButtons[d] makes, as both are read with the same index.
    static constexpr int steps[8][2] = {{-1, -1}, {0, -1}, {1, -1}, {-1, 0},
                                        {1, 0},   {-1, 1}, {0, 1},  {1, 1}};
    const TWindowModel& m = model_;
    std::optional<TStepView> view;
    for (int d = 0; d < 8; ++d) {
        if (!m.moveButtons[static_cast<std::size_t>(d)])
            continue;
        // Read at the first enabled button, so no glyphs are searched when the character cannot
        // step.
        if (!view)
            view = stepView();
        const int dx = steps[d][0], dy = steps[d][1];
        choices.push_back(
            {stepWeight(*view, dx, dy) * 2, clickOn(TControl::moveButton, dx, dy), TDraw::step});
    }
}

void TVirtualUser::collectSpells(std::vector<TChoice>& choices) const {
    const TWindowModel& m = model_;
    // The test for none must come before the menu is used as an index below.
    if (!m.spellButtonEnabled || m.spellButtonMenu == TSpellMenu::none)
        return;
    const auto& items = m.spellMenuItems[static_cast<std::size_t>(m.spellButtonMenu)];
    for (int tag = 0; tag < 8; ++tag) {
        const TSpellMenuItemState& item = items[static_cast<std::size_t>(tag)];
        if (item.bound && item.enabled)
            choices.push_back({3, clickOn(TControl::spellMenuItem, tag)});
    }
}

// Red and yellow glyphs are targets; an own grey glyph selects another character.
void TVirtualUser::collectGlyphs(std::vector<TChoice>& choices) const {
    const TWindowModel& m = model_;
    const int me = game_.localPlayer->playerNumber;
    for (int p = 0; p < 2; ++p)
        for (int c = 0; c < 4; ++c) {
            const TGlyph& g = m.glyphs[static_cast<std::size_t>(p)][static_cast<std::size_t>(c)];
            if (!g.enabled || g.parked() || !g.visible)
                continue;
            const bool target = g.frame == colours::red || g.frame == colours::yellow;
            if (target || (p == me && g.frame == colours::grey))
                choices.push_back({target ? 20 : 1, clickOn(TControl::glyph, p, c)});
        }
    // A ready panel is another way to select a character, so it weighs as little as a grey glyph.
    for (int n = 0; n < 4; ++n) {
        const TStatusPanel& panel = m.panels[static_cast<std::size_t>(n)];
        if (panel.glassEnabled && panel.status == TPanelStatus::psReady)
            choices.push_back({1, clickOn(TControl::statusPanel, n)});
    }
}

void TVirtualUser::collectSquares(std::vector<TChoice>& choices) const {
    const TWindowModel& m = model_;
    for (const TSquareTarget& t : m.squareTargets)
        if (t.enabled) {
            const int tag = t.tag;
            choices.push_back({20, clickOn(TControl::squareTarget, tag)});
        }
    // The whole overlay is one choice of weight 20; the place on it is drawn only if it is picked.
    if (m.boardOverlay.enabled)
        choices.push_back({20, clickOn(TControl::boardOverlay), TDraw::overlayPlace});
}

void TVirtualUser::collect(std::vector<TChoice>& choices) const {
    const TWindowModel& m = model_;
    collectMoves(choices);
    if (m.weaponButton.enabled)
        choices.push_back({12, clickOn(TControl::weaponButton)});
    collectSpells(choices);
    collectGlyphs(choices);
    collectSquares(choices);
    if (m.endActionEnabled)
        choices.push_back({2, clickOn(TControl::endAction)});
    // End Your Turn is always there; once the user is asked to press it, it is what to do.
    if (m.endTurnButton.enabled)
        choices.push_back({m.endTurnButton.bold ? 50 : 1, clickOn(TControl::endTurn)});
}

void TVirtualUser::clickAnyControl(TSeededRandom& random) {
    if (controller_ == nullptr)
        return;
    TController& c = *controller_;
    // These four are drawn whatever control comes up, so the generator moves on by the same amount
    // before the switch.
    const int dx = random.uniform(-1, 1);
    const int dy = random.uniform(-1, 1);
    const int n = random.uniform(0, 7);
    const bool ctrl = random.uniform(0, 1) == 1;
    switch (random.uniform(0, 9)) {
    // A step of (0, 0) has no button, so nothing is clicked then.
    case 0:
        if (dx != 0 || dy != 0)
            c.moveButtonReleased(dx, dy, ctrl);
        break;
    case 1:
        c.endActionReleased(ctrl);
        break;
    case 2:
        c.weaponBtnClick();
        break;
    case 3:
        c.spellMenuItemClick(n);
        break;
    // n from 0 to 7 covers both sides' four characters: 6 becomes side 1, character 2.
    case 4:
        c.charImageClick(n / 4, n % 4);
        break;
    case 5:
        c.charPanelClick(n % 4);
        break;
    case 6:
        c.squareGlassBtnClick(random.uniform(1, 8) * 10 + random.uniform(1, 8));
        break;
    case 7:
        c.boardImageMouseUp(random.uniform(0, 479), random.uniform(0, 335));
        break;
    // Both 8 and 9 land here, so the turn's end comes up twice as often as any other control.
    default:
        c.endTurnClick();
        break;
    }
}

// What the chosen click carries, drawn only now so that the draws follow the choice.
TUserClick TVirtualUser::drawn(const TChoice& choice) const {
    TUserClick click = choice.click;
    switch (choice.draw) {
    case TDraw::nothing:
        break;
    case TDraw::step:
        // One step in ten is declined when the window asks for confirmation, and one in twenty is
        // made with Ctrl held.
        click.confirmMove = random_.uniform(0, 9) != 0;
        click.ctrl = random_.uniform(0, 19) == 0;
        break;
    case TDraw::overlayPlace:
        // 0 to 479 and 0 to 335 span eight squares of 60 by 42.
        click = clickOn(TControl::boardOverlay, random_.uniform(0, 479), random_.uniform(0, 335));
        break;
    }
    return click;
}

std::optional<TUserClick> TVirtualUser::choose() {
    std::vector<TChoice>& choices = choices_;
    // Clearing keeps the vector's memory for the next choice.
    choices.clear();
    collect(choices);
    int total = 0;
    for (const TChoice& c : choices)
        total += c.weight;
    // Leaves before drawing, since 0 to -1 would be an empty range.
    if (total == 0)
        return std::nullopt;
    // With weights 20, 2 and 1 the pick runs from 0 to 22: 21 passes the first, becomes 1 and
    // takes the second, while 22 becomes 2, then 0, and takes the third.
    int pick = random_.uniform(0, total - 1);
    for (const TChoice& c : choices) {
        if (pick < c.weight)
            return drawn(c);
        pick -= c.weight;
    }
    return std::nullopt;
}

bool TVirtualUser::act() {
    // Tested before choose, which does not ask whose turn it is and would use up random draws.
    if (!canAct() || controller_ == nullptr)
        return false;
    const std::optional<TUserClick> click = choose();
    if (!click)
        return false;
    // The answer must be in place before the click, because the question comes up while the click
    // is handled. assign also drops answers left from earlier steps. display_ is set whenever
    // controller_ is, as one constructor sets both.
    if (click->control == TControl::moveButton)
        display_->moveAnswers.assign(1, click->confirmMove);
    clickThroughController(*click, *controller_);
    return true;
}

} // namespace sk
