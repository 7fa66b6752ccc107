#pragma once

#include "game/game.h"

namespace sk {

// Held by a controller handler while it carries out what the user asked. Window events run
// inside every send, wait and sound, so another click can arrive in the middle of a step, a
// blow or a shot; it finds the scope held, or a received message being applied, and is
// ignored. Without this one copy could act twice from the same state and the copies split.
class TActionScope {
public:
    explicit TActionScope(TGame& game) : game_(game), free_(isFree(game)) {
        if (free_)
            ++game_.actionDepth;
    }
    ~TActionScope() {
        if (free_)
            --game_.actionDepth;
    }
    TActionScope(const TActionScope&) = delete;
    TActionScope& operator=(const TActionScope&) = delete;

    // False when another action is under way and the input must be ignored.
    explicit operator bool() const { return free_; }
    // Whether a scope taken now would be free: input would be handled, not ignored.
    static bool isFree(const TGame& game) {
        return game.actionDepth == 0 && !game.processingMessage;
    }

private:
    TGame& game_;
    bool free_;
};

} // namespace sk
