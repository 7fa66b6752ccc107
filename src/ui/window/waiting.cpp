/*
 * Holds up the caller for a number of milliseconds while a chosen set of events goes on being
 * handled. wait and block differ in the event flags they hand to run, which adds the busy cursor,
 * and waitUntil turns a deadline into the time still left on the clock behind now(). All three end
 * in sleepInLoop.
 */
#include "ui/window/waiting.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>

namespace sk {

namespace {
// One monotonic clock for every deadline of the window.
const QElapsedTimer& clock() {
    // Starts at the first call, so a deadline has meaning only when it is built from now().
    static const QElapsedTimer started = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    return started;
}

struct TBusyCursor {
    TBusyCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~TBusyCursor() { QApplication::restoreOverrideCursor(); }
    TBusyCursor(const TBusyCursor&) = delete;
    TBusyCursor& operator=(const TBusyCursor&) = delete;
};

// Lets events run for `ms` on a timer in a local loop: no spinning.
void sleepInLoop(int ms, QEventLoop::ProcessEventsFlags flags) {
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
} // namespace

qint64 TWaiter::now() {
    return clock().elapsed();
}

void TWaiter::run(int ms, QEventLoop::ProcessEventsFlags flags) {
    TBusyCursor busy;
    sleepInLoop(ms, flags);
}

void TWaiter::wait(int ms) {
    run(ms, QEventLoop::AllEvents);
}

void TWaiter::block(int ms) {
    if (onBlock)
        onBlock(ms);
    // A count and not a flag: timers still fire during a block and may begin another, and
    // blocking() must stay true until the outer one ends.
    ++blocking_;
    run(ms, QEventLoop::ExcludeUserInputEvents | QEventLoop::ExcludeSocketNotifiers);
    --blocking_;
}

void TWaiter::waitUntil(qint64 deadline) {
    const qint64 left = deadline - now();
    sleepInLoop(left <= 0 ? 0 : static_cast<int>(left), QEventLoop::AllEvents);
}

} // namespace sk
