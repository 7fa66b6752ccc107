/*
 * Maps strategies to their names and back, and to the skill the computer plays them with.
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
    default:
        return "virtual";
    }
}

// Compares with strategyName() exactly, so unlike parseSkill() it rejects "Expert" with a capital.
std::optional<TStrategy> parseStrategy(const std::string& text) {
    for (TStrategy s : {TStrategy::virtualUser, TStrategy::novice, TStrategy::average,
                        TStrategy::expert, TStrategy::tactician})
        if (text == strategyName(s))
            return s;
    return std::nullopt;
}

TComputerSkill skillOf(TStrategy strategy) {
    // The virtual user has no skill of its own and falls through to average.
    return strategy == TStrategy::novice ? TComputerSkill::novice
           : strategy == TStrategy::expert || strategy == TStrategy::tactician
               ? TComputerSkill::expert
               : TComputerSkill::average;
}

} // namespace sk
