#pragma once

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTcpServer>
#include <QTimer>

#include <algorithm>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "bot/bot_options.h"
#include "bot/headless_peer.h"
#include "game/messages.h"
#include "session/session_core.h"

namespace sk::test {

// Timings that keep a test quick: the queue drains every millisecond, nothing waits.
inline TPeerKnobs quickKnobs(bool play = true) {
    TSessionTimings t;
    t.queueMs = 1;
    t.summaryMs = 0;
    t.dialogMs = 0;
    t.rematchPauseMs = 0;
    t.retryMs = 100;
    t.lookupTimeoutMs = 5000;
    TPeerKnobs knobs;
    knobs.play = play;
    knobs.timings = t;
    knobs.summaryThinkMs = 0;
    return knobs;
}

inline TCharacterRows rows(std::vector<TCharacterRow> chosen) {
    TCharacterRows r;
    std::copy(chosen.begin(), chosen.end(), r.begin());
    return r;
}

inline TBotOptions hostOptions(const std::string& name, TCharacterRows characters,
                               std::uint16_t port = 0) {
    TBotOptions o;
    o.hosting = true;
    o.port = port;
    o.name = name;
    o.rows = characters;
    o.seed = 11;
    return o;
}

inline TBotOptions joinOptions(const std::string& name, TCharacterRows characters,
                               std::uint16_t port, const std::string& address = "127.0.0.1") {
    TBotOptions o;
    o.hosting = false;
    o.address = address;
    o.port = port;
    o.name = name;
    o.rows = characters;
    o.seed = 22;
    return o;
}

// Runs the event loop until `done` holds, for at most `ms`; the loop sleeps while nothing
// happens and looks again at least every few milliseconds.
inline bool waitFor(const std::function<bool()>& done, int ms = 20000) {
    QElapsedTimer clock;
    clock.start();
    QTimer look;
    look.start(2);
    while (!done()) {
        if (clock.elapsed() > ms) {
            return false;
        }
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    return true;
}

// Whether the match under way holds rolls enough for a lost connection to resume: a test
// that cuts a match and wants it resumed cuts it after this holds.
inline bool resumable(const TSessionCore& core) {
    const std::vector<TJournalEntry>& entries = core.journal().entries();
    return core.game() && !core.game()->gameOver &&
           static_cast<std::size_t>(
               std::count_if(entries.begin(), entries.end(), [](const auto& e) {
                   return msg::carriesRoll(e.text);
               })) >= minResumeRolls;
}

// One headless copy with its printed output kept.
struct TPeer {
    explicit TPeer(const TBotOptions& options, TPeerKnobs knobs = quickKnobs())
        : peer(std::make_unique<THeadlessPeer>(options, out, err, knobs)) {}

    void start() { peer->start(); }
    bool logged(const std::string& entry) const {
        const auto& log = peer->dialogLog();
        return std::find(log.begin(), log.end(), entry) != log.end();
    }
    // The dialog log up to and including `last`, or all of it.
    std::vector<std::string> logUntil(const std::string& last) const {
        const auto& log = peer->dialogLog();
        const auto end = std::find(log.begin(), log.end(), last);
        return {log.begin(), end == log.end() ? end : end + 1};
    }
    // Waits until the host listens, and answers its port.
    std::uint16_t listening() {
        EXPECT_TRUE(waitFor([&] { return peer->session().listeningPort() != 0; }, 5000));
        return peer->session().listeningPort();
    }
    bool connectedToPlay() const { return logged("connection dialog closed: 6"); }

    std::ostringstream out;
    std::ostringstream err;
    std::unique_ptr<THeadlessPeer> peer;
};

// A port nobody listens on (taken from the system and given back at once).
inline std::uint16_t freePort() {
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
}

// The printed summary without its outcome line: both copies must print it alike.
inline std::vector<std::string> summaryTable(const std::string& output) {
    std::istringstream in(output);
    std::vector<std::string> table;
    bool inSummary = false;
    for (std::string line; std::getline(in, line);) {
        if (line.starts_with("Game Summary")) {
            inSummary = true;
            std::getline(in, line); // the outcome line differs by side
            continue;
        }
        if (inSummary && line.starts_with("Play another game")) {
            inSummary = false;
        }
        if (inSummary) {
            table.push_back(line);
        }
    }
    return table;
}

inline std::vector<std::string> outcomeLines(const std::string& output) {
    std::istringstream in(output);
    std::vector<std::string> outcomes;
    for (std::string line; std::getline(in, line);) {
        if (line.starts_with("Game Summary") && std::getline(in, line)) {
            outcomes.push_back(line);
        }
    }
    return outcomes;
}

} // namespace sk::test
