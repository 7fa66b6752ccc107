/*
 * Turns the dice formulas of the rules into tables of chances indexed by points, and those into
 * means. Single distributions are built by counting outcomes, adding independent rolls and
 * blending the resisted or surprised case with the plain one. The lookups by class run these
 * builders over the class table on their first call and keep the result in function-local statics,
 * so later calls only index. A mean's table is filled from the matching odds table, which is
 * thereby built first. The references handed out point into those statics and stay valid while the
 * program runs.
 */
#include "computer/computer_odds.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>

#include "game/class_table.h"
#include "game/gear_table.h"
#include "game/spell_same_square.h"
#include "game/spell_table.h"

namespace sk {

namespace {

// The longest table of one blow: damage beyond it counts as its last entry.
constexpr std::size_t kBlowPoints = 20;

// The sum of the damage dice, every outcome of every die counted once.
TOdds damageDice() {
    int outcomes = 1;
    for (int i = 0; i < rolls::damageDice; ++i)
        outcomes *= rolls::dieFaces;
    // One entry more than the highest sum, so that the sum itself is the index; sums no roll can
    // give stay at 0.
    TOdds o(static_cast<std::size_t>(rolls::damageDice * rolls::dieFaces + 1), 0.0);
    for (int k = 0; k < outcomes; ++k) {
        int sum = 0;
        // Reads k as a number in base dieFaces, one digit per die: with two six-sided dice, k = 8
        // has the digits 2 and 1, the faces 3 and 2, and the sum 5.
        for (int i = 0, rest = k; i < rolls::damageDice; ++i, rest /= rolls::dieFaces)
            sum += rest % rolls::dieFaces + 1;
        o[static_cast<std::size_t>(sum)] += 1.0 / outcomes;
    }
    return o;
}

// The odds of the sum of two independent rolls. The largest sum is the two last indices added,
// hence the size: two tables of 20 entries give 39, for 0 to 38 points.
TOdds convolve(const TOdds& a, const TOdds& b) {
    TOdds o(a.size() + b.size() - 1, 0.0);
    for (std::size_t i = 0; i < a.size(); ++i)
        for (std::size_t j = 0; j < b.size(); ++j)
            o[i + j] += a[i] * b[j];
    return o;
}

// The odds of the resisted (halved) roll with the given chance.
TOdds halved(const TOdds& odds, double chance) {
    TOdds o(odds.size(), 0.0);
    for (std::size_t d = 0; d < odds.size(); ++d) {
        // Each entry is split between the full and the halved result, so the total chance is
        // unchanged. The size can stay too, as halving never makes a roll larger.
        o[d] += odds[d] * (1.0 - chance);
        o[static_cast<std::size_t>(rolls::resisted(static_cast<int>(d)))] += odds[d] * chance;
    }
    return o;
}

} // namespace

TOdds blowOdds(int weapon, int bonus, int armour, int blows) {
    static const TOdds dice = damageDice();
    // The cap holds for one blow, before blows are added up: 19 points and more share the last
    // entry, and two blows can still reach 38.
    TOdds one(kBlowPoints, 0.0);
    for (std::size_t s = 0; s < dice.size(); ++s)
        if (dice[s] > 0.0)
            one[std::min(
                static_cast<std::size_t>(rolls::damage(weapon, bonus, armour, static_cast<int>(s))),
                kBlowPoints - 1)] += dice[s];
    // Starts from one blow already counted, so the loop adds blows - 1 more, and a count below one
    // gives the same table as one.
    TOdds all = one;
    for (int i = 1; i < blows; ++i)
        all = convolve(all, one);
    return all;
}

TOdds diceOdds(int dice, double halfChance) {
    TOdds die(static_cast<std::size_t>(rolls::dieFaces + 1), 1.0 / rolls::dieFaces);
    // There is no face 0; the entry exists so that index and face agree.
    die[0] = 0.0;
    // Like the blows, this starts with one die in hand, so zero dice would come out as one;
    // healOdds keeps its own entry for none.
    TOdds sum = die;
    for (int i = 1; i < dice; ++i)
        sum = convolve(sum, die);
    // Resistance halves the whole sum once, not die by die, so it has to follow the additions.
    return halved(sum, halfChance);
}

double expected(const TOdds& odds) {
    double e = 0.0;
    for (std::size_t d = 0; d < odds.size(); ++d)
        e += static_cast<double>(d) * odds[d];
    return e;
}

double atLeast(const TOdds& odds, int points) {
    double p = 0.0;
    // Zero or negative points start at entry 0 and give the whole table's chance; points past the
    // end give 0.
    for (std::size_t d = static_cast<std::size_t>(std::max(points, 0)); d < odds.size(); ++d)
        p += odds[d];
    return p;
}

namespace {

// The position of a class's row in the class table; a code without a row throws.
std::size_t at(TClassCode cls) {
    const TClassRow* row = findClass(static_cast<int>(cls));
    if (!row)
        throw std::out_of_range("the computer's odds: no class " +
                                std::to_string(static_cast<int>(cls)));
    // The subtraction relies on findClass returning a pointer into classTable itself.
    return static_cast<std::size_t>(row - classTable.data());
}

} // namespace

const TClassFigures& figures(TClassCode cls) {
    static const std::array<TClassFigures, classTable.size()> table = [] {
        std::array<TClassFigures, classTable.size()> t{};
        for (std::size_t i = 0; i < classTable.size(); ++i) {
            const TClassRow& r = classTable[i];
            // Filled by position in the order of TClassFigures. The members are all int, so
            // reordering them there without doing so here would still compile and swap figures.
            t[i] = {r.moveRange, armourRow(r.armour).protection, meleeRow(r.melee).damage,
                    r.blows,     missileDamage(r.missile),       r.resistance};
        }
        return t;
    }();
    return table[at(cls)];
}

double resistChance(TClassCode cls) {
    return rolls::percentChance(figures(cls).resistance);
}

int hostileSpellDice() {
    // Life Drain's dice stand for the other harming spells as well, which the static_assert
    // further down enforces.
    return clericSpells[cleric::lifeDrain].dice;
}

namespace {

TOdds mix(const TOdds& a, const TOdds& b, double chanceOfB) {
    // The tables may differ in length; the shorter one counts as 0 beyond its end. With chanceOfB
    // 0.25, chances of 0.4 and 0.8 blend to 0.3 + 0.2 = 0.5.
    TOdds o(std::max(a.size(), b.size()), 0.0);
    for (std::size_t d = 0; d < a.size(); ++d)
        o[d] += a[d] * (1.0 - chanceOfB);
    for (std::size_t d = 0; d < b.size(); ++d)
        o[d] += b[d] * chanceOfB;
    return o;
}

// The tables below are built once, one entry per row of the class table: the search asks
// for them in its innermost loops.
using TClassTable = std::array<TOdds, classTable.size()>;

template <class F> TClassTable byClass(F f) {
    TClassTable t;
    // Entries follow the rows of classTable, the same positions at() looks up.
    for (std::size_t c = 0; c < classTable.size(); ++c)
        t[c] = f(classTable[c].code);
    return t;
}

// The first index is the attacker, the second the defender.
template <class F> std::array<TClassTable, classTable.size()> byClasses(F f) {
    std::array<TClassTable, classTable.size()> t;
    for (std::size_t a = 0; a < classTable.size(); ++a)
        t[a] = byClass([&](TClassCode d) { return f(classTable[a].code, d); });
    return t;
}

// A blow from hiding adds the assassin's surprise bonus, when its surprise roll succeeds.
TOdds meleeOddsOf(TClassCode attacker, TClassCode defender, bool surprise) {
    const TClassFigures& a = figures(attacker);
    const int armour = figures(defender).armour;
    // The surprise roll is made once for the whole attack: either every blow of the second table
    // carries the bonus or none does, so the mixing comes after the blows are added.
    const TOdds plain = blowOdds(a.melee, 0, armour, a.blows);
    return surprise ? mix(plain, blowOdds(a.melee, TAssassin::surpriseBlowBonus, armour, a.blows),
                          kSurprise)
                    : plain;
}

// Every harming spell's effect rolls the same dice, so one table serves them all.
constexpr bool hostileSpellsRollAlike() {
    for (const TClassRow& c : classTable)
        for (std::size_t i = 0; i < spellsOf(c.code).size(); ++i) {
            // Spells without dice and those that heal a friend are passed over. This runs at
            // compile time, so a change of dice in the spell table stops the build instead of
            // skewing the odds.
            const int dice = spellsOf(c.code)[i].dice;
            if (dice > 0 && !healsFriend(c.code, static_cast<int>(i)) &&
                dice != clericSpells[cleric::lifeDrain].dice)
                return false;
        }
    return true;
}
static_assert(hostileSpellsRollAlike(), "a spell of other dice needs its own odds");

} // namespace

const TOdds& meleeOdds(TClassCode attacker, TClassCode defender, bool surprise) {
    // Entry 0 holds the plain blows, entry 1 those from hiding, matching the index taken from the
    // flag below.
    static const std::array<std::array<TClassTable, classTable.size()>, 2> table = {
        byClasses([](TClassCode a, TClassCode d) { return meleeOddsOf(a, d, false); }),
        byClasses([](TClassCode a, TClassCode d) { return meleeOddsOf(a, d, true); })};
    return table[surprise ? 1 : 0][at(attacker)][at(defender)];
}

const TOdds& missileOdds(TClassCode attacker, TClassCode defender) {
    static const std::array<TClassTable, classTable.size()> table =
        byClasses([](TClassCode a, TClassCode d) {
            // A missile is a single throw, whatever the class's number of melee blows. A class
            // that cannot shoot has an entry too, so the caller must check for that.
            return blowOdds(figures(a).missile, 0, figures(d).armour, 1);
        });
    return table[at(attacker)][at(defender)];
}

const TOdds& hostileSpellOdds(TClassCode target) {
    static const TClassTable table =
        byClass([](TClassCode d) { return diceOdds(hostileSpellDice(), resistChance(d)); });
    return table[at(target)];
}

// The sorceress's blow with the conjured sword, halved when the target resists.
const TOdds& magicSwordOdds(TClassCode target) {
    static const TClassTable table = byClass([](TClassCode d) {
        // Armour lowers the blow first and resistance halves what is left.
        return halved(blowOdds(meleeRow(TMagicSword::weapon).damage, 0, figures(d).armour, 1),
                      resistChance(d));
    });
    return table[at(target)];
}

// Up to the most dice a spell of the spell table rolls.
const TOdds& healOdds(int dice) {
    static const std::vector<TOdds> table = [] {
        int most = 0;
        for (const TClassRow& c : classTable)
            for (const TSpellRow& s : spellsOf(c.code))
                most = std::max(most, s.dice);
        // The position is the number of dice, so entry 0 must come first: no dice, 0 points for
        // certain.
        std::vector<TOdds> t{TOdds{1.0}};
        for (int d = 1; d <= most; ++d)
            t.push_back(diceOdds(d, 0.0));
        return t;
    }();
    // A negative count reads as no dice, and one above the spell table's largest as that largest.
    return table[static_cast<std::size_t>(std::clamp(dice, 0, static_cast<int>(table.size()) - 1))];
}

namespace {

using TMeans = std::array<double, classTable.size()>;

// The counterpart of byClass for plain numbers, with the same row order, so at() serves both.
template <class F> TMeans meansByClass(F f) {
    TMeans t{};
    for (std::size_t c = 0; c < classTable.size(); ++c)
        t[c] = f(classTable[c].code);
    return t;
}

template <class F> std::array<TMeans, classTable.size()> meansByClasses(F f) {
    std::array<TMeans, classTable.size()> t{};
    for (std::size_t a = 0; a < classTable.size(); ++a)
        t[a] = meansByClass([&](TClassCode d) { return f(classTable[a].code, d); });
    return t;
}

} // namespace

double meleeMean(TClassCode attacker, TClassCode defender, bool surprise) {
    // The first call also fills the table inside meleeOdds; from then on a mean costs three index
    // steps and no summing.
    static const std::array<std::array<TMeans, classTable.size()>, 2> table = {
        meansByClasses([](TClassCode a, TClassCode d) { return expected(meleeOdds(a, d, false)); }),
        meansByClasses([](TClassCode a, TClassCode d) { return expected(meleeOdds(a, d, true)); })};
    return table[surprise ? 1 : 0][at(attacker)][at(defender)];
}

double missileMean(TClassCode attacker, TClassCode defender) {
    // Expected points before the target's remaining life is considered, so a mean may exceed what
    // the target can lose.
    static const std::array<TMeans, classTable.size()> table =
        meansByClasses([](TClassCode a, TClassCode d) { return expected(missileOdds(a, d)); });
    return table[at(attacker)][at(defender)];
}

double hostileSpellMean(TClassCode target) {
    // Resistance is already weighed in through hostileSpellOdds, so a caller must not halve again.
    static const TMeans table =
        meansByClass([](TClassCode d) { return expected(hostileSpellOdds(d)); });
    return table[at(target)];
}

} // namespace sk
