#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "game/services.h"
#include "session/settings/settings_store.h"

namespace sk {

inline constexpr std::string_view generalSection = "General";
inline constexpr std::size_t maxPlayerNameChars = 20;
inline constexpr int defaultPort = 2222;
// The host dialog's port field takes 1025..9999.
inline constexpr int minHostPort = 1025;
inline constexpr int maxHostPort = 9999;

enum class TOption : std::uint8_t { sound, controlTips, confirmMove, autoEndTurn };

// The key of an option in section "General".
std::string_view optionKey(TOption option);

// The main menu's four options (TOptions of the game); a missing key reads as off.
TOptions loadOptions(const TSettingsStore& settings);
// Stores one option as it is toggled.
void saveOption(TSettingsStore& settings, TOption option, bool on);

// "ResumeLostMatches": whether a connection lost in play is resumed; on when missing, and
// "0" switches it off (the copy then behaves as one without resuming).
bool loadResumeLostMatches(const TSettingsStore& settings);

// "OpenRouterPort": whether hosting asks the home router to forward the port (UPnP IGD,
// NAT-PMP); on when missing, and "0" switches it off.
bool loadOpenRouterPort(const TSettingsStore& settings);
void saveOpenRouterPort(TSettingsStore& settings, bool on);

// "KeepChatInReplays": whether the chat is saved in the replays; off when missing.
bool loadKeepChatInReplays(const TSettingsStore& settings);
void saveKeepChatInReplays(TSettingsStore& settings, bool on);

// "YourName": its first 20 characters, empty when none is stored.
std::string loadYourName(const TSettingsStore& settings);

// "HostPort" (2222 when missing), brought into the range the host dialog's port field takes.
int loadHostPort(const TSettingsStore& settings);

// The host dialog's Connect: "YourName" and "HostPort".
void saveHostSettings(TSettingsStore& settings, std::string_view yourName, int port);

} // namespace sk
