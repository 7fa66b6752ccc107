#pragma once

#include <array>
#include <vector>

#include "computer/computer_user.h"
#include "computer/computer_view.h"

namespace sk {

// How one skill weighs things; the lower skills see less and err more.
struct TSkillTuning {
    double noise;       // spread of the random error added to every score
    double blunder;     // chance of doing something at random instead of the best
    double danger;      // weight of the harm the foes can do next turn
    double spValue;     // worth of one spell point kept
    bool killFocus;     // kills and wounded foes count extra; heals go where death threatens
    bool shareThreat;   // a foe's threat is spread over the characters it can reach
    bool supportSpells; // shields, traps laid ahead, teleports, reveals, speed
    bool ordering;      // picks which character acts first; else takes them as selected
};
const TSkillTuning& tuning(TComputerSkill skill);

using TLastSeen = std::array<std::array<int, 3>, 4>; // column, row, turn per foe

// Everything one character could do now, each scored. For the selected character only the
// controls the window shows enabled are offered; for the others what selecting them would
// offer.
std::vector<TComputerChoice> choicesFor(const TComputerView& view, const TSkillTuning& tune,
                                        const TLastSeen& lastSeen, const TSeenCharacter& c);
// The moves (and stopping) of a character that is in the middle of a move.
std::vector<TComputerChoice> movesFor(const TComputerView& view, const TSkillTuning& tune,
                                      const TLastSeen& lastSeen, const TSeenCharacter& c);

// What standing where it stands is worth to a character, as its choices are scored: what it
// could do from there next turn less the harm the foes could do it there.
double positionValue(const TComputerView& view, const TSkillTuning& tune, const TLastSeen& lastSeen,
                     const TSeenCharacter& c);

} // namespace sk
