// The console: its three panes as first shown, every line kept whether it is shown or not,
// and what a long series of matches costs it.
#include <QAction>
#include <QFile>
#include <QMenu>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QSplitter>
#include <QTemporaryDir>
#include <QTest>

#include <malloc.h>

#include <string>
#include <vector>

#include "harness/lockstep.h"
#include "ui/dialogs/console.h"

using namespace sk;

namespace {

// Heap bytes in use, from the C library's own count.
std::size_t heapInUse() {
    const struct mallinfo2 info = ::mallinfo2();
    return info.uordblks + info.hblkhd;
}

// The messages of seeded matches, as the host's console logs them.
struct TMatchLines {
    std::vector<std::string> sent;
    std::vector<std::string> received;
};

TMatchLines matchLines(std::uint64_t seed) {
    const TMatchResult result = TLockstepMatch(seed, randomSetup(seed)).play();
    return {result.hostSent, result.joinerSent};
}

void feed(TconsoleWindow& console, const TMatchLines& match) {
    for (const std::string& line : match.sent) {
        console.logSent(line);
        console.logDebug("flightFrameTime = 17");
    }
    for (const std::string& line : match.received) {
        console.logReceived(line);
    }
}

constexpr double mib = 1024.0 * 1024.0;

} // namespace

class ConsoleTest : public QObject {
    Q_OBJECT
private slots:
    void panesStartAtTheirHeights() {
        TconsoleWindow console;
        console.show();
        QVERIFY(QTest::qWaitForWindowExposed(&console));
        auto* splitter = console.findChild<QSplitter*>("consoleSplitter");
        QCOMPARE(splitter->sizes(), (QList<int>{185, 13, 100}));
        QCOMPARE(console.width(), 628);
    }

    // Lines logged while the console is hidden fill it when it is shown; lines logged while
    // it is shown appear at once; hiding it keeps every line, the user's edits of the debug
    // pane included. No pane keeps an undo history.
    void everyLineIsKeptShownOrNot() {
        TconsoleWindow console;
        console.logReceived("gn~~^");
        console.logSent("sp~0~^");
        console.show();
        auto* receive = console.findChild<QPlainTextEdit*>("receiveMemo");
        auto* send = console.findChild<QPlainTextEdit*>("sendMemo");
        auto* debug = console.findChild<QPlainTextEdit*>("debugMemo");
        for (QPlainTextEdit* memo : {receive, send, debug}) {
            QVERIFY(!memo->isUndoRedoEnabled());
        }
        QCOMPARE(receive->toPlainText(), QString("gn~~^"));
        console.logReceived("ms~0~1~2~^");
        console.logDebug("first");
        QCOMPARE(receive->toPlainText(), QString("gn~~^\nms~0~1~2~^"));
        debug->moveCursor(QTextCursor::End);
        QTest::keyClicks(debug, " edited");
        console.hide();
        console.logSent("rv~1~1.0.2~Ann~^");
        console.logDebug("second");
        QCOMPARE(console.lines("receivePane"), std::string("gn~~^\nms~0~1~2~^\n"));
        QCOMPARE(console.lines("sendPane"), std::string("sp~0~^\nrv~1~1.0.2~Ann~^\n"));
        QCOMPARE(console.lines("debugPane"), std::string("first edited\nsecond\n"));
        QVERIFY(console.panesText().contains("Communications sent:\nsp~0~^\nrv~1~1.0.2~Ann~^\n"));
        console.show();
        QCOMPARE(send->toPlainText(), QString("sp~0~^\nrv~1~1.0.2~Ann~^"));
        QCOMPARE(debug->toPlainText(), QString("first edited\nsecond"));
    }

    // Every pane shows its newest line as lines come, those logged before the console was
    // shown and those logged while it is; a pane the user scrolled up stays where it is until
    // it is scrolled down to its end again, and shown again it starts at its end.
    void panesFollowTheirNewestLines() {
        TconsoleWindow console;
        auto log = [&console](int count) {
            for (int i = 0; i < count; ++i) {
                console.logReceived("ms~0~1~" + std::to_string(i) + "~^");
                console.logSent("sp~" + std::to_string(i) + "~^");
                console.logDebug("flightFrameTime = " + std::to_string(i));
                QCoreApplication::processEvents();
            }
        };
        log(40);
        console.show();
        QVERIFY(QTest::qWaitForWindowExposed(&console));
        console.findChild<QSplitter*>("consoleSplitter")->setSizes({120, 80, 80});
        std::vector<QScrollBar*> bars;
        for (const char* name : {"receiveMemo", "sendMemo", "debugMemo"})
            bars.push_back(console.findChild<QPlainTextEdit*>(name)->verticalScrollBar());
        auto atEnd = [](const QScrollBar* bar) {
            return bar->maximum() > 0 && bar->value() == bar->maximum();
        };
        for (const QScrollBar* bar : bars)
            QTRY_VERIFY(atEnd(bar));
        log(30);
        for (const QScrollBar* bar : bars)
            QVERIFY2(atEnd(bar), qPrintable(bar->parent()->parent()->objectName()));

        bars[0]->triggerAction(QAbstractSlider::SliderToMinimum);
        log(5);
        QCOMPARE(bars[0]->value(), 0);
        QVERIFY(atEnd(bars[1]) && atEnd(bars[2]));
        bars[0]->triggerAction(QAbstractSlider::SliderToMaximum);
        log(5);
        QVERIFY(atEnd(bars[0]));

        bars[0]->triggerAction(QAbstractSlider::SliderToMinimum);
        console.hide();
        log(10);
        console.show();
        for (const QScrollBar* bar : bars)
            QTRY_VERIFY(atEnd(bar));
    }

    // "Save Replay..." is offered only once there is a replay, and writes it byte for byte.
    void saveReplayWritesTheReplayWhenThereIsOne() {
        TconsoleWindow console;
        auto* item = console.findChild<QAction*>(QStringLiteral("saveReplayAction"));
        QVERIFY(item != nullptr);
        auto* menu = console.findChild<QMenu*>();
        QVERIFY(menu != nullptr);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath(QStringLiteral("m.replay"));
        std::string replay;
        console.replayText = [&replay] { return replay; };
        emit menu->aboutToShow();
        QVERIFY(!item->isEnabled());
        QVERIFY(!console.saveReplayTo(path));
        QVERIFY(!QFile::exists(path));

        replay = "skirmark replay 1\nm 1 0 0 s gn~~\n\xc3\xa9\n";
        emit menu->aboutToShow();
        QVERIFY(item->isEnabled());
        QVERIFY(console.saveReplayTo(path));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll().toStdString(), replay);
        QVERIFY(!console.saveReplayTo(dir.filePath(QStringLiteral("no/such/folder/m.replay"))));
    }

    // Twenty matches' messages cost the hidden console little beyond their text, where memos
    // with their undo history and a layout per line grew by far more.
    void twentyMatchesCostLittle() {
#if defined(__SANITIZE_ADDRESS__)
        QSKIP("the sanitizer's allocator keeps its own count of the heap");
#endif
        std::vector<TMatchLines> matches;
        for (std::uint64_t seed = 1; seed <= 20; ++seed) {
            matches.push_back(matchLines(seed));
        }
        std::size_t messages = 0;
        for (const TMatchLines& m : matches) {
            messages += m.sent.size() + m.received.size();
        }
        TconsoleWindow console;
        feed(console, matches[0]);
        const std::size_t afterFirst = heapInUse();
        for (std::size_t i = 1; i < matches.size(); ++i) {
            feed(console, matches[i]);
        }
        const double growth =
            (static_cast<double>(heapInUse()) - static_cast<double>(afterFirst)) / mib;

        // The same lines in memos as they were kept before.
        QPlainTextEdit sent, received, debug;
        for (QPlainTextEdit* memo : {&sent, &received, &debug}) {
            memo->setLineWrapMode(QPlainTextEdit::NoWrap);
        }
        const auto feedMemos = [&](const TMatchLines& m) {
            for (const std::string& line : m.sent) {
                sent.appendPlainText(QString::fromStdString(line));
                debug.appendPlainText(QStringLiteral("flightFrameTime = 17"));
            }
            for (const std::string& line : m.received) {
                received.appendPlainText(QString::fromStdString(line));
            }
        };
        feedMemos(matches[0]);
        const std::size_t memosAfterFirst = heapInUse();
        for (std::size_t i = 1; i < matches.size(); ++i) {
            feedMemos(matches[i]);
        }
        const double memoGrowth =
            (static_cast<double>(heapInUse()) - static_cast<double>(memosAfterFirst)) / mib;
        qInfo("%zu messages in 20 matches; from match 1 to match 20 the console grew by "
              "%.2f MiB, memos by %.2f MiB",
              messages, growth, memoGrowth);
        QVERIFY2(growth < 2.0, qPrintable(QString::number(growth)));
        QVERIFY2(growth < memoGrowth / 4, qPrintable(QString::number(memoGrowth)));
    }
};

QTEST_MAIN(ConsoleTest)
#include "console_test.moc"
