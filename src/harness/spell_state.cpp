// PENDING: shields and traps join the shared state with the spells work.
#include "harness/spell_state.h"

namespace sk {

void describeSpellState(std::ostream&, const TCharacter&) {}
void describeTraps(std::ostream&, const TNormalSquare&) {}

} // namespace sk
