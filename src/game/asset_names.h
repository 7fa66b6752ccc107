#pragma once

namespace sk {

// Sounds that belong to no character, spell or player: the chat line, the rematch request
// and the sound option. The game's own sound names live in the fields of its objects.
namespace soundNames {
inline constexpr const char* chatIn = "chatIn";
inline constexpr const char* chatOut = "chatOut";
inline constexpr const char* rematch = "rematch";
inline constexpr const char* soundOn = "soundOn";
// Not a folder: waited for, never played.
inline constexpr const char* dummy = "dummySound";
} // namespace soundNames

} // namespace sk
