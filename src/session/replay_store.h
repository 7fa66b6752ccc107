#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace sk {

// Where the matches are saved: "skirmark/matches" in the user's data folder (following
// XDG_DATA_HOME).
std::string defaultReplayFolder();

// "matches" beside the settings of a copy that keeps them beside the program, otherwise
// the user's data folder.
std::string replayFolderFor(const std::string& settingsFile, const std::string& programFolder);

inline constexpr std::size_t keptReplays = 100;
inline constexpr std::string_view replayExtension = ".replay";

// Writes `text` into `folder` (made when missing) under a name that sorts by `stamp`
// ("20261221-075215"), then deletes the oldest replays beyond `keep`. Returns the path
// written, or an empty string when the folder or the file could not be written.
std::string storeReplay(const std::string& folder, const std::string& stamp,
                        const std::string& text, std::size_t keep = keptReplays);

// The text of the replay file at `path` for readReplay, no more than maxReplayBytes + 1 bytes
// of it: readReplay refuses a longer text at the line that goes past the limit. Only a regular
// file is read. A folder, a named pipe, a device or a socket is refused by its kind before it
// is opened, so that nothing waits for a writer or reads without end; `error` says why
// ("it is a named pipe (FIFO), not a replay file").
struct TReplayFileText {
    bool ok = false;
    std::string text;
    std::string error;
};
TReplayFileText loadReplayFile(const std::string& path);

} // namespace sk
