#pragma once

#include <cstdint>
#include <deque>

#include "util/seeded_random.h"

namespace sk {

// The one source of chance of a copy. Every roll asks for a whole number in lo..hi.
class TDice {
public:
    virtual ~TDice() = default;
    virtual int uniform(int lo, int hi) = 0;
};

// The game's dice: the rolls both copies share, from a seed the host chooses.
class TSeededDice : public TDice {
public:
    explicit TSeededDice(std::uint64_t seed);
    int uniform(int lo, int hi) override;

private:
    TSeededRandom random_;
};

// Dice for tests: every roll takes the next scripted value, which must lie in the asked
// range; running out or a value out of range is a fault in the test.
class TScriptedDice : public TDice {
public:
    TScriptedDice() = default;
    TScriptedDice(std::initializer_list<int> values) : values_(values) {}
    void push(int value) { values_.push_back(value); }
    void push(std::initializer_list<int> values) { values_.insert(values_.end(), values); }
    bool exhausted() const { return values_.empty(); }
    std::size_t remaining() const { return values_.size(); }
    int uniform(int lo, int hi) override;

private:
    std::deque<int> values_;
};

} // namespace sk
