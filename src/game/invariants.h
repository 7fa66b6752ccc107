#pragma once

#include <string>

namespace sk {

class TGame;

// Cross-checks the board and the characters: every character stands in exactly the cell that
// points back to it, no cell holds two characters, the dead stand nowhere, life and spell
// points lie in range and no player has two traps on one square. Returns the first fault
// found, or an empty text.
std::string findInvariantFault(const TGame& game);

} // namespace sk
