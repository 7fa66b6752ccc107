/*
 * Works out what the keyboard can point at and in what order. offeredTargets reads the game and
 * the window model and lists either the targets of the selected character's pending action or,
 * when none is pending, the player's own characters. Each entry carries the click that the mouse
 * would make there and the rectangle it covers. stepTarget moves through such a list, and
 * selectedTarget finds the selected character in it as a place to begin.
 */
#include "view/key_targets.h"

#include <algorithm>
#include <iterator>

#include "game/board.h"
#include "game/character.h"
#include "game/game.h"
#include "game/player.h"
#include "game/spell.h"
#include "view/window_model.h"

namespace sk {

namespace {
using TControl = TUserClick::TControl;

bool awaitsTarget(int state) {
    return state == actions::choosingFoe || state == actions::choosingCharacterTarget ||
           state == actions::choosingSquareTarget;
}

TKeyTarget onGlyph(TControl control, int first, int second, int player, int character,
                   const TGlyph& g) {
    TKeyTarget t;
    t.click = TUserClick{control, first, second, false, true};
    t.player = player;
    t.character = character;
    t.left = g.left;
    t.top = g.top;
    t.width = g.width;
    t.height = g.height;
    return t;
}

TKeyTarget onSquare(TControl control, int first, int second, const TBevel& b, int column, int row) {
    TKeyTarget t;
    t.click = TUserClick{control, first, second, false, true};
    t.column = column;
    t.row = row;
    t.left = b.left;
    t.top = b.top;
    t.width = b.width;
    t.height = b.height;
    return t;
}

// Columns and rows count from 1 and the array from 0, column first: square (3, 5) is
// squares[2][4]. Both must be in 1..8, as nothing is checked here.
const TBevel& bevelAt(const TWindowModel& m, int column, int row) {
    return m.squares[static_cast<std::size_t>(column - 1)][static_cast<std::size_t>(row - 1)];
}

// A glyph that is parked, hidden or without a picture shows nothing on the board, so the keyboard
// must not stop at it.
bool drawn(const TGlyph& g) {
    return !g.parked() && g.visible && !g.picture.empty();
}

// The glyphs framed as targets (red for a shot, yellow for a spell) that take a click.
void markedGlyphs(const TWindowModel& m, std::vector<TKeyTarget>& out) {
    for (int p = 0; p < 2; ++p)
        for (int c = 0; c < 4; ++c) {
            // The first index is the player and the second the character; the click carries the
            // same pair.
            const TGlyph& g = m.glyphs[static_cast<std::size_t>(p)][static_cast<std::size_t>(c)];
            if (g.enabled && drawn(g) && (g.frame == colours::red || g.frame == colours::yellow))
                out.push_back(onGlyph(TControl::glyph, p, c, p, c, g));
        }
}

void markedSquares(const TWindowModel& m, std::vector<TKeyTarget>& out) {
    // A tag holds the column in its tens and the row in its units: 57 is column 5, row 7. onBoard
    // has to pass before bevelAt takes 1 from each, or a row of 0 would index outside the array.
    for (const TSquareTarget& t : m.squareTargets)
        if (t.enabled && TGameBoard::onBoard(t.tag / 10, t.tag % 10)) {
            const int column = t.tag / 10, row = t.tag % 10;
            out.push_back(
                onSquare(TControl::squareTarget, t.tag, 0, bevelAt(m, column, row), column, row));
        }
}

// A Teleport takes any square a character could be seen to enter; the click lands on the
// square's centre, relative to the overlay.
void landingSquares(const TGame& game, const TWindowModel& m, std::vector<TKeyTarget>& out) {
    if (!m.boardOverlay.enabled || !game.hasBoard())
        return;
    // The corner of the first square serves as the overlay's origin. If it is at left 10 and a
    // square 40 wide is at left 90, the click goes to x = 90 - 10 + 20 = 100.
    const TBevel& first = m.squares[0][0];
    for (int row = 1; row <= 8; ++row)
        for (int column = 1; column <= 8; ++column) {
            if (!game.board().square(column, row).looksEnterable())
                continue;
            const TBevel& b = bevelAt(m, column, row);
            out.push_back(onSquare(TControl::boardOverlay, b.left - first.left + b.width / 2,
                                   b.top - first.top + b.height / 2, b, column, row));
        }
}

void ownCharacters(const TGame& game, const TWindowModel& m, std::vector<TKeyTarget>& out) {
    const TUserPlayer* lp = game.localPlayer;
    for (int n = 0; n < 4; ++n) {
        // The panel, the character and the glyph share the number n, but glyphs are grouped by
        // player first, so the player's number is needed as well. The click goes to the panel
        // while the rectangle is that of the glyph on the board.
        const TStatusPanel& panel = m.panels[static_cast<std::size_t>(n)];
        const TCharacter* c = lp->character(n);
        if (!panel.glassEnabled || !c || !c->alive() || c->finished)
            continue;
        const int p = c->playerNumber();
        out.push_back(onGlyph(TControl::statusPanel, n, 0, p, n,
                              m.glyphs[static_cast<std::size_t>(p)][static_cast<std::size_t>(n)]));
    }
}

// Rows from top to bottom, and from left to right within a row. Only equal tops make a row, so a
// difference of one pixel already decides.
bool readingOrder(const TKeyTarget& a, const TKeyTarget& b) {
    return a.top != b.top ? a.top < b.top : a.left < b.left;
}
} // namespace

std::vector<TKeyTarget> offeredTargets(const TGame& game, const TWindowModel& m) {
    std::vector<TKeyTarget> out;
    // Nothing is offered outside the local player's turn. The test of localPlayer also protects
    // ownCharacters, which uses the pointer unchecked.
    if (!game.localPlayer || !game.localTurn())
        return out;
    const TCharacter* selected = game.localPlayer->selectedCharacter();
    if (selected && selected->alive() && !selected->finished &&
        awaitsTarget(selected->actionState)) {
        if (selected->actionState == actions::choosingSquareTarget) {
            markedSquares(m, out);
            landingSquares(game, m, out);
        } else {
            markedGlyphs(m, out);
        }
        // Stable, so that targets at the same place keep the order they were added in, marked
        // squares before landing squares.
        std::stable_sort(out.begin(), out.end(), readingOrder);
        return out;
    }
    ownCharacters(game, m, out);
    // Not sorted: the characters stay in the order of their numbers, wherever they stand on the
    // board.
    return out;
}

std::optional<TKeyTarget> stepTarget(const std::vector<TKeyTarget>& offered,
                                     const std::optional<TKeyTarget>& current, bool forward,
                                     const std::optional<TKeyTarget>& start) {
    if (offered.empty())
        return std::nullopt;
    auto at = offered.end();
    if (current)
        at = std::find(offered.begin(), offered.end(), *current);
    // The start is used only when there is no current target or it is no longer offered, for
    // example after the list has changed.
    if (at == offered.end() && start)
        at = std::find(offered.begin(), offered.end(), *start);
    const auto n = static_cast<std::ptrdiff_t>(offered.size());
    // With neither of them in the list, a step forward enters at the first target and a step back
    // at the last.
    if (at == offered.end())
        return forward ? offered.front() : offered.back();
    const std::ptrdiff_t i = std::distance(offered.begin(), at);
    // Adding n - 1 steps back without a negative remainder: from index 0 of 4, (0 + 3) % 4 = 3,
    // the last. Forward from 3 gives (3 + 1) % 4 = 0.
    return offered[static_cast<std::size_t>((i + (forward ? 1 : n - 1)) % n)];
}

std::optional<TKeyTarget> selectedTarget(const TGame& game,
                                         const std::vector<TKeyTarget>& offered) {
    const TCharacter* selected = game.localPlayer ? game.localPlayer->selectedCharacter() : nullptr;
    if (!selected)
        return std::nullopt;
    // Only status panel clicks are compared, because first means something else for other
    // controls. While targets of an action are offered, the result is therefore empty.
    for (const TKeyTarget& t : offered)
        if (t.click.control == TControl::statusPanel && t.click.first == selected->characterNumber)
            return t;
    return std::nullopt;
}

} // namespace sk
