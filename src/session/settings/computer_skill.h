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
// The skill after this one, in the order the welcome dialog steps through them.
std::string nextComputerSkill(std::string_view skill);

} // namespace sk
