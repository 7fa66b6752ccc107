// The main window: where its controls lie, how the panels and the prompt look, what the
// buttons, keys, chat and menu do, and the flights.
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>
#include <QTimer>

#include "game/fatal.h"
#include "session/settings/options.h"
#include "session/settings/settings_store.h"
#include "ui/support/plain_text.h"
#include "ui/window/board_widget.h"
#include "ui/window/flight.h"
#include "ui/window/status_panel.h"
#include "ui/window_fixture.h"

using namespace sk;
using namespace sk::test;

// Drives the real main window with synthetic mouse, key and menu events and checks what the
// widgets show, where the characters stand and which message codes went out. The class holds no
// state: a test that needs a window builds its own TWindowCopy, puts characters on the host's and
// the joiner's side and usually begins the local turn. A direct change to the model reaches most
// widgets later, from the event loop, so tests call syncNow before they read a widget or click a
// button whose state depends on that change. Die values are queued before the input that uses
// them. Slots ending in _data supply the rows for the test of the same name.
class MainWindowTest : public QObject {
    Q_OBJECT
private slots:
    void clientAreaCaptionAndControls_data();
    void clientAreaCaptionAndControls();
    void glyphsLieInTheCellsOfTheirSquare();
    void squareTargetLiesOnItsSquare();
    void panelStatusTable();
    void modelChangesReachTheWidgetsUnasked();
    void promptCodesAndFatalTexts();
    void promptShowsTheCurrentMoment();
    void moveButtonsAnswerEitherMouseButton();
    void ctrlTricksOnlyWithTheDebugWindow();
    void endButtonFinishesTheAction();
    void aimingTurnsWeaponAndSpellOff_data();
    void aimingTurnsWeaponAndSpellOff();
    void keysPlayTheGame();
    void typingGoesToTheChatField();
    void chatFieldKeepsEveryKeyUntilEscapeOrSend();
    void enterSendsEvenAnEmptyLine();
    void optionSavedAndReloaded();
    void flightStepsAndPictures_data();
    void flightStepsAndPictures();
    void flightRunsItsSteps();
    void nameBeforeChatFitsItsLabel();
    void emphasisLeavesTheChatLineItsKeys();
    void peerTextShownLiterally();
    void clickDuringAWaitIsIgnored();
    void waitedSoundHoldsInputUntilItEnds();
    void minimisedWindowNeitherPlaysNorWaits();
};

void MainWindowTest::clientAreaCaptionAndControls_data() {
    // The column types must match the QFETCH types in the test, since Qt Test looks a column up by
    // name and stops on a type mismatch.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry");
    // The board bevel covers the whole 620 by 402 client area, the same size the test demands of
    // the central widget.
    QTest::newRow("board") << "boardBevel" << QRect(0, 0, 620, 402);
    QTest::newRow("weapon") << "weaponBtn" << QRect(495, 230, 43, 39);
    QTest::newRow("spell") << "spellBtn" << QRect(495, 269, 43, 39);
    // The move buttons and End form a grid of 25 by 26 cells. From UL at (539, 230), one column
    // and one row further is End at (564, 256), two columns and one row is R at (589, 256), and
    // two of both is DR at (589, 282).
    QTest::newRow("UL") << "moveULBtn" << QRect(539, 230, 25, 26);
    QTest::newRow("R") << "moveRBtn" << QRect(589, 256, 25, 26);
    QTest::newRow("DR") << "moveDRBtn" << QRect(589, 282, 25, 26);
    QTest::newRow("End") << "EndActionBtn" << QRect(564, 256, 25, 26);
    QTest::newRow("end turn") << "endTurnBtn" << QRect(495, 320, 119, 23);
    // Status panels are 50 high and 54 apart: panel 2 starts at 114, and the glass of panel 3 at
    // 168, which leaves a gap of 4.
    QTest::newRow("panel 2") << "c2StatusPanel" << QRect(495, 114, 119, 50);
    QTest::newRow("glass 3") << "c3StatusGlassBtn" << QRect(495, 168, 119, 50);
    // geometry() counts from the parent widget, so the gauges' offsets lie inside their panel. The
    // life gauge ends at 18 + 13 = 31 and the spell gauge starts at 32, one pixel below.
    QTest::newRow("life gauge") << "c0LifeGauge" << QRect(36, 18, 81, 13);
    QTest::newRow("spell gauge") << "c0SpellGauge" << QRect(36, 32, 81, 13);
    QTest::newRow("chat") << "SendTextField" << QRect(32, 352, 231, 21);
    QTest::newRow("send") << "SendBtn" << QRect(265, 352, 23, 22);
    QTest::newRow("received") << "receiveTextField" << QRect(384, 352, 230, 21);
    // The bar ends flush with the client area: 381 + 21 = 402. The prompt's (0, 0) below is again
    // a position within its parent, not the window's corner.
    QTest::newRow("status bar") << "statusBarPanel" << QRect(0, 381, 620, 21);
    QTest::newRow("prompt") << "statusBarPromptPanel" << QRect(0, 0, 401, 21);
}

void MainWindowTest::clientAreaCaptionAndControls() {
    QFETCH(QString, name);
    QFETCH(QRect, geometry);
    TWindowCopy copy;
    QCOMPARE(copy.window.windowTitle(), QString("Skirmark 1.0.2"));
    QCOMPARE(copy.window.centralWidget()->size(), QSize(620, 402));
    // Looked up directly and checked before use, so a missing or renamed widget fails its own row
    // with the name in the message.
    QWidget* w = copy.window.findChild<QWidget*>(name);
    QVERIFY2(w, qPrintable(name));
    QCOMPARE(w->geometry(), geometry);
    QCOMPARE(copy.find<QLineEdit>("SendTextField")->maxLength(), 100);
    QCOMPARE(copy.find<QLineEdit>("receiveTextField")->maxLength(), 100);
    QVERIFY(copy.find<QLineEdit>("receiveTextField")->isReadOnly());
    // A button without a focus policy leaves the keyboard focus where it was when clicked, so
    // moving by mouse does not pull the focus off another widget.
    QCOMPARE(copy.find<QPushButton>("moveRBtn")->focusPolicy(), Qt::NoFocus);
}

void MainWindowTest::glyphsLieInTheCellsOfTheirSquare() {
    TWindowCopy copy;
    // Both players have a character on the same square, which is the case in which the two glyphs
    // must share it without overlapping.
    copy.put(copy.host(), TClassCode::knight, "Kay", 1, 1);
    copy.put(copy.joiner(), TClassCode::knight, "Lot", 1, 1);
    copy.window.syncNow();
    // The corners are compared as a set because either glyph may have either cell. The cells are
    // one glyph width apart, 7 + 29 = 36, so the pictures touch but do not cover each other.
    const QRect first = copy.find("p0c0Image")->geometry();
    const QRect second = copy.find("p1c0Image")->geometry();
    // One glyph in each cell of Square11: (7, 7) and (36, 7).
    QCOMPARE(QSet<QPoint>({first.topLeft(), second.topLeft()}),
             QSet<QPoint>({QPoint(7, 7), QPoint(36, 7)}));
    QCOMPARE(first.size(), QSize(29, 40));
    // A glyph not on the board is parked outside the client area.
    QVERIFY(copy.find("p0c1Image")->x() >= 620);
}

void MainWindowTest::squareTargetLiesOnItsSquare() {
    TWindowCopy copy;
    // The call hands out a glass button and returns its number, 1 here, which is the number in the
    // name square1GlassBtn. The widget itself moves only at the sync.
    const int button = copy.window.display().takeSquareTarget(3, 5, cursors::crosshair);
    copy.window.syncNow();
    auto* glass = copy.find<TGlassArea>("square1GlassBtn");
    QCOMPARE(button, 1);
    QCOMPARE(glass->tag, 35);
    // The position follows from squares of 60 by 42 that start at (6, 6): column 3 gives 6 + 2 *
    // 60 = 126 and row 5 gives 6 + 4 * 42 = 174.
    QCOMPARE(glass->geometry(), QRect(126, 174, 60, 42));
    QCOMPARE(copy.window.display().squareBevel(3, 5).left, 126);
    QCOMPARE(copy.find("Square35")->geometry(), glass->geometry());
    QVERIFY(glass->isEnabled());
    QCOMPARE(glass->cursor().shape(), Qt::CrossCursor);
    // A released target has to be both disabled and parked to the right of the 620 pixel client
    // area, or it would go on covering its square and taking the clicks meant for it.
    copy.window.display().clearSquareTargets();
    copy.window.syncNow();
    QVERIFY(!glass->isEnabled());
    QVERIFY(glass->x() >= 620);
}

// The window redraws from the model when it is told of a change: later, from the event
// loop, or at once for the life gauge; nobody calls syncNow here.
void MainWindowTest::modelChangesReachTheWidgetsUnasked() {
    TWindowCopy copy;
    TMainForm& w = copy.window;
    w.display().setPanelStatus(2, TPanelStatus::psReady);
    w.display().setPanelLife(2, 9);
    // Read with no event loop run in between, so this passes only if setPanelLife updates the
    // gauge before it returns.
    QCOMPARE(copy.find<TBlockGauge>("c2LifeGauge")->progress(), 9);
    w.display().setPanelName(2, "Maren");
    w.display().setEndActionButton(true);
    // The QTRY macros run the event loop while they retry, which gives the queued redraw its
    // chance. A plain QCOMPARE would read the label before the redraw.
    QTRY_COMPARE(copy.find<TThreeDLabel>("c2StatusName")->text(), QString("Maren"));
    QTRY_VERIFY(copy.find("EndActionBtn")->isEnabled());
}

void MainWindowTest::panelStatusTable() {
    TWindowCopy copy;
    TMainForm& w = copy.window;
    // The values are set once, before the loop, so a row that shows something else got it from the
    // status alone.
    w.display().setPanelName(1, "Kay");
    w.display().setPanelLife(1, 12);
    w.display().setPanelSpellPoints(1, 7);
    struct TRow {
        TPanelStatus status;
        QColor colour;
        bool bold, glass;
        int life;
    };
    // Ready and Selected differ only in the bold name. Done and Dead turn the name black and
    // switch the glass off, so the panel takes no click. Dead also shows a life of 0 although the
    // life was set to 12 and never changed, so the status itself empties the gauge.
    const TRow rows[] = {
        {TPanelStatus::psReady, Qt::white, false, true, 12},
        {TPanelStatus::psSelected, Qt::white, true, true, 12},
        {TPanelStatus::psDone, Qt::black, false, false, 12},
        {TPanelStatus::psDead, Qt::black, false, false, 0},
    };
    for (const TRow& r : rows) {
        w.display().setPanelStatus(1, r.status);
        w.syncNow();
        const auto* panel = copy.find<TStatusPanelWidget>("c1StatusPanel");
        auto* name = copy.find<TThreeDLabel>("c1StatusName");
        QCOMPARE(name->colour(), r.colour);
        QCOMPARE(name->bold(), r.bold);
        QCOMPARE(copy.find("c1StatusGlassBtn")->isEnabled(), r.glass);
        QCOMPARE(copy.find<TBlockGauge>("c1LifeGauge")->progress(), r.life);
        QVERIFY(panel);
    }
    // Empty clears the text and the gauges but keeps the name's colours.
    w.display().setPanelStatus(1, TPanelStatus::psEmpty);
    w.syncNow();
    QCOMPARE(copy.find<TThreeDLabel>("c1StatusName")->text(), QString());
    // The black is left from psDead, the last row of the table. Reordering the rows so that a
    // white one comes last would change what is expected here.
    QCOMPARE(copy.find<TThreeDLabel>("c1StatusName")->colour(), QColor(Qt::black));
    QCOMPARE(copy.find<TBlockGauge>("c1SpellGauge")->progress(), 0);
    // A value outside the enumeration must raise a fatal error that names the panel, here 2. QFAIL
    // leaves the test at once, so the catch block is the only way to get past this check.
    try {
        w.display().setPanelStatus(2, static_cast<TPanelStatus>(9));
        QFAIL("no fatal error");
    } catch (const TFatalError& e) {
        QCOMPARE(QString(e.what()), QString("Unknown panel status for character 2"));
    }
}

void MainWindowTest::promptCodesAndFatalTexts() {
    TWindowCopy copy;
    const std::pair<TPromptColour, const char*> codes[] = {{TPromptColour::lime, "|!Go"},
                                                           {TPromptColour::yellow, "|~Go"},
                                                           {TPromptColour::red, "|@Go"},
                                                           {TPromptColour::aqua, "|#Go"}};
    for (const auto& [colour, tip] : codes) {
        copy.window.display().setPrompt("Go", colour);
        // The colour is kept apart from the text: whichever of the four is asked for, the model
        // stores the bare "Go" without any mark in front.
        QCOMPARE(copy.window.model().promptText, std::string("Go"));
    }
    // An unknown colour is fatal, and the message ends with the prompt's own text, so the failing
    // call can be found from it.
    try {
        copy.window.display().setPrompt("Odd", static_cast<TPromptColour>(7));
        QFAIL("no fatal error");
    } catch (const TFatalError& e) {
        QCOMPARE(QString(e.what()), QString("Oops - unknown state for status prompt : Odd"));
    }
    // The first two arguments are a step, not a square. A step of (0, 0) leads nowhere and is
    // fatal, while the step of (2, 0) below, longer than one square, is merely dropped.
    try {
        copy.window.display().setMoveButton(0, 0, true);
        QFAIL("no fatal error");
    } catch (const TFatalError& e) {
        QCOMPARE(QString(e.what()), QString("Oops - tried to check movement to same square!"));
    }
    copy.window.display().setMoveButton(2, 0, true); // ignored
    // Rows count downwards, so (1, -1) is right and up and enables moveURBtn. moveRBtn staying off
    // shows that the (2, 0) call was not taken for a step to the right.
    copy.window.display().setMoveButton(1, -1, true);
    copy.window.syncNow();
    QVERIFY(copy.find("moveURBtn")->isEnabled());
    QVERIFY(!copy.find("moveRBtn")->isEnabled());
}

// The prompt describes the moment the game is in wherever the pointer rests: the start of
// the user's turn after the opponent's, and each newly selected character.
void MainWindowTest::promptShowsTheCurrentMoment() {
    TWindowCopy copy;
    // The order of the put calls decides the panels: Kay gets c0 and is selected first when the
    // turn begins, Tor gets c1.
    copy.put(copy.host(), TClassCode::knight, "Kay", 2, 4);
    TCharacter& tor = copy.put(copy.host(), TClassCode::knight, "Tor", 2, 6);
    copy.put(copy.joiner(), TClassCode::assassin, "Maren", 8, 8);
    copy.window.show();
    QVERIFY(QTest::qWaitForWindowActive(&copy.window));
    QWidget* endTurn = copy.find("endTurnBtn");
    // The pointer is left on a button before the turn starts, so a prompt that followed the
    // pointer instead of the game would be caught below.
    QTest::mouseMove(endTurn, QPoint(5, 5));
    copy.window.display().setPrompt("Maren (Assassin): Moving...", TPromptColour::lime);
    QCOMPARE(copy.window.shownPrompt(), QString("Maren (Assassin): Moving..."));
    copy.beginLocalTurn();
    // Comparing with the model as well as with the name shows that the prompt in view is the
    // current one and not the opponent's "Moving..." text from before.
    QCOMPARE(copy.window.shownPrompt(), toQt(copy.window.model().promptText));
    QVERIFY(copy.window.shownPrompt().startsWith("Kay"));
    QCOMPARE(copy.window.shownPromptColour(), QColor(0, 255, 0));
    // The pointer rests on Tor's panel, which has a tip of its own.
    QTest::mouseClick(copy.find("c1StatusGlassBtn"), Qt::LeftButton);
    QCOMPARE(copy.local().selectedCharacter(), &tor);
    QVERIFY2(copy.window.shownPrompt().startsWith("Tor"), qPrintable(copy.window.shownPrompt()));
    // A highlighted spell item's tip shows without its "~", in yellow, until the menu closes.
    copy.window.display().bindSpellMenuItem(TSpellMenu::cleric, 6,
                                            "~(Points: 2, Range: self)  Faster");
    // The sync carries the tip just bound in the model over to the menu's action, which is looked
    // up next.
    copy.window.syncNow();
    QMenu* menu = copy.window.spellMenu(TSpellMenu::cleric);
    QAction* speed = menu->findChild<QAction*>("cpmSpeedItem");
    QVERIFY(speed);
    // popup returns at once, and the hovered signal is emitted by hand, so the check does not
    // depend on where the pointer is relative to the menu.
    menu->popup(QPoint(100, 100));
    emit menu->hovered(speed);
    QCOMPARE(copy.window.shownPrompt(), QString("(Points: 2, Range: self)  Faster"));
    QCOMPARE(copy.window.shownPromptColour(), QColor(255, 255, 0));
    // Closing the menu must bring back both the text and the lime colour of the selected
    // character. Restoring only the text would leave Tor's prompt in yellow.
    menu->hide();
    QVERIFY(copy.window.shownPrompt().startsWith("Tor"));
    QCOMPARE(copy.window.shownPromptColour(), QColor(0, 255, 0));
}

void MainWindowTest::moveButtonsAnswerEitherMouseButton() {
    TWindowCopy copy;
    TCharacter& kay = copy.put(copy.host(), TClassCode::knight, "Kay", 2, 4);
    copy.put(copy.joiner(), TClassCode::knight, "Lot", 8, 8);
    copy.beginLocalTurn();
    auto* right = copy.find<QPushButton>("moveRBtn");
    QVERIFY(right->isEnabled());
    // A die value is queued before each click that should move the character. The press released
    // outside the button, at the end, has none queued because no move should come of it.
    copy.dice.push(3);
    QTest::mouseClick(right, Qt::RightButton);
    QCOMPARE(kay.square, &copy.square(3, 4));
    // The move changes which steps are open, so the buttons are brought up to date before the next
    // one is clicked. QTest's mouse events do nothing on a disabled button.
    copy.window.syncNow();
    copy.dice.push(3);
    QTest::mouseClick(copy.find("moveDBtn"), Qt::LeftButton);
    QCOMPARE(kay.square, &copy.square(3, 5));
    QCOMPARE(copy.line.codes(), (std::vector<std::string>{"ms", "ms"}));
    // A release outside the button is no click.
    copy.window.syncNow();
    QWidget* up = copy.find("moveUBtn");
    // The release point is relative to the button, so (-20, -20) lies above and to the left of it.
    QTest::mousePress(up, Qt::LeftButton);
    QTest::mouseRelease(up, Qt::LeftButton, {}, QPoint(-20, -20));
    QCOMPARE(kay.square, &copy.square(3, 5));
}

void MainWindowTest::ctrlTricksOnlyWithTheDebugWindow() {
    TWindowCopy copy;
    copy.put(copy.host(), TClassCode::knight, "Kay", 2, 4);
    TCharacter& tor = copy.put(copy.host(), TClassCode::knight, "Tor", 2, 5);
    copy.put(copy.joiner(), TClassCode::knight, "Lot", 8, 8);
    copy.beginLocalTurn();
    // Without the debug window Ctrl is an ordinary release.
    copy.dice.push(3);
    QTest::mouseClick(copy.find("moveRBtn"), Qt::LeftButton, Qt::ControlModifier);
    QVERIFY(!copy.window.display().ctrlMoveFlag());
    // Ctrl on End only finishes Kay here, which selects Tor. Tor being alive and selected is what
    // the second half builds on.
    QTest::mouseClick(copy.find("EndActionBtn"), Qt::LeftButton, Qt::ControlModifier);
    QCOMPARE(copy.local().selectedCharacter(), &tor);
    QVERIFY(tor.alive());
    // With it shown, Ctrl on a move sets the flag and Ctrl on End kills without a message.
    copy.window.findChild<QAction*>("debugWindowItem")->trigger();
    QVERIFY(copy.window.debugWindowShown());
    copy.window.syncNow();
    copy.dice.push(3);
    QTest::mouseClick(copy.find("moveRBtn"), Qt::LeftButton, Qt::ControlModifier);
    QVERIFY(copy.window.display().ctrlMoveFlag());
    // Counted after the Ctrl move, so messages sent by that move do not matter. Only the kill lies
    // between this count and the comparison.
    const std::size_t sent = copy.line.messages.size();
    copy.window.syncNow();
    // Uses the right button, while the first half used the left: the Ctrl trick, like the plain
    // click, has to work with either.
    QTest::mouseClick(copy.find("EndActionBtn"), Qt::RightButton, Qt::ControlModifier);
    QVERIFY(!tor.alive());
    QCOMPARE(copy.line.messages.size(), sent);
}

void MainWindowTest::endButtonFinishesTheAction() {
    TWindowCopy copy;
    TCharacter& kay = copy.put(copy.host(), TClassCode::knight, "Kay", 2, 4);
    TCharacter& tor = copy.put(copy.host(), TClassCode::knight, "Tor", 2, 5);
    copy.put(copy.joiner(), TClassCode::knight, "Lot", 8, 8);
    copy.beginLocalTurn();
    // The character put first is selected first, so finishing Kay must pass the selection on to
    // Tor.
    QCOMPARE(copy.local().selectedCharacter(), &kay);
    QTest::mouseClick(copy.find("EndActionBtn"), Qt::LeftButton);
    QVERIFY(kay.finished);
    QCOMPARE(copy.local().selectedCharacter(), &tor);
    // A panel of a character that has acted takes no click.
    copy.window.syncNow();
    QTest::mouseClick(copy.find("c0StatusGlassBtn"), Qt::LeftButton);
    QCOMPARE(copy.local().selectedCharacter(), &tor);
    // End Your Turn hands the turn over.
    QTest::mouseClick(copy.find("endTurnBtn"), Qt::LeftButton);
    // Tor has not acted yet, but the turn can still be handed over. "gn" is the code of the
    // message that does it, and it must be the last one sent.
    QCOMPARE(copy.line.codes().back(), std::string("gn"));
    copy.window.syncNow();
    QCOMPARE(copy.find<QPushButton>("endTurnBtn")->text(), QString("(Opponent's Turn)"));
    QVERIFY(!copy.find("endTurnBtn")->isEnabled());
}

void MainWindowTest::aimingTurnsWeaponAndSpellOff_data() {
    QTest::addColumn<int>("classCode");
    QTest::addColumn<QString>("start");  // the menu entry that starts the aiming, or "weapon"
    QTest::addColumn<QString>("second"); // an entry castable at once, clicked while aiming
    QTest::addColumn<QPoint>("foe");
    // The column holds an int, so the class code is cast here and cast back in the test.
    const int sorceress = static_cast<int>(TClassCode::sorceress);
    // The caster stands on (2, 2). In the Teleport row the foe is on the next square, (3, 2),
    // while in the other rows it is two columns and two rows away.
    QTest::newRow("Teleport") << sorceress << "spmTeleportItem"
                              << "spmMagicShieldItem" << QPoint(3, 2);
    QTest::newRow("Fireball") << sorceress << "spmFireballItem"
                              << "spmSpeedItem" << QPoint(4, 4);
    QTest::newRow("Lightning Bolt") << sorceress << "spmLightningBoltItem"
                                    << "spmRevealItem" << QPoint(4, 4);
    QTest::newRow("Life Drain") << static_cast<int>(TClassCode::cleric) << "cpmLifeDrainItem"
                                << "cpmSpeedItem" << QPoint(4, 4);
    // The empty second entry marks a row with no spell to try, and the test returns early on it.
    QTest::newRow("shooting") << static_cast<int>(TClassCode::knight) << "weapon"
                              << "" << QPoint(4, 4);
}

// While a target is chosen the weapon and spell buttons are off, and a spell entry clicked
// all the same (a click held through a sound, say) leaves the aimed action alone.
void MainWindowTest::aimingTurnsWeaponAndSpellOff() {
    QFETCH(int, classCode);
    QFETCH(QString, start);
    QFETCH(QString, second);
    QFETCH(QPoint, foe);
    TWindowCopy copy;
    TCharacter& me = copy.put(copy.host(), static_cast<TClassCode>(classCode), "Cy", 2, 2);
    copy.put(copy.joiner(), TClassCode::knight, "Lot", foe.x(), foe.y());
    copy.beginLocalTurn();
    auto* weapon = copy.find<QPushButton>("weaponBtn");
    auto* spell = copy.find<QPushButton>("spellBtn");
    // Read after the turn has begun, because the model's menu goes with the selected character.
    // This is how one line serves both the sorceress's spm entries and the cleric's cpm entries.
    QMenu* menu = copy.window.spellMenu(copy.window.model().spellButtonMenu);
    if (start == "weapon") {
        QVERIFY(weapon->isEnabled());
        QTest::mouseClick(weapon, Qt::LeftButton);
    } else {
        QVERIFY(spell->isEnabled());
        // Triggering the action does what choosing the entry does, without opening the menu.
        menu->findChild<QAction*>(start)->trigger();
    }
    copy.window.syncNow();
    // The rows aim at different things, so any of the three choosing states is accepted. The value
    // is kept so that the later check can ask for exactly the same state.
    const int aiming = me.actionState;
    QVERIFY(aiming == actions::choosingFoe || aiming == actions::choosingCharacterTarget ||
            aiming == actions::choosingSquareTarget);
    QVERIFY(!weapon->isEnabled());
    QVERIFY(!spell->isEnabled());
    if (second.isEmpty())
        return;
    // Keeping the pointer lets the test tell "still the aimed spell" from "replaced by the second
    // one". The check for null matters, since two null pointers would compare equal.
    TSpell* aimed = copy.game.currentSpell;
    QVERIFY(aimed);
    QAction* other = menu->findChild<QAction*>(second);
    QVERIFY(other->isEnabled()); // the entry itself was castable when the caster was selected
    other->trigger();
    QCOMPARE(copy.game.currentSpell, aimed);
    QCOMPARE(me.actionState, aiming);
    // Covers the whole test so far: neither starting to aim nor the ignored second entry may tell
    // the opponent anything.
    QVERIFY(copy.line.messages.empty());
}

void MainWindowTest::keysPlayTheGame() {
    TWindowCopy copy;
    TCharacter& kay = copy.put(copy.host(), TClassCode::knight, "Kay", 2, 4);
    copy.put(copy.joiner(), TClassCode::knight, "Lot", 8, 8);
    copy.window.show();
    QVERIFY(QTest::qWaitForWindowActive(&copy.window));
    copy.beginLocalTurn();
    copy.dice.push(3);
    // The key goes to the board, not the chat field, so it is a play key: Right takes Kay from (2,
    // 4) to (3, 4).
    QTest::keyClick(copy.find("boardBevel"), Qt::Key_Right);
    QCOMPARE(kay.square, &copy.square(3, 4));
    copy.window.syncNow();
    copy.dice.push(3);
    // The keypad modifier is what makes the 3 a move rather than a typed digit. It goes one right
    // and one down, from (3, 4) to (4, 5), and the chat field must stay empty.
    QTest::keyClick(copy.find("boardBevel"), Qt::Key_3, Qt::KeypadModifier); // down-right
    QCOMPARE(kay.square, &copy.square(4, 5));
    QCOMPARE(copy.find<QLineEdit>("SendTextField")->text(), QString());
    copy.window.syncNow();
    // F9 does what End Your Turn does, so the last code is again "gn".
    QTest::keyClick(copy.find("boardBevel"), Qt::Key_F9);
    QCOMPARE(copy.line.codes().back(), std::string("gn"));
}

void MainWindowTest::typingGoesToTheChatField() {
    TWindowCopy copy;
    copy.window.show();
    QVERIFY(QTest::qWaitForWindowActive(&copy.window));
    QWidget* endTurn = copy.find("endTurnBtn");
    // The focus starts on a button, so the letter has to be passed on to the chat field.
    endTurn->setFocus();
    QTest::keyClick(endTurn, Qt::Key_A, Qt::NoModifier);
    auto* chat = copy.find<QLineEdit>("SendTextField");
    // The letter that brings the focus over must also be typed, not used up by the change of
    // focus.
    QCOMPARE(chat->text(), QString("a"));
    QCOMPARE(QApplication::focusWidget(), chat);
    QTest::keyClick(chat, Qt::Key_B);
    QCOMPARE(chat->text(), QString("ab"));
    // The cursor stands behind both letters. Had the change of focus selected the text, the "b"
    // would have replaced the "a".
    QCOMPARE(chat->cursorPosition(), 2);
    copy.window.syncNow();
    QVERIFY(copy.find("SendBtn")->isEnabled());
}

// With the chat field focused the play keys edit the text; Escape, or sending, gives them
// back to the game.
void MainWindowTest::chatFieldKeepsEveryKeyUntilEscapeOrSend() {
    TWindowCopy copy;
    TCharacter& kay = copy.put(copy.host(), TClassCode::knight, "Kay", 2, 4);
    copy.put(copy.joiner(), TClassCode::knight, "Lot", 8, 8);
    copy.window.show();
    QVERIFY(QTest::qWaitForWindowActive(&copy.window));
    copy.beginLocalTurn();
    auto* chat = copy.find<QLineEdit>("SendTextField");
    QWidget* board = copy.find("boardBevel");
    // Both ways out run through the same keys in the same window, so the first pass must leave no
    // trace that would disturb the second.
    for (const char* leave : {"Escape", "Enter"}) {
        QTest::keyClick(board, Qt::Key_A); // the first letter takes the field the focus
        QCOMPARE(QApplication::focusWidget(), chat);
        QTest::keyClicks(chat, "b5");
        chat->setCursorPosition(1);
        // After "ab5" the cursor is put at 1 and Right moves it to 2 instead of moving Kay. The
        // keypad 5 then goes in between "b" and "5", which gives "ab55". F9 and F2 add nothing and
        // end nothing.
        QTest::keyClick(chat, Qt::Key_Right);
        QCOMPARE(chat->cursorPosition(), 2);
        QTest::keyClick(chat, Qt::Key_5, Qt::KeypadModifier);
        QTest::keyClick(chat, Qt::Key_F9);
        QTest::keyClick(chat, Qt::Key_F2);
        QCOMPARE(chat->text(), QString("ab55"));
        QCOMPARE(kay.square, &copy.square(2, 4));
        // Chat lines are collected in copy.chats, not here, so an empty list means that no key was
        // taken as a game action.
        QVERIFY(copy.line.messages.empty());
        QVERIFY(!kay.finished);
        QTest::keyClick(chat, std::string(leave) == "Escape" ? Qt::Key_Escape : Qt::Key_Return);
        QVERIFY2(QApplication::focusWidget() != chat, leave);
        // Escape leaves the field without sending, so the text is cleared here to let the next
        // pass start from an empty field.
        chat->clear();
    }
    // Two passes but one entry: the Enter pass sent its line and the Escape pass sent nothing.
    QCOMPARE(copy.chats, std::vector<std::string>{"ab55"});
    copy.dice.push(3);
    // Sent to whichever widget has the focus after the chat field gave it up, so the test does not
    // fix which one that is, only that the key plays again.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    QCOMPARE(kay.square, &copy.square(3, 4));
}

void MainWindowTest::enterSendsEvenAnEmptyLine() {
    TWindowCopy copy;
    auto* chat = copy.find<QLineEdit>("SendTextField");
    // An empty field still sends, and what arrives is an empty string. The main Return key is used
    // here and the keypad's Enter below, as Qt reports them as different keys.
    QTest::keyClick(chat, Qt::Key_Return);
    QCOMPARE(copy.chats, std::vector<std::string>{""});
    chat->setText("hi there");
    QTest::keyClick(chat, Qt::Key_Enter);
    QCOMPARE(copy.chats.back(), std::string("hi there"));
    // Sending clears the field, so a second Enter would not repeat the line.
    QCOMPARE(chat->text(), QString());
}

void MainWindowTest::optionSavedAndReloaded() {
    QTemporaryDir dir;
    const std::string file = dir.filePath("skirmark.ini").toStdString();
    // Declared before the window copy, so it is destroyed after it. The window is handed the
    // store's address and must not outlive it.
    TSettingsStore store(file);
    TWindowCopy copy;
    copy.options = TOptions{};
    // The options were replaced from outside, so the window has to be told before its menu ticks
    // are read.
    copy.window.optionsLoaded();
    copy.window.setSettings(&store);
    QAction* tips = copy.window.findChild<QAction*>("toolTipsItem");
    QAction* confirm = copy.window.findChild<QAction*>("confirmMovesItem");
    QVERIFY(tips->isChecked());
    tips->trigger();
    confirm->trigger();
    // The menu action changes the same options object the test holds, and the file as well, as the
    // reload shows.
    QVERIFY(!copy.options.controlTips);
    // A second store opened on the same path has only the file to read from. The options must
    // therefore have been written as each action was triggered, not when the window closes.
    const TOptions reloaded = loadOptions(TSettingsStore(file));
    QVERIFY(!reloaded.controlTips);
    QVERIFY(!reloaded.confirmMoves);
    // A fresh window shows what the file holds.
    TOptions fresh = reloaded;
    TMainForm other(fresh);
    QVERIFY(!other.findChild<QAction*>("toolTipsItem")->isChecked());
    QCOMPARE(other.findChild<QAction*>("soundItem")->shortcut(), QKeySequence("Ctrl+S"));
}

void MainWindowTest::flightStepsAndPictures_data() {
    QTest::addColumn<int>("soundMs");
    QTest::addColumn<int>("frameMs");
    QTest::addColumn<int>("steps");
    // The step count is the sound's length divided by the frame time, with the fraction dropped
    // and never below 20. 200 / 5 is 40, 200 / 30 would be 6 and is raised to 20, and 1000 / 16 =
    // 62.5 becomes 62.
    QTest::newRow("40 steps") << 200 << 5 << 40;
    QTest::newRow("at least 20") << 200 << 30 << 20;
    QTest::newRow("a second at 16 ms") << 1000 << 16 << 62;
}

void MainWindowTest::flightStepsAndPictures() {
    QFETCH(int, soundMs);
    QFETCH(int, frameMs);
    QFETCH(int, steps);
    QCOMPARE(flightSteps(soundMs, frameMs), steps);
    // A measured time of 0 still gives a usable frame time, 50, which is what a calibration that
    // takes no time relies on.
    QCOMPARE(calibratedFrameTime(0), 50);
    QCOMPARE(calibratedFrameTime(849), 16);
    // The arguments are the way to go in x and y, with y growing downwards. On an exact diagonal
    // the vertical picture wins, so (60, -60) is up, and one pixel more across, (61, -60), makes
    // it right.
    QVERIFY(flightPicture(60, -60) == TFlightPicture::up);
    QVERIFY(flightPicture(-60, 60) == TFlightPicture::down);
    QVERIFY(flightPicture(61, -60) == TFlightPicture::right);
    QVERIFY(flightPicture(-61, 0) == TFlightPicture::left);
    // Twenty steps over 60 pixels are 3 pixels each. The list starts after the first step, at
    // (103, 97), not at the starting point, and ends exactly on the target.
    const auto centres = flightCentres(100, 100, 160, 40, 20);
    QCOMPARE(static_cast<int>(centres.size()), 20);
    QCOMPARE(centres.front(), std::make_pair(103, 97));
    QCOMPARE(centres.back(), std::make_pair(160, 40));
}

void MainWindowTest::flightRunsItsSteps() {
    TWindowCopy copy;
    QCOMPARE(copy.window.calibrateFlight(), 50); // no time at this pace
    QCOMPARE(copy.debugLines.back(), std::string("flightFrameTime = 50"));
    const TPicture l{"fireballFlyL.bmp", 20, 20}, r{"fireballFlyR.bmp", 20, 20};
    const TPicture u{"fireballFlyU.bmp", 20, 20}, d{"fireballFlyD.bmp", 20, 20};
    // The pictures go in as left, right, up, down, the order in which they are declared above.
    copy.window.animateFlight(100, 100, 160, 40, l, r, u, d);
    // The frame time comes from the calibration above, which must run first: 1000 / 50 = 20 steps.
    QCOMPARE(copy.debugLines.back(), std::string("soundMs=1000, flightFrameTime=50, numFrames=20"));
    // animateFlight returns only when the flight is over, and by then the flying picture has been
    // taken off the board.
    QVERIFY(!copy.find<TBoardWidget>("boardBevel")->flightShown());
}

// The opponent's name before its chat fits its label, up to the longest name a player may
// choose, and keeps its colon; a name that fits shows whole, without a tip.
void MainWindowTest::nameBeforeChatFitsItsLabel() {
    TWindowCopy copy;
    copy.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&copy.window));
    auto* label = copy.find<QLabel>("receiveLabel");
    // A short name, the longest in the widest letter, and an ordinary long one. The last must stay
    // last, because the check after the loop reads the label it leaves behind.
    for (const QString& name : {QString("Bob"), QString(20, 'W'), QString("Maximilian Ashworth")}) {
        copy.window.display().setReceiveLabel(fromQt(name + ":"));
        copy.window.syncNow();
        const int drawn = label->fontMetrics().horizontalAdvance(label->text());
        QVERIFY2(drawn <= label->contentsRect().width(), qPrintable(name));
        QVERIFY2(label->text().endsWith(':'), qPrintable(label->text()));
        const bool whole = label->text() == name + ":";
        // The tip appears exactly when the name was cut, so that the full name can still be read
        // somewhere.
        QCOMPARE(label->toolTip().isEmpty(), whole);
        QVERIFY2(whole || label->text().endsWith(QString(QChar(0x2026)) + ":"), qPrintable(name));
    }
    // Taking 2 off the length leaves out the ellipsis and the colon. A label of "Maximilian…:" has
    // 12 characters, so its first 10 must be the start of the name. A label showing the whole name
    // would fail here, so the name has to be too wide.
    QCOMPARE(label->text(),
             QString("Maximilian Ashworth:").left(label->text().size() - 2) + QChar(0x2026) + ":");
}

// Emphasising End Your Turn gives it the focus, except from a chat line being typed.
void MainWindowTest::emphasisLeavesTheChatLineItsKeys() {
    TWindowCopy copy;
    copy.put(copy.host(), TClassCode::knight, "Kay", 2, 4);
    copy.put(copy.joiner(), TClassCode::knight, "Lot", 8, 8);
    copy.window.show();
    QVERIFY(QTest::qWaitForWindowActive(&copy.window));
    auto* chat = copy.find<QLineEdit>("SendTextField");
    QWidget* endTurn = copy.find("endTurnBtn");
    // Both cases run in one window. Typing comes first and must keep the focus in the chat field,
    // then the same emphasis from the board must move it to the button.
    for (const bool typing : {true, false}) {
        if (typing)
            chat->setFocus();
        else
            copy.find("boardBevel")->setFocus();
        copy.beginLocalTurn();
        copy.window.model().emphasizeEndTurn(true);
        // The emphasis is only noted in the model, and the focus moves when the widgets are
        // synced.
        copy.window.syncNow();
        QCOMPARE(QApplication::focusWidget(), typing ? static_cast<QWidget*>(chat) : endTurn);
        // Switched off again so that the next pass starts without emphasis and raises it anew.
        copy.window.model().emphasizeEndTurn(false);
    }
}

void MainWindowTest::peerTextShownLiterally() {
    TWindowCopy copy;
    // Holds tags, a link and an entity, each of which would change or vanish if shown as rich
    // text.
    const std::string name = "<b>Bob</b> &amp; <a href='x'>co</a>";
    copy.window.display().setReceiveLabel(name);
    copy.window.display().setReceiveText("<i>hi</i>");
    copy.window.display().showTurn(3, name);
    copy.put(copy.joiner(), TClassCode::knight, name, 8, 8);
    copy.window.syncNow();
    auto* label = copy.find<QLabel>("receiveLabel");
    QCOMPARE(label->textFormat(), Qt::PlainText);
    // Too wide for its place, the name is cut; its start shows as typed, and so does its tip.
    QVERIFY(label->text().endsWith(QChar(0x2026)));
    // This label was given no colon, so one character, the ellipsis, is all there is to remove
    // before comparing.
    QVERIFY(QString::fromStdString(name).startsWith(label->text().chopped(1)));
    // The tip is HTML, so it is rendered and read back as plain text. The name's "&amp;" must come
    // out as those five characters, not as a single "&", which proves that it was escaped.
    QTextDocument nameTip;
    nameTip.setHtml(label->toolTip());
    QCOMPARE(nameTip.toPlainText(), QString::fromStdString(name));
    QCOMPARE(copy.find<QLabel>("playerValueLabel")->textFormat(), Qt::PlainText);
    QCOMPARE(copy.find<QLabel>("playerValueLabel")->text(), QString::fromStdString(name));
    QCOMPARE(copy.find<QLineEdit>("receiveTextField")->text(), QString("<i>hi</i>"));
    // The glyph's tip is rich text that shows the name's characters as they are.
    const QString tip = copy.find("p1c0Image")->toolTip();
    QTextDocument doc;
    doc.setHtml(tip);
    QCOMPARE(doc.toPlainText(), QString::fromStdString(name));
}

// A click that arrives while a move is being carried out (inside its waits) is ignored.
void MainWindowTest::clickDuringAWaitIsIgnored() {
    // The pace makes the waits inside a move take real time, so the event loop runs there and the
    // timer can fire.
    TWindowCopy copy(0.02);
    TCharacter& kay = copy.put(copy.host(), TClassCode::knight, "Kay", 2, 4);
    copy.put(copy.joiner(), TClassCode::knight, "Lot", 8, 8);
    copy.beginLocalTurn();
    int clicksInside = 0;
    QTimer restless;
    restless.setInterval(1);
    QObject::connect(&restless, &QTimer::timeout, [&] {
        // Brings the buttons up to date in the middle of the move, so that the clicks meet them as
        // a user would at that moment.
        copy.window.syncNow();
        // Each of these would leave a mark if it were taken: a second move, a finished character,
        // a handed over turn or a new selection.
        for (const char* name : {"moveDBtn", "EndActionBtn", "endTurnBtn", "c0StatusGlassBtn"})
            QTest::mouseClick(copy.find(name), Qt::LeftButton);
        ++clicksInside;
    });
    copy.window.hooks.logDebug = [&](const std::string&) {};
    copy.dice.push(3);
    restless.start();
    // Returns when the whole move is done, so the ticks counted so far came from inside it. The
    // timer is stopped straight afterwards, before a click could arrive as legitimate input.
    QTest::mouseClick(copy.find("moveRBtn"), Qt::LeftButton);
    restless.stop();
    // Without at least one tick inside the move, the checks below would pass without proving
    // anything.
    QVERIFY(clicksInside > 0);
    QCOMPARE(kay.square, &copy.square(3, 4));
    QCOMPARE(copy.line.codes(), std::vector<std::string>{"ms"});
    QVERIFY(!kay.finished);
}

// With the sound on, a waited sound takes no input until it is over; the window still paints.
void MainWindowTest::waitedSoundHoldsInputUntilItEnds() {
    // At pace 1.0 the 300 ms given below are waited in full, which leaves room for about thirty
    // ticks of the 10 ms timer.
    TWindowCopy copy(1.0);
    copy.options.sound = true;
    TAssetSources sources = drawnSources(copy.pictures);
    // The sound is described only by a file name and a length.
    sources.soundFiles = [](const std::string&) {
        return std::optional<std::vector<std::string>>(std::vector<std::string>{"/nowhere.wav"});
    };
    sources.soundLengthMs = [](const std::string&) { return 300; };
    copy.window.setAssetSources(sources);
    copy.window.soundPlayer().setDeviceOverride(true);
    copy.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&copy.window));
    int handledDuring = 0, handledAfter = 0;
    bool playing = false;
    // A button of the test's own, so no game rule can refuse its click. It is declared after the
    // window and so destroyed first, which takes it off its parent before the parent deletes its
    // children.
    QPushButton probe(&copy.window);
    // The flag is read when the click is handled, not when it is posted, and that is what
    // separates input let through early from input held back.
    QObject::connect(&probe, &QPushButton::clicked,
                     [&] { ++(playing ? handledDuring : handledAfter); });
    // The click is posted at the first tick inside the sound, and a later tick inside it shows
    // that the event loop went past the click while the sound still held the input.
    int paints = 0, ticksAfterClick = 0;
    bool clicked = false;
    QTimer painter;
    QObject::connect(&painter, &QTimer::timeout, [&] {
        copy.find("boardBevel")->repaint();
        ++paints;
        // Ticks outside the sound count as paints but must not post the click.
        if (!playing)
            return;
        if (clicked) {
            ++ticksAfterClick;
            return;
        }
        clicked = true;
        const QPoint at = probe.rect().center();
        // Posted, because QTest::mouseClick would deliver the events directly and skip the queue
        // under test. The queue takes ownership of each event, so nothing is deleted here. Press
        // and release together make one click.
        QCoreApplication::postEvent(&probe, new QMouseEvent(QEvent::MouseButtonPress, at,
                                                            probe.mapToGlobal(at), Qt::LeftButton,
                                                            Qt::LeftButton, Qt::NoModifier));
        QCoreApplication::postEvent(&probe, new QMouseEvent(QEvent::MouseButtonRelease, at,
                                                            probe.mapToGlobal(at), Qt::LeftButton,
                                                            Qt::NoButton, Qt::NoModifier));
    });
    painter.start(10);
    playing = true;
    // The second argument asks to wait, so the call comes back when the sound is over and the flag
    // spans exactly that time.
    copy.window.playSound("knight\\select", true);
    playing = false;
    QVERIFY(paints >= 3);
    QVERIFY(ticksAfterClick >= 1);
    QCOMPARE(handledDuring, 0);
    // Held input is delayed, not dropped: once the event loop runs again, the single click
    // arrives.
    QTRY_COMPARE(handledAfter, 1);
}

void MainWindowTest::minimisedWindowNeitherPlaysNorWaits() {
    TWindowCopy copy;
    TSoundPlayer& player = copy.window.soundPlayer();
    std::vector<int> pauses; // every pause a waited sound began, in ms before the pace
    // The old function is copied first, so the replacement can record the length and still pause
    // as before. hold is replaced outright and only records.
    const auto inner = player.pause;
    player.pause = [&pauses, inner](int ms) {
        pauses.push_back(ms);
        inner(ms);
    };
    player.hold = [&pauses](int ms) { pauses.push_back(ms); };
    copy.window.showMinimized();
    copy.window.playSound("knight\\select", true);
    // Neither pause nor hold was reached, so a minimised window goes on with the game at once.
    QVERIFY(pauses.empty());
    copy.window.showNormal();
    // The restored state may arrive through the event loop, and a sound played before that would
    // still count as minimised.
    QTRY_VERIFY(!copy.window.isMinimized());
    copy.window.playSound("knight\\select", true); // no file: "dummySound" pauses 1000 ms
    // One entry in all: the wait was made by pause or by hold, not by both.
    QCOMPARE(pauses, std::vector<int>{1000});
}

// Supplies a main that creates the QApplication and runs the private slots. The include after it
// is needed because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
