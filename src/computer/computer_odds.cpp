#include "computer/computer_odds.h"

#include <algorithm>
#include <array>

#include "game/class_table.h"

namespace sk {

namespace {

// Two six-sided dice: 2..12.
TOdds twoDice() {
    TOdds o(13, 0.0);
    for (int a = 1; a <= 6; ++a)
        for (int b = 1; b <= 6; ++b)
            o[static_cast<std::size_t>(a + b)] += 1.0 / 36.0;
    return o;
}

TOdds convolve(const TOdds& a, const TOdds& b) {
    TOdds o(a.size() + b.size() - 1, 0.0);
    for (std::size_t i = 0; i < a.size(); ++i)
        for (std::size_t j = 0; j < b.size(); ++j)
            o[i + j] += a[i] * b[j];
    return o;
}

} // namespace

TOdds blowOdds(int weapon, int armour, int blows) {
    static const TOdds dice = twoDice();
    TOdds one(20, 0.0);
    for (int s = 2; s <= 12; ++s)
        one[static_cast<std::size_t>(std::clamp(weapon - armour + s - 5, 0, 19))] +=
            dice[static_cast<std::size_t>(s)];
    TOdds all = one;
    for (int i = 1; i < blows; ++i)
        all = convolve(all, one);
    return all;
}

TOdds diceOdds(int dice, double halfChance) {
    TOdds die(7, 1.0 / 6.0);
    die[0] = 0.0;
    TOdds sum = die;
    for (int i = 1; i < dice; ++i)
        sum = convolve(sum, die);
    TOdds o(sum.size(), 0.0);
    for (std::size_t d = 0; d < sum.size(); ++d) {
        o[d] += sum[d] * (1.0 - halfChance);
        o[d / 2] += sum[d] * halfChance;
    }
    return o;
}

double expected(const TOdds& odds) {
    double e = 0.0;
    for (std::size_t d = 0; d < odds.size(); ++d)
        e += static_cast<double>(d) * odds[d];
    return e;
}

double atLeast(const TOdds& odds, int points) {
    double p = 0.0;
    for (std::size_t d = static_cast<std::size_t>(std::max(points, 0)); d < odds.size(); ++d)
        p += odds[d];
    return p;
}

const TClassFigures& figures(TClassCode cls) {
    // Range, blows and resistance are the class table's; armour and weapons the computer's.
    auto row = [](TClassCode code, int armour, int melee, int missile) {
        const TClassRow& r = classRow(code);
        return TClassFigures{r.moveRange, armour, melee, r.blows, missile, r.resistance};
    };
    static const TClassFigures knight = row(TClassCode::knight, 5, 7, 4);
    static const TClassFigures assassin = row(TClassCode::assassin, 3, 3, 3);
    static const TClassFigures cleric = row(TClassCode::cleric, 1, 4, 0);
    static const TClassFigures sorceress = row(TClassCode::sorceress, 1, 2, 0);
    switch (cls) {
    case TClassCode::knight:
        return knight;
    case TClassCode::assassin:
        return assassin;
    case TClassCode::cleric:
        return cleric;
    default:
        return sorceress;
    }
}

double resistChance(TClassCode cls) {
    // The target resists when a roll of 0..100 is at most its resistance.
    return (figures(cls).resistance + 1) / 101.0;
}

namespace {

// The odds of half the roll with the given chance.
TOdds halved(const TOdds& odds, double chance) {
    TOdds o(odds.size(), 0.0);
    for (std::size_t d = 0; d < odds.size(); ++d) {
        o[d] += odds[d] * (1.0 - chance);
        o[d / 2] += odds[d] * chance;
    }
    return o;
}

TOdds mix(const TOdds& a, const TOdds& b, double chanceOfB) {
    TOdds o(std::max(a.size(), b.size()), 0.0);
    for (std::size_t d = 0; d < a.size(); ++d)
        o[d] += a[d] * (1.0 - chanceOfB);
    for (std::size_t d = 0; d < b.size(); ++d)
        o[d] += b[d] * chanceOfB;
    return o;
}

// The tables below are built once: the search asks for them in its innermost loops.
using TClassTable = std::array<TOdds, 5>;

template <class F> TClassTable byClass(F f) {
    TClassTable t;
    for (int c = 1; c <= 4; ++c)
        t[static_cast<std::size_t>(c)] = f(static_cast<TClassCode>(c));
    return t;
}

std::size_t at(TClassCode cls) {
    return static_cast<std::size_t>(std::clamp(static_cast<int>(cls), 1, 4));
}

TOdds meleeOddsOf(TClassCode attacker, TClassCode defender, bool surprise) {
    const TClassFigures& a = figures(attacker);
    const int armour = figures(defender).armour;
    const TOdds plain = blowOdds(a.melee, armour, a.blows);
    return surprise ? mix(plain, blowOdds(a.melee + 4, armour, a.blows), kSurprise) : plain;
}

} // namespace

const TOdds& meleeOdds(TClassCode attacker, TClassCode defender, bool surprise) {
    static const std::array<std::array<TClassTable, 5>, 2> table = [] {
        std::array<std::array<TClassTable, 5>, 2> t;
        for (int s = 0; s < 2; ++s)
            for (int a = 1; a <= 4; ++a)
                t[static_cast<std::size_t>(s)][static_cast<std::size_t>(a)] =
                    byClass([&](TClassCode d) {
                        return meleeOddsOf(static_cast<TClassCode>(a), d, s == 1);
                    });
        return t;
    }();
    return table[surprise ? 1 : 0][at(attacker)][at(defender)];
}

const TOdds& missileOdds(TClassCode attacker, TClassCode defender) {
    static const std::array<TClassTable, 5> table = [] {
        std::array<TClassTable, 5> t;
        for (int a = 1; a <= 4; ++a)
            t[static_cast<std::size_t>(a)] = byClass([&](TClassCode d) {
                return blowOdds(figures(static_cast<TClassCode>(a)).missile, figures(d).armour, 1);
            });
        return t;
    }();
    return table[at(attacker)][at(defender)];
}

const TOdds& hostileSpellOdds(TClassCode target) {
    static const TClassTable table =
        byClass([](TClassCode d) { return diceOdds(2, resistChance(d)); });
    return table[at(target)];
}

const TOdds& magicSwordOdds(TClassCode target) {
    static const TClassTable table = byClass(
        [](TClassCode d) { return halved(blowOdds(7, figures(d).armour, 1), resistChance(d)); });
    return table[at(target)];
}

const TOdds& healOdds(int dice) {
    static const std::array<TOdds, 4> table = {TOdds{1.0}, diceOdds(1, 0.0), diceOdds(2, 0.0),
                                               diceOdds(3, 0.0)};
    return table[static_cast<std::size_t>(std::clamp(dice, 0, 3))];
}

} // namespace sk
