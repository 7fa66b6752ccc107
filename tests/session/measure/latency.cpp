// Measures the time from one copy's write to the other copy's routing of the message, over
// loopback between two headless copies in one event loop, with TCP_NODELAY on (as the session
// sets it) and off. Chat is routed at once, so its line on the other copy marks the moment
// the read handler routed it; a game message takes the same road up to its queue.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <sstream>
#include <streambuf>
#include <vector>

#include "bot/headless_peer.h"

namespace {

using TClock = std::chrono::steady_clock;

// Keeps the moment each line is completed.
class TStampedLines : public std::streambuf {
public:
    std::vector<TClock::time_point> stamps;

protected:
    int overflow(int c) override {
        if (c == '\n') {
            stamps.push_back(TClock::now());
        }
        return c;
    }
};

bool waitFor(const std::function<bool()>& done, int ms) {
    QElapsedTimer clock;
    clock.start();
    QTimer look;
    look.start(50);
    while (!done()) {
        if (clock.elapsed() > ms) {
            return false;
        }
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    return true;
}

sk::TPeerKnobs still() {
    sk::TSessionTimings t;
    t.queueMs = 1;
    t.summaryMs = 0;
    t.dialogMs = 0;
    sk::TPeerKnobs knobs;
    knobs.play = false;
    knobs.timings = t;
    knobs.summaryThinkMs = 0;
    return knobs;
}

sk::TBotOptions options(bool hosting, std::uint16_t port) {
    sk::TBotOptions o;
    o.hosting = hosting;
    o.address = "127.0.0.1";
    o.port = port;
    o.seed = 1;
    return o;
}

void setNoDelay(qintptr socket, int on) {
    setsockopt(static_cast<int>(socket), IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
}

// Microseconds from the write of the last message of each burst to its routing.
std::vector<double> measure(sk::THeadlessPeer& host, TStampedLines& seen, int rounds, int burst) {
    std::vector<double> micros;
    for (int i = 0; i < rounds; ++i) {
        const std::size_t before = seen.stamps.size();
        TClock::time_point sent;
        for (int k = 0; k < burst; ++k) {
            sent = TClock::now();
            host.session().core().sendChat("m" + std::to_string(i));
        }
        const std::size_t expected = before + static_cast<std::size_t>(burst);
        if (!waitFor([&] { return seen.stamps.size() >= expected; }, 2000)) {
            std::fprintf(stderr, "a message did not arrive\n");
            break;
        }
        micros.push_back(
            std::chrono::duration<double, std::micro>(seen.stamps[expected - 1] - sent).count());
    }
    return micros;
}

void report(const char* what, std::vector<double> micros) {
    std::sort(micros.begin(), micros.end());
    const auto at = [&](double q) {
        return micros[static_cast<std::size_t>(q * static_cast<double>(micros.size() - 1))];
    };
    std::printf("%-34s median %8.1f us   p90 %8.1f us   p99 %8.1f us   max %8.1f us\n", what,
                at(0.5), at(0.9), at(0.99), micros.back());
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const int rounds = argc > 1 ? std::atoi(argv[1]) : 1000;
    std::ostringstream quiet;
    TStampedLines lines;
    std::ostream joinerOut(&lines);
    sk::THeadlessPeer host(options(true, 0), quiet, quiet, still());
    host.start();
    if (!waitFor([&] { return host.session().listeningPort() != 0; }, 5000)) {
        std::fprintf(stderr, "the host does not listen\n");
        return 1;
    }
    sk::THeadlessPeer joiner(options(false, host.session().listeningPort()), joinerOut, quiet,
                             still());
    joiner.start();
    const auto ready = [](const sk::THeadlessPeer& p) {
        const auto& log = p.dialogLog();
        return std::find(log.begin(), log.end(), "connection dialog closed: 6") != log.end();
    };
    if (!waitFor([&] { return ready(host) && ready(joiner); }, 5000)) {
        std::fprintf(stderr, "the copies did not connect\n");
        return 1;
    }
    (void)waitFor([] { return false; }, 100); // let the first turn settle
    std::printf("%d rounds each, one process, loopback\n", rounds);
    for (const int noDelay : {1, 0}) {
        setNoDelay(host.session().connectionDescriptor(), noDelay);
        setNoDelay(joiner.session().connectionDescriptor(), noDelay);
        const char* mode = noDelay ? "TCP_NODELAY on " : "TCP_NODELAY off";
        report((std::string(mode) + ", one message").c_str(), measure(host, lines, rounds, 1));
        report((std::string(mode) + ", second of two").c_str(), measure(host, lines, rounds, 2));
    }
    return 0;
}
