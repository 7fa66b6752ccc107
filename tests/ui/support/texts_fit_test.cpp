// Every text of the main window and the dialogs fits its control in the language under test
// (SKIRMARK_TEST_LANGUAGE; CTest runs English, German and French, at 1x and 2x), measured with
// the control's own font: a label's lines its width (and, wrapped, its height), a button's
// caption its face, a group's title its frame, a table heading its column.
#include <QAbstractButton>
#include <QCheckBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTableWidget>
#include <QTest>

#include "session/data_module.h"
#include "ui/computer_program.h"
#include "ui/dialog_test_support.h"
#include "ui/dialogs/Char2Dlg.h"
#include "ui/dialogs/connectionStatus.h"
#include "ui/dialogs/console.h"
#include "ui/dialogs/help.h"
#include "ui/dialogs/host.h"
#include "ui/dialogs/join2.h"
#include "ui/dialogs/moveAlert.h"
#include "ui/dialogs/summary.h"
#include "ui/dialogs/welcome.h"
#include "ui/dialogs/window_dialogs.h"
#include "ui/test_language.h"
#include "view/headless_display.h"

using namespace sk;
using namespace sk::testing_support;

namespace {

// The text as drawn: a mnemonic's "&" takes no room ("&&" is one "&").
QString drawn(QString text) {
    return text.replace(QStringLiteral("&&"), QStringLiteral("\x01"))
        .remove('&')
        .replace(QChar(1), QChar('&'));
}

int widestLine(const QFontMetrics& metrics, const QString& text) {
    int widest = 0;
    for (const QString& line : text.split('\n'))
        widest = std::max(widest, metrics.horizontalAdvance(line));
    return widest;
}

// The ink of the widest line: a label or a cell may let a glyph's empty side run past its edge.
int widestInk(const QFontMetrics& metrics, const QString& text) {
    int widest = 0;
    for (const QString& line : text.split('\n'))
        widest = std::max(widest, metrics.tightBoundingRect(line).right() + 1);
    return widest;
}

QString fault(const QWidget& w, const QString& text, int need, int room) {
    return QString("%1 \"%2\": %3 px for %4 px").arg(w.objectName(), text).arg(need).arg(room);
}

void checkLabel(QStringList& faults, const QLabel& l) {
    const QString text = drawn(l.text());
    if (text.trimmed().isEmpty() || l.textFormat() == Qt::RichText || Qt::mightBeRichText(text))
        return;
    const QFontMetrics metrics(l.font());
    const QRect room = l.contentsRect().adjusted(l.margin(), l.margin(), -l.margin(), -l.margin());
    if (l.wordWrap()) {
        const QRect need = metrics.boundingRect(QRect(0, 0, room.width(), 1 << 20),
                                                Qt::TextWordWrap | int(l.alignment()), text);
        if (need.height() > room.height())
            faults << fault(l, text, need.height(), room.height()) + " high";
        if (need.width() > room.width() + 1) // a word longer than the line
            faults << fault(l, text, need.width(), room.width());

        return;
    }
    // A pixel of ink may touch the edge, as the English "Chat:" and "Exit Skirmark" do.
    if (const int need = widestInk(metrics, text); need > room.width() + 1)
        faults << fault(l, text, need, room.width());
    // The text shows inside its window too, not only inside its label.
    const QWidget& window = *l.window();
    const int left = l.mapTo(&window, room.topLeft()).x();
    const int visible = window.width() - left;
    if (visible <= 0)
        return; // wholly outside its window: the folded part of a dialog, not shown

    if (const int need = widestInk(metrics, text); need > visible + 1)
        faults << fault(l, text, need, visible) + " in the window";
}

void checkButton(QStringList& faults, const QAbstractButton& b) {
    const QString text = drawn(b.text());
    if (text.trimmed().isEmpty())
        return;
    const QFontMetrics metrics(b.font());
    int room = b.width();
    if (qobject_cast<const QCheckBox*>(&b) || qobject_cast<const QRadioButton*>(&b))
        room -= b.style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, &b) +
                b.style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, &b);
    else
        room -= 4; // the face's bevel, two pixels a side
    if (!b.icon().isNull())
        room -= b.iconSize().width();
    if (const int need = widestLine(metrics, text); need > room)
        faults << fault(b, text, need, room);
}

void checkTable(QStringList& faults, const QTableWidget& t) {
    for (int cell = 0; cell < t.columnCount() * t.rowCount(); ++cell) {
        const int c = cell % t.columnCount();
        const QTableWidgetItem* item = t.item(cell / t.columnCount(), c);
        if (!item || item->text().isEmpty() || t.isRowHidden(cell / t.columnCount()))
            continue;

        const QFont font = item->data(Qt::FontRole).isValid() ? item->font() : t.font();
        const QFontMetrics metrics(font);
        const int room = t.columnWidth(c) - 2; // the cell's grid lines
        if (const int need = widestInk(metrics, item->text()); need > room)
            faults << fault(t, item->text(), need, room);
        if (font.pixelSize() > 0 && font.pixelSize() < 9) // a heading may go one below the table
            faults << fault(t, item->text(), font.pixelSize(), 9) + " font";
    }
}

// The smallest face a shrunk text may get: the dialogs' own is 11 px, the tables' 10 px.
constexpr int smallestPixels = 10;

QStringList unfitTexts(QWidget& window) {
    QStringList faults;
    for (QWidget* w : window.findChildren<QWidget*>()) {
        if (!w->isVisible())
            continue;
        const bool shows =
            (qobject_cast<QLabel*>(w) && !qobject_cast<QLabel*>(w)->text().isEmpty()) ||
            (qobject_cast<QAbstractButton*>(w) &&
             !qobject_cast<QAbstractButton*>(w)->text().isEmpty());
        if (shows && w->font().pixelSize() > 0 && w->font().pixelSize() < smallestPixels)
            faults << fault(*w, w->property("text").toString(), w->font().pixelSize(),
                            smallestPixels) +
                          " font";

        if (auto* l = qobject_cast<QLabel*>(w))
            checkLabel(faults, *l);
        else if (auto* b = qobject_cast<QAbstractButton*>(w))
            checkButton(faults, *b);
        else if (auto* g = qobject_cast<QGroupBox*>(w)) {
            const int need = QFontMetrics(g->font()).horizontalAdvance(drawn(g->title()));
            if (need > g->width() - 16)
                faults << fault(*g, g->title(), need, g->width() - 16);
        } else if (auto* t = qobject_cast<QTableWidget*>(w))
            checkTable(faults, *t);
    }
    for (QString& f : faults)
        f.prepend(window.objectName() + "/");
    return faults;
}

} // namespace

class TextsFitTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        translations_ = speakTestLanguage();
        QVERIFY2(translations_, ("no catalogue for " + testLanguage()).c_str());
    }

    void theMainWindowsTextsFit() {
        TComputerProgram program{5};
        program.window.setObjectName("mainWindow");
        program.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&program.window));
        program.window.syncNow();
        const QStringList faults = unfitTexts(program.window);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join("\n")));
    }

    // The turn's and the player's captions end the design's 2 pixels before their values, as
    // drawn: the
    // French "Tour :" is wider than the design's "Turn:".
    void theStatusCaptionsKeepClearOfTheirValues() {
        TComputerProgram program{5};
        program.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&program.window));
        for (const auto& [caption, value] : {std::pair{"turnLabel", "turnValueLabel"},
                                             std::pair{"playerLabel", "playerValueLabel"},
                                             std::pair{"turnValueLabel", "playerLabel"}}) {
            auto* c = program.window.findChild<QLabel*>(caption);
            auto* v = program.window.findChild<QLabel*>(value);
            QVERIFY(c && v);
            const int end = c->x() + c->fontMetrics().horizontalAdvance(
                                         c->text().isEmpty() ? QStringLiteral("999") : c->text());
            QVERIFY2(end + 2 <= v->x(), qPrintable(QString("%1 \"%2\" ends at %3, %4 starts at %5")
                                                       .arg(caption, c->text())
                                                       .arg(end)
                                                       .arg(value)
                                                       .arg(v->x())));
        }
    }

    void everyDialogsTextsFit() {
        TFilledDialogs filled;
        TWindowDialogs& dialogs = filled.dialogs;
        QStringList faults;
        auto walk = [&faults](QWidget& w, const std::function<void()>& shown = {}) {
            w.show();
            if (shown)
                shown();
            faults << unfitTexts(w);
            w.hide();
        };
        for (const char* skill : {"Novice", "Average", "Expert"}) {
            dialogs.setComputerSkill(skill);
            walk(dialogs.welcome());
        }
        walk(dialogs.characters(), [&dialogs] { dialogs.characters().defaultBtnClick(); });

        walk(dialogs.host());
        walk(dialogs.join());
        walk(dialogs.join(), [&dialogs] { dialogs.join().showDetails(); });

        for (QWidget* w :
             std::vector<QWidget*>{&dialogs.connection(), &dialogs.summary(), &dialogs.moveAlert(),
                                   &dialogs.help(), &dialogs.console()})
            walk(*w);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join("\n")));
    }

    // The measure finds a caption too wide for its button.
    void aCaptionTooWideIsFound() {
        QWidget window;
        window.setObjectName("w");
        auto* b = new QPushButton(QStringLiteral("&Beenden und noch viel mehr"), &window);
        b->setObjectName("b");
        b->setGeometry(0, 0, 40, 20);
        window.show();
        const QStringList faults = unfitTexts(window);
        QCOMPARE(faults.size(), 1);
        QVERIFY2(faults.front().startsWith("w/b \"Beenden und noch viel mehr\""),
                 qPrintable(faults.front()));
    }

private:
    std::unique_ptr<TTranslations> translations_;
};

QTEST_MAIN(TextsFitTest)
#include "texts_fit_test.moc"
