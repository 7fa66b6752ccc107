// The character, host and join dialogs against a settings file of their own.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTest>

#include <cstdint>
#include <vector>

#include "ui/dialog_test_support.h"
#include "ui/dialogs/Char2Dlg.h"
#include "ui/dialogs/host.h"
#include "ui/dialogs/join2.h"
#include "ui/test_language.h"

using namespace sk;
using namespace sk::testing_support;

namespace {

// Searches the whole tree below the widget, so nested controls are found too. Without a match it
// gives null, which the callers do not test for.
template <class T> T* child(QWidget& w, const char* name) {
    return w.findChild<T*>(QString::fromLatin1(name));
}

// Picks a class as a player would. The code is the index in the combo, where 0 is "(none)"; the
// dialog's handler is then called by hand with the row, counted from 0.
void chooseClass(TCharacter2Dlg& dlg, int row, int classCode) {
    auto* combo = child<QComboBox>(dlg, qPrintable(QString("class%1Combo").arg(row)));
    combo->setCurrentIndex(classCode);
    dlg.classComboChange(row);
}

// Every tip of the dialog, shown in its fly-over label as the mouse enters its control, fits
// the label whole. With SKIRMARK_TIP_SHOTS naming a folder, `shots` tips are pictured there.
void checkTipsFit(QWidget& dlg, const QString& prefix, const QStringList& shots) {
    dlg.show();
    // The label has its final size only once the window is laid out, so measuring waits until it
    // is exposed.
    QVERIFY(QTest::qWaitForWindowExposed(&dlg));
    auto* label = child<QLabel>(dlg, "flyOverLabel");
    int tips = 0;
    for (QWidget* control : dlg.findChildren<QWidget*>()) {
        const QString tip = control->toolTip();
        // The label is left out because it is where the tips appear; a tip of spaces has nothing
        // to measure.
        if (tip.trimmed().isEmpty() || control == label) {
            continue;
        }
        // The event is sent straight to the control, so neither the mouse pointer nor hidden or
        // covered controls matter.
        QEvent enter(QEvent::Enter);
        QApplication::sendEvent(control, &enter);
        // The dialog answers the event by putting the tip into the label. If the text differs,
        // this control's tip is not shown there and has no size to keep to.
        if (label->text() != tip) {
            continue; // a control without a fly-over tip
        }
        ++tips;
        const QRect need = QFontMetrics(label->font())
                               .boundingRect(QRect(QPoint(0, 0), QSize(label->width(), 1 << 20)),
                                             Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, tip);
        QVERIFY2(need.height() <= label->contentsRect().height() &&
                     need.width() <= label->contentsRect().width(),
                 qPrintable(QString("%1: %2 px for %3 px at %4 px")
                                .arg(control->objectName())
                                .arg(need.height())
                                .arg(label->contentsRect().height())
                                .arg(label->font().pixelSize())));
        // Keeps a tip from fitting merely because its font was shrunk until nobody can read it. A
        // font sized in points reports -1 here and fails as well.
        QVERIFY2(label->font().pixelSize() >= 9, qPrintable(control->objectName()));
        const QString folder = qEnvironmentVariable("SKIRMARK_TIP_SHOTS");
        if (!folder.isEmpty() && shots.contains(control->objectName())) {
            dlg.grab().save(folder + "/" + prefix + "-" + control->objectName() + ".png");
        }
    }
    // Without a lower limit the test would pass if the label stopped showing tips, since each
    // control would then be skipped above.
    QVERIFY(tips >= 5);
}

// No label's text runs into, or touches, a control to its right on the same line: at least
// `gap` pixels stay between the end of the text as drawn and the control's left edge.
void checkLabelsClearTheirControls(QWidget& dlg, int gap) {
    dlg.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dlg));
    for (QLabel* label : dlg.findChildren<QLabel*>()) {
        // The fly-over label is left out because its text changes with the mouse, and its tips
        // have their own check above.
        if (!label->isVisible() || label->objectName() == "flyOverLabel")
            continue;
        // The "&" marks the shortcut letter and is not drawn, so it must not add to the measured
        // width.
        const QString text = QString(label->text()).remove('&');
        const QRect box = label->geometry();
        // The end of the drawn text, not of the label, which may be wider. A label at x = 10 with
        // 60 pixels of text and no inner margin ends at 70; with a gap of 3 the control may start
        // at 73 but not at 72.
        const int textRight = box.x() + label->contentsRect().x() +
                              QFontMetrics(label->font()).horizontalAdvance(text);
        // Only children of the same parent are compared, because their geometries share one
        // coordinate system.
        for (QWidget* other :
             label->parentWidget()->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
            const QRect o = other->geometry();
            // Two widgets share a line when their heights overlap. Qt's bottom is the last row
            // inside: a label with top 10 and height 20 has bottom 29, so a control whose top is
            // 29 counts as the next line.
            const bool sameLine = o.top() < box.bottom() && box.top() < o.bottom();
            if (other == label || !other->isVisible() || qobject_cast<QLabel*>(other) ||
                !sameLine || o.x() <= box.x())
                continue;
            QVERIFY2(textRight + gap <= o.x(), qPrintable(QString("%1 ends at %2, %3 starts at %4")
                                                              .arg(label->objectName())
                                                              .arg(textRight)
                                                              .arg(other->objectName())
                                                              .arg(o.x())));
        }
    }
}

// LastHost counts from 0, so 1 means "Host 2", Bo. There is no HostPort, and a test below relies
// on that to see that nothing was saved.
const QByteArray threeHosts = "[General]\r\nLastHost=1\r\nYourName=Dee\r\n"
                              "[Host 1]\r\nName=Ann\r\nIpAddress=10.0.0.1\r\nPort=2222\r\n"
                              "[Host 2]\r\nName=Bo\r\nIpAddress=10.0.0.2\r\nPort=3000\r\n"
                              "[Host 3]\r\nName=Cy\r\nIpAddress=cy.example\r\nPort=4000\r\n";

} // namespace

// The tests share the catalogues and nothing else: each makes its own settings folder and dialogs,
// so none depends on what another stored.
class SettingsDialogsTest : public QObject {
    Q_OBJECT
private slots:
    // The language under test (SKIRMARK_TEST_LANGUAGE): CTest runs the fit tests in each.
    void initTestCase() {
        translations_ = sk::testing_support::speakTestLanguage();
        QVERIFY(translations_);
    }
    void characterGridComesFromTheClasses() {
        TSettingsFolder settings;
        TCharacter2Dlg dlg(settings.store);
        // The dialog asks for the mode through this callback, so it is set before the dialog is
        // shown.
        dlg.connectionMode = [] { return TConnectionMode::host; };
        dlg.show();
        auto* ok = child<QPushButton>(dlg, "okBtn");
        QVERIFY(!ok->isEnabled()); // no class chosen
        chooseClass(dlg, 0, 1);
        chooseClass(dlg, 1, 2);
        chooseClass(dlg, 2, 4);
        // Three classes are chosen and the fourth row stays at "(none)", so OK does not wait for
        // all four.
        QVERIFY(ok->isEnabled());
        auto* grid = child<QTableWidget>(dlg, "attributeGrid");
        const auto row = [grid](int r) {
            QStringList cells;
            for (int c = 0; c < 7; ++c) {
                cells << grid->item(r, c)->text();
            }
            return cells.join('|');
        };
        QCOMPARE(row(1), QString("sword|bow|plate|2|0%|25%|No"));
        QCOMPARE(row(2), QString("short sword|throwing dagger|leather|3|33%|25%|No"));
        QCOMPARE(row(3), QString("staff||robes|1|0%|50%|Yes"));
        QCOMPARE(row(4), QString("||||||"));
        // Going back to "(none)" must empty the line again and lock the name, leaving nothing of
        // the old class behind.
        chooseClass(dlg, 0, 0);
        QCOMPARE(row(1), QString("||||||"));
        QVERIFY(!child<QLineEdit>(dlg, "name0Field")->isEnabled());
    }

    // An empty name stays empty in the file and becomes the class name after OK; a stored
    // class of 7 shows "(none)"; names are cut to 10 characters.
    void emptyNamesAndBadStoredValues() {
        TSettingsFolder settings(
            "[Character 1]\r\nClass=2\r\nName=\r\n[Character 2]\r\nClass=7\r\n"
            "Name=Ghost\r\n[Character 3]\r\nClass=3\r\nName=Bartholomew the Wise\r\n");
        TCharacter2Dlg dlg(settings.store);
        dlg.connectionMode = [] { return TConnectionMode::join; };
        // The call to exec blocks until the dialog closes, so the checks in the second function
        // run while it is open; the OK click at their end is what lets exec return 1.
        whileModal(
            [&] { QCOMPARE(dlg.exec(), 1); },
            [&](QWidget& w) {
                // The controls count from 0 and the sections from 1: "class0Combo" shows the class
                // of "Character 1".
                QCOMPARE(child<QComboBox>(w, "class0Combo")->currentText(), QString("Assassin"));
                QCOMPARE(child<QLineEdit>(w, "name0Field")->text(), QString());
                QCOMPARE(child<QComboBox>(w, "class1Combo")->currentText(), QString("(none)"));
                QCOMPARE(child<QLineEdit>(w, "name2Field")->text(), QString("Bartholome"));
                QCOMPARE(child<QPushButton>(w, "okBtn")->text(), QString("OK"));
                clickButton(w, "okBtn");
            });
        QCOMPARE(dlg.rows()[0].name, std::string("Assassin"));
        // The fallback "missing" tells an empty name in the file from no name at all: the class
        // name is used in the rows but not written back.
        QCOMPARE(settings.store.readString("Character 1", "Name", "missing"), std::string());
        // The stored 7 must have been replaced by 0; a fallback of -1 would show that the key was
        // gone.
        QCOMPARE(settings.store.readInt("Character 2", "Class", -1), 0);
    }

    void rematchSaysConnectAndCancelGivesItUp() {
        TSettingsFolder settings("[Character 1]\r\nClass=1\r\nName=Bo\r\n");
        // Both callbacks work on this one variable, so what the dialog sets is also what it reads
        // next.
        TConnectionMode mode = TConnectionMode::joinAgain;
        TCharacter2Dlg dlg(settings.store);
        dlg.connectionMode = [&] { return mode; };
        dlg.setConnectionMode = [&](TConnectionMode m) { mode = m; };
        whileModal([&] { QCOMPARE(dlg.exec(), 2); },
                   [&](QWidget& w) {
                       QCOMPARE(child<QPushButton>(w, "okBtn")->text(), QString("Connect"));
                       // A class is changed before Escape so that there is something that must not
                       // be saved.
                       chooseClass(dlg, 1, 3);
                       QTest::keyClick(&w, Qt::Key_Escape);
                   });
        // The variable changes only through the dialog's setConnectionMode, so the 4 shows that
        // cancelling reported the new mode and did not merely close the window.
        QCOMPARE(int(mode), 4);
        QCOMPARE(settings.store.readInt("Character 2", "Class", -1), -1); // nothing saved
    }

    void setToDefaultsAndFlyOverTips() {
        TSettingsFolder settings;
        TCharacter2Dlg dlg(settings.store);
        dlg.connectionMode = [] { return TConnectionMode::host; };
        dlg.show();
        dlg.defaultBtnClick();
        QCOMPARE(child<QLineEdit>(dlg, "name3Field")->text(), QString("Sorceress"));
        auto* tip = child<QLabel>(dlg, "flyOverLabel");
        QTest::mouseMove(child<QPushButton>(dlg, "defaultBtn"));
        QVERIFY(tip->text().startsWith("Set the Class and Name fields"));
        // This point has to stay clear of controls with a tip. The label then holds a single
        // space, not an empty text, and the comparison is exact.
        QTest::mouseMove(&dlg, QPoint(400, 30));
        QCOMPARE(tip->text(), QString(" "));
    }

    void everyTipFitsItsLabel() {
        TSettingsFolder settings(threeHosts);
        THostDlg host(settings.store);
        checkTipsFit(host, "host", {"yourNameField", "addressValueEdit", "portField"});
        Tjoin2Dlg join(settings.store);
        join.connectionMode = [] { return TConnectionMode::join; };
        join.show();
        // The details are opened before the check so that the fields in the wider part of the
        // dialog are laid out when their tips are measured.
        join.showDetails();
        checkTipsFit(join, "join", {"addressField", "hostNameField", "hostList"});
        TCharacter2Dlg characters(settings.store);
        characters.connectionMode = [] { return TConnectionMode::host; };
        checkTipsFit(characters, "characters", {});
    }

    void labelsKeepClearOfTheirControls() {
        TSettingsFolder settings(threeHosts);
        THostDlg host(settings.store);
        checkLabelsClearTheirControls(host, 3);
        Tjoin2Dlg join(settings.store);
        join.connectionMode = [] { return TConnectionMode::join; };
        join.show();
        join.showDetails();
        checkLabelsClearTheirControls(join, 3);
    }

    void hostDialogNeedsANameAndAGoodPort() {
        TSettingsFolder settings("[General]\r\nHostPort=3456\r\n");
        THostDlg dlg(settings.store);
        whileModal([&] { QCOMPARE(dlg.exec(), 1); },
                   [&](QWidget& w) {
                       auto* ok = child<QPushButton>(w, "okBtn");
                       // The file has no name for the player, so the good port alone is not enough
                       // to enable the button.
                       QVERIFY(!ok->isEnabled());
                       QCOMPARE(child<QSpinBox>(w, "portField")->value(), 3456);
                       QVERIFY(!child<QLineEdit>(w, "addressValueEdit")->text().isEmpty());
                       QTest::keyClicks(child<QLineEdit>(w, "yourNameField"), "Ann");
                       QVERIFY(ok->isEnabled());
                       // A port outside 1025..9999 is refused with a message that says so.
                       auto* port = child<QSpinBox>(w, "portField");
                       // The text goes into the spin box's inner line edit, as typing would put
                       // it, so that the dialog gets to see a number outside the range.
                       port->findChild<QLineEdit*>()->setText("80");
                       QString shown;
                       // The answer is queued before the click, because the message box blocks
                       // inside the click until it is closed. The timer fires in the box's own
                       // event loop; set after the click, it would come too late.
                       QTimer::singleShot(0, [&] {
                           answerNextModal([&](QWidget& box) {
                               shown = static_cast<QMessageBox&>(box).text();
                               static_cast<QMessageBox&>(box).accept();
                           });
                       });
                       ok->click();
                       QVERIFY(w.isVisible());
                       QVERIFY2(shown.contains("from 1025 to 9999"), qPrintable(shown));
                       // Puts the port back to 2222, which the second click then accepts; the
                       // saved value below shows that neither 80 nor the old 3456 was kept.
                       child<QPushButton>(w, "defaultBtn")->click();
                       ok->click();
                   });
        QCOMPARE(settings.store.readString("General", "YourName"), std::string("Ann"));
        QCOMPARE(settings.store.readInt("General", "HostPort", 0), 2222);
        QCOMPARE(dlg.port(), std::uint16_t{2222});
    }

    // A number outside the range stays in the field as typed, through a change of focus,
    // until Connect refuses it with the range; Enter in the field does the same.
    void portsOutsideTheRangeAreKeptAndRefused() {
        struct TCase {
            bool hosting;
            const char* typed;
            bool byEnter;
            const char* range;
        };
        // 1024 is one below the lowest port for hosting and 10000 one above the highest for both
        // dialogs. 65535 still fits a 16-bit port, so it is the range that refuses it and not the
        // type. Joining allows ports from 1, hence the other message.
        const std::vector<TCase> cases{
            {true, "65535", false, "from 1025 to 9999"}, {true, "1024", false, "from 1025 to 9999"},
            {true, "1024", true, "from 1025 to 9999"},   {false, "65535", false, "from 1 to 9999"},
            {false, "10000", true, "from 1 to 9999"},
        };
        for (const TCase& c : cases) {
            TSettingsFolder settings(threeHosts);
            THostDlg host(settings.store);
            Tjoin2Dlg join(settings.store);
            join.connectionMode = [] { return TConnectionMode::join; };
            // Two different dialog classes have no common type in a conditional expression, so one
            // side is cast to the base and the other follows.
            QDialog& dlg = c.hosting ? static_cast<QDialog&>(host) : join;
            dlg.show();
            // Focus and typed keys need an active window, so being merely visible is not enough
            // here.
            QVERIFY(QTest::qWaitForWindowActive(&dlg));
            child<QLineEdit>(dlg, "yourNameField")->setText("Ann");
            auto* port = child<QSpinBox>(dlg, "portField");
            port->setFocus();
            port->selectAll();
            QTest::keyClicks(port, c.typed);
            QCOMPARE(port->text(), QString(c.typed));
            // Losing the focus is the moment when a spin box may correct its text. The event is
            // sent directly, so the check does not depend on where the focus would go.
            QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
            QApplication::sendEvent(port, &out);
            QCOMPARE(port->text(), QString(c.typed));
            QString shown;
            QTimer::singleShot(0, [&] {
                answerNextModal([&](QWidget& box) {
                    shown = static_cast<QMessageBox&>(box).text();
                    static_cast<QMessageBox&>(box).accept();
                });
            });
            if (c.byEnter) {
                // The focus-out event above was only simulated, so the field is given the focus
                // again before Enter is pressed in it.
                port->setFocus();
                QTest::keyClick(port, Qt::Key_Return);
            } else {
                child<QPushButton>(dlg, "okBtn")->click();
            }
            // The message must name both the number that was typed and the range it missed.
            QVERIFY2(shown.contains(c.typed) && shown.contains(c.range), qPrintable(shown));
            QVERIFY(dlg.isVisible());
            QCOMPARE(port->text(), QString(c.typed));
            QCOMPARE(settings.store.readInt("General", "HostPort", 0), 0); // nothing saved
        }
    }

    void portProblemNamesTheRange() {
        QVERIFY(portProblem("2222", 1025, 9999).isEmpty());
        // The lowest port itself is accepted, and spaces around the number are ignored.
        QVERIFY(portProblem(" 1025 ", 1025, 9999).isEmpty());
        // One below the range, one above it, nothing at all, and a number with a letter after it:
        // the same message has to cover the four.
        for (const char* bad : {"1024", "10000", "", "22a"}) {
            QVERIFY2(portProblem(bad, 1025, 9999).contains("from 1025 to 9999"), bad);
        }
    }

    void joinDialogListsTheRememberedHosts() {
        TSettingsFolder settings(threeHosts);
        Tjoin2Dlg dlg(settings.store);
        dlg.connectionMode = [] { return TConnectionMode::join; };
        dlg.show();
        auto* list = child<QListWidget>(dlg, "hostList");
        // Three remembered hosts and the "(new host)" line after them.
        QCOMPARE(list->count(), 4);
        QCOMPARE(list->item(3)->text(), QString("(new host)"));
        QCOMPARE(list->currentRow(), 1); // LastHost
        QCOMPARE(child<QLineEdit>(dlg, "addressField")->text(), QString("10.0.0.2"));
        QCOMPARE(child<QSpinBox>(dlg, "portField")->value(), 3000);
        QVERIFY(child<QPushButton>(dlg, "okBtn")->isEnabled());
        QVERIFY(child<QPushButton>(dlg, "deleteBtn")->isEnabled());
        // The first line can be neither edited nor deleted.
        list->setCurrentRow(0);
        QVERIFY(!child<QLineEdit>(dlg, "hostNameField")->isEnabled());
        QVERIFY(!child<QLineEdit>(dlg, "addressField")->isEnabled());
        QVERIFY(!child<QPushButton>(dlg, "deleteBtn")->isEnabled());
        // The new host widens the dialog and takes the address.
        QVERIFY(!dlg.detailsShown());
        list->setCurrentRow(3);
        QVERIFY(dlg.detailsShown());
        QVERIFY(!child<QPushButton>(dlg, "okBtn")->isEnabled()); // no address yet
        // Deleting the second host leaves the first and third.
        list->setCurrentRow(1);
        dlg.deleteBtnClick();
        QCOMPARE(list->count(), 3);
        QCOMPARE(list->item(1)->text(), QString("Cy"));
        list->setCurrentRow(2);
        QTest::keyClicks(child<QLineEdit>(dlg, "addressField"), "localhost");
        dlg.OkBtnClick();
        QCOMPARE(dlg.result(), 1);
        // The sections are numbered afresh on saving: Cy moves from "Host 3" to "Host 2", and the
        // new host takes "Host 3" with a name made up for it, as none was typed.
        QCOMPARE(settings.store.readString("Host 2", "Name"), std::string("Cy"));
        QCOMPARE(settings.store.readString("Host 3", "Name"), std::string("(unnamed host)"));
        QCOMPARE(settings.store.readString("Host 3", "IpAddress"), std::string("localhost"));
        // An empty name is written after the last host; had the key not been written, the fallback
        // "missing" would come back. LastHost is then 2, the line of the new host counted from 0.
        QCOMPARE(settings.store.readString("Host 4", "Name", "missing"), std::string());
        QCOMPARE(settings.store.readInt("General", "LastHost", -1), 2);
    }

    void messengerHostIsOfferedLocked() {
        TSettingsFolder settings;
        Tjoin2Dlg dlg(settings.store);
        dlg.connectionMode = [] { return TConnectionMode::joinFromMessenger; };
        dlg.messengerAddress = [] { return std::string("10.0.0.5"); };
        dlg.show();
        auto* list = child<QListWidget>(dlg, "hostList");
        QCOMPARE(list->currentItem()->text(), QString("(host from messenger)"));
        QCOMPARE(child<QLineEdit>(dlg, "hostNameField")->text(), QString("(host from messenger)"));
        auto* address = child<QLineEdit>(dlg, "addressField");
        QCOMPARE(address->text(), QString("10.0.0.5"));
        QVERIFY(!address->isEnabled());
        // No messengerPort is set here, so the dialog falls back to 2222.
        QCOMPARE(child<QSpinBox>(dlg, "portField")->value(), 2222);
        auto* ok = child<QPushButton>(dlg, "okBtn");
        QVERIFY(!ok->isEnabled()); // no name of one's own yet
        QTest::keyClicks(child<QLineEdit>(dlg, "yourNameField"), "Dee");
        QVERIFY(ok->isEnabled());
        dlg.OkBtnClick();
        // The text shown in the list is not what gets stored: the host is remembered under a name
        // that still makes sense when it is offered later.
        QCOMPARE(settings.store.readString("Host 1", "Name"),
                 std::string("(unnamed messenger host)"));
    }

    // "/CLIENT ADDRESS PORT" (an invitation, the lobby's Join): the port is filled in too.
    void messengerHostKeepsItsPort() {
        TSettingsFolder settings;
        Tjoin2Dlg dlg(settings.store);
        dlg.connectionMode = [] { return TConnectionMode::joinFromMessenger; };
        dlg.messengerAddress = [] { return std::string("203.0.113.5"); };
        dlg.messengerPort = [] { return std::uint16_t{4321}; };
        dlg.show();
        QCOMPARE(child<QLineEdit>(dlg, "addressField")->text(), QString("203.0.113.5"));
        QCOMPARE(child<QSpinBox>(dlg, "portField")->value(), 4321);
    }

    // A port above 9999 that came with the host (the lobby, an invitation, "/CLIENT", a host
    // remembered from one) is shown and joined as it came; typed, such a port is refused.
    void aPortThatCameWithTheHostIsJoinedWhole() {
        struct TCase {
            const char* stored; // the settings file
            std::uint16_t given;
            const char* typed; // nothing: the port as shown
            std::uint16_t joined;
        };
        // Typing decides the outcome: 40000 is joined as it came, but 40001 typed over it is
        // refused, while a typed 9999 is within the range. The last case has no messenger port and
        // takes 20000 from the remembered host.
        const std::vector<TCase> cases{
            {"", 40000, "", 40000},
            {"", 65535, "", 65535},
            {"", 40000, "40001", 0},
            {"", 40000, "9999", 9999},
            {"[General]\nLastHost=0\n[Host 1]\nName=Ann\nIpAddress=10.0.0.1\nPort=20000\n", 0, "",
             20000},
        };
        for (const TCase& c : cases) {
            TSettingsFolder settings(c.stored);
            Tjoin2Dlg dlg(settings.store);
            // A given port of 0 stands for a case without a messenger, where the port comes from
            // the settings text.
            const bool lobby = c.given != 0;
            dlg.connectionMode = [lobby] {
                return lobby ? TConnectionMode::joinFromMessenger : TConnectionMode::join;
            };
            dlg.messengerAddress = [] { return std::string("203.0.113.5"); };
            dlg.messengerPort = [&c] { return c.given; };
            dlg.show();
            auto* port = child<QSpinBox>(dlg, "portField");
            const std::uint16_t shown = lobby ? c.given : 20000;
            // The field and the dialog's own port must agree, so a field that capped the number at
            // 9999 would be caught before anything is typed.
            QCOMPARE(port->value(), static_cast<int>(shown));
            QCOMPARE(dlg.port(), shown);
            QTest::keyClicks(child<QLineEdit>(dlg, "yourNameField"), "Dee");
            if (*c.typed) {
                port->setFocus();
                port->selectAll();
                QTest::keyClicks(port, c.typed);
            }
            QString refused;
            QTimer answer; // goes with the case, so it never answers a later one
            answer.setSingleShot(true);
            QObject::connect(&answer, &QTimer::timeout, [&] {
                answerNextModal([&](QWidget& box) {
                    refused = static_cast<QMessageBox&>(box).text();
                    static_cast<QMessageBox&>(box).accept();
                });
            });
            answer.start(0); // runs in the refusal's own loop, if one opens
            dlg.OkBtnClick();
            if (c.joined == 0) {
                QVERIFY2(refused.contains("from 1 to 9999"), qPrintable(refused));
                QVERIFY(dlg.isVisible());
            } else {
                // An empty text means that no message box was answered, so the port was taken
                // without an objection.
                QVERIFY2(refused.isEmpty(), qPrintable(refused));
                QCOMPARE(dlg.port(), c.joined);
            }
        }
    }

    // "/CLIENT" without an address: the field says what is missing and takes the address.
    void messengerWithoutAnAddressAsksForIt() {
        TSettingsFolder settings;
        Tjoin2Dlg dlg(settings.store);
        dlg.connectionMode = [] { return TConnectionMode::joinFromMessenger; };
        dlg.messengerAddress = [] { return std::string(); };
        dlg.show();
        QCOMPARE(child<QListWidget>(dlg, "hostList")->currentItem()->text(),
                 QString("(host from messenger)"));
        auto* address = child<QLineEdit>(dlg, "addressField");
        QVERIFY(address->isEnabled());
        QVERIFY(!address->placeholderText().isEmpty());
        QVERIFY(dlg.detailsShown());
        if (const QString shots = qEnvironmentVariable("SKIRMARK_TIP_SHOTS"); !shots.isEmpty()) {
            dlg.grab().save(shots + "/join-messenger-without-address.png");
        }
        QTest::keyClicks(child<QLineEdit>(dlg, "yourNameField"), "Dee");
        auto* ok = child<QPushButton>(dlg, "okBtn");
        // The name alone is not enough: the button needs an address as well, and becomes usable
        // once one is typed.
        QVERIFY(!ok->isEnabled());
        QTest::keyClicks(address, "127.0.0.1");
        QVERIFY(ok->isEnabled());
        dlg.OkBtnClick();
        QCOMPARE(dlg.address(), std::string("127.0.0.1"));
        QCOMPARE(settings.store.readString("Host 1", "IpAddress"), std::string("127.0.0.1"));
    }

    void joinPortZeroIsRefused() {
        TSettingsFolder settings(threeHosts);
        Tjoin2Dlg dlg(settings.store);
        dlg.connectionMode = [] { return TConnectionMode::join; };
        whileModal([&] { QCOMPARE(dlg.exec(), 2); },
                   [&](QWidget& w) {
                       // The field itself accepts 0, so the refusal has to come from the check
                       // made when OK is clicked.
                       child<QSpinBox>(w, "portField")->setValue(0);
                       QString shown;
                       QTimer::singleShot(0, [&] {
                           answerNextModal([&](QWidget& box) {
                               shown = static_cast<QMessageBox&>(box).text();
                               static_cast<QMessageBox&>(box).accept();
                           });
                       });
                       child<QPushButton>(w, "okBtn")->click();
                       QVERIFY2(shown.contains("from 1 to 9999"), qPrintable(shown));
                       // The refusal leaves the dialog open, so it is cancelled here to let exec
                       // return, with 2 for a cancelled dialog.
                       clickButton(w, "cancelBtn");
                   });
        QCOMPARE(settings.store.readString("Host 1", "Name"), std::string("Ann")); // unchanged
    }

private:
    // Held for the whole run, as each dialog built by the tests takes its texts from these
    // catalogues.
    std::unique_ptr<sk::TTranslations> translations_;
};

QTEST_MAIN(SettingsDialogsTest)
#include "settings_dialogs_test.moc"
