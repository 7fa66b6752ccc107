#pragma once

// Every roll of the rules, written once: the ranges of the dice and percentiles, and the
// formulas that turn a roll into an outcome. The acting copy rolls through these functions;
// the receiving copy asks the same functions which outcomes fair dice could give, and how
// likely each one is.
#include <algorithm>
#include <array>

namespace sk {

// The fair chances of a roll's outcomes, each whole number lo..hi with its probability.
// Outcomes lie in 0..capacity - 1: every roll of the rules does.
class TOutcomes {
public:
    static constexpr int capacity = 128;

    TOutcomes() = default;
    static TOutcomes certain(int value);
    static TOutcomes uniform(int lo, int hi);
    // 1 with probability p, else 0: a roll that succeeds or fails.
    static TOutcomes chanceOf(double p);

    int lo() const { return lo_; }
    int hi() const { return hi_; }
    double chance(int value) const;
    bool possible(int value) const { return chance(value) > 0; }
    double mean() const;
    double deviation() const;

    // The outcomes of `f` applied to every outcome.
    template <class F> TOutcomes map(F f) const {
        TOutcomes out;
        for (int v = lo(); v <= hi(); ++v)
            out.add(f(v), chance(v));
        return out;
    }
    // With probability `p` the outcome becomes f(outcome), otherwise it stays.
    template <class F> TOutcomes sometimes(double p, F f) const {
        TOutcomes out;
        for (int v = lo(); v <= hi(); ++v) {
            out.add(v, chance(v) * (1 - p));
            out.add(f(v), chance(v) * p);
        }
        return out;
    }
    // The sum of this roll and an independent other one.
    TOutcomes plus(const TOutcomes& other) const;

private:
    void add(int value, double chance);

    int lo_ = capacity; // empty: lo above hi
    int hi_ = -1;
    std::array<double, capacity> chances_{};
};

namespace rolls {

inline constexpr int dieFaces = 6;
inline constexpr int percentLow = 0; // a percentile roll is one of 101 values
inline constexpr int percentHigh = 100;
inline constexpr int bumpLow = 1; // a bump direction, one of the eight neighbours
inline constexpr int bumpHigh = 8;
inline constexpr int damageDice = 2; // melee blows and shots
inline constexpr int disengageDice = 1;
// What a blow or a shot takes off the dice (before the armour).
inline constexpr int damageOffset = 5;
// The parting-shot limit: the foe's range less the mover's range plus this.
inline constexpr int partingShotBase = 4;

// The sum of `count` six-sided dice.
TOutcomes diceSum(int count);

// A melee blow or a shot: weapon, bonus and dice against the defender's armour, with the
// floor of 0 (a miss).
int damage(int weaponDamage, int bonus, int protection, int diceSum);
TOutcomes damageOutcomes(int weaponDamage, int bonus, int protection);

// A percentile roll succeeds when it is at most the chance: resistance, invisibility and
// surprise alike.
bool percentSucceeds(int roll, int chance);
constexpr double percentChance(int chance) {
    const int hits = std::clamp(chance - percentLow + 1, 0, percentHigh - percentLow + 1);
    return static_cast<double>(hits) / (percentHigh - percentLow + 1);
}

// A resisted effect is halved, the remainder dropped.
int resisted(int points);
// A hostile spell's effect roll against a target of this resistance: halved when resisted.
TOutcomes resistible(const TOutcomes& roll, int resistance);
// Life Drain takes no more than the target has left.
int drained(int points, int life);
// Healing brings life up to the maximum and no further.
int healed(int life, int points, int maxLife);

// Leaving a foe's square: the foe gets a parting shot when the die shows less than its
// range less the mover's range plus partingShotBase.
bool partingShot(int roll, int foeRange, int moverRange);
double partingShotChance(int foeRange, int moverRange);

} // namespace rolls
} // namespace sk
