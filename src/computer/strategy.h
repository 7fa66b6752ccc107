#pragma once

#include <optional>
#include <string>

#include "computer/computer_user.h"

namespace sk {

// Who plays a side in the harness and the arena: the random virtual user or the computer at
// one of its skills.
enum class TStrategy { virtualUser = 0, novice = 1, average = 2, expert = 3 };

// "virtual", "novice", "average", "expert".
const char* strategyName(TStrategy strategy);
std::optional<TStrategy> parseStrategy(const std::string& text);
// The computer's skill of a strategy other than the virtual user.
TComputerSkill skillOf(TStrategy strategy);

} // namespace sk
