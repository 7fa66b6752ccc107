/*
 * Answers rolls either from a seeded generator or, for tests, from a queue read front to back.
 */
#include "game/dice.h"

#include <stdexcept>
#include <string>

namespace sk {

TSeededDice::TSeededDice(std::uint64_t seed) : random_(seed) {}

int TSeededDice::uniform(int lo, int hi) {
    return random_.uniform(lo, hi);
}

int TScriptedDice::uniform(int lo, int hi) {
    if (values_.empty())
        throw std::logic_error("scripted dice ran out (wanted " + std::to_string(lo) + ".." +
                               std::to_string(hi) + ")");
    int v = values_.front();
    values_.pop_front();
    // The value has already left the queue, so after a caught throw the next roll takes the one
    // behind it.
    if (v < lo || v > hi)
        throw std::logic_error("scripted roll " + std::to_string(v) + " outside " +
                               std::to_string(lo) + ".." + std::to_string(hi));
    return v;
}

} // namespace sk
