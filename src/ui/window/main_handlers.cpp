// The main window's handlers: what each click, menu item and option does. Each runs the
// controller on the match, through the session when there is one.
#include "ui/window/Main.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMessageBox>

#include "game/action_scope.h"
#include "game/controller.h"
#include "game/fatal.h"
#include "game/game.h"
#include "session/data_module.h"
#include "session/settings/options.h"
#include "ui/support/plain_text.h"
#include "ui/window/main_widgets.h"

namespace sk {

// Drops the work once halted_ is set. A session takes precedence over game_; with neither, the
// work is skipped but a sync is still scheduled.
void TMainForm::withGame(const std::function<void(TGame&)>& work) {
    if (halted_)
        return;
    if (session_) {
        session_->core().withGame([&](TGame& g) { work(g); });
    } else if (game_) {
        // Without a session the errors end here, each in its own message, and since neither
        // handler rethrows, the sync below still follows a failed action.
        try {
            work(*game_);
        } catch (const TProtocolError& e) {
            protocolError(e.what());
        } catch (const TFatalError& e) {
            showFatalError(e.what(), e.beep());
        }
    }
    scheduleSync();
}

// A hook takes the text in place of the box; without one, exec() holds the caller until the user
// closes the box.
void TMainForm::protocolError(const std::string& text) {
    if (hooks.protocolError) {
        hooks.protocolError(text);
        return;
    }
    QMessageBox box(QMessageBox::Warning, "Skirmark", toQt(text), QMessageBox::Ok, this);
    // Qt would otherwise guess the format and could render markup found in the text.
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

// Ctrl counts only while the debug window shows. The play keys pass Qt::NoModifier, so this is
// false for them.
bool TMainForm::ctrlTrick(Qt::KeyboardModifiers modifiers) const {
    return modifiers.testFlag(Qt::ControlModifier) && debugWindowShown();
}

// dx and dy are steps on the board, as playKey builds them: left is dx -1, up is dy -1.
void TMainForm::moveBtnMouseUp(int dx, int dy, Qt::KeyboardModifiers modifiers) {
    const bool ctrl = ctrlTrick(modifiers);
    withGame([&](TGame& g) { TController(g).moveButtonReleased(dx, dy, ctrl); });
}

void TMainForm::EndActionBtnMouseUp(Qt::KeyboardModifiers modifiers) {
    const bool ctrl = ctrlTrick(modifiers);
    withGame([&](TGame& g) { TController(g).endActionReleased(ctrl); });
}

void TMainForm::weaponBtnClick() {
    // The controller ignores a click that reaches the button after the rules disabled it.
    withGame([](TGame& g) { TController(g).weaponBtnClick(); });
}

// The caster's menu opens centred on the button's corner, as seen from the window's frame.
void TMainForm::spellBtnClick() {
    QMenu* menu = spellMenu(model().spellButtonMenu);
    // No menu for the present state means nothing opens. halted_ is tested here because opening a
    // menu does not go through withGame.
    if (!menu || halted_)
        return;
    const QPoint corner = frameGeometry().topLeft() + w_->spellBtn->pos();
    // The menu's x is shifted by half its width: a menu 120 wide at a corner of x 300 opens at
    // 240. popup() returns without waiting for a choice.
    menu->popup(QPoint(corner.x() - menu->sizeHint().width() / 2, corner.y()));
}

// The tag alone reaches the controller; which menu it came from is not passed on.
void TMainForm::spellItemClick(TSpellMenu, int tag) {
    withGame([tag](TGame& g) { TController(g).spellMenuItemClick(tag); });
}

void TMainForm::charImageClick(int player, int character) {
    withGame([&](TGame& g) { TController(g).charImageClick(player, character); });
}

void TMainForm::charPanelClick(int panel) {
    withGame([&](TGame& g) { TController(g).charPanelClick(panel); });
}

void TMainForm::squareGlassBtnClick(int button) {
    // Buttons count from 1, so button 1 reads squareTargets[0]. The controller gets that area's
    // current tag, not the button's number.
    const int tag = w_->squareTargets[static_cast<std::size_t>(button - 1)]->tag;
    withGame([tag](TGame& g) { TController(g).squareGlassBtnClick(tag); });
}

void TMainForm::boardImageMouseUp(int x, int y) {
    // A click on a disabled overlay ends here, without even a sync.
    if (!model().boardOverlay.enabled)
        return;
    withGame([&](TGame& g) { TController(g).boardImageMouseUp(x, y); });
}

void TMainForm::endTurnClick() {
    withGame([](TGame& g) { TController(g).endTurnClick(); });
}

// Enter sends too, even an empty line; the session plays "chatOut" and cleans the text.
void TMainForm::SendBtnClick() {
    display_.setSendButton(false);
    const std::string text = fromQt(w_->sendField->text());
    if (session_)
        session_->core().sendChat(text);
    else if (hooks.sendChat)
        hooks.sendChat(text);
    // The field is emptied even if neither a session nor a hook took the text, so the text must be
    // read before this.
    w_->sendField->clear();
    // With the focus back on the board, the next keys play instead of typing; if the field did not
    // hold the focus, nothing moves.
    handBackFocus();
}

void TMainForm::soundItemClick() {
    options_.sound = w_->soundItem->isChecked();
    if (settings_)
        saveOption(*settings_, TOption::sound, options_.sound);
    // Switching on is answered with a sound, switching off is silent.
    if (options_.sound)
        playSound("soundOn", false);
}

void TMainForm::autoEndTurnItemClick() {
    // The option changes in memory even without settings_; it is then just not saved.
    options_.autoEndTurn = w_->autoEndTurnItem->isChecked();
    if (settings_)
        saveOption(*settings_, TOption::autoEndTurn, options_.autoEndTurn);
}

void TMainForm::confirmMovesItemClick() {
    options_.confirmMoves = w_->confirmMovesItem->isChecked();
    if (settings_)
        saveOption(*settings_, TOption::confirmMove, options_.confirmMoves);
}

void TMainForm::toolTipsItemClick() {
    options_.controlTips = w_->toolTipsItem->isChecked();
    // Runs after options_ is updated; eventFilter reads the same flag to swallow tool tips in this
    // window.
    applyControlTips();
    if (settings_)
        saveOption(*settings_, TOption::controlTips, options_.controlTips);
}

void TMainForm::keepChatItemClick() {
    const bool on = w_->keepChatItem->isChecked();
    if (settings_)
        saveKeepChatInReplays(*settings_, on);
    // This choice has no copy in options_, so a running session is told directly, besides the
    // saved setting.
    if (session_)
        session_->core().setKeepChatInReplays(on);
}

void TMainForm::debugWindowItemClick() {
    if (hooks.showConsole)
        hooks.showConsole(w_->debugWindowItem->isChecked());
}

} // namespace sk
