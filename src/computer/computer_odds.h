#pragma once

#include <vector>

#include "game/types.h"

namespace sk {

// Chances of the damage and healing rolls, as the rules make them: dist[d] is the chance of
// exactly d points.
using TOdds = std::vector<double>;

// `blows` blows of a weapon of damage `weapon` (bonus included) against armour `armour`.
TOdds blowOdds(int weapon, int armour, int blows);
// `dice` six-sided dice, halved (rounding down) with chance `halfChance`.
TOdds diceOdds(int dice, double halfChance);

double expected(const TOdds& odds);
// The chance that at least `points` are rolled.
double atLeast(const TOdds& odds, int points);

// The class figures the computer reasons with.
struct TClassFigures {
    int moveRange;
    int armour;
    int melee;
    int blows;
    int missile; // 0: cannot shoot
    int resistance;
};
const TClassFigures& figures(TClassCode cls);
// The chance that a target of this class resists a hostile spell, and so takes half.
double resistChance(TClassCode cls);

// The chance that an assassin hides on a roll, and that an unseen one takes a foe by surprise.
inline constexpr double kSurprise = 34.0 / 101.0;
// The odds of the attacks between two classes and of the spells on one, built once.
const TOdds& meleeOdds(TClassCode attacker, TClassCode defender, bool surprise);
const TOdds& missileOdds(TClassCode attacker, TClassCode defender);
const TOdds& hostileSpellOdds(TClassCode target); // two dice, halved when resisted
const TOdds& magicSwordOdds(TClassCode target);
const TOdds& healOdds(int dice);

} // namespace sk
