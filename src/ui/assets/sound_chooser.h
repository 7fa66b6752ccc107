#pragma once

#include <cstddef>
#include <cstdint>

#include "util/seeded_random.h"

namespace sk {

// Picks one variant of a sound, each with an equal chance. It has a generator of its own,
// so that sounds never draw on the game's dice: the stream of rolls that both copies share
// stays the same whatever the window plays.
class TSoundChooser {
public:
    explicit TSoundChooser(std::uint64_t seed);
    // Seeded once from the clock, as the window does at start-up.
    static TSoundChooser seededFromClock();

    // An index in 0..count-1; 0 when count is 0 or 1.
    std::size_t choose(std::size_t count);

private:
    TSeededRandom random_;
};

} // namespace sk
