/*
 * Draws a variant's index from the chooser's own seeded generator; counts of 0 and 1 return 0
 * without a draw, so they leave its sequence where it was.
 */
#include "ui/assets/sound_chooser.h"

#include <chrono>

namespace sk {

TSoundChooser::TSoundChooser(std::uint64_t seed) : random_(seed) {}

TSoundChooser TSoundChooser::seededFromClock() {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    return TSoundChooser(static_cast<std::uint64_t>(
        std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()));
}

std::size_t TSoundChooser::choose(std::size_t count) {
    if (count <= 1)
        return 0;
    return static_cast<std::size_t>(random_.uniform(0, static_cast<int>(count) - 1));
}

} // namespace sk
