/*
 * Expands one seed into four state words, then steps them for each draw and reduces accepted draws
 * to the caller's range.
 */
#include "util/seeded_random.h"

#include <stdexcept>

namespace sk {

namespace {
std::uint64_t splitMix(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}
// k must stay within 1..63, since a shift by 64 is undefined.
std::uint64_t rotl(std::uint64_t x, int k) {
    return (x << k) | (x >> (64 - k));
}
} // namespace

TSeededRandom::TSeededRandom(std::uint64_t seed) {
    // Each call advances seed through its reference, so the four words differ.
    for (auto& s : state_)
        s = splitMix(seed);
}

// xoshiro256**
std::uint64_t TSeededRandom::next() {
    const std::uint64_t result = rotl(state_[1] * 5, 7) * 9;
    const std::uint64_t t = state_[1] << 17;
    state_[2] ^= state_[0];
    state_[3] ^= state_[1];
    state_[1] ^= state_[2];
    state_[0] ^= state_[3];
    state_[2] ^= t;
    state_[3] = rotl(state_[3], 45);
    return result;
}

int TSeededRandom::uniform(int lo, int hi) {
    if (hi < lo)
        throw std::invalid_argument("uniform: empty range");
    // Widened before subtracting: the full int range gives a span of 2^32, which would overflow
    // int.
    const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(hi) - lo) + 1;
    // Rejection keeps every value equally likely.
    const std::uint64_t limit = UINT64_MAX - UINT64_MAX % span;
    // For 1..6 the span is 6 and the top four raw values are redrawn; even lo == hi uses up a
    // draw.
    std::uint64_t r;
    do
        r = next();
    while (r >= limit);
    return static_cast<int>(static_cast<std::int64_t>(lo) + static_cast<std::int64_t>(r % span));
}

} // namespace sk
