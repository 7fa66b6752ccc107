#pragma once

#include <cstdint>

namespace sk {

// A seeded generator with its own mapping onto ranges, so that a seed gives the same numbers
// on every platform and library. The game's dice are built on it, and so is every chance
// outside the rules (the computer's noise, the virtual user, the harness, the choice of
// sound), each with a generator of its own so that none of them touches the game's dice.
class TSeededRandom {
public:
    explicit TSeededRandom(std::uint64_t seed);
    // A whole number in lo..hi, each equally likely.
    int uniform(int lo, int hi);

private:
    std::uint64_t next();
    std::uint64_t state_[4];
};

} // namespace sk
