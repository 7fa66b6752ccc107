// The game summary with its rematch states and chat, the movement alert, the console and the
// help pages.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include <string>
#include <vector>

#include "game/character.h"
#include "game/fighter.h"
#include "game/rolls.h"
#include "ui/dialog_test_support.h"
#include "ui/dialogs/console.h"
#include "ui/dialogs/help.h"
#include "ui/dialogs/help_pages.h"
#include "ui/dialogs/moveAlert.h"
#include "ui/dialogs/summary.h"
#include "ui/dialogs/welcome.h"

using namespace sk;
using namespace sk::testing_support;

namespace {

// The search covers all descendants and gives null when none has both this name and this type.
// Most callers dereference the result at once, so these tests depend on the widgets' object names
// staying as they are.
template <class T> T* child(QWidget& w, const char* name) {
    return w.findChild<T*>(QString::fromLatin1(name));
}

// The two sides differ on purpose: two characters against one, so switching sides must empty a
// row, and a name full of tags, so a label that interpreted markup would show it differently.
TSummaryFacts twoSides(bool localLost) {
    TSummaryFacts facts;
    // Bo's first text breaks its lines with a carriage return and Cy's with a line feed. The grid
    // is expected to show line feeds for both.
    facts.sides[0] = {
        "Ann",
        {{"Bo", "Knight", 7, "3 attacks\rTotal pts. = 10\rAvg. pts. = 3", "0 attacks", "-", ""},
         {"Cy", "Cleric", 5, "0 attacks", "-", "1 attacks\nTotal pts. = 4\nAvg. pts. = 4", ""}}};
    facts.sides[1] = {"<b>Dee</b>", {{"Eve", "Assassin", 2, "0 attacks", "0 attacks", "-", ""}}};
    facts.localSide = 0;
    facts.localLost = localLost;
    return facts;
}

} // namespace

// QTest runs the private slots one after another. Each builds its own dialogs, so nothing carries
// over from one slot to the next.
class SummaryWindowsTest : public QObject {
    Q_OBJECT
private slots:
    void outcomeAndTheSidesOfTheGrid() {
        for (bool lost : {false, true}) {
            TsummaryDlg dlg;
            dlg.prepare(twoSides(lost));
            dlg.show();
            // text() gives back the string as it was set, tags included. The local side comes
            // first in both sentences, whichever side lost.
            QCOMPARE(child<QLabel>(dlg, "outcomeLabel")->text(),
                     lost ? QString("Ann has fallen to <b>Dee</b>!")
                          : QString("Ann has defeated <b>Dee</b>!"));
            auto* grid = child<QTableWidget>(dlg, "summaryGrid");
            // Characters start at row 1, and a column follows the field's place in the facts: the
            // name is 0, so the first text is 3. The carriage returns given for Bo have become
            // line feeds here.
            QCOMPARE(grid->item(1, 3)->text(),
                     QString("3 attacks\nTotal pts. = 10\nAvg. pts. = 3"));
            QCOMPARE(grid->item(1, 4)->text(), QString("0 attacks"));
            QCOMPARE(grid->item(2, 5)->text(), QString("1 attacks\nTotal pts. = 4\nAvg. pts. = 4"));
            // isVisible() is false for a child of a window that is not shown, so these checks mean
            // something only after show().
            QVERIFY(child<QLabel>(dlg, "char1Image")->isVisible());
            QVERIFY(!child<QLabel>(dlg, "char2Image")->isVisible());
            // Index 1 selects the other side. Row 1 changes from Bo to Eve, and row 2, which held
            // Cy, must become empty text rather than keep the old name; its item still has to
            // exist, because the test dereferences it.
            child<QComboBox>(dlg, "playerCombo")->setCurrentIndex(1);
            QCOMPARE(grid->item(1, 0)->text(), QString("Eve"));
            QCOMPARE(grid->item(2, 0)->text(), QString());
            QVERIFY(!child<QLabel>(dlg, "char1Image")->isVisible());
        }
    }

    // The referee's luck line shows on the summary, as plain text, only when there is one.
    void luckLineShowsOnlyWhenThereIsOne() {
        // One pass has no line and one has a line with tags. The label must be hidden in the first
        // and show the tags literally in the second.
        for (const std::string line : {"", "<i>Dee</i>'s dice were improbably lucky this match"}) {
            TsummaryDlg dlg;
            TSummaryFacts facts = twoSides(false);
            facts.luckLine = line;
            dlg.prepare(facts);
            dlg.show();
            auto* luck = child<QLabel>(dlg, "luckLabel");
            QCOMPARE(luck->isVisible(), !line.empty());
            QCOMPARE(luck->text(), QString::fromStdString(line));
            QCOMPARE(luck->textFormat(), Qt::PlainText);
        }
    }

    // One dialog is taken through the states in order: the offer, the wait after a request, the
    // opponent's own request, then the disconnection. Each step starts from the buttons the
    // previous one left.
    void rematchStatesSetTheButtons() {
        TsummaryDlg dlg;
        std::vector<std::string> sounds;
        int requests = 0;
        dlg.playSound = [&](const std::string& s) { sounds.push_back(s); };
        dlg.onRequestRematch = [&] { ++requests; };
        dlg.prepare(twoSides(false));
        dlg.show();
        auto* request = child<QPushButton>(dlg, "requestBtn");
        auto* play = child<QPushButton>(dlg, "playBtn");
        auto* action = child<QLabel>(dlg, "actionLabel");
        QCOMPARE(action->text(), QString("Play another game against <b>Dee</b> now?"));
        QVERIFY(request->isVisible() && request->isEnabled() && !play->isVisible());
        // The dialog moves to the waiting state by itself, without a showRematchState call. The
        // button stays in view but disabled, so a second request cannot be clicked while the first
        // is open.
        request->click();
        QCOMPARE(requests, 1);
        QCOMPARE(action->text(), QString("Waiting for <b>Dee</b> to respond..."));
        QVERIFY(request->isVisible() && !request->isEnabled());
        // State 2 is the opponent asking: Play takes the place of Request.
        dlg.showRematchState(2, "<b>Dee</b>");
        QCOMPARE(action->text(), QString("<b>Dee</b> requests a rematch now"));
        QVERIFY(!request->isVisible() && play->isVisible() && play->isEnabled());
        // Comparing the whole list shows that the sound played exactly once, and that neither the
        // opening nor the local request played it.
        QCOMPARE(sounds, std::vector<std::string>{"rematch"});
        // State 3 is the opponent gone. After this and setSummaryChat(false), Play and the chat
        // field are disabled, while Disconnect stays enabled so that the player can still leave.
        dlg.showRematchState(3, "<b>Dee</b>");
        dlg.setSummaryChat(false);
        QCOMPARE(action->text(), QString("<b>Dee</b> has disconnected"));
        QVERIFY(!play->isEnabled() && !child<QLineEdit>(dlg, "sendTextField")->isEnabled());
        QVERIFY(child<QPushButton>(dlg, "disconnectBtn")->isEnabled());
        QCOMPARE(action->textFormat(), Qt::PlainText);
        // click() does nothing on a disabled button, so Play is enabled by hand to learn the
        // result it ends the dialog with, 6.
        play->setEnabled(true);
        play->click();
        QCOMPARE(dlg.result(), 6);
    }

    void chatSendsWithEnterAndShowsTheOpponentPlainly() {
        TsummaryDlg dlg;
        std::vector<std::string> sent;
        dlg.onSendChat = [&](const std::string& t) { sent.push_back(t); };
        dlg.prepare(twoSides(false));
        dlg.show();
        auto* field = child<QLineEdit>(dlg, "sendTextField");
        auto* send = child<QPushButton>(dlg, "sendBtn");
        QCOMPARE(child<QLabel>(dlg, "receiveLabel")->text(), QString("<b>Dee</b>:"));
        // Send follows the field: disabled while it is empty, enabled once something is typed.
        QVERIFY(!send->isEnabled());
        QTest::keyClicks(field, "gg");
        QVERIFY(send->isEnabled());
        QTest::keyClick(field, Qt::Key_Return);
        // Exactly one entry means that Return did not send twice, once through the field and once
        // through a button.
        QCOMPARE(sent, std::vector<std::string>{"gg"});
        QVERIFY(field->text().isEmpty());
        QVERIFY(dlg.isVisible()); // Enter sent the text instead of closing the dialog
        // Both the name and the message come from the other player, so tags in either must appear
        // as typed.
        dlg.showSummaryChat("<i>Dee</i>", "<a href='x'>again?</a>");
        QCOMPARE(child<QLabel>(dlg, "receiveLabel")->textFormat(), Qt::PlainText);
        QCOMPARE(child<QLabel>(dlg, "receiveLabel")->text(), QString("<i>Dee</i>"));
        QCOMPARE(child<QLineEdit>(dlg, "receiveTextField")->text(),
                 QString("<a href='x'>again?</a>"));
        // Escape acts as Disconnect.
        QTest::keyClick(&dlg, Qt::Key_Escape);
        // 3 is the result for leaving, as opposed to 6 for Play. Leaving also disables the chat
        // field, so nothing more can be typed to a player who is no longer there.
        QCOMPARE(dlg.result(), 3);
        QVERIFY(!field->isEnabled());
    }

    // The same dialog is shown three times and the reported options pile up in one list, so each
    // check also covers what the showings before it reported. confirmMove() blocks until the
    // second lambda answers the box.
    void movementAlertOption() {
        TmoveAlertDlg dlg;
        std::vector<bool> options;
        dlg.onConfirmMovesChanged = [&](bool on) { options.push_back(on); };
        // Checked, then Move: the move goes ahead and the option is off.
        whileModal([&] { QVERIFY(dlg.confirmMove()); },
                   [](QWidget& w) {
                       QVERIFY(!child<QCheckBox>(w, "dontshowCb")->isChecked());
                       child<QCheckBox>(w, "dontshowCb")->click();
                       clickButton(w, "moveBtn");
                   });
        // The check box says not to show the alert, while the handler is told whether to confirm
        // moves, so checking it reports false.
        QCOMPARE(options, std::vector<bool>{false});
        // Checked, then Cancel Move: cancelled, and the option is off all the same; the box is
        // unchecked again at every showing.
        whileModal([&] { QVERIFY(!dlg.confirmMove()); },
                   [](QWidget& w) {
                       QVERIFY(!child<QCheckBox>(w, "dontshowCb")->isChecked());
                       child<QCheckBox>(w, "dontshowCb")->click();
                       // Three clicks leave the box checked and report false, true, false.
                       child<QCheckBox>(w, "dontshowCb")->click();
                       child<QCheckBox>(w, "dontshowCb")->click();
                       QTest::keyClick(&w, Qt::Key_Escape);
                   });
        // The first false is from the earlier showing, the other three from the clicks. Unchecking
        // the box for a new showing must not be reported, or an extra true would stand between
        // them.
        QCOMPARE(options, (std::vector<bool>{false, false, true, false}));
        // Enter moves: Move is the default button.
        whileModal([&] { QVERIFY(dlg.confirmMove()); },
                   [](QWidget& w) { QTest::keyClick(&w, Qt::Key_Return); });
    }

    // Closing the window only hides it: the log keeps growing, and saving writes what came before
    // and after.
    void consoleLogsSavesAndReportsItsCloseBox() {
        TconsoleWindow console;
        int hidden = 0;
        console.onHidden = [&] { ++hidden; };
        console.logReceived("gn~~^");
        console.logSent("ms~0~1~2~3~5~^");
        console.logDebug("flightFrameTime = 12");
        console.show();
        console.close(); // the close box
        QCOMPARE(hidden, 1);
        console.logDebug("still logged while hidden");
        // The folder is declared before the file, so the file is closed first at the end of the
        // scope and the folder can then be removed with its contents.
        QTemporaryDir dir;
        const QString path = dir.filePath("console.txt");
        QVERIFY(console.saveTo(path));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(file.readAll());
        QVERIFY(text.contains("Communications received:\ngn~~^\n"));
        QVERIFY(text.contains("Communications sent:\nms~0~1~2~3~5~^\n"));
        // The two debug lines follow each other directly although the window was closed between
        // them.
        QVERIFY(text.contains("flightFrameTime = 12\nstill logged while hidden"));
        // The parent folders do not exist, and saveTo must report that as false.
        QVERIFY(!console.saveTo(dir.filePath("no/such/folder/console.txt")));
    }

    // The introduction names each way to play as the welcome dialog's buttons do: against the
    // computer with no network, or against another copy that one player hosts.
    void helpIntroductionNamesTheWaysToPlay() {
        const std::string intro = buildHelpPages().front().text;
        TWelcomeDlg welcome;
        for (const char* choice : {"computerBtnLabel", "hostBtnLabel", "joinBtnLabel"}) {
            auto* label = child<QLabel>(welcome, choice);
            QVERIFY(label != nullptr);
            // The ampersand marks the shortcut key in a caption and has no place in the help text,
            // so it is removed before the search.
            const std::string caption = label->text().remove('&').toStdString();
            // A caption counts only when a colon or the word "or" follows, so a chance use of the
            // same words elsewhere does not pass. Renaming a button without changing the
            // introduction fails here.
            QVERIFY2(intro.find(caption + ":") != std::string::npos ||
                         intro.find(caption + " or ") != std::string::npos,
                     caption.c_str());
        }
        for (const char* said : {"not even a network", "Novice, Average or Expert", "hosts"})
            QVERIFY2(intro.find(said) != std::string::npos, said);
        QVERIFY(intro.find("you need two copies") == std::string::npos);
    }

    // The figures of the help come from the rules' own objects.
    void helpFiguresComeFromTheRules() {
        // The pages are addressed by position below, so inserting or reordering one means changing
        // these indices as well. The references to their texts stay valid because the vector is
        // not changed.
        const std::vector<THelpPage> pages = buildHelpPages();
        QCOMPARE(pages.size(), std::size_t{12});
        QCOMPARE(QString::fromStdString(pages[0].sheet), QString("introTabSheet"));
        QCOMPARE(QString::fromStdString(pages[11].caption), QString("Credi&ts"));
        const auto knight = makeCharacter(TClassCode::knight, "dummy", nullptr);
        const auto assassin = makeCharacter(TClassCode::assassin, "dummy", nullptr);
        const std::string& chars = pages[2].text;
        // The expected text is built from the knight's own weapon, so a changed damage figure must
        // reach the help without an edit to this test.
        const std::string sword = knight->meleeWeapon->name + " (damage " +
                                  std::to_string(knight->meleeWeapon->damage) + ")";
        QVERIFY2(chars.find(sword) != std::string::npos, chars.c_str());
        QVERIFY(chars.find("Turns invisible: " +
                           std::to_string(assassin->asAssassin()->invisibilityChance) + "%") !=
                std::string::npos);
        QVERIFY(chars.find("Resists spells: " + std::to_string(knight->resistance) + "%") !=
                std::string::npos);
        const std::string& fight = pages[5].text;
        QVERIFY(fight.find("less " + std::to_string(rolls::damageOffset)) != std::string::npos);
        QVERIFY(pages[4].text.find("plus " + std::to_string(rolls::partingShotBase)) !=
                std::string::npos);
        // Unlike the figures above, these spell lines are written out in full, so a change to a
        // spell's cost or range has to be made here too.
        QVERIFY(pages[8].text.find("First Aid - 1 point, its own square, private.") !=
                std::string::npos);
        QVERIFY(pages[9].text.find("Lightning Bolt - 6 points, up to 4 squares away, public.") !=
                std::string::npos);
    }

    void helpWindowKeepsItsPage() {
        ThelpWindow help;
        QCOMPARE(help.currentSheet(), QString("introTabSheet"));
        QCOMPARE(help.pages()->count(), 12);
        help.showPage("clericTabSheet");
        QVERIFY(help.isVisible());
        // Escape hides the window but must not reset the page, which the call without a name then
        // relies on.
        QTest::keyClick(&help, Qt::Key_Escape);
        QVERIFY(!help.isVisible());
        help.showPage(); // F1: the page it showed last
        QCOMPARE(help.currentSheet(), QString("clericTabSheet"));
    }
};

// Makes the QApplication the widgets need and runs the slots. The moc file is included after it
// because the Q_OBJECT class is defined in a source file, not in a header.
QTEST_MAIN(SummaryWindowsTest)
#include "summary_windows_test.moc"
