#pragma once

#include <optional>
#include <vector>

#include "view/user_click.h"

namespace sk {

class TGame;
struct TWindowModel;

// One thing the keyboard can pick on the board: the click that picks it, and where the
// window draws the focus frame. `player` and `character` name the glyph the frame lies on
// (-1 when it lies on a square), `column` and `row` the square (0 for a glyph).
struct TKeyTarget {
    TUserClick click;
    int player = -1;
    int character = -1;
    int column = 0;
    int row = 0;
    int left = 0, top = 0, width = 0, height = 0; // the frame, in window coordinates
    friend bool operator==(const TKeyTarget& a, const TKeyTarget& b) {
        return a.click.control == b.click.control && a.click.first == b.click.first &&
               a.click.second == b.click.second;
    }
};

// What Tab walks now, in order. While the selected character awaits a target, the targets
// the game marks for it: the foes framed for a shot and the characters framed for a spell
// (as glyph clicks), the squares a Fireball offers (square target buttons), or every square
// a Teleport could land on (board overlay clicks at the square's centre); in reading order.
// Otherwise, during this user's turn, the own characters that can still act (status panel
// clicks, framed on their glyphs), in panel order. Empty when nothing is offered.
std::vector<TKeyTarget> offeredTargets(const TGame& game, const TWindowModel& model);

// The target after `current` in `offered` (before it when `forward` is false), going round.
// Without a current one still offered, the walk starts at `start` when it is offered (the
// selected character, say), else at the first target (the last going back).
std::optional<TKeyTarget> stepTarget(const std::vector<TKeyTarget>& offered,
                                     const std::optional<TKeyTarget>& current, bool forward,
                                     const std::optional<TKeyTarget>& start = std::nullopt);

// The selected character's own entry in a walk of the own characters, if it has one.
std::optional<TKeyTarget> selectedTarget(const TGame& game, const std::vector<TKeyTarget>& offered);

} // namespace sk
