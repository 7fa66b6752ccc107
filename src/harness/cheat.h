#pragma once

// A cheating copy, for proving that the other copy's referee catches it: dice that always
// roll their highest, or one kind of message no fair copy sends, added after a fair one.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/dice.h"
#include "game/records.h"

namespace sk {

class TGame;

enum class TCheatKind : std::uint8_t {
    none,
    maxRolls,   // every die and percentile rolls its highest
    extraStep,  // a step beyond the character's moves
    secondBlow, // a blow beyond the weapon's
    noPoints,   // spells cast without paying for them
};

// "max-rolls", "extra-step", "second-blow", "no-points".
std::optional<TCheatKind> cheatKindNamed(std::string_view name);
const char* cheatKindName(TCheatKind kind);

// Dice that always show their highest face.
class TMaxDice : public TDice {
public:
    int uniform(int lo, int hi) override;
};

// Watches what the cheating copy writes and gives the bad messages to write after each one.
// It counts the messages written, its own included, so that a test can tell where the first
// bad message was.
class TCheater {
public:
    explicit TCheater(TCheatKind kind) : kind_(kind) {}

    // `text` is the message the copy of `game` is writing now, before the copy applies it.
    std::vector<std::string> after(TGame& game, const std::string& text);
    // The position among the messages written of the first that carries the cheat; -1 while
    // none has.
    int firstCheat() const { return firstCheat_; }
    TCheatKind kind() const { return kind_; }

private:
    std::vector<std::string> extraStep(TGame& game, const msg::TMoveStep& step);
    std::vector<std::string> secondBlow(TGame& game, const msg::TBlow& blow);
    void spendNothing(TGame& game, std::string_view code, std::string_view body);
    std::vector<std::string> cheat(std::vector<std::string> messages);

    TCheatKind kind_;
    const TGame* game_ = nullptr;
    int written_ = 0;
    int firstCheat_ = -1;
    int blows_ = 0;                 // of the fight under way
    std::array<int, 4> believed_{}; // the spell points the other copy counts
};

} // namespace sk
