#pragma once

#include <string>
#include <string_view>

#include "session/settings/settings_store.h"

namespace sk {

// The computer opponent's skill as the welcome dialog shows it and "ComputerSkill" in
// "General" stores it: "Novice", "Average" or "Expert".
inline constexpr std::string_view computerSkillKey = "ComputerSkill";
inline constexpr std::string_view defaultComputerSkill = "Average";

// The stored skill; "Average" when none is stored or the text names no skill (any letter
// case is read).
std::string loadComputerSkill(const TSettingsStore& settings);
// Stores a skill as it is chosen; anything but the three names is refused (false).
bool saveComputerSkill(TSettingsStore& settings, std::string_view skill);
// The most CPU time, in milliseconds, the computer may think over one decision:
// "ComputerThinkMs" in "General", 100 when none is stored or the text is no number, and held
// within 1..1000.
inline constexpr std::string_view computerThinkKey = "ComputerThinkMs";
inline constexpr int defaultComputerThinkMs = 100;
inline constexpr int maxComputerThinkMs = 1000;
int loadComputerThinkMs(const TSettingsStore& settings);

// The skill after this one, in the order the welcome dialog steps through them.
std::string nextComputerSkill(std::string_view skill);

} // namespace sk
