// The keyboard alone plays the main window: Tab and Shift+Tab walk what the game offers,
// Enter picks, Escape stops aiming, the board keeps the keys from turn to turn, and a whole
// match against the computer is played with keys sent to the focused widget, as a keyboard
// sends them, to its summary. Run in an X server of its own (under_xvfb.sh).
#include <QAccessible>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTest>

#include <cstdlib>

#include "game/action_scope.h"
#include "game/controller.h"
#include "game/dice.h"
#include "game/fighter.h"
#include "session/data_module.h"
#include "ui/autoplay/click_place.h"
#include "ui/computer_program.h"
#include "ui/dialog_test_support.h"
#include "ui/dialogs/welcome.h"
#include "ui/dialogs/window_dialogs.h"
#include "ui/program/computer_game.h"
#include "ui/window/board_widget.h"
#include "ui/window_fixture.h"

using namespace sk;
using namespace sk::testing_support;

namespace {

// What a screen reader is told has the focus now: the focused widget's accessible name, if
// its accessible object says it is focused.
QString focusReading() {
    QWidget* focused = QApplication::focusWidget();
    QAccessibleInterface* i = focused ? QAccessible::queryAccessibleInterface(focused) : nullptr;
    return i && i->state().focused ? i->text(QAccessible::Name) : QString();
}

// Where the keyboard's keys go: the focused widget, else the active window.
QWidget* focusOr(QWidget& window) {
    QWidget* focused = QApplication::focusWidget();
    return focused ? focused : &window;
}

// The control a click of the key pick lands on: a glyph's or a square target's pick takes the
// keyboard focus there, so that screen readers read what the mouse would click.
QWidget* pickedControl(sk::test::TWindowCopy& copy) {
    const std::optional<TKeyTarget>& pick = copy.window.keyPick();
    return pick ? clickPlace(copy.window, copy.window.model(), pick->click).widget : nullptr;
}

bool aiming(const TGame& game) {
    const TCharacter* c = game.localPlayer->selectedCharacter();
    const int s = c ? c->actionState : actions::none;
    return s == actions::choosingFoe || s == actions::choosingCharacterTarget ||
           s == actions::choosingSquareTarget;
}

// Screenshots for the eye, when SKIRMARK_KEY_SHOTS names a folder.
void saveShot(QWidget& window, const QString& name) {
    const QString folder = qEnvironmentVariable("SKIRMARK_KEY_SHOTS");
    if (folder.isEmpty())
        return;
    QDir().mkpath(folder);
    const QString scale = QString::number(window.devicePixelRatioF());
    window.grab().save(QDir(folder).filePath(name + "-" + scale + "x.png"));
}

// Kay (knight, column 2) and Cy (cleric, column 2) of Ann's, and Sue (sorceress) when asked,
// against Lot and Mo of Bob's, both within Kay's bow.
struct TBowCopy : sk::test::TWindowCopy {
    explicit TBowCopy(bool withSorceress = false) {
        kay = &put(host(), TClassCode::knight, "Kay", 2, 4);
        cy = &put(host(), TClassCode::cleric, "Cy", 2, 6);
        if (withSorceress)
            sue = &put(host(), TClassCode::sorceress, "Sue", 3, 4);
        lot = &put(joiner(), TClassCode::knight, "Lot", 5, 5);
        mo = &put(joiner(), TClassCode::knight, "Mo", 4, 2);
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        beginLocalTurn();
    }
    void key(int k, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        QTest::keyClick(&window, static_cast<Qt::Key>(k), mods);
        window.syncNow();
    }
    TCharacter* kay = nullptr;
    TCharacter* cy = nullptr;
    TCharacter* sue = nullptr;
    TCharacter* lot = nullptr;
    TCharacter* mo = nullptr;
};

// A player who reads the window and presses keys where the keyboard sends them (the focused
// widget), one key whenever the window is idle on the user's turn. It aims and picks with Tab
// and Enter, chooses another character with Shift+Tab once a turn, and once a match tries
// Escape on an aim, only once. It notes every own turn that began without the board focused.
class TKeyboardPlayer : public QObject {
public:
    explicit TKeyboardPlayer(TComputerProgram& program) : p_(program) {
        connect(&timer_, &QTimer::timeout, this, [this] { tick(); });
        timer_.start(2);
    }
    int keys = 0;
    int picks = 0;             // Enter on a target of an aim
    int characterPicks = 0;    // Enter on another own character, which then acted
    int escapes = 0;           // an aim Escape ended, the character choosing again
    int casts = 0;             // spell menu entries taken with the keyboard
    QStringList turnsOffBoard; // own turns that began with the focus elsewhere, and where

private:
    void press(QWidget& on, int k, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        ++keys;
        QTest::keyClick(&on, static_cast<Qt::Key>(k), mods);
    }
    // As a keyboard does: to the widget holding the focus.
    void press(int k, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        press(*focusOr(p_.window), k, mods);
    }

    // The square under a drawn glyph.
    static bool squareOf(const TGlyph& g, int& column, int& row) {
        if (g.parked() || !g.visible || g.picture.empty())
            return false;
        column = (g.left - 6) / 60 + 1;
        row = (g.top - 6) / 42 + 1;
        return true;
    }

    // One step nearer the nearest foe the window shows, as a move key; 0 when none helps.
    std::pair<int, Qt::KeyboardModifiers> stepKey(const TGame& game) const {
        const TWindowModel& m = p_.window.model();
        const TCharacter* me = game.localPlayer->selectedCharacter();
        int column = 0, row = 0;
        if (!me || !squareOf(me->boardGlyph(), column, row))
            return {0, Qt::NoModifier};
        int best = 99, dx = 0, dy = 0;
        for (const TGlyph& g : m.glyphs[static_cast<std::size_t>(1 - me->playerNumber())]) {
            int c = 0, r = 0;
            if (squareOf(g, c, r) && std::max(std::abs(c - column), std::abs(r - row)) < best) {
                best = std::max(std::abs(c - column), std::abs(r - row));
                dx = c > column ? 1 : c < column ? -1 : 0;
                dy = r > row ? 1 : r < row ? -1 : 0;
            }
        }
        const int code = TWindowModel::directionOf(dx, dy);
        if (code == 0 || !m.moveButtons[static_cast<std::size_t>(code - 1)])
            return {0, Qt::NoModifier};
        if (dx == 0 || dy == 0) // the arrows
            return {dx < 0   ? Qt::Key_Left
                    : dx > 0 ? Qt::Key_Right
                    : dy < 0 ? Qt::Key_Up
                             : Qt::Key_Down,
                    Qt::NoModifier};
        const int pad =
            dy < 0 ? (dx < 0 ? Qt::Key_7 : Qt::Key_9) : (dx < 0 ? Qt::Key_1 : Qt::Key_3);
        return {pad, Qt::KeypadModifier};
    }

    void tick() {
        if (busy_ || QApplication::activeModalWidget())
            return; // the keys go to another window
        if (!p_.window.isActiveWindow()) {
            // With no window manager in this X server, a dialog that closes late may leave the
            // keyboard nowhere: the player clicks the window's title to have it back.
            p_.window.activateWindow();
            return;
        }
        const TGame* game = p_.session.core().game();
        if (!game || game->gameOver || !game->localTurn() || !TActionScope::isFree(*game))
            return;
        busy_ = true;
        if (turnSeen_ != game->turnNumber) {
            turnSeen_ = game->turnNumber;
            QWidget* focused = QApplication::focusWidget();
            if (focused != p_.window.findChild<QWidget*>("boardBevel"))
                turnsOffBoard << QString("turn %1: %2")
                                     .arg(turnSeen_)
                                     .arg(focused ? focused->objectName() : "nothing");
        }
        act(*game);
        busy_ = false;
    }

    void act(const TGame& game) {
        const TWindowModel& m = p_.window.model();
        if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            press(*menu, Qt::Key_Down); // the first entry that can be cast
            if (menu->activeAction() && menu->activeAction()->isEnabled()) {
                ++casts;
                press(*menu, Qt::Key_Return);
            } else {
                press(*menu, Qt::Key_Escape);
            }
            return;
        }
        const std::optional<TKeyTarget>& pick = p_.window.keyPick();
        if (aiming(game)) {
            if (!escapeTried_) {
                escapeTried_ = true;
                press(Qt::Key_Escape);
                escapes += aiming(game) ? 0 : 1;
                return;
            }
            if (!pick || pick->click.control == TUserClick::TControl::statusPanel) {
                press(Qt::Key_Tab);
                return;
            }
            ++picks;
            press(Qt::Key_Return);
            return;
        }
        // Once a turn, the character before the selected one in the walk acts first.
        if (chosenIn_ != game.turnNumber) {
            if (!pick) {
                press(Qt::Key_Backtab, Qt::ShiftModifier);
                if (!p_.window.keyPick())
                    chosenIn_ = game.turnNumber;
                return;
            }
            const TCharacter* before = game.localPlayer->selectedCharacter();
            press(Qt::Key_Return);
            chosenIn_ = game.turnNumber;
            if (game.localPlayer->selectedCharacter() != before)
                ++characterPicks;
            return;
        }
        if (m.weaponButton.enabled)
            return press(Qt::Key_F2);
        const std::pair<const TCharacter*, int> caster{game.localPlayer->selectedCharacter(),
                                                       game.turnNumber};
        if (m.spellButtonEnabled && spellTried_ != caster) {
            spellTried_ = caster; // once an action: a spell it cannot cast now is let be
            return press(Qt::Key_F3);
        }
        if (const auto [k, mods] = stepKey(game); k != 0)
            return press(k, mods);
        if (m.endActionEnabled)
            return press(Qt::Key_5, Qt::KeypadModifier);
        if (m.endTurnButton.enabled)
            return press(Qt::Key_F9);
    }

    TComputerProgram& p_;
    QTimer timer_;
    bool busy_ = false;
    int chosenIn_ = -1;
    int turnSeen_ = -1;
    bool escapeTried_ = false;
    std::pair<const TCharacter*, int> spellTried_{nullptr, -1};
};

// Where a match stands, for a test that waited for it in vain.
QString stateOf(TComputerProgram& program) {
    const TGame* game = program.session.core().game();
    const QWidget* focused = QApplication::focusWidget();
    const QWidget* modal = QApplication::activeModalWidget();
    return QString("turn %1, %2 turn, %3, window %4, modal %5, focus %6")
        .arg(game ? game->turnNumber : -1)
        .arg(game && game->localTurn() ? "own" : "other")
        .arg(game && TActionScope::isFree(*game) ? "no action" : "an action under way")
        .arg(program.window.isActiveWindow() ? "active" : "not active")
        .arg(modal ? modal->objectName() : "none")
        .arg(focused ? focused->objectName() : "none");
}

} // namespace

class KeyboardMatchTest : public QObject {
    Q_OBJECT
private slots:
    // Tab walks the foes framed for a shot, shows the pick with a frame on the board and
    // tells screen readers; Enter shoots the picked one.
    void tabWalksTheFoesAndEnterShoots() {
        TBowCopy copy;
        QCOMPARE(copy.local().selectedCharacter(), copy.kay);
        copy.key(Qt::Key_F2);
        QCOMPARE(copy.kay->actionState, actions::choosingFoe);
        copy.key(Qt::Key_Tab);
        auto* board = copy.window.findChild<TBoardWidget*>("boardBevel");
        const TGlyph& mo = copy.mo->boardGlyph();
        QCOMPARE(board->keyFrame(), QRect(mo.left, mo.top, mo.width, mo.height));
        QCOMPARE(pickedControl(copy), copy.find("p1c1Image"));
        QCOMPARE(QApplication::focusWidget(), pickedControl(copy));
        QVERIFY2(focusReading().startsWith("Mo, Knight, Blue"), qPrintable(focusReading()));
        saveShot(copy.window, "focus-frame-foe");
        copy.key(Qt::Key_Tab);
        QCOMPARE(copy.window.keyPick()->character, copy.lot->characterNumber);
        copy.key(Qt::Key_Backtab, Qt::ShiftModifier);
        copy.key(Qt::Key_Backtab, Qt::ShiftModifier); // round to the last
        QCOMPARE(copy.window.keyPick()->character, copy.lot->characterNumber);
        copy.dice.push({6, 6});
        copy.key(Qt::Key_Return);
        QVERIFY(copy.lot->life < 25);
        QVERIFY(copy.kay->finished);
        QCOMPARE(copy.line.codes(), (std::vector<std::string>{"sr", "ar"}));
        // The aim is over: no frame stays on the foe, and Cy, chosen next, can be walked to.
        QVERIFY(!copy.window.keyPick());
        QVERIFY(board->keyFrame().isEmpty());
        QCOMPARE(QApplication::focusWidget(), board); // the keys go on playing
        QCOMPARE(copy.local().selectedCharacter(), copy.cy);
        copy.key(Qt::Key_Tab);
        QCOMPARE(copy.window.keyPick()->click.control, TUserClick::TControl::statusPanel);
        QVERIFY2(focusReading().startsWith("Cy, Cleric, Purple, life "),
                 qPrintable(focusReading()));
        QVERIFY(copy.fatalErrors.empty());
    }

    // A Fireball's squares are walked like foes: the square takes the focus and reads what
    // stands in it; Enter casts on it. A Teleport offers every square one could land on.
    void aSpellsSquaresAreWalkedAndPicked() {
        TBowCopy copy(true);
        TCharacter& sue = *copy.sue;
        copy.key(Qt::Key_Backtab, Qt::ShiftModifier); // Kay's walk goes round to Sue
        QCOMPARE(copy.window.keyPick()->click.first, sue.characterNumber);
        copy.key(Qt::Key_Return);
        QCOMPARE(copy.local().selectedCharacter(), &sue);
        const auto chooseSpell = [&copy](const char* item) {
            copy.key(Qt::Key_F3);
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            QVERIFY(menu);
            for (int i = 0;
                 i < 10 && (!menu->activeAction() || menu->activeAction()->objectName() != item);
                 ++i)
                QTest::keyClick(menu, Qt::Key_Down);
            QTest::keyClick(menu, Qt::Key_Return);
            copy.window.syncNow();
        };
        chooseSpell("spmFireballItem");
        QCOMPARE(sue.actionState, actions::choosingSquareTarget);
        copy.key(Qt::Key_Tab); // Mo's square, row 2, before Lot's
        QCOMPARE(copy.window.keyPick()->click.control, TUserClick::TControl::squareTarget);
        QCOMPARE(copy.window.keyPick()->click.first, 42);
        QCOMPARE(QApplication::focusWidget(), pickedControl(copy));
        copy.key(Qt::Key_Tab);
        QCOMPARE(copy.window.keyPick()->click.first, 55);
        QVERIFY2(focusReading().startsWith("Square column 5, row 5: Lot, Knight, Blue"),
                 qPrintable(focusReading()));
        saveShot(copy.window, "focus-frame-square");
        copy.key(Qt::Key_Escape);
        QCOMPARE(sue.actionState, actions::choosing);

        chooseSpell("spmTeleportItem");
        QCOMPARE(sue.actionState, actions::choosingSquareTarget);
        copy.key(Qt::Key_Tab); // the first square in reading order
        QCOMPARE(copy.window.keyPick()->click.control, TUserClick::TControl::boardOverlay);
        QVERIFY2(focusReading() == QStringLiteral("Square column 1, row 1: empty"),
                 qPrintable(focusReading()));
        copy.dice.push(1);
        copy.key(Qt::Key_Return);
        QCOMPARE(sue.square, &copy.square(1, 1));
        QVERIFY(sue.finished);
        QVERIFY(copy.fatalErrors.empty());
    }

    // Escape ends an aim, as choosing the character again does; Space picks too, and is
    // typed into the chat line when nothing is picked.
    void escapeEndsAnAimAndSpacePicks() {
        TBowCopy copy;
        auto* board = copy.window.findChild<TBoardWidget*>("boardBevel");
        copy.key(Qt::Key_F2);
        copy.key(Qt::Key_Tab);
        copy.key(Qt::Key_Escape);
        QCOMPARE(copy.kay->actionState, actions::choosing);
        QCOMPARE(copy.mo->boardGlyph().frame, colours::grey);
        QVERIFY(!copy.window.keyPick());
        QVERIFY(board->keyFrame().isEmpty());
        QVERIFY(copy.line.messages.empty());
        // Shift+Tab from Kay goes round to Cy; Space chooses her.
        copy.key(Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(copy.window.keyPick()->click.first, copy.cy->characterNumber);
        copy.key(Qt::Key_Space);
        QCOMPARE(copy.local().selectedCharacter(), copy.cy);
        QVERIFY(copy.find<QLineEdit>("SendTextField")->text().isEmpty()); // no chat typed
        // Without a pick Space is typed into the chat line, as before.
        copy.key(Qt::Key_Escape);
        QVERIFY(!copy.window.keyPick());
        copy.key(Qt::Key_Space);
        QCOMPARE(copy.find<QLineEdit>("SendTextField")->text(), QStringLiteral(" "));
    }

    // Keys that reach the window while an action runs (here inside the shot's flight) are
    // ignored like clicks: the pick stays, nothing is sent, the aim is not ended.
    void keysInsideAnActionAreIgnored() {
        TBowCopy copy;
        copy.key(Qt::Key_F2);
        copy.key(Qt::Key_Tab);
        copy.key(Qt::Key_Tab); // Lot
        int inside = 0;
        QString failure;
        copy.window.hooks.logDebug = [&](const std::string& line) {
            if (line.rfind("soundMs=", 0) != 0 || inside++ > 0)
                return;
            const std::optional<TKeyTarget> before = copy.window.keyPick();
            const std::size_t sent = copy.line.messages.size();
            const int state = copy.kay->actionState;
            for (int k : {Qt::Key_Tab, Qt::Key_Backtab, Qt::Key_Return, Qt::Key_Space,
                          Qt::Key_Escape, Qt::Key_Tab})
                QTest::keyClick(&copy.window, static_cast<Qt::Key>(k));
            if (copy.window.keyPick() != before)
                failure = "the pick moved";
            else if (copy.line.messages.size() != sent || copy.kay->actionState != state)
                failure = "the game changed";
        };
        copy.dice.push({6, 6});
        copy.key(Qt::Key_Return);
        QCOMPARE(inside, 1);
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
        QCOMPARE(copy.line.codes(), (std::vector<std::string>{"sr", "ar"}));
        QVERIFY(copy.kay->finished);
        QCOMPARE(copy.local().selectedCharacter(), copy.cy);
    }

    // The board keeps the keys from turn to turn: a shot's target leaving, End Your Turn
    // taking the focus when emphasised and then going dim, the foe's turn, none of it hands
    // the focus to the chat field, so the next turn's number pad moves instead of typing.
    void theBoardKeepsTheKeysFromTurnToTurn() {
        TBowCopy copy;
        QStringList chatFocused;
        connect(qApp, &QApplication::focusChanged, &copy.window, [&](QWidget* from, QWidget* to) {
            if (to == copy.find("SendTextField"))
                chatFocused << (from ? from->objectName() : QStringLiteral("nothing"));
        });
        const auto key = [&copy](int k, Qt::KeyboardModifiers mods = Qt::NoModifier) {
            QTest::keyClick(focusOr(copy.window), static_cast<Qt::Key>(k), mods);
            copy.window.syncNow();
        };
        auto* board = copy.find("boardBevel");
        key(Qt::Key_F2);
        key(Qt::Key_Tab);
        copy.dice.push({6, 6});
        key(Qt::Key_Return); // Kay shoots Mo, whose glyph held the focus
        QCOMPARE(copy.local().selectedCharacter(), copy.cy);
        key(Qt::Key_5, Qt::KeypadModifier); // Cy is done too: End Your Turn is emphasised
        QCOMPARE(QApplication::focusWidget(), copy.find("endTurnBtn"));
        key(Qt::Key_F9);
        QCOMPARE(copy.line.codes().back(), std::string("gn"));
        QCOMPARE(QApplication::focusWidget(), board);
        copy.game.nextTurn(); // Bob's turn is over at once
        copy.window.syncNow();
        QCOMPARE(copy.game.currentPlayer, &copy.local());
        QCOMPARE(QApplication::focusWidget(), board);
        copy.dice.push(3);
        key(Qt::Key_9, Qt::KeypadModifier); // up and right
        QCOMPARE(copy.kay->square, &copy.square(3, 3));
        QVERIFY(copy.find<QLineEdit>("SendTextField")->text().isEmpty());
        QVERIFY2(chatFocused.isEmpty(), qPrintable("from " + chatFocused.join(", ")));
        QVERIFY(copy.fatalErrors.empty());
    }

    // Against the computer, from the welcome dialog to the summary, by keys alone.
    void aWholeMatchIsPlayedWithKeysAlone() {
        TComputerProgram program{11};
        program.options.confirmMoves = false;
        program.options.autoEndTurn = false; // every turn ends on an emphasised End Your Turn
        program.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&program.window));
        TModalPoller poller;
        poller.on("Character2Dlg", [](QWidget& chars) {
            QTest::keyClick(chars.findChild<QWidget*>("defaultBtn"), Qt::Key_Space);
            QTest::keyClick(&chars, Qt::Key_Return); // OK, the default button
        });
        // The character dialog runs inside the key's handler: the key comes from a timer of
        // its own, so that the poller answers that dialog too.
        poller.on("WelcomeDlg", [](QWidget& welcome) {
            QTimer::singleShot(0, &welcome, [&welcome] { QTest::keyClick(&welcome, Qt::Key_P); });
        });
        TKeyboardPlayer player(program);
        program.dialogs.showWelcome(); // returns once play has started
        QVERIFY(program.session.core().matchUnderWay());
        // The dialogs were windows of their own; with no window manager in this X server,
        // nobody else hands the main window the keyboard back.
        program.window.activateWindow();
        QObject::connect(qApp, &QApplication::focusChanged, [](QWidget* a, QWidget* b) {
            qInfo("focus %s -> %s", a ? qPrintable(a->objectName()) : "-",
                  b ? qPrintable(b->objectName()) : "-");
        });
        QWidget* summary = nullptr;
        const auto summaryShown = [&summary] {
            return (summary = QApplication::activeModalWidget()) != nullptr &&
                   summary->objectName() == QStringLiteral("SummaryDlg");
        };
        // A turn begun away from the board is the end: its keys would go to the chat.
        // Well within the suite's limit, so that a match that stops tells where it stopped.
        QTRY_VERIFY2_WITH_TIMEOUT(summaryShown() || !player.turnsOffBoard.isEmpty(),
                                  qPrintable(stateOf(program)), 150000);
        QVERIFY2(player.turnsOffBoard.isEmpty(), qPrintable(player.turnsOffBoard.join(", ")));
        const QString outcome = summary->findChild<QLabel*>("outcomeLabel")->text();
        QVERIFY2(outcome.startsWith("Ann has"), qPrintable(outcome));
        qInfo("%s after %d keys: %d targets picked, %d other characters chosen, %d spells",
              qPrintable(outcome), player.keys, player.picks, player.characterPicks, player.casts);
        QVERIFY(player.picks > 0);
        QVERIFY(player.characterPicks > 0);
        QCOMPARE(player.escapes, 1);
        program.computer.end();
    }
};

QTEST_MAIN(KeyboardMatchTest)
#include "keyboard_match_test.moc"
