/*
 * Waits while the window stays alive, by running a local event loop that a single-shot timer ends.
 * wait() handles all events, block() leaves out user input and socket notifiers, and waitUntil()
 * waits for a point on the clock of now(), without the busy cursor.
 */
#include "ui/waiting.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>

namespace sk {

namespace {
// One monotonic clock for every deadline of the window.
const QElapsedTimer& clock() {
    static const QElapsedTimer started = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    return started;
}

struct TBusyCursor {
    // Qt stacks override cursors, so each set needs its own restore; the destructor gives it on
    // both ways out of run().
    TBusyCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~TBusyCursor() { QApplication::restoreOverrideCursor(); }
    TBusyCursor(const TBusyCursor&) = delete;
    TBusyCursor& operator=(const TBusyCursor&) = delete;
};
} // namespace

qint64 TWaiter::now() {
    return clock().elapsed();
}

void TWaiter::run(int ms, QEventLoop::ProcessEventsFlags flags) {
    TBusyCursor busy;
    if (ms <= 0) {
        QCoreApplication::processEvents(flags);
        return;
    }
    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    timer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
    timer.start(ms);
    loop.exec(flags);
}

void TWaiter::wait(int ms) {
    run(ms, QEventLoop::AllEvents);
}

void TWaiter::block(int ms) {
    if (onBlock)
        onBlock(ms);
    // A count, so that a block begun inside another one's event loop does not end the outer one.
    ++blocking_;
    run(ms, QEventLoop::ExcludeUserInputEvents | QEventLoop::ExcludeSocketNotifiers);
    --blocking_;
}

void TWaiter::waitUntil(qint64 deadline) {
    // An overdue deadline still lets pending events through once.
    const qint64 left = deadline - now();
    if (left <= 0) {
        QCoreApplication::processEvents();
        return;
    }
    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    timer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
    timer.start(static_cast<int>(left));
    loop.exec();
}

} // namespace sk
