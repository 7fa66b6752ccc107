#pragma once

#include <array>

namespace sk {

class TGame;

// What the arena counts of each side's play from the shared state of a match, looked at after
// every action: the traps of the other side its pieces walked into, and its casters killed in
// its first five turns (the match's first ten). Index 0 is the host's side, 1 the joiner's.
class TBlunderWatch {
public:
    void observe(const TGame& game);
    const std::array<int, 2>& trapsTripped() const { return tripped_; }
    const std::array<int, 2>& earlyCasterDeaths() const { return earlyDeaths_; }

    static constexpr int earlyTurns = 10;

private:
    std::array<int, 2> tripped_{};
    std::array<int, 2> earlyDeaths_{};
    std::array<int, 2> trapsLaid_{}; // on the board at the last look, by the side that laid them
    std::array<std::array<bool, 8>, 2> deadSeen_{};
};

} // namespace sk
