#pragma once

// A player who clicks anywhere, at any moment: random mouse clicks and keys on any visible
// widget of one main window, its menus and its dialogs, from timers that fire wherever the
// window lets events run (between actions, inside waits, flights, sounds and sends, inside a
// message box or the movement alert). Its randomness is its own, never the game's dice.
//
// Input that reaches the window while its copy is in the middle of an action (or applying a
// received message) must be ignored: the shared state is read before and after every such
// input, and a change is a fault.
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "game/game.h"
#include "harness/digest.h"
#include "ui/window/Main.h"

namespace sk::test {

class TChaos : public QObject {
public:
    struct TCounts {
        int inputs = 0;
        int midAction = 0;       // inputs that reached the window during an action
        int dialogsAnswered = 0; // clicks and keys on a modal box or dialog
        int menuInputs = 0;      // clicks and keys on an open popup menu
        int acted = 0;           // inputs between actions that played (changed the game)
        std::vector<std::string> faults;
    };

    TChaos(TMainForm& window, std::uint64_t seed) : window_(window), random_(seed) {}

    void attach(TGame& game) {
        game_ = &game;
        schedule();
    }
    void stop() { stopped_ = true; }
    // One sound in twelve is "missing", so that its message box opens inside an action.
    bool soundMissing() { return chance(12); }
    bool soundPlayed() { return chance(2); }

    TCounts counts;

private:
    // Every tick arms its successor first, so that a tick whose input opens a modal loop
    // still has one firing inside that loop to answer it. A zero timer fires at the next
    // point where the window lets events run, whatever the clock says: a seed replays.
    void schedule() {
        if (!stopped_)
            QTimer::singleShot(0, this, [this] { tick(); });
    }
    void tick() {
        schedule();
        if (!stopped_ && chance(2))
            input();
    }

    bool chance(int oneIn) { return below(oneIn) == 0; }
    int below(int n) { return static_cast<int>(random_() % static_cast<std::uint64_t>(n)); }
    template <class T> T* pick(const std::vector<T*>& from) {
        return from.empty() ? nullptr : from[static_cast<std::size_t>(below(int(from.size())))];
    }

    bool ours(const QWidget* w) const {
        for (; w; w = w->parentWidget())
            if (w == &window_)
                return true;
        return false;
    }

    // One input on whatever this window's player sees on top: an open menu, a modal dialog,
    // or the window itself. Another window's menu or dialog holds this player's hand, unless
    // this window has one of its own open (else each would wait for the other).
    void input() {
        QWidget* popup = QApplication::activePopupWidget();
        QWidget* modal = QApplication::activeModalWidget();
        const bool myPopup = popup && ours(popup);
        const bool myModal = modal && ours(modal);
        if ((popup || modal) && !myPopup && !myModal)
            return;
        const bool mid = game_->actionDepth > 0 || game_->processingMessage;
        const std::string before = sharedState(*game_, false);
        ++counts.inputs;
        if (auto* menu = myPopup ? qobject_cast<QMenu*>(popup) : nullptr) {
            ++counts.menuInputs;
            onMenu(*menu);
        } else if (myModal) {
            ++counts.dialogsAnswered;
            onDialog(*modal);
        } else {
            onWindow();
        }
        if (!mid) {
            counts.acted += sharedState(*game_, false) != before ? 1 : 0;
            return;
        }
        ++counts.midAction;
        if (sharedState(*game_, false) != before)
            counts.faults.push_back("an input during an action changed the game:\nbefore:\n" +
                                    before + "after:\n" + sharedState(*game_, false));
    }

    void onMenu(QMenu& menu) {
        std::vector<QAction*> items;
        for (QAction* a : menu.actions())
            if (a->isVisible() && !a->isSeparator() && a->objectName() != "ExitItem")
                items.push_back(a);
        QAction* a = chance(4) ? nullptr : pick(items);
        if (a)
            QTest::mouseClick(&menu, Qt::LeftButton, {}, menu.actionGeometry(a).center());
        else
            QTest::keyClick(&menu, Qt::Key_Escape);
    }

    void onDialog(QWidget& dialog) {
        std::vector<QAbstractButton*> buttons;
        for (QAbstractButton* b : dialog.findChildren<QAbstractButton*>())
            if (b->isVisible() && b->isEnabled())
                buttons.push_back(b);
        // While the other window holds input for a waited sound, its filter holds this
        // window's clicks and keys too (both live in one process): a button's own click
        // answers a box that opened meanwhile, as no event would.
        if (QAbstractButton* b = chance(3) ? nullptr : pick(buttons))
            chance(2) ? b->click() : clickAt(*b, randomPoint(*b), Qt::LeftButton, {});
        else if (chance(2))
            QTest::keyClick(&dialog, chance(2) ? Qt::Key_Escape : Qt::Key_Return);
        else
            clickAnywhere(dialog);
    }

    void onWindow() {
        if (chance(3))
            pressKey();
        else
            clickAnywhere(window_);
    }

    // A click of a random button, now and then with Ctrl or Shift, at a random point of a
    // random visible widget inside `top`.
    void clickAnywhere(QWidget& top) {
        std::vector<QWidget*> widgets{&top};
        for (QWidget* w : top.findChildren<QWidget*>())
            if (w->isVisible() && w->window() == &top)
                widgets.push_back(w);
        QWidget* w = pick(widgets);
        const Qt::MouseButton button = chance(6) ? Qt::RightButton : Qt::LeftButton;
        const int m = below(10);
        const Qt::KeyboardModifiers mods = m == 0   ? Qt::ControlModifier
                                           : m == 1 ? Qt::ShiftModifier
                                                    : Qt::NoModifier;
        clickAt(*w, randomPoint(*w), button, mods);
    }

    // A key that plays (arrows, the number pad, F1, F2, F3, F9), types or answers, sent to a
    // random widget of the window. Never Alt: Alt+F4 would quit.
    void pressKey() {
        static const Qt::Key keys[] = {Qt::Key_Left,   Qt::Key_Right,  Qt::Key_Up,    Qt::Key_Down,
                                       Qt::Key_F1,     Qt::Key_F2,     Qt::Key_F3,    Qt::Key_F9,
                                       Qt::Key_Escape, Qt::Key_Return, Qt::Key_Space, Qt::Key_Tab,
                                       Qt::Key_Clear,  Qt::Key_A,      Qt::Key_Z};
        static const Qt::Key pad[] = {Qt::Key_1, Qt::Key_2, Qt::Key_3, Qt::Key_4, Qt::Key_5,
                                      Qt::Key_6, Qt::Key_7, Qt::Key_8, Qt::Key_9};
        std::vector<QWidget*> widgets{&window_};
        for (QWidget* w : window_.findChildren<QWidget*>())
            if (w->isVisible() && w->window() == &window_)
                widgets.push_back(w);
        QWidget* w = pick(widgets);
        if (chance(3))
            QTest::keyClick(w, pad[below(9)], Qt::KeypadModifier);
        else if (chance(8))
            QTest::keyClick(w, Qt::Key_S, Qt::ControlModifier); // the sound's shortcut
        else
            QTest::keyClick(w, keys[below(int(std::size(keys)))]);
    }

    QPoint randomPoint(const QWidget& w) {
        return QPoint(below(std::max(1, w.width())), below(std::max(1, w.height())));
    }

    // Delivered to the widget's top-level window as the pointer would deliver it.
    static void clickAt(QWidget& w, QPoint at, Qt::MouseButton button, Qt::KeyboardModifiers mods) {
        QWidget* top = w.window();
        if (QWindow* handle = top->windowHandle())
            QTest::mouseClick(handle, button, mods, w.mapTo(top, at));
    }

    TMainForm& window_;
    TGame* game_ = nullptr;
    std::mt19937_64 random_;
    bool stopped_ = false;
};

} // namespace sk::test
