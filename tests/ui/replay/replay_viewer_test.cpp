// A saved match in a main window of its own, driven by keys and the Replay window's controls:
// the keys move the position as the replay's controls do, and the match's own controls, shown
// as the saver had them, start nothing.
#include <QCheckBox>
#include <QFile>
#include <QPushButton>
#include <QSlider>
#include <QTest>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <sstream>
#include <thread>

#include "game/game.h"
#include "game/player.h"
#include "replay/replay_control.h"
#include "session/wire/playback.h"
#include "ui/replay/replay_viewer.h"
#include "ui/window_fixture.h"

namespace sk::test {

class ReplayViewerTest : public QObject {
    Q_OBJECT

    struct TViewer {
        TViewer() : window(options), viewer(window, options, log) {
            window.setAssetSources(drawnSources(pictures));
            window.setPace({0.0});
            window.soundPlayer().setDeviceOverride(false);
            window.show();
            viewer.onClosed = [this] { ++closed; };
        }
        void key(Qt::Key k, Qt::KeyboardModifiers mods = Qt::NoModifier) {
            QTest::keyClick(&window, k, mods);
        }
        std::size_t position() const { return viewer.control().position(); }
        template <class T> T* control(const char* name) {
            return viewer.controls()->findChild<T*>(QString::fromUtf8(name));
        }

        TDrawnPictures pictures;
        TOptions options;
        TMainForm window;
        std::ostringstream log;
        TReplayViewer viewer;
        int closed = 0;
    };

private slots:
    void keysAndControlsMoveThePosition() {
        TViewer v;
        std::string error;
        QVERIFY2(v.viewer.open(SKIRMARK_REPLAY_SAMPLE, error), error.c_str());
        QCOMPARE(v.position(), std::size_t{0});
        QVERIFY(v.log.str().find("replay: message 0 of ") != std::string::npos);

        v.key(Qt::Key_Right);
        const std::size_t action = v.position();
        QVERIFY(action > 0);
        v.key(Qt::Key_Right, Qt::ShiftModifier);
        QCOMPARE(v.position(), action + 1);
        v.key(Qt::Key_Left);
        QCOMPARE(v.position(), action);

        for (int i = 0; i < 6; ++i)
            v.key(Qt::Key_Plus);
        QCOMPARE(v.viewer.control().speed(), 8.0);
        v.key(Qt::Key_Minus);
        QCOMPARE(v.viewer.control().speed(), 4.0);

        auto* slider = v.control<QSlider>("replayTurnSlider");
        QVERIFY(slider != nullptr);
        QVERIFY(slider->maximum() > 3);
        slider->setValue(3);
        QCOMPARE(v.viewer.control().turn(), 3);
        QCOMPARE(v.viewer.playback()->game().turnNumber, 3);

        auto* both = v.control<QCheckBox>("replayBothSidesCheck");
        QVERIFY(both != nullptr);
        both->setChecked(true);
        QVERIFY(v.viewer.control().bothSides());
        v.key(Qt::Key_B);
        QVERIFY(!both->isChecked());
        QVERIFY(!v.viewer.control().bothSides());
        v.key(Qt::Key_B);
        QVERIFY(v.viewer.control().bothSides());

        // Space plays on by itself; a second Space holds the position.
        v.key(Qt::Key_Space);
        QVERIFY(v.viewer.control().playing());
        const std::size_t before = v.position();
        QTRY_VERIFY(v.position() > before);
        v.key(Qt::Key_Space);
        QVERIFY(!v.viewer.control().playing());
        QVERIFY(v.log.str().find("replay: playing\n") < v.log.str().find("replay: paused\n"));
        QVERIFY(v.log.str().find("replay: paused\n") != std::string::npos);

        v.control<QPushButton>("replayCloseBtn")->click();
        QVERIFY(!v.viewer.isOpen());
        QCOMPARE(v.closed, 1);
        QCOMPARE(v.window.pace().timeScale, 0.0);
        QVERIFY(!v.viewer.controls()->isVisible());
    }

    // In the saver's turn its controls are drawn as it had them, End Turn enabled; neither a
    // click nor a key of the match does anything to the replay or its game.
    void theMatchsControlsStartNothing() {
        TViewer v;
        std::string error;
        QVERIFY2(v.viewer.open(SKIRMARK_REPLAY_SAMPLE, error), error.c_str());
        const TGame& g = v.viewer.playback()->game();
        while (!(g.currentPlayer == g.localPlayer && v.window.model().endTurnButton.enabled)) {
            const std::size_t at = v.position();
            v.key(Qt::Key_Right);
            QVERIFY2(v.position() > at, "the saver's turn never came");
        }
        const std::size_t at = v.position();
        const int turn = g.turnNumber;
        const std::string prompt = v.window.model().promptText;
        auto* endTurn = v.window.findChild<QPushButton*>(QStringLiteral("endTurnBtn"));
        QVERIFY(endTurn != nullptr && endTurn->isEnabled());
        endTurn->click();
        for (Qt::Key k : {Qt::Key_F9, Qt::Key_Tab, Qt::Key_Return, Qt::Key_Escape})
            v.key(k);
        QCoreApplication::processEvents();
        QCOMPARE(v.position(), at);
        QCOMPARE(g.turnNumber, turn);
        QCOMPARE(g.currentPlayer, g.localPlayer);
        QCOMPARE(v.window.model().promptText, prompt);
        QVERIFY(!v.viewer.control().failed());
    }

    // The Replay window opens just below the main window, on the screen, and covers none of
    // it (its status bar included), wherever the main window stood: the main window moves up
    // when the screen has no room below it. Opened again, it is placed again.
    void theControlsOpenBelowTheWindowWithoutCoveringIt() {
        TViewer v;
        const QRect screen = v.window.screen()->availableGeometry();
        const int tall = v.window.frameGeometry().height();
        for (int top : {screen.top() + 10, screen.bottom() + 1 - tall, screen.top()}) {
            v.window.move(screen.left() + 20, top);
            std::string error;
            QVERIFY2(v.viewer.open(SKIRMARK_REPLAY_SAMPLE, error), error.c_str());
            const QRect window = v.window.frameGeometry();
            const QRect controls = v.viewer.controls()->frameGeometry();
            const QString where = QStringLiteral("window %1,%2 %3x%4, controls %5,%6 %7x%8")
                                      .arg(window.x())
                                      .arg(window.y())
                                      .arg(window.width())
                                      .arg(window.height())
                                      .arg(controls.x())
                                      .arg(controls.y())
                                      .arg(controls.width())
                                      .arg(controls.height());
            QVERIFY2(!controls.intersects(window), qPrintable(where));
            QCOMPARE(controls.top(), window.bottom() + 1);
            QCOMPARE(controls.left(), window.left());
            QVERIFY2(screen.contains(window) && screen.contains(controls), qPrintable(where));
            auto* status = v.window.findChild<QWidget*>(QStringLiteral("statusBarPanel"));
            QVERIFY(status != nullptr);
            QVERIFY(status->mapToGlobal(QPoint(0, status->height() - 1)).y() < controls.top());
            v.viewer.close();
        }
    }

    // The places chosen on screens of every height: below, the window moved up, or beside it
    // when the screen cannot hold both one above the other; below when nothing else fits.
    void placesOnScreensOfEveryHeight() {
        struct TCase {
            QRect window, screen;
            QPoint windowAt, controlsAt;
        };
        const QSize controls(620, 110);
        const TCase cases[] = {
            {{100, 50, 620, 450}, {0, 0, 1280, 1024}, {100, 50}, {100, 500}},     // room below
            {{100, 700, 620, 450}, {0, 0, 1280, 1024}, {100, 464}, {100, 914}},   // moved up
            {{100, -30, 620, 450}, {0, 0, 1280, 1024}, {100, 0}, {100, 450}},     // moved down
            {{100, 900, 620, 450}, {0, 40, 1280, 600}, {100, 80}, {100, 530}},    // just fits
            {{100, 20, 620, 450}, {0, 0, 1366, 500}, {100, 20}, {720, 20}},       // beside
            {{700, 20, 620, 450}, {0, 0, 1366, 500}, {700, 20}, {80, 20}},        // on the left
            {{1000, 20, 620, 450}, {900, 0, 1300, 300}, {1000, 20}, {1000, 470}}, // no room: below
        };
        for (const TCase& c : cases) {
            const TReplayPlaces p = placeReplayControls(c.window, controls, c.screen);
            QCOMPARE(p.window, c.windowAt);
            QCOMPARE(p.controls, c.controlsAt);
            const QRect window(p.window, c.window.size());
            QVERIFY(!window.intersects(QRect(p.controls, controls)));
        }
    }

    void aFileThatCannotBeReadOpensNothing() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath(QStringLiteral("bad.replay"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("skirmark replay 1\nplayer 0 left Ann\n");
        file.close();
        TViewer v;
        std::string error;
        QVERIFY(!v.viewer.open(path.toStdString(), error));
        QVERIFY2(error.find("bad.replay: line 2: ") != std::string::npos, error.c_str());
        QVERIFY(!v.viewer.open(dir.filePath(QStringLiteral("none.replay")).toStdString(), error));
        QVERIFY2(error.find("cannot be opened") != std::string::npos, error.c_str());
        QVERIFY(!v.viewer.open(dir.path().toStdString(), error));
        QVERIFY2(error.find("it is a folder, not a replay file") != std::string::npos,
                 error.c_str());
        QVERIFY(!v.viewer.isOpen());
        QCOMPARE(v.closed, 0);
    }

    // Opening a named pipe must not wait for a writer: the window's event thread would stop.
    // Should it wait, a watchdog opens the pipe for writing once a deadline has passed, so
    // that the test ends and fails instead of hanging.
    void aNamedPipeIsRefusedWithoutWaiting() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const std::string pipe = dir.filePath(QStringLiteral("pipe.replay")).toStdString();
        QCOMPARE(::mkfifo(pipe.c_str(), 0600), 0);
        TViewer v;
        std::mutex m;
        std::condition_variable returned;
        bool done = false;
        bool rescued = false;
        std::thread watchdog([&] {
            std::unique_lock lock(m);
            if (!returned.wait_for(lock, std::chrono::seconds(30), [&] { return done; })) {
                rescued = true;
                lock.unlock();
                ::close(::open(pipe.c_str(), O_WRONLY)); // lets the waiting open return
            }
        });
        std::string error;
        const bool opened = v.viewer.open(pipe, error);
        {
            const std::lock_guard lock(m);
            done = true;
        }
        returned.notify_all();
        watchdog.join();
        QVERIFY2(!rescued, "opening the replay waited for a writer of the pipe");
        QVERIFY(!opened);
        QVERIFY2(error == pipe + ": it is a named pipe (FIFO), not a replay file", error.c_str());
        QVERIFY(!v.viewer.isOpen());
    }
};

} // namespace sk::test

QTEST_MAIN(sk::test::ReplayViewerTest)
#include "replay_viewer_test.moc"
