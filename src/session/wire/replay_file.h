#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "session/wire/journal.h"

namespace sk {

// A saved match: who played it, and its game messages as the saving copy sent and applied
// them. Plain text, one item a line, so that two replays can be read and diffed.
struct TReplayPlayer {
    int number = 0; // the game's player number, 0 or 1
    bool hosting = false;
    std::string name;
};

struct TReplayCharacter {
    int player = 0;
    int classCode = 0;
    std::string name;
};

struct TReplay {
    std::string program; // the version of the copy that saved it
    std::string date;    // when it was saved, as the saver wrote it
    std::vector<TReplayPlayer> players;
    std::vector<TReplayCharacter> characters;
    int savedBy = 0; // the player number of the saving copy
    std::vector<TJournalEntry> messages;
};

inline constexpr int replayFormatVersion = 1;

std::string writeReplay(const TReplay& replay);

// A damaged or foreign file is refused with the number of its first bad line (from 1).
struct TReplayRead {
    bool ok = false;
    TReplay replay;
    int errorLine = 0;
    std::string error;        // "line 3: ..." when not ok
    int firstMessageLine = 0; // the line of message 1 (they follow the header, one a line)
};
TReplayRead readReplay(std::string_view text);

} // namespace sk
