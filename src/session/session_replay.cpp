// Saving each match as a replay when it ends, whether won, lost or broken off.
#include <chrono>
#include <ctime>

#include "game/character.h"
#include "game/player.h"
#include "session/replay_store.h"
#include "session/session_core.h"
#include "session/session_match.h"
#include "session/settings/command_line.h"
#include "session/wire/replay_file.h"

namespace sk {

namespace {

// UTC, as "2026-12-21 07:52:15 UTC" for the file and "20261221-075215" for its name.
std::string utcNow(const char* format) {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm parts{};
    gmtime_r(&now, &parts);
    char text[32] = {};
    std::strftime(text, sizeof text, format, &parts);
    return text;
}

} // namespace

// Who plays is fixed once play starts; characters that fall later leave the game's lists.
void TSessionCore::noteReplayHeader() {
    const TGame& g = match_->game;
    TReplay header;
    header.program = std::string(programVersion);
    for (const TPlayer* player : g.players) {
        const bool hosting = (player == g.localPlayer) == g.isHost();
        header.players.push_back(TReplayPlayer{player->playerNumber, hosting, player->name});
        for (const TCharacter* c : player->characters) {
            header.characters.push_back(
                TReplayCharacter{player->playerNumber, static_cast<int>(c->classCode()), c->name});
        }
    }
    header.savedBy = g.localPlayer ? g.localPlayer->playerNumber : 0;
    replayHeader_ = std::move(header);
}

void TSessionCore::saveReplay() {
    if (replayFolder_.empty() || journal_.empty() || replayHeader_.players.empty()) {
        return;
    }
    TReplay replay = std::move(replayHeader_);
    replayHeader_ = TReplay{};
    replay.date = utcNow("%Y-%m-%d %H:%M:%S UTC");
    replay.messages = journal_.entries();
    lastReplayPath_ = storeReplay(replayFolder_, utcNow("%Y%m%d-%H%M%S"), writeReplay(replay));
}

} // namespace sk
