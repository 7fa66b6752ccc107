#pragma once

#include <cstdint>
#include <vector>

#include "game/dice.h"

namespace sk {

class TGame;
class TController;
class THeadlessDisplay;

// Plays for this copy's user by choosing at random among the controls the window shows
// enabled, through the same controller the window's handlers call: it can only do what a
// user could. It favours attacks and steps towards the foes it can see, so matches end.
class TVirtualUser {
public:
    TVirtualUser(TGame& game, THeadlessDisplay& display, TController& controller,
                 std::uint64_t seed);

    // Whether this copy's user could act now: its turn, the game not over, and no message
    // from the other copy being applied.
    bool canAct() const;
    // Takes one action (one click); false when there was nothing to click.
    bool act();
    // Clicks any control, enabled or not, chosen with the given generator (never this
    // user's own, so that its choices stay the same): what a restless user does while an
    // action is still being carried out.
    void clickAnyControl(TSeededDice& random);

private:
    struct TChoice;
    void collect(std::vector<TChoice>& choices) const;
    void collectMoves(std::vector<TChoice>& choices) const;
    void collectSpells(std::vector<TChoice>& choices) const;
    void collectGlyphs(std::vector<TChoice>& choices) const;
    void collectSquares(std::vector<TChoice>& choices) const;
    int stepWeight(int dx, int dy) const;

    TGame& game_;
    THeadlessDisplay& display_;
    TController& controller_;
    mutable TSeededDice random_;
};

} // namespace sk
