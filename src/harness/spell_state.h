#pragma once

#include <ostream>

namespace sk {

class TCharacter;
class TNormalSquare;

// The spell state both copies share: a sorceress's shield, and the traps on a square.
void describeSpellState(std::ostream& out, const TCharacter& c);
void describeTraps(std::ostream& out, const TNormalSquare& square);

} // namespace sk
