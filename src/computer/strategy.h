#pragma once

#include <optional>
#include <string>

#include "computer/computer_user.h"

namespace sk {

// Who plays a side in the harness and the arena: the random virtual user or the computer at
// one of its skills, or the greedy tactician the arena measures the skills against.
enum class TStrategy { virtualUser = 0, novice = 1, average = 2, expert = 3, tactician = 4 };

// "virtual", "novice", "average", "expert", "tactician".
const char* strategyName(TStrategy strategy);
std::optional<TStrategy> parseStrategy(const std::string& text);
// The computer's skill of a strategy other than the virtual user (the tactician chooses from
// what Expert is offered).
TComputerSkill skillOf(TStrategy strategy);

} // namespace sk
