/*
 * Routes a recorded click to the one controller handler for its control, unpacking first and
 * second as that control defines them.
 */
#include "view/user_click.h"

#include "game/controller.h"

namespace sk {

void clickThroughController(const TUserClick& click, TController& controller) {
    using C = TUserClick::TControl;
    // ctrl reaches only the move and End handlers, and confirmMove is not passed on at all. A
    // square target sends its tag, so column 3, row 4 arrives as 34.
    switch (click.control) {
    case C::moveButton:
        controller.moveButtonReleased(click.first, click.second, click.ctrl);
        break;
    case C::endAction:
        controller.endActionReleased(click.ctrl);
        break;
    case C::weaponButton:
        controller.weaponBtnClick();
        break;
    case C::spellMenuItem:
        controller.spellMenuItemClick(click.first);
        break;
    case C::glyph:
        controller.charImageClick(click.first, click.second);
        break;
    case C::statusPanel:
        controller.charPanelClick(click.first);
        break;
    case C::squareTarget:
        controller.squareGlassBtnClick(click.first);
        break;
    case C::boardOverlay:
        controller.boardImageMouseUp(click.first, click.second);
        break;
    case C::endTurn:
        controller.endTurnClick();
        break;
    }
}

} // namespace sk
