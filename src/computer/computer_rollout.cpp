// Playing a sampled world forward for the search: the rules as the computer reasons with
// them, with every roll drawn from the computer's own generator.
#include "computer/computer_rollout.h"

#include <algorithm>
#include <cstdlib>

#include "computer/computer_odds.h"
#include "computer/tactician.h"
#include "game/caster.h"
#include "game/class_table.h"
#include "game/spell_self.h"
#include "game/spell_table.h"

namespace sk {

namespace {

using TKind = TComputerChoice::TKind;

// The computer's guess at a foe caster's unseen Magic Shield, in percent.
constexpr int kHiddenShieldPercent = 15;

// Takes a uniform number in steps of a millionth and subtracts the odds in turn until it falls
// below zero; the index reached is the points rolled. With odds 0.5, 0.3, 0.2 and a draw of 0.6,
// the first leaves 0.1, the second goes below zero, and the result is 1.
int draw(const TOdds& odds, TSeededRandom& random) {
    double u = random.uniform(0, 999'999) / 1e6;
    for (std::size_t d = 0; d < odds.size(); ++d) {
        u -= odds[d];
        if (u < 0.0)
            return static_cast<int>(d);
    }
    // Odds that add up to a hair under one can leave u at or above zero; the highest result then
    // stands. An empty list gives -1, which hurt ignores.
    return static_cast<int>(odds.size()) - 1;
}

// For p = 0.25 the numbers 0 to 249,999 out of a million pass. One number is drawn even when p is
// 0 or 1.
bool chance(double p, TSeededRandom& random) {
    return random.uniform(0, 999'999) < static_cast<int>(p * 1e6);
}

std::size_t at(int i) {
    return static_cast<std::size_t>(i);
}

void heal(TSeenCharacter& t, int points) {
    if (t.alive)
        t.life = rolls::healed(t.life, points, TCharacter::fullLife);
}

// A class that may cast Magic Shield, which drops when its turn begins.
bool castsShield(TClassCode cls) {
    return spellIndexOf(cls, sorceressSpells[sorceress::shield].name) >= 0;
}

// Matches the character's own index, not its place in the list, and finds the dead too, so callers
// or hurt must check alive. The pointer holds as long as the list is not resized.
TSeenCharacter* find(std::vector<TSeenCharacter>& side, int index) {
    for (TSeenCharacter& s : side)
        if (s.index == index)
            return &s;
    return nullptr;
}

// Hidden characters are found as well; if several stand on the square, the first in the list is
// taken.
TSeenCharacter* foeOn(std::vector<TSeenCharacter>& side, int column, int row) {
    for (TSeenCharacter& s : side)
        if (s.alive && s.column == column && s.row == row)
            return &s;
    return nullptr;
}

// An assassin rolls to hide when it starts a walk or waits.
void rollHiding(TSeenCharacter& a, TSeededRandom& random) {
    // The roll replaces the old state, so an assassin that was hidden comes into the open when it
    // fails.
    if (a.cls == TClassCode::assassin)
        a.invisible = chance(kSurprise, random);
}

} // namespace

// A foe's real shield is kept apart because the view's flag tells just what the searching side has
// seen of it.
bool TRolloutWorld::shieldUp(bool mine, const TSeenCharacter& c) const {
    return mine ? c.shielded : foeShieldUp[at(c.index)];
}

// A struck shield turns the harm away and is seen from then on.
void TRolloutWorld::hurt(bool mine, TSeenCharacter& t, int points) {
    if (!t.alive || points <= 0)
        return;
    // The shield is not taken down here; it goes on turning harm away until beginTurn drops it.
    if (shieldUp(mine, t)) {
        (mine ? ownShieldSeen[at(t.index)] : t.shielded) = true;
        return;
    }
    t.life -= points;
    t.invisible = false;
    // Life stops at zero, so the difference before and after a blow is the life really lost, which
    // Life Drain relies on.
    if (t.life <= 0) {
        t.life = 0;
        t.alive = false;
    }
}

void TRolloutWorld::walk(bool mine, TSeenCharacter& a, const TComputerChoice& ch,
                         TSeededRandom& random) {
    // Must come before the parting blows: a walker that has just hidden slips away without them,
    // as does one that was hidden after its last action.
    rollHiding(a, random);
    // Leaving a foe's square: the faster the foe, the likelier its parting blows.
    if (TSeenCharacter* f = foeOn(side(!mine), a.column, a.row);
        f && !a.invisible && !a.wasInvisible) {
        const double p =
            rolls::partingShotChance(figures(f->cls).moveRange, figures(a.cls).moveRange);
        if (chance(p, random))
            hurt(mine, a, draw(meleeOdds(f->cls, a.cls, false), random));
    }
    // A walker killed by the parting blow falls on the square it was leaving and never trips a
    // trap on the new one.
    if (!a.alive)
        return;
    a.column = ch.column;
    a.row = ch.row;
    // Each side trips the other's traps. The walk goes straight to its goal, so a trap on a square
    // in between does nothing. The trap is used up even when a shield stops the harm.
    bool& trap = (mine ? foeTraps : view.ownTrap)[at(a.column)][at(a.row)];
    if (trap) {
        trap = false;
        hurt(mine, a, draw(hostileSpellOdds(a.cls), random));
    }
}

void TRolloutWorld::castAtCharacter(bool mine, TSeenCharacter& a, const TComputerChoice& ch,
                                    TSeededRandom& random) {
    const bool cleric = a.cls == TClassCode::cleric;
    if (healsFriend(a.cls, ch.tag)) {
        if (TSeenCharacter* t = find(side(mine), ch.targetIndex)) {
            heal(*t, draw(healOdds(spellRow(a.cls, ch.tag).dice), random));
        }
        return;
    }
    TSeenCharacter* t = find(side(!mine), ch.targetIndex);
    if (!t || !t->alive)
        return;
    // Life Drain gives the caster what the target lost, not what was rolled: a roll of 5 against 3
    // life heals 3, and a shielded target yields nothing.
    const int before = t->life;
    hurt(!mine, *t, draw(hostileSpellOdds(t->cls), random));
    if (cleric && ch.tag == cleric::lifeDrain)
        heal(a, before - t->life);
}

void TRolloutWorld::castSelf(bool mine, TSeenCharacter& a, const TComputerChoice& ch,
                             TSeededRandom& random) {
    // A tag is a number within the caster's own class, so the class has to be settled before the
    // tag is compared.
    const bool cleric = a.cls == TClassCode::cleric;
    if (!cleric && ch.tag == sorceress::magicSword) {
        if (TSeenCharacter* t = find(side(!mine), ch.targetIndex))
            hurt(!mine, *t, draw(magicSwordOdds(t->cls), random));
    } else if (!cleric && ch.tag == sorceress::shield) {
        (mine ? a.shielded : foeShieldUp[at(a.index)]) = true;
    } else if (ch.tag == (cleric ? cleric::holySymbol : sorceress::rune)) {
        // Laid under a foe it trips at once; else it waits for one.
        if (TSeenCharacter* f = foeOn(side(!mine), a.column, a.row))
            hurt(!mine, *f, draw(hostileSpellOdds(f->cls), random));
        else
            (mine ? view.ownTrap : foeTraps)[at(a.column)][at(a.row)] = true;
    } else if (ch.tag == (cleric ? cleric::reveal : sorceress::reveal)) {
        // Distance is the larger of the column and row gaps, so a foe two columns and one row away
        // is at distance 2. The placed flags follow at the end of play.
        for (TSeenCharacter& f : side(!mine))
            if (std::max(std::abs(f.column - a.column), std::abs(f.row - a.row)) <= TReveal::reach)
                f.invisible = false;
    }
}

void TRolloutWorld::play(bool mine, const TComputerChoice& ch, TSeededRandom& random) {
    TSeenCharacter* a = find(side(mine), ch.character);
    // A choice for a dead or finished character changes nothing and costs no spell points.
    if (!a || !a->alive || !a->ready)
        return;
    a->ready = false;
    const bool caster = isCaster(a->cls);
    // A foe's points are counted in foeSpellPoints; those in its view entry are left as they were.
    int& points = mine ? a->spellPoints : foeSpellPoints[at(a->index)];
    const int cost = caster ? spellCost(a->cls, ch.tag) : 0;
    switch (ch.kind) {
    case TKind::idle:
        if (caster)
            points = std::min<int>(TSpellCaster::fullSpellPoints, points + 1);
        rollHiding(*a, random);
        break;
    case TKind::move:
        walk(mine, *a, ch, random);
        break;
    case TKind::fight:
    case TKind::shoot:
        if (TSeenCharacter* t = find(side(!mine), ch.targetIndex)) {
            // Read before the attack clears the hiding below. A shot gives the attacker away too,
            // but gains no surprise.
            const bool surprise = a->invisible && ch.kind == TKind::fight;
            hurt(!mine, *t,
                 draw(ch.kind == TKind::fight ? meleeOdds(a->cls, t->cls, surprise)
                                              : missileOdds(a->cls, t->cls),
                      random));
        }
        a->invisible = false;
        break;
    case TKind::spellAtCharacter:
        points -= cost;
        castAtCharacter(mine, *a, ch, random);
        break;
    case TKind::spellAtSquare: // Fireball: everyone on the square
        points -= cost;
        // The caster and its friends are hit as well if they stand there, each with a roll of its
        // own.
        for (const bool who : {mine, !mine})
            for (TSeenCharacter& t : side(who))
                if (t.alive && t.column == ch.column && t.row == ch.row)
                    hurt(who, t, draw(hostileSpellOdds(t.cls), random));
        break;
    case TKind::spellSelf:
        points -= cost;
        // Returns early with the caster ready again, so the next play for it is the walk. The
        // range set here is how finishTurn knows to offer moves instead of a full choice.
        if (ch.tag == speedIndex(a->cls)) {
            a->ready = true; // the walk of three steps follows
            a->movesLeft = a->moveRange = TSpeed::speedRange;
            a->state = 0;
            return;
        }
        castSelf(mine, *a, ch, random);
        break;
    // Unlike walk, this draws no parting blows, rolls no hiding and springs no trap.
    case TKind::teleport:
        points -= cost;
        a->column = ch.column;
        a->row = ch.row;
        break;
    }
    // Kept for the next walk, where having been hidden spares the character the parting blows.
    a->wasInvisible = a->invisible;
    points = std::max(0, points);
    // The searching side sees a foe while it is alive and not hidden.
    for (TSeenCharacter& f : view.foes)
        f.placed = f.alive && !f.invisible;
    for (TSeenCharacter& o : view.own)
        o.placed = o.alive;
}

// Builds a fresh copy with the sides swapped; later changes to the world do not reach it, so it
// must be built again after every play.
TComputerView TRolloutWorld::foeView() const {
    TComputerView v;
    v.me = view.foes.empty() ? 1 - view.me : view.foes.front().player;
    v.turn = view.turn;
    v.own = view.foes;
    for (TSeenCharacter& c : v.own) {
        c.own = true;
        c.placed = c.alive;
        c.shielded = foeShieldUp[at(c.index)];
        c.spellPoints = foeSpellPoints[at(c.index)];
        // A range already set is kept, so the short walk after Speed survives the copy; a zero
        // falls back on the class's range.
        c.moveRange = c.movesLeft = c.moveRange > 0 ? c.moveRange : figures(c.cls).moveRange;
    }
    v.foes = view.own;
    for (TSeenCharacter& c : v.foes) {
        c.own = false;
        c.placed = c.alive && !c.invisible;
        // The foe learns of a shield by striking it, so an unstruck one looks like no shield to
        // its scoring.
        c.shielded = ownShieldSeen[at(c.index)];
    }
    v.ownTrap = foeTraps;
    return v;
}

void TRolloutWorld::beginTurn(bool mine) {
    for (TSeenCharacter& c : mine ? view.own : view.foes) {
        c.ready = c.alive;
        // Also ends the short range that Speed may have left from the turn before.
        c.moveRange = c.movesLeft = figures(c.cls).moveRange;
        c.state = 0;
        if (castsShield(c.cls))
            c.shielded = false;
        (mine ? ownShieldSeen : foeShieldUp)[at(c.index)] = false;
    }
    // The turn number goes up once per round, when the searching side begins, and dates the last
    // sightings.
    if (mine)
        ++view.turn;
}

void TRolloutWorld::finishTurn(bool mine, const TSkillTuning& tune, TSeededRandom& random) {
    // Goes by position because foeView copies the foes in the same order, so the same i finds the
    // character in both.
    for (std::size_t i = 0; i < (mine ? view.own : view.foes).size(); ++i) {
        for (int again = 0; again < 2; ++again) { // twice for the walk after Speed
            const TSeenCharacter& c = (mine ? view.own : view.foes)[i];
            // On the second pass this stops a character whose first action was not Speed, as play
            // has cleared its ready flag.
            if (!c.alive || !c.ready || decided())
                break;
            std::vector<TComputerChoice> choices;
            if (mine) {
                // A sampled world has no character selected: its own view serves, uncopied.
                choices = c.moveRange == TSpeed::speedRange && isCaster(c.cls)
                              ? movesFor(view, tune, seenByMe, c)
                              : choicesFor(view, tune, seenByMe, c);
            } else {
                const TComputerView v = foeView();
                const TSeenCharacter& fc = v.own[i];
                choices = fc.moveRange == TSpeed::speedRange && isCaster(fc.cls)
                              ? movesFor(v, tune, seenByFoe, fc)
                              : choicesFor(v, tune, seenByFoe, fc);
                // Overwrites the scores but keeps the list, so a greedy foe picks from the same
                // choices.
                if (greedyFoe)
                    scoreAsTactician(v, fc, choices);
            }
            if (choices.empty())
                break;
            // Among equal scores the first in the list wins.
            const auto best =
                std::max_element(choices.begin(), choices.end(),
                                 [](const TComputerChoice& x, const TComputerChoice& y) {
                                     return x.score < y.score;
                                 });
            play(mine, *best, random);
        }
        // A character that did not finish (an empty choice list) is done all the same.
        (mine ? view.own : view.foes)[i].ready = false;
    }
    // Where each side last saw the other, for the next turn's guesses.
    for (const TSeenCharacter& f : view.foes)
        if (f.alive && !f.invisible)
            seenByMe[at(f.index)] = {f.column, f.row, view.turn};
    for (const TSeenCharacter& o : view.own)
        if (o.alive && !o.invisible)
            seenByFoe[at(o.index)] = {o.column, o.row, view.turn};
}

// A living character counts its weighted life, its class's worth and its spell points; a dead one
// counts nothing. ownLife weighs the searching side alone: at 2.0, a trade of 3 life each changes
// the result by -6 + 3 = -3.
double TRolloutWorld::material(double ownLife, double spellPoint) const {
    auto side = [&](const std::vector<TSeenCharacter>& list, const std::array<int, 4>* points,
                    double life) {
        double v = 0.0;
        for (const TSeenCharacter& c : list) {
            if (!c.alive)
                continue;
            const int sp = points ? (*points)[at(c.index)] : c.spellPoints;
            v += c.life * life + classRow(c.cls).worth + (isCaster(c.cls) ? spellPoint * sp : 0.0);
        }
        return v;
    };
    return side(view.own, nullptr, ownLife) - side(view.foes, &foeSpellPoints, 1.0);
}

// A side with an empty list counts as beaten.
bool TRolloutWorld::decided() const {
    auto anyAlive = [](const std::vector<TSeenCharacter>& list) {
        return std::any_of(list.begin(), list.end(),
                           [](const TSeenCharacter& c) { return c.alive; });
    };
    return !anyAlive(view.own) || !anyAlive(view.foes);
}

TRolloutWorld sampleWorld(const TComputerView& view, const TLastSeen& lastSeen,
                          TSeededRandom& random) {
    TRolloutWorld w;
    w.view = view;
    // With nobody selected, choicesFor offers each character what selecting it would offer, not
    // just the controls enabled in the window.
    w.view.selected = -1;
    w.seenByMe = lastSeen;
    // Shown and suspected foe traps lie in the world, and go off on whoever walks in.
    for (std::size_t c = 1; c <= 8; ++c)
        for (std::size_t r = 1; r <= 8; ++r)
            w.foeTraps[c][r] = view.foeTrap[c][r] || view.suspectTrap[c][r];
    // A hidden character keeps its zero entry, which stands for never seen.
    for (TSeenCharacter& c : w.view.own)
        if (c.alive && !c.invisible)
            w.seenByFoe[at(c.index)] = {c.column, c.row, view.turn};
    for (TSeenCharacter& f : w.view.foes) {
        w.foeSpellPoints[at(f.index)] = isCaster(f.cls) ? f.spellPoints : 0;
        f.moveRange = f.movesLeft = figures(f.cls).moveRange;
        if (!f.alive)
            continue;
        // A sorceress out of sight, or seen without her shield drawn, may have one up.
        w.foeShieldUp[at(f.index)] =
            f.shielded || (castsShield(f.cls) && random.uniform(0, 99) < kHiddenShieldPercent);
        if (f.placed)
            continue;
        // Needed because play recomputes placed from this flag; without it the guessed foe would
        // come into plain sight after the first action.
        f.invisible = true;
        const auto& seen = lastSeen[at(f.index)];
        // Columns start at 1, so a zero column means there was no sighting and the foe may be
        // anywhere on the board.
        if (seen[0] == 0) {
            f.column = random.uniform(1, 8);
            f.row = random.uniform(1, 8);
        } else {
            // The guess widens with the age of the sighting: seen on turn 4 and now turn 7, (7 - 4
            // + 1) / 2 = 2 gives 4 squares each way. It is at least 2 and at most 6.
            const int slack = std::min(6, 2 * std::max(1, (view.turn - seen[2] + 1) / 2));
            // Clamping gathers guesses at the edge: from column 1 with a slack of 2, the offsets
            // -2, -1 and 0 all land on column 1.
            f.column = std::clamp(seen[0] + random.uniform(-slack, slack), 1, 8);
            f.row = std::clamp(seen[1] + random.uniform(-slack, slack), 1, 8);
        }
    }
    return w;
}

} // namespace sk
