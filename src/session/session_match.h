#pragma once

// The match the session holds: the game and the game's link back to the session. Only the
// session's own files see it.
#include <chrono>

#include "game/game.h"
#include "game/player.h"
#include "session/session_core.h"

namespace sk {

// The game's window on the session. A game that has ended keeps its link, dead: whatever
// the game still does on its way out reaches neither the connection nor the dialogs.
class TSessionCore::TGameLink : public TMessageLine, public TSessionHooks {
public:
    explicit TGameLink(TSessionCore& core) : core_(core) {}

    void write(const std::string& text) override {
        if (!live) {
            return;
        }
        if (!core_.apart()) {
            core_.port_.write(text); // apart, it is resent once the copies are together again
        }
        core_.journalSent(text);
    }
    void clearSummaryShown() override {
        if (live) {
            core_.summaryShown_ = false;
        }
    }
    void startSummaryTimer() override {
        if (live) {
            core_.port_.startTimer(TSessionTimer::summary);
        }
    }
    void resetSummaryChat() override {
        if (live) {
            core_.services_.dialogs.summary.resetSummaryChat();
        }
    }
    void showSummaryChat(const std::string& from, const std::string& text) override {
        if (live) {
            core_.services_.dialogs.summary.showSummaryChat(from, text);
        }
    }
    void rematchRequested() override {
        if (live) {
            core_.rematchRequested();
        }
    }
    void rematchAccepted() override {
        if (live) {
            core_.rematchAccepted();
        }
    }

    bool live = true;

private:
    TSessionCore& core_;
};

struct TSessionCore::TMatch {
    TMatch(TSessionCore& core, bool hosting)
        : link(core), game(TGameServices{core.services_.display, core.services_.effects,
                                         core.services_.dice, link, core.services_.options, link},
                           hosting) {
        game.setTexts(core.texts());
    }
    // Milliseconds since the match was created, for the journal.
    std::int64_t millis() const {
        return std::chrono::duration_cast<std::chrono::milliseconds>(
                   std::chrono::steady_clock::now() - started)
            .count();
    }
    TGameLink link;
    TGame game;
    std::chrono::steady_clock::time_point started = std::chrono::steady_clock::now();
};

} // namespace sk
