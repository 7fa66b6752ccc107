#pragma once

#include <vector>

#include "game/fighter.h"
#include "game/rolls.h"
#include "game/types.h"

// The odds of the rolls the computer reasons with, built from the rules' own figures (the
// class, gear and spell tables) and formulas (game/rolls.h). tests/computer/odds_test.cpp
// plays the same rolls through the game and compares.
namespace sk {

// Chances of the damage and healing rolls, as the rules make them: dist[d] is the chance of
// exactly d points.
using TOdds = std::vector<double>;

// `blows` blows of a weapon of damage `weapon` with `bonus` against armour `armour`.
TOdds blowOdds(int weapon, int bonus, int armour, int blows);
// `dice` six-sided dice, resisted (halved) with chance `halfChance`.
TOdds diceOdds(int dice, double halfChance);

double expected(const TOdds& odds);
// The chance that at least `points` are rolled.
double atLeast(const TOdds& odds, int points);

// The class figures the computer reasons with, from its rows of the class and gear tables.
struct TClassFigures {
    int moveRange;
    int armour;
    int melee;
    int blows;
    int missile; // 0: cannot shoot
    int resistance;
};
// A class without a row is a fault of the caller, and throws.
const TClassFigures& figures(TClassCode cls);
// The chance that a target of this class resists a hostile spell, and so takes half.
double resistChance(TClassCode cls);

// The chance that an assassin hides on a roll, and that an unseen one takes a foe by surprise.
inline constexpr double kSurprise = rolls::percentChance(TAssassin::hidingChance);
// The dice of every hostile spell's effect (the tables below serve them all).
int hostileSpellDice();
// The odds of the attacks between two classes and of the spells on one, built once.
const TOdds& meleeOdds(TClassCode attacker, TClassCode defender, bool surprise);
const TOdds& missileOdds(TClassCode attacker, TClassCode defender);
const TOdds& hostileSpellOdds(TClassCode target); // the spell's dice, halved when resisted
const TOdds& magicSwordOdds(TClassCode target);
const TOdds& healOdds(int dice);
// The means of the tables above, built once with them: the scores ask for them in every
// threat they weigh.
double meleeMean(TClassCode attacker, TClassCode defender, bool surprise);
double missileMean(TClassCode attacker, TClassCode defender);
double hostileSpellMean(TClassCode target);

} // namespace sk
