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

void TSessionCore::keepChat(std::uint8_t player, TJournalWay way, std::string_view message) {
    if (!keepChat_ || !match_) {
        return;
    }
    if (message.ends_with('^')) {
        message.remove_suffix(1);
    }
    TJournalEntry entry{0, player, match_->millis(), way, std::string(message)};
    chatKept_.push_back(TKeptChat{journal_.entries().size(), std::move(entry)});
}

// The header noted at play start, the journal, and the chat kept merged in where it came,
// numbered from 1 again.
TReplay TSessionCore::buildReplay() const {
    TReplay replay = replayHeader_;
    replay.date = utcNow("%Y-%m-%d %H:%M:%S UTC");
    const std::vector<TJournalEntry>& entries = journal_.entries();
    auto chat = chatKept_.begin();
    for (std::size_t i = 0; i <= entries.size(); ++i) {
        for (; chat != chatKept_.end() && chat->after <= i; ++chat) {
            replay.messages.push_back(chat->entry);
        }
        if (i < entries.size()) {
            replay.messages.push_back(entries[i]);
        }
    }
    std::uint32_t number = 0;
    for (TJournalEntry& e : replay.messages) {
        e.number = ++number;
    }
    return replay;
}

std::string TSessionCore::replayText() const {
    if (match_ && !replayHeader_.players.empty() && !journal_.empty()) {
        return writeReplay(buildReplay());
    }
    return lastReplayText_;
}

void TSessionCore::saveReplay() {
    if (journal_.empty() || replayHeader_.players.empty()) {
        return;
    }
    lastReplayText_ = writeReplay(buildReplay());
    replayHeader_ = TReplay{};
    chatKept_.clear();
    if (!replayFolder_.empty()) {
        lastReplayPath_ = storeReplay(replayFolder_, utcNow("%Y%m%d-%H%M%S"), lastReplayText_);
    }
}

} // namespace sk
