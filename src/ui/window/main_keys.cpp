// The main window's keys: the play keys, the walk over targets, the chat field's keys, the
// focus, and the hold of input while a waited sound plays.
#include "ui/window/Main.h"

#include <QApplication>
#include <QKeyEvent>

#include "game/action_scope.h"
#include "game/controller.h"
#include "game/game.h"
#include "session/data_module.h"
#include "ui/window/main_widgets.h"
#include "ui/window/waiting.h"

namespace sk {

bool TMainForm::inThisWindow(QObject* watched) const {
    auto* widget = qobject_cast<QWidget*>(watched);
    return widget && widget->window() == this;
}

const TGame* TMainForm::shownGame() const {
    return session_ ? session_->core().game() : game_;
}

// Tab and Shift+Tab walk what the game offers (targets while one is awaited, else the own
// characters that can act), Enter or Space picks, Escape stops choosing a target. Like a
// click, a key that would start or change an action while one runs is ignored.
bool TMainForm::targetKey(QKeyEvent* key) {
    const int k = key->key();
    const bool walk = (k == Qt::Key_Tab || k == Qt::Key_Backtab) &&
                      !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
    const bool pick = k == Qt::Key_Return || k == Qt::Key_Enter || k == Qt::Key_Space;
    if (!walk && !(pick && keyPick_) && k != Qt::Key_Escape)
        return false;
    const TGame* game = shownGame();
    if (halted_ || !game)
        return walk || pick; // Escape between matches is nobody's
    if (!TActionScope::isFree(*game) || (pick && key->isAutoRepeat()))
        return true; // ignored, as a click would be; a held Enter picks once
    if (k == Qt::Key_Escape) {
        keyPick_.reset();
        showKeyPick(false);
        withGame([](TGame& g) { TController(g).cancelAiming(); });
        return true;
    }
    const std::vector<TKeyTarget> offered = offeredTargets(*game, model());
    if (walk) {
        keyPick_ = stepTarget(offered, keyPick_, k == Qt::Key_Tab, selectedTarget(*game, offered));
        showKeyPick(true);
        return true;
    }
    const auto found = std::find(offered.begin(), offered.end(), *keyPick_);
    if (found == offered.end()) {
        keyPick_.reset();
        showKeyPick(false);
        return true;
    }
    const TUserClick click = found->click;
    withGame([&click](TGame& g) {
        TController controller(g);
        clickThroughController(click, controller);
    });
    return true;
}

// Keys that cannot be typed play the game: the arrows and the number pad move, number pad 5
// ends the action, F2 is the weapon, F3 the spell menu, F9 ends the turn.
bool TMainForm::playKey(QKeyEvent* key) {
    if (targetKey(key))
        return true;
    const bool pad = key->modifiers().testFlag(Qt::KeypadModifier);
    const int k = key->key();
    int dx = k == Qt::Key_Left ? -1 : k == Qt::Key_Right ? 1 : 0;
    int dy = k == Qt::Key_Up ? -1 : k == Qt::Key_Down ? 1 : 0;
    // The number pad's corners, with Num Lock (digits) or without (Home, PgUp, End, PgDn).
    if (pad && (k == Qt::Key_7 || k == Qt::Key_Home || k == Qt::Key_9 || k == Qt::Key_PageUp ||
                k == Qt::Key_1 || k == Qt::Key_End || k == Qt::Key_3 || k == Qt::Key_PageDown)) {
        dx = k == Qt::Key_7 || k == Qt::Key_Home || k == Qt::Key_1 || k == Qt::Key_End ? -1 : 1;
        dy = k == Qt::Key_7 || k == Qt::Key_Home || k == Qt::Key_9 || k == Qt::Key_PageUp ? -1 : 1;
    }
    if (pad && (k == Qt::Key_4 || k == Qt::Key_6))
        dx = k == Qt::Key_4 ? -1 : 1;
    if (pad && (k == Qt::Key_8 || k == Qt::Key_2))
        dy = k == Qt::Key_8 ? -1 : 1;
    if (dx != 0 || dy != 0) {
        TActionButton* b =
            w_->moveBtns[static_cast<std::size_t>(TWindowModel::directionOf(dx, dy) - 1)];
        if (b->isEnabled() && !key->isAutoRepeat())
            moveBtnMouseUp(dx, dy, Qt::NoModifier);
        return true;
    }
    if ((pad && k == Qt::Key_5) || k == Qt::Key_Clear) {
        if (w_->endActionBtn->isEnabled() && !key->isAutoRepeat())
            EndActionBtnMouseUp(Qt::NoModifier);
        return true;
    }
    QPushButton* target = k == Qt::Key_F2   ? w_->weaponBtn
                          : k == Qt::Key_F3 ? w_->spellBtn
                          : k == Qt::Key_F9 ? w_->endTurnBtn
                                            : nullptr;
    if (!target)
        return false;
    if (target->isEnabled() && !key->isAutoRepeat())
        target->click();
    return true;
}

// While the chat field has the focus every key is the field's, so that the arrows move the
// caret and F9 ends no turn; Escape hands the keys back to the game.
bool TMainForm::chatKey(QKeyEvent* key) {
    if (key->key() != Qt::Key_Escape)
        return false;
    handBackFocus();
    return true;
}

QWidget* TMainForm::keyPickWidget() const {
    if (!keyPick_)
        return nullptr;
    const TKeyTarget& t = *keyPick_;
    if (t.player >= 0)
        return w_->glyphs[static_cast<std::size_t>(t.player * 4 + t.character)];
    if (t.click.control == TUserClick::TControl::squareTarget)
        for (TGlassArea* area : w_->squareTargets)
            if (area->tag == t.click.first && area->isEnabled())
                return area;
    return w_->squares[static_cast<std::size_t>((t.column - 1) * 8 + t.row - 1)];
}

// With `focus`, the pick takes the keyboard focus, so that screen readers, which follow the
// focus, read it (the keys still reach the window first); a pick that cannot take it, or none,
// hands it to the board, where the play keys work. Without, only a control of the board that
// holds the focus gives it back to the board.
void TMainForm::showKeyPick(bool focus) {
    w_->board->setKeyFrame(
        keyPick_ ? QRect(keyPick_->left, keyPick_->top, keyPick_->width, keyPick_->height)
                 : QRect());
    QWidget* widget = keyPickWidget();
    if (focus && widget && widget->isEnabled() && widget->isVisible()) {
        widget->setFocus(Qt::TabFocusReason);
        return;
    }
    QWidget* focused = QApplication::focusWidget();
    const auto holds = [focused](const auto& widgets) {
        return std::find(widgets.begin(), widgets.end(), focused) != widgets.end();
    };
    if (focus || holds(w_->glyphs) || holds(w_->squareTargets) || holds(w_->squares))
        w_->board->setFocus(Qt::OtherFocusReason);
}

void TMainForm::handBackFocus() {
    if (w_->sendField->hasFocus())
        w_->board->setFocus(Qt::OtherFocusReason);
}

// Tab is the game's in this window, so Qt walks its focus chain only when the widget holding
// the focus is disabled or hidden (End Your Turn as the turn ends, a picked glyph as it goes)
// or Tab leaves the chat field: the next in the chain would be the chat field, where the play
// keys type. The board takes the focus instead.
bool TMainForm::focusNextPrevChild(bool next) {
    if (w_->board && w_->board->isVisible() && w_->board->isEnabled() &&
        QApplication::focusWidget() != w_->board) {
        w_->board->setFocus(Qt::OtherFocusReason);
        return true;
    }
    return QMainWindow::focusNextPrevChild(next);
}

// A printable key typed anywhere in the window goes to the end of the chat field.
bool TMainForm::FormKeyPress(QObject* watched, QKeyEvent* key) {
    const QString text = key->text();
    if (text.size() != 1 || text.front().unicode() <= 31 || text.front().unicode() == 127)
        return false;
    if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    if (watched == w_->sendField)
        return false;
    w_->sendField->setFocus(Qt::OtherFocusReason);
    w_->sendField->setText(w_->sendField->text() + text);
    w_->sendField->end(false);
    return true;
}

// A waited sound holds the game still: clicks and keys wait for its end, the queue of
// received messages waits too (the session holds it), but painting goes on.
void TMainForm::holdInput(int ms) {
    syncNow();
    waiter_->block(scaled(ms));
    if (waiter_->blocking())
        return;
    auto held = std::move(heldInput_);
    heldInput_.clear();
    for (auto& [target, event] : held)
        if (target)
            QCoreApplication::postEvent(target, event.release());
}

namespace {
bool isUserInput(QEvent::Type type) {
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
    case QEvent::Shortcut:
        return true;
    default:
        return false;
    }
}
} // namespace

bool TMainForm::eventFilter(QObject* watched, QEvent* event) {
    if (waiter_->blocking() && watched->isWidgetType() && isUserInput(event->type())) {
        heldInput_.emplace_back(watched, event->clone());
        return true;
    }
    switch (event->type()) {
    case QEvent::KeyPress:
        if (inThisWindow(watched) && !QApplication::activePopupWidget() &&
            !QApplication::activeModalWidget()) {
            auto* key = static_cast<QKeyEvent*>(event);
            if (QApplication::focusWidget() == w_->sendField)
                return chatKey(key);
            return playKey(key) || FormKeyPress(watched, key);
        }
        break;
    case QEvent::KeyRelease:
        if (inThisWindow(watched) && static_cast<QKeyEvent*>(event)->key() == Qt::Key_F1 &&
            !static_cast<QKeyEvent*>(event)->isAutoRepeat() && hooks.showHelp) {
            hooks.showHelp("");
            return true;
        }
        break;
    case QEvent::ToolTip:
        if (inThisWindow(watched) && !options_.controlTips)
            return true;
        break;
    default:
        break;
    }
    return QMainWindow::eventFilter(watched, event);
}

} // namespace sk
