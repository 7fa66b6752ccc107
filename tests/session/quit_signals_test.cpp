// SIGTERM, SIGINT and SIGHUP reach the program from its event loop, never inside the handler:
// each in turn, one that comes while another is reported after it, one ignored at start stays
// ignored, and the default actions come back when the watcher goes, unless the copy was asked
// to quit.
#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

#include <csignal>
#include <stdexcept>
#include <vector>

#include <gtest/gtest.h>

#include "peers.h"
#include "session/quit_signals.h"

namespace sk::test {
namespace {

using THandler = void (*)(int);

// A signal's action, put back as it was when the test is over.
struct TDisposition {
    explicit TDisposition(int s) : signal(s) { sigaction(signal, nullptr, &before); }
    ~TDisposition() { sigaction(signal, &before, nullptr); }
    TDisposition(const TDisposition&) = delete;
    TDisposition& operator=(const TDisposition&) = delete;
    THandler handler() const {
        struct sigaction now {};
        sigaction(signal, nullptr, &now);
        return now.sa_handler;
    }
    int signal;
    struct sigaction before {};
};

// Every handled signal at its default action, as the test found them once it is over.
std::vector<std::unique_ptr<TDisposition>> defaultActions() {
    std::vector<std::unique_ptr<TDisposition>> kept;
    for (const int signal : TQuitSignals::handled) {
        kept.push_back(std::make_unique<TDisposition>(signal));
        std::signal(signal, SIG_DFL);
    }
    return kept;
}

TEST(QuitSignals, EachSignalIsReportedFromTheEventLoop) {
    for (const int signal : TQuitSignals::handled) {
        // A watcher that got a signal leaves all three ignored: each round starts afresh.
        const TDisposition term(SIGTERM), interrupt(SIGINT), hangUp(SIGHUP);
        TQuitSignals watcher;
        std::vector<int> seen;
        watcher.onSignal = [&](int s) { seen.push_back(s); };
        ASSERT_EQ(std::raise(signal), 0) << TQuitSignals::nameOf(signal);
        EXPECT_TRUE(seen.empty()) << "reported inside the handler";
        ASSERT_TRUE(waitFor([&] { return !seen.empty(); })) << TQuitSignals::nameOf(signal);
        EXPECT_EQ(seen, std::vector<int>{signal});
    }
    EXPECT_EQ(TQuitSignals::nameOf(SIGTERM), "SIGTERM");
    EXPECT_EQ(TQuitSignals::nameOf(SIGHUP), "SIGHUP");
}

// The report may run event loops of its own (a dialog, a wait): a signal meanwhile is not
// reported inside it but once it has returned, and none is lost.
TEST(QuitSignals, ASignalDuringAReportComesAfterIt) {
    TQuitSignals watcher;
    std::vector<int> seen;
    int depth = 0;
    int deepest = 0;
    watcher.onSignal = [&](int s) {
        deepest = std::max(deepest, ++depth);
        seen.push_back(s);
        if (s == SIGTERM) {
            std::raise(SIGINT);
            QEventLoop nested;
            QTimer::singleShot(50, &nested, &QEventLoop::quit);
            nested.exec();
        }
        --depth;
    };
    std::raise(SIGTERM);
    ASSERT_TRUE(waitFor([&] { return seen.size() == 2; }));
    EXPECT_EQ(seen, (std::vector<int>{SIGTERM, SIGINT}));
    EXPECT_EQ(deepest, 1);
}

// As under nohup: a signal ignored when the program starts is left ignored.
TEST(QuitSignals, ASignalIgnoredAtStartStaysIgnored) {
    TDisposition hangUp(SIGHUP);
    std::signal(SIGHUP, SIG_IGN);
    {
        TQuitSignals watcher;
        std::vector<int> seen;
        watcher.onSignal = [&](int s) { seen.push_back(s); };
        std::raise(SIGHUP);
        std::raise(SIGTERM);
        ASSERT_TRUE(waitFor([&] { return !seen.empty(); }));
        EXPECT_EQ(seen, std::vector<int>{SIGTERM});
    }
    EXPECT_EQ(hangUp.handler(), SIG_IGN);
}

TEST(QuitSignals, TheDefaultActionsComeBackAndOneWatcherIsAllowed) {
    const std::vector<std::unique_ptr<TDisposition>> kept = defaultActions();
    {
        TQuitSignals watcher;
        for (const auto& d : kept) {
            EXPECT_NE(d->handler(), SIG_DFL) << TQuitSignals::nameOf(d->signal);
        }
        EXPECT_THROW(TQuitSignals second, std::logic_error);
    }
    for (const auto& d : kept) {
        EXPECT_EQ(d->handler(), SIG_DFL) << TQuitSignals::nameOf(d->signal);
    }
    TQuitSignals again; // the first one's pipe is free again
}

// A copy that was asked to quit is leaving: a second request, after the watcher has gone but
// before the process has, must not kill it with the default action.
TEST(QuitSignals, AfterASignalTheRestAreIgnoredWhileTheCopyLeaves) {
    const std::vector<std::unique_ptr<TDisposition>> kept = defaultActions();
    {
        TQuitSignals watcher;
        bool asked = false;
        watcher.onSignal = [&](int) { asked = true; };
        ASSERT_EQ(std::raise(SIGTERM), 0);
        ASSERT_TRUE(waitFor([&] { return asked; }));
    }
    for (const auto& d : kept) {
        EXPECT_EQ(d->handler(), SIG_IGN) << TQuitSignals::nameOf(d->signal);
    }
    EXPECT_EQ(std::raise(SIGTERM), 0); // ignored: the test goes on
}

} // namespace
} // namespace sk::test
