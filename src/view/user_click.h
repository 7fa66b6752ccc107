#pragma once

#include <cstdint>

namespace sk {

class TController;

// One click of this copy's user, named by the control it lands on. The virtual user chooses
// clicks; the headless peer makes them through the controller, and the window's autoplay
// makes them as real mouse events on the widget of that control.
struct TUserClick {
    enum class TControl : std::uint8_t {
        moveButton,    // first, second: the button's direction dx, dy
        endAction,     // the End button
        weaponButton,  //
        spellMenuItem, // first: the item's tag in the spell menu the spell button opens
        glyph,         // first, second: player and character index
        statusPanel,   // first: the panel index
        squareTarget,  // first: the button's tag (column x 10 + row)
        boardOverlay,  // first, second: the position on the overlay
        endTurn,       // the End Your Turn button
    };
    TControl control = TControl::endTurn;
    int first = 0;
    int second = 0;
    bool ctrl = false;       // the mouse button released with Ctrl held
    bool confirmMove = true; // the answer should the movement alert ask
};

// Makes the click as the window's handler of that control would.
void clickThroughController(const TUserClick& click, TController& controller);

} // namespace sk
