/*
 * Turns dice and percentile rolls into rule outcomes, and works out the chance of each outcome
 * without rolling. Distributions are filled through add, which keeps the bounds and the chance
 * table in step, and plus, map and sometimes derive new ones from old. The damage and parting-shot
 * chances come from the same formulas that judge a single roll, so the two agree.
 */
#include "game/rolls.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

namespace sk {

TOutcomes TOutcomes::certain(int value) {
    TOutcomes out;
    out.add(value, 1);
    return out;
}

TOutcomes TOutcomes::uniform(int lo, int hi) {
    TOutcomes out;
    for (int v = lo; v <= hi; ++v)
        out.add(v, 1.0 / (hi - lo + 1));
    return out;
}

TOutcomes TOutcomes::chanceOf(double p) {
    TOutcomes out;
    out.add(0, 1 - p);
    out.add(1, p);
    return out;
}

double TOutcomes::chance(int value) const {
    // Covers the empty distribution too, whose lo of 128 lies above its hi of -1.
    if (value < lo_ || value > hi_)
        return 0;
    return chances_[static_cast<std::size_t>(value)];
}

double TOutcomes::mean() const {
    double m = 0;
    for (int v = lo(); v <= hi(); ++v)
        m += v * chance(v);
    return m;
}

double TOutcomes::deviation() const {
    const double m = mean();
    double var = 0;
    for (int v = lo(); v <= hi(); ++v)
        var += (v - m) * (v - m) * chance(v);
    return std::sqrt(var);
}

TOutcomes TOutcomes::plus(const TOutcomes& other) const {
    TOutcomes out;
    for (int a = lo(); a <= hi(); ++a)
        for (int b = other.lo(); b <= other.hi(); ++b)
            out.add(a + b, chance(a) * other.chance(b));
    return out;
}

void TOutcomes::add(int value, double p) {
    // A zero chance must not stretch lo and hi: chanceOf(0) keeps the range 0..0.
    if (p <= 0)
        return;
    if (value < 0 || value >= capacity)
        throw std::out_of_range("TOutcomes: outcome " + std::to_string(value));
    lo_ = std::min(lo_, value);
    hi_ = std::max(hi_, value);
    // Outcomes that coincide add up, as when several dice sums give the floor of 0.
    chances_[static_cast<std::size_t>(value)] += p;
}

namespace rolls {

TOutcomes diceSum(int count) {
    TOutcomes sum = TOutcomes::certain(0);
    const TOutcomes die = TOutcomes::uniform(1, dieFaces);
    for (int i = 0; i < count; ++i)
        sum = sum.plus(die);
    return sum;
}

int damage(int weaponDamage, int bonus, int protection, int diceSum) {
    return std::max(0, weaponDamage + bonus - protection + diceSum - damageOffset);
}

// With weapon 3, bonus 0 and protection 4 the result is the dice less 6, so sums 2 to 6 all give
// 0, a chance of 15 in 36.
TOutcomes damageOutcomes(int weaponDamage, int bonus, int protection) {
    return diceSum(damageDice).map([&](int dice) {
        return damage(weaponDamage, bonus, protection, dice);
    });
}

// Percentile rolls start at 0, so a chance of 0 still succeeds once in 101.
bool percentSucceeds(int roll, int chance) {
    return roll <= chance;
}

int resisted(int points) {
    return points / 2;
}

TOutcomes resistible(const TOutcomes& roll, int resistance) {
    return roll.sometimes(percentChance(resistance), resisted);
}

int drained(int points, int life) {
    return std::min(points, life);
}

int healed(int life, int points, int maxLife) {
    return std::min(maxLife, life + points);
}

// Equal ranges leave roll < 4, which is 3 faces of 6; a foe's lead of 3 hits on every face.
bool partingShot(int roll, int foeRange, int moverRange) {
    return roll < foeRange - moverRange + partingShotBase;
}

double partingShotChance(int foeRange, int moverRange) {
    int hits = 0;
    for (int roll = 1; roll <= dieFaces; ++roll)
        hits += partingShot(roll, foeRange, moverRange) ? 1 : 0;
    return static_cast<double>(hits) / dieFaces;
}

} // namespace rolls
} // namespace sk
