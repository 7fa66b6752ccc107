#pragma once

#include <vector>

#include "computer/computer_user.h"
#include "computer/computer_view.h"

namespace sk {

// The greedy tactician the arena measures the computer against: it scores the same offered
// choices by a few fixed rules of thumb, with no look-ahead and no noise. It fights or shoots
// the weakest foe it sees, walks at the weakest foe but not onto squares three foes threaten,
// heals the most wounded friend at life 12 or less, uses Magic Sword in melee and Shield when
// threatened, bolts the weakest foe, fireballs squares without friends, and keeps casters
// away from foe fighters.
void scoreAsTactician(const TComputerView& view, const TSeenCharacter& actor,
                      std::vector<TComputerChoice>& choices);

} // namespace sk
