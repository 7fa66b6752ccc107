// What a screen reader finds in the main window during a match against the computer and in
// every dialog: every control that takes a click or keys has a name, no name is read with a
// mnemonic's "&", table columns read as their headings, and the tips come as plain
// descriptions.
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTest>
#include <QTextEdit>

#include <sstream>

#include "ui/dialogs/Char2Dlg.h"
#include "ui/dialogs/connectionStatus.h"
#include "ui/dialogs/console.h"
#include "ui/dialogs/help.h"
#include "ui/dialogs/host.h"
#include "ui/dialogs/join2.h"
#include "ui/dialogs/moveAlert.h"
#include "ui/dialogs/summary.h"
#include "ui/replay/replay_viewer.h"
#include "view/headless_display.h"

#include "game/board.h"
#include "game/character.h"
#include "game/dice.h"
#include "game/game.h"
#include "game/player.h"
#include "session/data_module.h"
#include "ui/computer_program.h"
#include "ui/dialog_test_support.h"
#include "ui/dialogs/welcome.h"
#include "ui/dialogs/window_dialogs.h"
#include "ui/program/computer_game.h"
#include "ui/sound/sound_player.h"
#include "ui/window/Main.h"
#include "ui/window_fixture.h"

using namespace sk;
using namespace sk::testing_support;

namespace {

// The objects of the accessible tree below `node` that take a click: every button, enabled
// or not, and the click areas over the board while they are enabled (a parked one is off).
void clickable(QAccessibleInterface* node, QStringList& unnamed, QStringList& named) {
    if (node == nullptr)
        return;
    const QAccessible::State state = node->state();
    // A disabled button offers no press action, so buttons are known by their class.
    const bool takesClicks = node->object() && node->object()->inherits("QAbstractButton");
    const bool glass = node->object() && node->object()->inherits("sk::TGlassArea");
    if (!state.invisible && (takesClicks || (glass && !state.disabled))) {
        const QString name = node->text(QAccessible::Name);
        (name.isEmpty() ? unnamed : named)
            << (name.isEmpty() ? node->object()->objectName() : name);
    }
    for (int i = 0; i < node->childCount(); ++i)
        clickable(node->child(i), unnamed, named);
}

// The names below `node` that begin with `prefix`.
void collectNames(QAccessibleInterface* node, const QString& prefix, QStringList& names) {
    if (node == nullptr)
        return;
    if (const QString name = node->text(QAccessible::Name); name.startsWith(prefix))
        names << name;
    for (int i = 0; i < node->childCount(); ++i)
        collectNames(node->child(i), prefix, names);
}

// Whether a screen reader user can act on the widget: it takes a click or keys.
bool takesInput(const QObject* o) {
    // A scroll area's own bars take no focus; readers know them by their role.
    if (o->inherits("QScrollBar") && o->parent() &&
        o->parent()->objectName().startsWith(QStringLiteral("qt_scrollarea")))
        return false;
    if (o->inherits("sk::TGlassArea"))
        return static_cast<const QWidget*>(o)->isEnabled(); // a parked one is off
    for (const char* kind :
         {"QAbstractButton", "QComboBox", "QLineEdit", "QAbstractSpinBox", "QAbstractSlider",
          "QAbstractItemView", "QTabBar", "QPlainTextEdit", "QTextEdit"})
        if (o->inherits(kind))
            return true;
    const auto* w = qobject_cast<const QWidget*>(o);
    return w && w->focusPolicy() != Qt::NoFocus && !o->inherits("QAbstractScrollArea") &&
           !w->isWindow();
}

// A text a screen reader would read as it stands: a mnemonic's "&" (not "&&") left in it.
bool readsAmpersand(const QString& text) {
    return QString(text).remove(QStringLiteral("&&")).contains(QLatin1Char('&'));
}

// What a screen reader would get wrong below `node`: controls without a name, names read
// with their "&", and table columns whose headings read as their numbers.
void readingFaults(QAccessibleInterface* node, QStringList& faults) {
    if (node == nullptr || !node->isValid())
        return;
    const QString name = node->text(QAccessible::Name);
    QObject* o = node->object();
    const QString who = o ? QString("%1 (%2)").arg(o->objectName(), o->metaObject()->className())
                          : QString("an item named \"%1\"").arg(name);
    if (o && o->isWidgetType() && takesInput(o) && name.trimmed().isEmpty())
        faults << who + " has no name";
    if (o && o->inherits("QComboBox") && !name.isEmpty() && name == node->text(QAccessible::Value))
        faults << who + " reads as its value \"" + name + "\"";
    if (readsAmpersand(name))
        faults << who + " reads \"" + name + "\"";
    if (QAccessibleTableInterface* table = node->tableInterface(); table && table->rowCount() > 0) {
        for (int c = 0; c < table->columnCount(); ++c) {
            QAccessibleInterface* cell = table->cellAt(0, c);
            QAccessibleTableCellInterface* ci = cell ? cell->tableCellInterface() : nullptr;
            for (QAccessibleInterface* h :
                 ci ? ci->columnHeaderCells() : QList<QAccessibleInterface*>{}) {
                // Qt makes a header cell for each asking; the cache takes it to free it.
                const QAccessible::Id id = QAccessible::registerAccessibleInterface(h);
                const QString heading = h->text(QAccessible::Name);
                bool number = false;
                heading.toInt(&number);
                if (number || heading.trimmed().isEmpty())
                    faults << who + QString(" column %1 reads \"%2\"").arg(c).arg(heading);
                QAccessible::deleteAccessibleInterface(id);
            }
        }
    }
    for (int i = 0; i < node->childCount(); ++i)
        readingFaults(node->child(i), faults);
}

QStringList readingFaults(QWidget& window) {
    QStringList faults;
    readingFaults(QAccessible::queryAccessibleInterface(&window), faults);
    return faults;
}

} // namespace

class AccessibleNamesTest : public QObject {
    Q_OBJECT
private slots:
    void everyClickableControlHasAName() {
        TComputerProgram program{5};
        program.window.show();
        program.startMatch();
        QVERIFY(program.session.core().matchUnderWay());
        QTRY_VERIFY(program.window.findChild<QWidget*>("p0c0Image")->isEnabled() ||
                    program.window.findChild<QWidget*>("weaponBtn")->isEnabled());
        QStringList unnamed;
        QStringList named;
        clickable(QAccessible::queryAccessibleInterface(&program.window), unnamed, named);
        QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(", ")));
        QVERIFY2(!named.isEmpty(), "no clickable control found");
        const QStringList faults = readingFaults(program.window);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join("\n")));
        // A glyph on the board reads as name, class and side.
        auto* glyph = program.window.findChild<QWidget*>("p0c0Image");
        QVERIFY(glyph->accessibleName().contains(", Purple"));
        QVERIFY(glyph->accessibleName().startsWith("Knight"));
        // Descriptions are the tips as plain text.
        auto* send = program.window.findChild<QWidget*>("SendBtn");
        QCOMPARE(send->accessibleName(), QStringLiteral("Send"));
        QCOMPARE(send->accessibleDescription(),
                 QStringLiteral("Send your message (or press Enter)"));
        QVERIFY(!program.window.findChild<QWidget*>("weaponBtn")->accessibleName().isEmpty());

        // An own glyph reads the life its status panel shows; a foe's life is not shown.
        const TGame& game = *program.session.core().game();
        const TCharacter& own = *game.localPlayer->characters[0];
        QCOMPARE(glyph->accessibleName(), QString("%1, Knight, Purple, life %2")
                                              .arg(QString::fromStdString(own.name))
                                              .arg(program.window.model().panels[0].life));
        const QString foe = program.window.findChild<QWidget*>("p1c0Image")->accessibleName();
        QVERIFY2(foe.contains(", Blue") && !foe.contains("life"), qPrintable(foe));

        // Every square is in the tree and reads its column and row and what stands in it.
        QStringList squares;
        collectNames(QAccessible::queryAccessibleInterface(&program.window), "Square column ",
                     squares);
        QCOMPARE(squares.size(), 64);
        QVERIFY(squares.contains("Square column 4, row 4: empty"));
        const int column = own.square->column, row = own.square->row;
        const QString home = QString("Square column %1, row %2: ").arg(column).arg(row);
        QVERIFY2(squares.contains(home + glyph->accessibleName()), qPrintable(squares.join("\n")));
        program.computer.end();
    }

    // Every dialog and window, as the program fills them, walked control by control.
    void everyDialogReadsItsControls() {
        TFilledDialogs filled;
        TWindowDialogs& dialogs = filled.dialogs;
        TOptions& options = filled.options;
        Tjoin2Dlg& join = dialogs.join();
        join.showDetails();
        const std::vector<QWidget*> windows{
            &dialogs.welcome(),    &dialogs.characters(), &dialogs.host(),      &join,
            &dialogs.connection(), &dialogs.summary(),    &dialogs.moveAlert(), &dialogs.help(),
            &dialogs.console()};
        QStringList faults;
        for (QWidget* w : windows) {
            w->show();
            for (const QString& fault : readingFaults(*w))
                faults << w->objectName() + ": " + fault;
            w->hide();
        }
        for (const QString& fault : faults)
            qInfo("%s", qPrintable(fault));
        QVERIFY2(faults.isEmpty(), qPrintable(QString("%1 faults").arg(faults.size())));

        // The Replay window, over a saved match.
        sk::test::TDrawnPictures pictures;
        TMainForm window(options);
        window.setAssetSources(sk::test::drawnSources(pictures));
        window.setPace({0.0});
        window.soundPlayer().setDeviceOverride(false);
        window.show();
        std::ostringstream log;
        TReplayViewer viewer(window, options, log);
        std::string error;
        const QString sample = QStringLiteral(QT_TESTCASE_SOURCEDIR) +
                               QStringLiteral("/../../fuzz/corpus-replay/match.replay");
        QVERIFY2(viewer.open(sample.toStdString(), error), error.c_str());
        faults = readingFaults(*viewer.controls());
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join("\n")));
        viewer.close();
    }

    // The computer's skill is a combo box to screen readers, chosen by keys: Tab reaches it,
    // the arrows step through the skills, Space (or S anywhere in the dialog, or the reader's
    // own action) opens the menu, whose entries read checked or not.
    void theSkillIsChosenByKeysAndReadAsAComboBox() {
        TWelcomeDlg dlg;
        std::vector<std::string> told;
        dlg.onSkillChosen = [&told](const std::string& skill) { told.push_back(skill); };
        dlg.show();
        dlg.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&dlg));
        TSkillLabel* skill = dlg.computerSkillLabel();
        dlg.computerButton()->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), skill);
        QAccessibleInterface* reading = QAccessible::queryAccessibleInterface(skill);
        QCOMPARE(reading->role(), QAccessible::ComboBox);
        QCOMPARE(reading->text(QAccessible::Name), QStringLiteral("Computer's skill"));
        QCOMPARE(reading->text(QAccessible::Value), QStringLiteral("Average"));
        QVERIFY(reading->state().focused);

        struct TStep {
            Qt::Key key;
            const char* shown;
        };
        for (const TStep& step : {TStep{Qt::Key_Down, "Expert"}, TStep{Qt::Key_Down, "Expert"},
                                  TStep{Qt::Key_Up, "Average"}, TStep{Qt::Key_Left, "Novice"},
                                  TStep{Qt::Key_Right, "Average"}}) {
            QTest::keyClick(QApplication::focusWidget(), step.key);
            QCOMPARE(reading->text(QAccessible::Value), QString::fromLatin1(step.shown));
            QCOMPARE(skill->text(), QStringLiteral("Computer's skill:  ") + step.shown);
        }
        QCOMPARE(told, (std::vector<std::string>{"Expert", "Average", "Novice", "Average"}));
        int hosted = 0;
        dlg.onHost = [&hosted] { ++hosted; };
        QTest::keyClick(skill, Qt::Key_H); // the dialog's own keys still reach it
        QCOMPARE(hosted, 1);

        // From the menu: its entries read as checkable, the skill shown checked; Down and
        // Enter choose the one after it.
        QStringList checked;
        QTimer answer;
        QObject::connect(&answer, &QTimer::timeout, [&] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!menu)
                return;
            answer.stop();
            QAccessibleInterface* list = QAccessible::queryAccessibleInterface(menu);
            for (int i = 0; i < list->childCount(); ++i)
                if (list->child(i)->state().checkable && list->child(i)->state().checked)
                    checked << list->child(i)->text(QAccessible::Name);
            for (QAction* a : menu->actions())
                if (a->isChecked())
                    menu->setActiveAction(a);
            QTest::keyClick(menu, Qt::Key_Down);
            QTest::keyClick(menu, Qt::Key_Return);
        });
        struct TOpening {
            std::function<void()> open;
            const char* before;
            const char* after;
        };
        const std::vector<TOpening> openings{
            {[&] { QTest::keyClick(skill, Qt::Key_Space); }, "Average", "Expert"},
            {[&] { QTest::keyClick(&dlg, Qt::Key_S); }, "Expert", "Novice"}, // Down goes round
            {[&] {
                 dlg.setComputerSkill("Novice");
                 reading->actionInterface()->doAction(QAccessibleActionInterface::showMenuAction());
             },
             "Novice", "Average"}};
        QVERIFY(reading->actionInterface()->actionNames().contains(
            QAccessibleActionInterface::showMenuAction()));
        for (const TOpening& opening : openings) {
            checked.clear();
            answer.start(10);
            opening.open();
            QTRY_COMPARE(checked, QStringList{opening.before});
            QTRY_COMPARE(reading->text(QAccessible::Value), QString::fromLatin1(opening.after));
            QTRY_VERIFY(!QApplication::activePopupWidget());
        }
        QCOMPARE(told.back(), std::string("Average"));
    }

    // A status panel reads its character's name, life and spell points, and again when the
    // life changes; the selected character's panel and glyph read as selected.
    void aStatusPanelReadsItsLifeAndTheSelectedCharacter() {
        sk::test::TWindowCopy copy;
        TCharacter& kay = copy.put(copy.host(), TClassCode::knight, "Kay", 2, 4);
        TCharacter& cy = copy.put(copy.host(), TClassCode::cleric, "Cy", 2, 6);
        copy.put(copy.joiner(), TClassCode::knight, "Lot", 8, 8);
        copy.window.show();
        copy.game.refreshPanels(); // as a new match shows them
        copy.beginLocalTurn();
        QCOMPARE(copy.local().selectedCharacter(), &kay);
        const auto reading = [&copy](const char* name) {
            return QAccessible::queryAccessibleInterface(copy.find(name));
        };
        const QString kayReads = QString("Kay: life %1, spell points 0").arg(kay.life);
        QCOMPARE(reading("c0StatusGlassBtn")->text(QAccessible::Name), kayReads);
        QCOMPARE(reading("c0StatusPanel")->text(QAccessible::Name), kayReads);
        QVERIFY(reading("c0StatusGlassBtn")
                    ->text(QAccessible::Description)
                    .startsWith("Selected. Life points (green)"));
        QVERIFY(reading("c1StatusGlassBtn")->text(QAccessible::Name).startsWith("Cy: life "));
        QVERIFY(reading("c0StatusGlassBtn")->state().selected);
        QVERIFY(reading("p0c0Image")->state().selected);
        QVERIFY(!reading("c1StatusGlassBtn")->state().selected);
        QVERIFY(!reading("p0c1Image")->state().selected);
        QVERIFY(!reading("p1c0Image")->state().selected);
        QCOMPARE(reading("c2StatusGlassBtn")->text(QAccessible::Name),
                 QStringLiteral("Character 3 status"));

        kay.life -= 7;
        kay.showLife();
        copy.window.syncNow();
        QCOMPARE(reading("c0StatusGlassBtn")->text(QAccessible::Name),
                 QString("Kay: life %1, spell points 0").arg(kay.life));
        QVERIFY(reading("p0c0Image")
                    ->text(QAccessible::Name)
                    .endsWith(QString("life %1").arg(kay.life)));

        QTest::mouseClick(copy.find("p0c1Image"), Qt::LeftButton); // Cy is chosen
        copy.window.syncNow();
        QCOMPARE(copy.local().selectedCharacter(), &cy);
        QVERIFY(reading("c1StatusGlassBtn")->state().selected);
        QVERIFY(reading("p0c1Image")->state().selected);
        QVERIFY(!reading("c0StatusGlassBtn")->state().selected);
        QVERIFY(!reading("p0c0Image")->state().selected);
        QVERIFY(reading("c0StatusGlassBtn")->text(QAccessible::Description).startsWith("Ready. "));
    }
};

QTEST_MAIN(AccessibleNamesTest)
#include "accessible_names_test.moc"
