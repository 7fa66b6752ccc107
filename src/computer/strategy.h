#pragma once

#include <optional>
#include <string>

#include "computer/computer_user.h"

namespace sk {

// Who plays a side in the harness and the arena: the random virtual user or the computer at
// one of its skills, or one of the fixed players the arena measures the skills against
// (arena_players.h): the greedy tactician, the focus-fire player and the patient trapper.
enum class TStrategy {
    virtualUser = 0,
    novice = 1,
    average = 2,
    expert = 3,
    tactician = 4,
    focusFire = 5,
    patient = 6
};

// "virtual", "novice", "average", "expert", "tactician", "focus", "patient".
const char* strategyName(TStrategy strategy);
std::optional<TStrategy> parseStrategy(const std::string& text);
// The computer's skill of a strategy other than the virtual user (the tactician chooses from
// what Expert is offered).
TComputerSkill skillOf(TStrategy strategy);
// The arena player a strategy plays as; none for the virtual user and the skills.
TArenaStyle arenaStyleOf(TStrategy strategy);

} // namespace sk
