#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "util/seeded_random.h"
#include "view/user_click.h"

namespace sk {

class TGame;
class TController;
class THeadlessDisplay;
struct TWindowModel;

// Plays for this copy's user by choosing at random among the controls the window shows
// enabled: it can only do what a user could. It favours attacks and steps towards the foes it
// can see, so matches end.
class TVirtualUser {
public:
    // Clicks through the controller the window's handlers call (the headless peer, the
    // harness).
    TVirtualUser(TGame& game, THeadlessDisplay& display, TController& controller,
                 std::uint64_t seed);
    // Only chooses, from the model a real window draws; the caller makes the clicks.
    TVirtualUser(const TGame& game, const TWindowModel& model, std::uint64_t seed);

    // Whether this copy's user could act now: its turn, the game not over, and no message
    // from the other copy being applied.
    bool canAct() const;
    // The next click, from the controls the window shows; none when nothing can be clicked.
    std::optional<TUserClick> choose();
    // Chooses and makes one click through the controller; false when there was nothing to
    // click.
    bool act();
    // Clicks any control, enabled or not, chosen with the given generator (never this
    // user's own, so that its choices stay the same): what a restless user does while an
    // action is still being carried out.
    void clickAnyControl(TSeededRandom& random);

private:
    // A control the user may click, how much it is favoured, and what is drawn for the click
    // once it is chosen (nothing, a step's confirmation and Ctrl, a place on the overlay).
    enum class TDraw : std::uint8_t { nothing, step, overlayPlace };
    struct TChoice {
        int weight;
        TUserClick click;
        TDraw draw = TDraw::nothing;
    };
    TUserClick drawn(const TChoice& choice) const;
    void collect(std::vector<TChoice>& choices) const;
    void collectMoves(std::vector<TChoice>& choices) const;
    void collectSpells(std::vector<TChoice>& choices) const;
    void collectGlyphs(std::vector<TChoice>& choices) const;
    void collectSquares(std::vector<TChoice>& choices) const;
    struct TStepView;
    TStepView stepView() const;
    static int stepWeight(const TStepView& view, int dx, int dy);

    const TGame& game_;
    const TWindowModel& model_;
    THeadlessDisplay* display_ = nullptr;
    TController* controller_ = nullptr;
    mutable TSeededRandom random_;
    std::vector<TChoice> choices_; // kept between choices for its room
};

} // namespace sk
