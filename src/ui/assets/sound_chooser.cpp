#include "ui/assets/sound_chooser.h"

#include <chrono>

namespace sk {

TSoundChooser::TSoundChooser(std::uint64_t seed) : state_(seed) {}

TSoundChooser TSoundChooser::seededFromClock() {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    return TSoundChooser(static_cast<std::uint64_t>(
        std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()));
}

// splitmix64: small, fast and well spread, which is all a choice of sound needs.
std::uint64_t TSoundChooser::next() {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

std::size_t TSoundChooser::choose(std::size_t count) {
    if (count <= 1)
        return 0;
    // Rejection keeps the chances equal for any count.
    const std::uint64_t n = count;
    const std::uint64_t limit = UINT64_MAX - UINT64_MAX % n;
    std::uint64_t value = next();
    while (value >= limit)
        value = next();
    return static_cast<std::size_t>(value % n);
}

} // namespace sk
