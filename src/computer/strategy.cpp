/*
 * Translates a TStrategy to and from its name, and splits it into the skill and arena style a
 * computer player is set up with. parseStrategy compares with strategyName's results, so the
 * spellings live in one place.
 */
#include "computer/strategy.h"

namespace sk {

const char* strategyName(TStrategy strategy) {
    switch (strategy) {
    case TStrategy::novice:
        return "novice";
    case TStrategy::average:
        return "average";
    case TStrategy::expert:
        return "expert";
    case TStrategy::tactician:
        return "tactician";
    case TStrategy::focusFire:
        return "focus";
    case TStrategy::patient:
        return "patient";
    default:
        return "virtual";
    }
}

// The match is exact, letter case included: "focus" gives focusFire, "Focus" gives nothing. A
// strategy left out of this list cannot be parsed.
std::optional<TStrategy> parseStrategy(const std::string& text) {
    for (TStrategy s :
         {TStrategy::virtualUser, TStrategy::novice, TStrategy::average, TStrategy::expert,
          TStrategy::tactician, TStrategy::focusFire, TStrategy::patient})
        if (text == strategyName(s))
            return s;
    return std::nullopt;
}

// Strategies with an arena style count as expert: patient is not novice, but its style is not
// none. virtualUser falls through to average.
TComputerSkill skillOf(TStrategy strategy) {
    return strategy == TStrategy::novice ? TComputerSkill::novice
           : strategy == TStrategy::expert || arenaStyleOf(strategy) != TArenaStyle::none
               ? TComputerSkill::expert
               : TComputerSkill::average;
}

TArenaStyle arenaStyleOf(TStrategy strategy) {
    switch (strategy) {
    case TStrategy::tactician:
        return TArenaStyle::tactician;
    case TStrategy::focusFire:
        return TArenaStyle::focusFire;
    case TStrategy::patient:
        return TArenaStyle::patient;
    default:
        return TArenaStyle::none;
    }
}

} // namespace sk
