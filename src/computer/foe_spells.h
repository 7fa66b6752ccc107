#pragma once

#include <array>
#include <string>
#include <string_view>

#include "game/caster.h"
#include "game/message_reader.h"
#include "game/types.h"

namespace sk {

// What the foe's casters have left to spend, counted as a player can count it from the
// console's received messages: twenty points each at the start, less the cost of every
// spell the messages show, plus every point regained. A shield or a trap is cast unseen and
// is not counted, so the count never falls below what a caster really has.
class TFoeSpellTally {
public:
    explicit TFoeSpellTally(int foePlayer = 1) : foePlayer_(foePlayer) {}

    // Bytes as the connection delivered them, in any pieces.
    void read(std::string_view bytes, const std::array<TClassCode, 4>& classes);
    int points(int character) const { return points_[static_cast<std::size_t>(character & 3)]; }
    // How many traps each foe caster has laid so far ("st": a trap on the caster's square).
    int trapsLaid(int character) const {
        return trapsLaid_[static_cast<std::size_t>(character & 3)];
    }

private:
    void apply(std::string_view message, const std::array<TClassCode, 4>& classes);
    void spend(int character, TClassCode cls, int spell);

    int foePlayer_;
    TMessageReader reader_; // the messages as the session cuts them
    static constexpr int kFull = TSpellCaster::fullSpellPoints;
    std::array<int, 4> points_{kFull, kFull, kFull, kFull};
    std::array<int, 4> trapsLaid_{};
};

} // namespace sk
