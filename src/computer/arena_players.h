#pragma once

#include <vector>

#include "computer/computer_user.h"
#include "computer/computer_view.h"

namespace sk {

// The fixed players the arena measures the computer against. Each scores the choices the
// computer is offered (and may add a trap the computer's own list leaves out), with no
// look-ahead and no noise, and clicks through the same controls.
//  - tactician: the greedy rules of thumb of tactician.h.
//  - focus fire: every shot, bolt and drain goes at the weakest foe caster in sight, and
//    fighters walk until they have it in range; without a caster in sight, the tactician.
//  - patient: for the first 160 turns its casters lay runes and holy symbols in the first
//    turns and keep still to regain points, its fighters stand beside them, and all strike
//    only what comes within three squares; after that, the tactician.

// The turn until which the patient player waits.
inline constexpr int kPatientUntil = 160;

void scoreAsArenaPlayer(TArenaStyle style, const TComputerView& view, const TSeenCharacter& actor,
                        std::vector<TComputerChoice>& choices);

// The foe caster a focus-fire player aims at: the visible one with the least life, or none.
const TSeenCharacter* focusTarget(const TComputerView& view);

} // namespace sk
