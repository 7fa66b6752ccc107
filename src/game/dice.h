#pragma once

#include <cstdint>
#include <deque>

namespace sk {

// The one source of chance of a copy. Every roll asks for a whole number in lo..hi.
class TDice {
public:
    virtual ~TDice() = default;
    virtual int uniform(int lo, int hi) = 0;
};

// A seeded generator with its own mapping onto ranges, so that a seed gives the same rolls
// on every platform and library.
class TSeededDice : public TDice {
public:
    explicit TSeededDice(std::uint64_t seed);
    int uniform(int lo, int hi) override;

private:
    std::uint64_t next();
    std::uint64_t state_[4];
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
