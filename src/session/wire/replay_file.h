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

// A file is read as untrusted: it holds no more than a live match can. Names are cut to these
// by the host and join dialogs and by the handshake (session/settings keeps the same limits).
inline constexpr std::size_t replayPlayerNameChars = 20;
inline constexpr std::size_t replayCharacterNameChars = 10;
inline constexpr std::size_t replayLabelChars = 40; // the program's version, the date
// The longest match measured (200 matches of two random bots) saved 1,200 messages in 35 KB;
// these leave room for forty times as many messages and a hundred times the size, chat kept.
inline constexpr std::size_t maxReplayMessages = 50'000;
inline constexpr std::size_t maxReplayBytes = 4 * 1024 * 1024;

std::string writeReplay(const TReplay& replay);

// A damaged or foreign file is refused with the number of its first bad line (from 1), and so
// is one that holds more than a live match could: a name, a program or date text, a message
// longer than the wire takes (a chat line longer than 100 characters), a text that is not
// UTF-8, more than maxReplayMessages messages, or a text longer than maxReplayBytes (named
// at the line that goes past it). It never throws and copies no more than it keeps.
struct TReplayRead {
    bool ok = false;
    TReplay replay;
    int errorLine = 0;
    std::string error;        // "line 3: ..." when not ok
    int firstMessageLine = 0; // the line of message 1 (they follow the header, one a line)
};
TReplayRead readReplay(std::string_view text);

} // namespace sk
