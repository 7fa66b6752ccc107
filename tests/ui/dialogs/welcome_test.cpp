/*
 * Drives the welcome dialog with simulated keys and clicks and checks which handler runs or which
 * result ends it. Simple cases use a bare TWelcomeDlg whose handlers record what was called. Cases
 * that reach the session or other dialogs build a TProgram, which joins the dialogs to a real
 * session. Since exec() blocks, the answers come from inside its event loop, through whileModal, a
 * TModalPoller or a timer that must be set up beforehand. Connection modes appear as numbers in
 * the later tests, and the results 3 for Quit and 2 for closing recur throughout.
 */
#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <memory>
#include <string>
#include <vector>

#include "game/dice.h"
#include "game/services.h"
#include "session/data_module.h"
#include "ui/dialog_test_support.h"
#include "ui/dialogs/Char2Dlg.h"
#include "ui/dialogs/welcome.h"
#include "ui/dialogs/window_dialogs.h"
#include "ui/support/dialog_support.h"
#include "view/headless_display.h"

using namespace sk;
using namespace sk::testing_support;

namespace {

// The windows and the session as the program builds them, on a headless display.
struct TProgram {
    // The order of these members matters: the dialogs take the settings store, and the session
    // takes the display, the dice, the options and the dialogs. Destruction runs the other way, so
    // the session goes before what it was given.
    TSettingsFolder settings;
    THeadlessDisplay display;
    // A fixed seed gives the same rolls on every run.
    TSeededDice dice{3};
    TOptions options;
    TStepCountingDialogs dialogs{settings.store, nullptr};
    TskDataModule session{TSessionServices{display, display, dice, options, dialogsOf(dialogs)}};
    // The dialogs and the session need each other. The dialogs are built first without the
    // session, and get its core here, once it exists.
    TProgram() { dialogs.attach(session.core()); }
};

} // namespace

// The slots share no members, so each can be run alone.
class WelcomeTest : public QObject {
    Q_OBJECT
private slots:
    void keysActInEitherCase() {
        struct TCase {
            Qt::Key key;
            Qt::KeyboardModifiers mods;
            const char* expected;
        };
        // X stands for a key without a meaning here: the expected text is empty, so no handler may
        // run.
        const std::vector<TCase> cases{
            {Qt::Key_W, Qt::NoModifier, "help"},     {Qt::Key_W, Qt::ShiftModifier, "help"},
            {Qt::Key_F1, Qt::NoModifier, "help"},    {Qt::Key_H, Qt::NoModifier, "host"},
            {Qt::Key_H, Qt::ShiftModifier, "host"},  {Qt::Key_J, Qt::NoModifier, "join"},
            {Qt::Key_J, Qt::ShiftModifier, "join"},  {Qt::Key_L, Qt::NoModifier, "lobby"},
            {Qt::Key_L, Qt::ShiftModifier, "lobby"}, {Qt::Key_X, Qt::NoModifier, ""}};
        for (const TCase& c : cases) {
            TWelcomeDlg dlg;
            // Handlers append instead of assigning, so one key that ran a handler twice would give
            // "helphelp" and fail.
            std::string pressed;
            dlg.onHelp = [&] { pressed += "help"; };
            dlg.onHost = [&] { pressed += "host"; };
            dlg.onJoin = [&] { pressed += "join"; };
            dlg.onLobby = [&] { pressed += "lobby"; };
            dlg.show();
            QTest::keyClick(&dlg, c.key, c.mods);
            QCOMPARE(QString::fromStdString(pressed), QString::fromLatin1(c.expected));
        }
    }

    void quitKeysAndCloseGiveTheirResults() {
        for (Qt::KeyboardModifiers mods :
             {Qt::KeyboardModifiers(Qt::NoModifier), Qt::KeyboardModifiers(Qt::ShiftModifier)}) {
            TWelcomeDlg dlg;
            // exec() returns only when the key pressed in the second lambda has ended the dialog;
            // Quit gives 3.
            whileModal([&] { QCOMPARE(dlg.exec(), 3); },
                       [mods](QWidget& w) { QTest::keyClick(&w, Qt::Key_Q, mods); });
        }
        TWelcomeDlg dlg;
        whileModal([&] { QCOMPARE(dlg.exec(), 3); }, [](QWidget& w) { clickButton(w, "quitBtn"); });
        // Closing the window gives 2, so a caller can tell it from Quit. The same dialog is run
        // several times, and each run must return its own result and not the one before.
        whileModal([&] { QCOMPARE(dlg.exec(), 2); }, [](QWidget& w) { w.close(); });
        // Escape is no way out: the dialog has no cancel button.
        whileModal([&] { QCOMPARE(dlg.exec(), 3); },
                   [](QWidget& w) {
                       // Escape must leave the dialog open, so the Quit button is needed
                       // afterwards to let exec() return.
                       QTest::keyClick(&w, Qt::Key_Escape);
                       QVERIFY(w.isVisible());
                       clickButton(w, "quitBtn");
                   });
    }

    // "Open Replay..." (its button or O) asks for a file; a file chosen ends the dialog with
    // it, none chosen leaves the dialog as it was. Through the dialogs, the file reaches the
    // program's openReplay.
    void openReplayEndsTheDialogWithTheFileChosen() {
        for (const bool byKey : {false, true}) {
            TWelcomeDlg dlg;
            // Empty at first, which the dialog takes as no file chosen. The handler reads it by
            // reference, so setting it between the two attempts changes the second answer.
            std::string answer;
            int asked = 0;
            dlg.onOpenReplay = [&] {
                ++asked;
                return answer;
            };
            whileModal([&] { QCOMPARE(dlg.exec(), TWelcomeDlg::openReplayResult); },
                       [&](QWidget& w) {
                           const auto open = [&] {
                               if (byKey)
                                   QTest::keyClick(&w, Qt::Key_O);
                               else
                                   clickButton(w, "openReplayBtn");
                           };
                           open(); // nothing chosen
                           QVERIFY(w.isVisible());
                           answer = "/tmp/some match.replay";
                           open();
                       });
            // Two calls show that the empty answer did not stop the dialog from asking again.
            QCOMPARE(asked, 2);
            QCOMPARE(dlg.chosenReplay(), std::string("/tmp/some match.replay"));
        }

        TProgram program;
        std::vector<std::string> opened;
        program.dialogs.openReplay = [&](const std::string& file) { opened.push_back(file); };
        // Replacing this handler supplies a file name without a file dialog. It is set on the
        // program's own welcome dialog, the one showWelcome() runs, so the name travels from there
        // to openReplay.
        program.dialogs.welcome().onOpenReplay = [] { return std::string("/tmp/m.replay"); };
        whileModal([&] { program.dialogs.showWelcome(); },
                   [](QWidget& w) { clickButton(w, "openReplayBtn"); });
        QCOMPARE(opened, std::vector<std::string>{"/tmp/m.replay"});
    }

    // A click on a choice's big coloured words is a click on its button; the words of a
    // disabled choice do nothing.
    void theWordsClickTheirButton() {
        struct TCase {
            const char* label;
            const char* expected;
        };
        const std::vector<TCase> cases{{"helpBtnLabel", "help"},
                                       {"computerBtnLabel", "computer"},
                                       {"hostBtnLabel", "host"},
                                       {"joinBtnLabel", "join"},
                                       {"quitBtnLabel", "quit"}};
        for (const TCase& c : cases) {
            TWelcomeDlg dlg;
            std::string pressed;
            dlg.onHelp = [&] { pressed += "help"; };
            dlg.onComputer = [&] { pressed += "computer"; };
            dlg.onHost = [&] { pressed += "host"; };
            dlg.onJoin = [&] { pressed += "join"; };
            // Quit has no handler of its own here, so it is recognised by the dialog finishing
            // with 3. Another result would add "closed" and fail the comparison.
            QObject::connect(&dlg, &QDialog::finished,
                             [&](int result) { pressed += result == 3 ? "quit" : "closed"; });
            dlg.show();
            auto* words = dlg.findChild<QLabel*>(c.label);
            QVERIFY2(words, c.label);
            // The click lands a third of the way across and 12 pixels down, where mouseClick
            // without a point would take the middle of the label.
            QTest::mouseClick(words, Qt::LeftButton, {}, QPoint(words->width() / 3, 12));
            QCOMPARE(QString::fromStdString(pressed), QString::fromLatin1(c.expected));
        }
        TWelcomeDlg dlg;
        int chosen = 0;
        dlg.onComputer = [&] { ++chosen; };
        dlg.onHost = [&] { ++chosen; };
        dlg.show();
        // The label itself is not disabled, only its button, so the words have to respect the
        // button's state.
        dlg.computerButton()->setEnabled(false);
        QTest::mouseClick(dlg.findChild<QLabel*>("computerBtnLabel"), Qt::LeftButton);
        // This choice is still enabled, so what is tested is the mouse button: a right click must
        // not count as a choice.
        QTest::mouseClick(dlg.findChild<QLabel*>("hostBtnLabel"), Qt::RightButton);
        QCOMPARE(chosen, 0);
    }

    // The small buttons' captions fit them, and Tab reaches "Lobby...", read by its name.
    void theButtonsCaptionsFitAndTheLobbyIsReached() {
        TWelcomeDlg dlg;
        dlg.show();
        // Sizes are measured below, so the window has to be on the screen with its layout done.
        QVERIFY(QTest::qWaitForWindowExposed(&dlg));
        int captions = 0;
        for (auto* button : dlg.findChildren<QPushButton*>()) {
            const QString text = readableCaption(button->text());
            // Buttons without a caption have nothing to measure and are left out of the count.
            if (text.isEmpty())
                continue;
            ++captions;
            // The text needs 8 pixels to spare within the button's width: a caption 60 pixels wide
            // needs a button of at least 68.
            QVERIFY2(QFontMetrics(button->font()).horizontalAdvance(text) + 8 <= button->width(),
                     qPrintable(text));
            // geometry() is relative to the button's parent, so this comparison relies on the
            // buttons lying directly in the dialog.
            QVERIFY2(dlg.rect().contains(button->geometry()), qPrintable(text));
        }
        // Without this count the loop would also pass if it found no captions at all.
        QCOMPARE(captions, 2);
        auto* lobby = dlg.findChild<QPushButton*>("lobbyBtn");
        QCOMPARE(lobby->accessibleName(), QStringLiteral("Lobby..."));
        QVERIFY(!lobby->accessibleDescription().isEmpty());
        int lobbies = 0;
        dlg.onLobby = [&] { ++lobbies; };
        QWidget* w = dlg.findChild<QPushButton*>("helpBtn");
        // The focus chain is a ring, so a search for a button that is not in it would never end;
        // 20 steps are the limit.
        for (int k = 0; k < 20 && w != lobby; ++k)
            w = w->nextInFocusChain();
        QCOMPARE(w, lobby);
        lobby->setFocus();
        QTest::keyClick(lobby, Qt::Key_Space);
        QCOMPARE(lobbies, 1);
    }

    void computerChoiceShowsItsSkill() {
        TWelcomeDlg dlg;
        QVERIFY(dlg.computerButton()->isEnabled());
        QVERIFY(dlg.computerSkillLabel()->isEnabled());
        QCOMPARE(dlg.computerSkillLabel()->text(), QString("Computer's skill:  Average"));
        dlg.setComputerSkill("Expert");
        QCOMPARE(dlg.computerSkillLabel()->text(), QString("Computer's skill:  Expert"));
        QCOMPARE(dlg.windowTitle(), QString("Welcome to Skirmark"));
        // Host is the default button, the one Enter presses, even though the computer is the first
        // choice to play.
        QVERIFY(dlg.findChild<QPushButton*>("hostBtn")->isDefault());
        // The button and P both start the match against the computer.
        int chosen = 0;
        dlg.onComputer = [&] { ++chosen; };
        dlg.show();
        QTest::mouseClick(dlg.computerButton(), Qt::LeftButton);
        QTest::keyClick(&dlg, Qt::Key_P);
        // One from the mouse and one from the key.
        QCOMPARE(chosen, 2);
    }

    // A click on the skill label offers the three skills; the one chosen is shown and told.
    void theSkillIsChosenFromTheLabelsMenu() {
        TWelcomeDlg dlg;
        std::string told;
        dlg.onSkillChosen = [&](const std::string& skill) { told = skill; };
        dlg.show();
        // The timer is set before the click because the menu holds up the click until it is
        // closed. Its lambda then runs while the menu is open.
        QTimer::singleShot(100, [&] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            QVERIFY(menu);
            QCOMPARE(menu->actions().size(), 3);
            QVERIFY(menu->actions()[1]->isChecked()); // Average, the default
            QTest::keyClick(menu, Qt::Key_N);         // &Novice
        });
        QTest::mouseClick(dlg.computerSkillLabel(), Qt::LeftButton);
        // These checks can follow directly, since mouseClick returns after the choice has been
        // made.
        QCOMPARE(QString::fromStdString(told), QString("Novice"));
        QCOMPARE(dlg.computerSkillLabel()->text(), QString("Computer's skill:  Novice"));
    }

    // The welcome dialog goes on by itself 100 ms after it is shown in the messenger and
    // rematch modes only; Cancel in the character dialog gives up a rematch.
    void autoProceedInEveryMode() {
        struct TCase {
            std::uint8_t mode;
            bool proceeds;
            std::uint8_t afterCancel;
        };
        // The last column is the mode after Cancel. Modes 3 and 6 fall back to 1 and 4, which do
        // not go on by themselves; 2 and 5 stay as they are, and the modes that open nothing are
        // unchanged.
        const std::vector<TCase> cases{{0, false, 0}, {1, false, 1}, {2, true, 2}, {3, true, 1},
                                       {4, false, 4}, {5, true, 5},  {6, true, 4}};
        for (const TCase& c : cases) {
            TProgram program;
            TSessionCore& core = program.session.core();
            core.setConnectionMode(static_cast<TConnectionMode>(c.mode));
            QString opened, okCaption;
            TModalPoller poller;
            poller.on("Character2Dlg", [&](QWidget& chars) {
                opened = chars.objectName();
                okCaption = chars.findChild<QPushButton*>("okBtn")->text();
                clickButton(chars, "cancelBtn");
            });
            // Quit once the dialog's timer has taken its step and what it opened is answered.
            poller.on("WelcomeDlg", [&](QWidget& welcome) {
                // Lets the poller offer this same window again. Before the timer's step there is
                // nothing to do yet, and without another visit Quit would never be clicked.
                poller.forget();
                if (program.dialogs.autoSteps > 0) {
                    clickButton(welcome, "quitBtn");
                }
            });
            program.dialogs.welcome().resetResult();
            QCOMPARE(program.dialogs.welcome().exec(), 3);
            // An empty name means the character dialog never opened.
            QCOMPARE(opened, c.proceeds ? QString("Character2Dlg") : QString());
            if (c.proceeds) {
                // In the two rematch modes the button reads Connect, elsewhere OK.
                QCOMPARE(okCaption,
                         (c.mode == 3 || c.mode == 6) ? QString("Connect") : QString("OK"));
            }
            QCOMPARE(static_cast<int>(core.connectionMode()), static_cast<int>(c.afterCancel));
        }
    }

    // After "/SERVER" and a cancelled character dialog the mode stays 2; a Join click then
    // switches to joining.
    void joinAfterACancelledServerStart() {
        TProgram program;
        TSessionCore& core = program.session.core();
        core.setConnectionMode(TConnectionMode::hostFromMessenger);
        int charDialogs = 0;
        TModalPoller poller;
        poller.on("Character2Dlg", [&](QWidget& chars) {
            ++charDialogs;
            clickButton(chars, "cancelBtn");
        });
        // -1 marks that Join has not been tried yet; the handler below uses it to act a single
        // time.
        int modeBeforeJoin = -1;
        // Back in the welcome dialog after the cancelled start: Join, then Quit.
        poller.on("WelcomeDlg", [&](QWidget&) {
            poller.forget();
            // The poller also sees the welcome dialog before the automatic step has opened the
            // character dialog, and again after Join. Both visits are skipped: the first has a
            // count of 0, the later ones have a mode recorded.
            if (charDialogs != 1 || modeBeforeJoin != -1) {
                return;
            }
            modeBeforeJoin = static_cast<int>(core.connectionMode());
            // From the event loop: the poller answers the character dialog Join opens.
            QTimer::singleShot(0, [&] {
                // The call returns once the character dialog it opens has been cancelled, so Quit
                // is clicked with the welcome dialog in front again.
                program.dialogs.welcome().joinBtnClick();
                clickButton(program.dialogs.welcome(), "quitBtn");
            });
        });
        QCOMPARE(program.dialogs.welcome().exec(), 3);
        // One character dialog came from the automatic step and one from Join. Cancelling the
        // second leaves the mode at 4, not back at 2.
        QCOMPARE(charDialogs, 2);
        QCOMPARE(modeBeforeJoin, 2);
        QCOMPARE(static_cast<int>(core.connectionMode()), 4);
    }
};

// Supplies main() with a QApplication, which the dialogs, menus and timers above need before they
// can be created.
QTEST_MAIN(WelcomeTest)
#include "welcome_test.moc"
