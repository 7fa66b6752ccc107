#pragma once

#include <cstdint>
#include <string>

namespace sk {

class TGame;

// What both copies must agree on, as text: turn and current player, and for every character
// its life, life state, square, hiding, weapon and statistics, every trap and every shield.
// Cells are left out unless asked for: within an action the two copies may seat two friends
// of one square the other way round.
std::string sharedState(const TGame& game, bool withCells);

// A 64-bit FNV-1a hash of a text.
std::uint64_t fnv1a(const std::string& text, std::uint64_t hash = 1469598103934665603ULL);

} // namespace sk
