// Scoring what a character may do. Scores are in points of life: damage dealt, healing
// given and harm avoided count alike, a kill counts the worth of the piece besides.
#include "computer/computer_plan.h"

#include <algorithm>
#include <cstdlib>
#include <deque>

#include "computer/computer_odds.h"
#include "game/board.h"
#include "game/caster.h"
#include "game/class_table.h"
#include "game/spell_self.h"
#include "game/spell_table.h"
#include "view/window_model.h"

namespace sk {

// The values are positional and follow TSkillTuning's field order, so reordering that struct
// without these rows would silently shift the weights. Any skill other than novice or average gets
// the expert row.
const TSkillTuning& tuning(TComputerSkill skill) {
    static const TSkillTuning novice{4.0, 0.5, 0.15, 0.2, false, false, false, false};
    static const TSkillTuning average{1.6, 0.0, 0.35, 0.3, false, false, false, false};
    static const TSkillTuning expert{0.05, 0.0, 0.35, 0.4, true, false, true, true};
    switch (skill) {
    case TComputerSkill::novice:
        return novice;
    case TComputerSkill::average:
        return average;
    default:
        return expert;
    }
}

namespace {

using TKind = TComputerChoice::TKind;

// A diagonal step counts as one, as it does in the eight-direction walk of addMoves: from (1,1) to
// (3,4) is 3. Zero means both stand on the same square, which is where melee happens.
int distance(int c0, int r0, int c1, int r1) {
    return std::max(std::abs(c0 - c1), std::abs(r0 - r1));
}

// The farthest a caster's hostile spell reaches: Lightning Bolt's or Life Drain's range.
int hostileReach(TClassCode cls) {
    return cls == TClassCode::sorceress ? sorceressSpells[sorceress::lightning].range
                                        : clericSpells[cleric::lifeDrain].range;
}

double worth(TClassCode cls) {
    return classRow(cls).worth;
}

constexpr int kFullLife = TCharacter::fullLife;

// What Reveal is worth for every suspected trap within its reach.
constexpr double kRevealPerSuspect = 1.5;

// Turns after which Expert stops trading heals for blows.
constexpr int kLongMatch = 100;

// What a scorer needs besides the character.
struct TScorer {
    // These are references, so a scorer must not outlive the view, the tuning and the sightings it
    // was built from.
    const TComputerView& view;
    const TSkillTuning& tune;
    const TLastSeen& lastSeen;

    double damageValue(const TSeenCharacter& t, const TOdds& odds) const {
        const double perPoint = tune.killFocus ? 1.0 + (kFullLife - t.life) / 30.0 : 1.0;
        const double kill = tune.killFocus ? worth(t.cls) : worth(t.cls) * 0.3;
        double v = 0.0;
        for (std::size_t d = 0; d < odds.size(); ++d) {
            const int dealt = std::min(static_cast<int>(d), t.life);
            v += odds[d] * (dealt * perPoint + (dealt >= t.life ? kill : 0.0));
        }
        return v;
    }

    // Where an unseen foe may be: its last sighting, drawn nearer by the turns since.
    bool guess(const TSeenCharacter& f, int& column, int& row, int& slack) const {
        // A foe on the board gives its exact square and no slack. Otherwise f.index must be a
        // valid index into lastSeen, which holds four foes.
        if (f.placed) {
            column = f.column;
            row = f.row;
            slack = 0;
            return true;
        }
        const auto& seen = lastSeen[static_cast<std::size_t>(f.index)];
        // Column 0 marks a foe that has never been sighted, since board columns start at 1. The
        // outputs are then left untouched, so callers must check the result first.
        if (seen[0] == 0)
            return false;
        column = seen[0];
        row = seen[1];
        // The slack is how many squares the foe may have moved since. Seen on turn 6 and judged on
        // turn 10, it is 2 * ((10 - 6 + 1) / 2) = 4. It is never below 2 nor above 6.
        slack = std::min(6, 2 * std::max(1, (view.turn - seen[2] + 1) / 2));
        return true;
    }

    // Whether a foe caster has the points for its blow at a distance, as far as the count of
    // its spells shows: Life Drain's or Fireball's cost (Lightning, dearer, reaches further).
    static bool canDrain(const TSeenCharacter& f) {
        return f.spellPoints >= clericSpells[cleric::lifeDrain].cost;
    }
    static bool canBlast(const TSeenCharacter& f) {
        return f.spellPoints >= sorceressSpells[sorceress::fireball].cost;
    }
    // How far a foe sorceress's blast reaches with her points: a bolt's range or a fireball's.
    static int blastReach(const TSeenCharacter& f) {
        const TSpellRow& bolt = sorceressSpells[sorceress::lightning];
        return f.spellPoints >= bolt.cost ? bolt.range : sorceressSpells[sorceress::fireball].range;
    }

    // Expected harm foe f can do next turn to a character of class `victim` on a square.
    double threat(const TSeenCharacter& f, TClassCode victim, int column, int row) const {
        int fc = 0, fr = 0, slack = 0;
        if (!guess(f, fc, fr, slack))
            return 0.0;
        const int d = std::max(0, distance(fc, fr, column, row) - slack);
        const double unseen = f.placed ? 1.0 : 0.5;
        double t = 0.0;
        if (isFighter(f.cls)) {
            if (d == 0)
                t = meleeMean(f.cls, victim, !f.placed);
            else if (d <= missileRange)
                t = missileMean(f.cls, victim);
        } else if (f.cls == TClassCode::cleric) {
            if (d <= clericSpells[cleric::lifeDrain].range && canDrain(f))
                t = hostileSpellMean(victim);
            else if (d == 0)
                t = meleeMean(f.cls, victim, false);
        } else if (f.cls == TClassCode::sorceress) {
            if (d <= blastReach(f) && canBlast(f))
                t = hostileSpellMean(victim) * (d <= 3 ? 1.1 : 1.0);
            else if (d == 0)
                t = meleeMean(f.cls, victim, false);
        }
        return t * unseen;
    }

    bool castersAlone() const {
        bool any = false;
        for (const TSeenCharacter& o : view.own)
            if (o.alive) {
                if (!isCaster(o.cls))
                    return false;
                any = true;
            }
        return any;
    }

    bool foeFighters() const {
        for (const TSeenCharacter& f : view.foes)
            if (f.alive && isFighter(f.cls))
                return true;
        return false;
    }

    // Counts the own pieces this foe may strike, with the slack widening its reach. The result is
    // at least 1 because danger() divides by it.
    int reachable(const TSeenCharacter& f) const {
        int n = 0;
        int fc = 0, fr = 0, slack = 0;
        if (!guess(f, fc, fr, slack))
            return 1;
        for (const TSeenCharacter& o : view.own)
            if (o.alive && o.placed && distance(fc, fr, o.column, o.row) <= 3 + slack)
                ++n;
        return std::max(n, 1);
    }

    // The share of foe f's threat that falls on c. Expert reckons with a volley: every foe in
    // sight may turn on a caster, the side's only healer or blaster, at once.
    double shareOf(const TSeenCharacter& f, const TSeenCharacter& c) const {
        if (tune.shareThreat)
            return 1.0 / reachable(f);
        return tune.killFocus && isCaster(c.cls) && f.placed ? 1.0 : 0.5;
    }

    // The expected harm the foes can bring on c on that square before its next turn.
    double volley(const TSeenCharacter& c, int column, int row) const {
        double sum = 0.0;
        for (const TSeenCharacter& f : view.foes)
            if (f.alive)
                sum += threat(f, c.cls, column, row) * shareOf(f, c);
        return sum;
    }

    // The harm c may expect on that square before its next turn, in life and in the risk
    // of losing the piece.
    double danger(const TSeenCharacter& c, int column, int row, double exposure) const {
        if (c.shielded || exposure <= 0.0)
            return 0.0;
        const double sum = volley(c, column, row) * exposure;
        double harm = std::min(sum, static_cast<double>(c.life));
        if (sum >= c.life * 0.8)
            harm += worth(c.cls) * (tune.killFocus ? 0.6 : 0.3);
        const bool stalemate = tune.supportSpells && view.turn > kLongMatch;
        return harm * tune.danger * (stalemate ? 0.3 : 1.0);
    }

    // What c could do from the square in its next turn, and how near it is to the fight.
    double prospects(const TSeenCharacter& c, int column, int row) const {
        double best = 0.0;
        int nearest = 99;
        for (const TSeenCharacter& f : view.foes) {
            int fc = 0, fr = 0, slack = 0;
            if (!f.alive || !guess(f, fc, fr, slack))
                continue;
            const int d = distance(fc, fr, column, row);
            nearest = std::min(nearest, d + slack);
            if (!f.placed || f.shielded)
                continue;
            if (isFighter(c.cls)) {
                if (d == 0)
                    best = std::max(best, 0.7 * meleeMean(c.cls, f.cls, false));
                else if (d <= missileRange)
                    best = std::max(best, 0.5 * missileMean(c.cls, f.cls));
                // A knight walks into the foe's square and strikes next turn.
                if (c.cls == TClassCode::knight && d > 0 && d <= figures(c.cls).moveRange)
                    best = std::max(best, 0.45 * meleeMean(c.cls, f.cls, false));
            } else if (d == 0) {
                best = std::max(best, 0.7 * meleeMean(c.cls, f.cls, false));
            } else if (c.spellPoints >= 4 && d <= hostileReach(c.cls)) {
                best = std::max(best, 0.45 * hostileSpellMean(f.cls));
            }
        }
        if (nearest == 99)
            return best;
        const int wanted = isFighter(c.cls) ? (c.cls == TClassCode::knight ? 0 : 1)
                           : foeFighters() && view.turn < 150 ? 3
                                                              : 0;
        best -= 0.3 * std::max(0, nearest - wanted);
        // A cleric within Send Aid's reach of a wounded friend.
        if (c.cls == TClassCode::cleric)
            for (const TSeenCharacter& o : view.own)
                if (&o != &c && o.alive && o.placed &&
                    distance(o.column, o.row, column, row) <= clericSpells[cleric::sendAid].range)
                    best += 0.04 * (kFullLife - o.life);
        return best;
    }

    // This is the common yardstick: choices add their gain to the value of the square they end on,
    // so attacking, walking and staying can be compared directly. It may well be negative.
    double position(const TSeenCharacter& c, int column, int row, double exposure) const {
        return prospects(c, column, row) - danger(c, column, row, exposure);
    }

    // Whether staying put may well cost the piece: the time for Speed and Teleport.
    bool lethal(const TSeenCharacter& c) const {
        // danger() is already weighted; set against the life on the same scale.
        return danger(c, c.column, c.row, 1.0) >= c.life * 0.6 * tune.danger;
    }

    double spCost(const TSeenCharacter& c, int cost) const {
        // Expert keeps the points of an escape (Teleport five, Speed three) while it can.
        const double low = tune.supportSpells ? 2.5 : 1.5;
        // The dearer rate applies when fewer than 6 points would remain. For Expert, spending 3 of
        // 8 points leaves 5 and costs 3 * 0.4 * 2.5 = 3.0, while spending 3 of 12 costs 1.2.
        return cost * tune.spValue * (c.spellPoints - cost < 6 ? low : 1.0);
    }

    // An escape is what the kept points are for.
    double escapeCost(int cost) const { return cost * tune.spValue; }

    double healValue(const TSeenCharacter& t, const TOdds& odds) const {
        const int missing = kFullLife - t.life;
        double v = 0.0;
        for (std::size_t h = 0; h < odds.size(); ++h) {
            v += odds[h] * std::min(static_cast<int>(h), missing);
            // Points above the maximum are spell points thrown away.
            if (tune.supportSpells)
                v -= 0.5 * odds[h] * std::max(0, static_cast<int>(h) - missing);
        }
        // A long match is a stalemate of heals against blows: end it by attacking. A side of
        // casters alone has no blows to trade but its spells: healing is its progress.
        if (tune.supportSpells && view.turn > kLongMatch && !castersAlone())
            v *= view.turn > 2 * kLongMatch ? 0.0 : 0.4;
        if (tune.killFocus) {
            // A heal that the volley on the friend's square outweighs is spent for nothing:
            // stepping back or Speed comes first. One that keeps it alive counts double.
            const double risk = t.shielded ? 0.0 : volley(t, t.column, t.row);
            v *= risk >= t.life + expected(odds) ? 0.3 : risk >= t.life * 0.6 ? 2.0 : 1.0;
        } else if (t.life <= 6) {
            v *= 1.5;
        }
        return v;
    }
};

// How exposed a character is after an action: an assassin's fresh roll may hide it.
double exposureAfter(const TSeenCharacter& c, bool attacked) {
    // An assassin that did not attack keeps about 0.66 of its exposure. Attacking gives up that
    // discount, so the two cases must be scored separately.
    if (c.cls == TClassCode::assassin && !attacked)
        return 1.0 - kSurprise;
    return 1.0;
}

bool enabledTag(const TComputerView& v, const TSeenCharacter& c, int tag) {
    // The window shows the controls of the selected character only, so for the others nothing can
    // be looked up and the spell is taken as available.
    if (v.selected != c.index)
        return true;
    const TWindowModel& m = *v.model;
    // Leaving here when there is no menu keeps TSpellMenu::none from being used as an index below.
    if (!m.spellButtonEnabled || m.spellButtonMenu == TSpellMenu::none)
        return false;
    const auto& item = m.spellMenuItems[static_cast<std::size_t>(m.spellButtonMenu)]
                                       [static_cast<std::size_t>(tag)];
    return item.bound && item.enabled;
}

struct TBuilder {
    const TScorer& s;
    const TSeenCharacter& c;
    std::vector<TComputerChoice>& out;
    double here; // position value of staying, visible

    // A tag of -1 means no spell. With a target the choice also takes over its square; without one
    // the caller must fill in column and row itself if the action needs them, as the teleport
    // does.
    void add(TKind kind, double score, int tag = -1, const TSeenCharacter* target = nullptr) {
        TComputerChoice ch;
        ch.kind = kind;
        ch.character = c.index;
        ch.tag = tag;
        if (target) {
            ch.targetPlayer = target->player;
            ch.targetIndex = target->index;
            ch.column = target->column;
            ch.row = target->row;
        }
        ch.score = score;
        out.push_back(std::move(ch));
    }

    // The spell's points, from the spell table.
    int costOf(int tag) const { return spellRow(c.cls, tag).cost; }

    bool canPay(int tag) const {
        return c.spellPoints >= costOf(tag) && enabledTag(s.view, c, tag);
    }

    double spCost(int tag) const { return s.spCost(c, costOf(tag)); }

    void attacks() {
        const TComputerView& v = s.view;
        const TSeenCharacter* f = v.foeAt(c.column, c.row);
        const bool selected = v.selected == c.index;
        const bool weapon = !selected || v.model->weaponButton.enabled;
        if (f && !f->shielded) {
            if (weapon)
                add(TKind::fight, s.damageValue(*f, meleeOdds(c.cls, f->cls, c.invisible)) + here,
                    -1, f);
            if (c.cls == TClassCode::sorceress && canPay(sorceress::magicSword))
                add(TKind::spellSelf,
                    s.damageValue(*f, magicSwordOdds(f->cls)) - spCost(sorceress::magicSword) +
                        here,
                    sorceress::magicSword, f);
            return;
        }
        if (!isFighter(c.cls) || !weapon || c.movesLeft != c.moveRange)
            return;
        for (const TSeenCharacter& t : v.foes)
            if (t.alive && t.placed && !t.shielded &&
                distance(t.column, t.row, c.column, c.row) <= missileRange)
                add(TKind::shoot,
                    s.damageValue(t, missileOdds(c.cls, t.cls)) + here - hidingLost(t), -1, &t);
    }

    // A hidden assassin that throws gives away the blow from hiding it could walk in with.
    double hidingLost(const TSeenCharacter& t) const {
        // The loss is what surprise would have added to a melee blow on this target, plus 2 when
        // the target is within walking range. Below the support-spell skills it is not considered.
        if (!s.tune.supportSpells || !c.invisible || c.cls != TClassCode::assassin)
            return 0.0;
        const double plain = s.damageValue(t, meleeOdds(c.cls, t.cls, false));
        return std::max(0.0, s.damageValue(t, meleeOdds(c.cls, t.cls, true)) - plain) +
               (distance(t.column, t.row, c.column, c.row) <= c.moveRange ? 2.0 : 0.0);
    }

    void hostileSpell(int tag) {
        const int range = spellRow(c.cls, tag).range;
        if (!canPay(tag))
            return;
        for (const TSeenCharacter& t : s.view.foes)
            if (t.alive && t.placed && !t.shielded &&
                distance(t.column, t.row, c.column, c.row) <= range) {
                const TOdds& odds = hostileSpellOdds(t.cls);
                double v = s.damageValue(t, odds);
                if (tag == cleric::lifeDrain) {
                    // The caster gets back what the foe loses.
                    TOdds back(odds.size(), 0.0);
                    for (std::size_t d = 0; d < odds.size(); ++d)
                        back[static_cast<std::size_t>(
                            rolls::drained(static_cast<int>(d), t.life))] += odds[d];
                    v += 0.8 * s.healValue(c, back);
                }
                add(TKind::spellAtCharacter, v - spCost(tag) + here, tag, &t);
            }
    }

    void fireball() {
        if (!canPay(sorceress::fireball))
            return;
        const int range = spellRow(c.cls, sorceress::fireball).range;
        for (const TSeenCharacter& t : s.view.foes) {
            if (!t.alive || !t.placed || distance(t.column, t.row, c.column, c.row) > range)
                continue;
            double v = t.shielded ? 0.0 : s.damageValue(t, hostileSpellOdds(t.cls));
            for (const TSeenCharacter& o : s.view.foes)
                if (&o != &t && o.alive && o.placed && o.column == t.column && o.row == t.row)
                    v += s.damageValue(o, hostileSpellOdds(o.cls));
            for (const TSeenCharacter& o : s.view.own)
                if (o.alive && o.placed && o.column == t.column && o.row == t.row)
                    v -= 1.5 * s.damageValue(o, hostileSpellOdds(o.cls));
            add(TKind::spellAtSquare, v - spCost(sorceress::fireball) + here, sorceress::fireball,
                &t);
        }
    }

    void heals() {
        const TComputerView& v = s.view;
        for (const int tag : {cleric::firstAid, cleric::heal, cleric::sendAid, cleric::sendHeal}) {
            const TSpellRow& h = spellRow(c.cls, tag);
            if (!canPay(tag))
                continue;
            const TOdds& odds = healOdds(h.dice);
            for (const TSeenCharacter& t : v.own) {
                if (!t.alive || !t.placed || t.life >= kFullLife)
                    continue;
                const int d = distance(t.column, t.row, c.column, c.row);
                const bool self = &t == &c;
                if (h.target == TSpellTarget::sameSquare ? d != 0 : (self || d > h.range))
                    continue;
                add(TKind::spellAtCharacter, s.healValue(t, odds) - spCost(tag) + here, tag, &t);
            }
        }
    }

    // A trap on the caster's square: at once on a foe beside it, or later on one walking in.
    void trap(int tag) {
        const TComputerView& v = s.view;
        if (!canPay(tag) ||
            v.ownTrap[static_cast<std::size_t>(c.column)][static_cast<std::size_t>(c.row)])
            return;
        double value = 0.0;
        if (const TSeenCharacter* beside = v.foeAt(c.column, c.row))
            value = s.damageValue(*beside, hostileSpellOdds(beside->cls));
        else if (s.tune.supportSpells) {
            double chance = 0.0;
            for (const TSeenCharacter& f : v.foes)
                if (f.alive && f.placed && isFighter(f.cls) &&
                    distance(f.column, f.row, c.column, c.row) <= figures(f.cls).moveRange)
                    chance += 0.2;
            value = std::min(chance, 0.5) * hostileSpellMean(TClassCode::knight);
        }
        if (value > 0.0)
            add(TKind::spellSelf, value - spCost(tag) + here, tag);
    }

    // A wounded caster shares its square with a foe fighter it can see: an escape is worth
    // weighing.
    bool cornered(const TComputerView& v) const {
        if (!s.tune.supportSpells || c.life > 12)
            return false;
        const TSeenCharacter* f = v.foeAt(c.column, c.row);
        return f && isFighter(f->cls);
    }

    void selfSpells(int revealTag, int speedTag) {
        const TComputerView& v = s.view;
        if (!s.tune.supportSpells)
            return;
        if (canPay(revealTag)) {
            double value = 0.0;
            for (const TSeenCharacter& f : v.foes) {
                int fc = 0, fr = 0, slack = 0;
                if (f.alive && !f.placed && s.guess(f, fc, fr, slack) &&
                    distance(fc, fr, c.column, c.row) <= 2 + slack / 2)
                    value += 3.0;
            }
            // Each square it would clear of a suspected trap is a square free to walk again.
            for (int col = 1; col <= 8; ++col)
                for (int row = 1; row <= 8; ++row)
                    if (v.suspectTrap[static_cast<std::size_t>(col)]
                                     [static_cast<std::size_t>(row)] &&
                        distance(col, row, c.column, c.row) <= TReveal::reach)
                        value += kRevealPerSuspect;
            if (value > 0.0)
                add(TKind::spellSelf, value - spCost(revealTag) + here, revealTag);
        }
        if (canPay(speedTag) && c.movesLeft == c.moveRange && (s.lethal(c) || cornered(v))) {
            add(TKind::spellSelf, -s.escapeCost(costOf(speedTag)),
                speedTag); // the walk is scored by the caller
        }
    }

    void sorceressDefence() {
        if (!s.tune.supportSpells)
            return;
        if (!c.shielded && canPay(sorceress::shield)) {
            const double harm = s.danger(c, c.column, c.row, 1.0);
            add(TKind::spellSelf, harm + here - spCost(sorceress::shield), sorceress::shield);
        }
        if (canPay(sorceress::teleport) && (s.lethal(c) || cornered(s.view))) {
            double best = -1e9;
            int bc = 0, br = 0;
            for (int col = 1; col <= 8; ++col)
                for (int row = 1; row <= 8; ++row) {
                    if (s.view.occupants(col, row) != 0 ||
                        s.view.foeTrap[static_cast<std::size_t>(col)]
                                      [static_cast<std::size_t>(row)] ||
                        s.view.suspectTrap[static_cast<std::size_t>(col)]
                                          [static_cast<std::size_t>(row)])
                        continue;
                    const double p = s.position(c, col, row, 1.0);
                    if (p > best) {
                        best = p;
                        bc = col;
                        br = row;
                    }
                }
            if (bc != 0) {
                add(TKind::teleport, best - s.escapeCost(costOf(sorceress::teleport)),
                    sorceress::teleport);
                out.back().column = bc;
                out.back().row = br;
            }
        }
    }
};

// Walks from the character's square up to `steps` steps, as its user sees the board.
void addMoves(const TScorer& s, const TSeenCharacter& c, int steps, bool checkButtons,
              std::vector<TComputerChoice>& out) {
    const TComputerView& v = s.view;
    struct TNode {
        int column, row;
        std::vector<int> path;
        bool trapped;
    };
    std::array<std::array<bool, 9>, 9> seen{};
    seen[static_cast<std::size_t>(c.column)][static_cast<std::size_t>(c.row)] = true;
    std::deque<TNode> open{{c.column, c.row, {}, false}};
    // Leaving a visible foe's square may cost its parting blows; an assassin that was
    // hidden slips away.
    double leaving = 0.0;
    if (const TSeenCharacter* f = v.foeAt(c.column, c.row);
        f && !f->shielded && !c.wasInvisible && !c.invisible) {
        const double chance = rolls::partingShotChance(figures(f->cls).moveRange, c.moveRange);
        leaving = chance * meleeMean(f->cls, c.cls, false);
        if (leaving >= c.life)
            leaving += worth(c.cls) * 0.5;
    }
    const double exposure = exposureAfter(c, false);
    while (!open.empty()) {
        TNode n = std::move(open.front());
        open.pop_front();
        if (static_cast<int>(n.path.size()) >= steps)
            continue;
        for (int d = 1; d <= 8; ++d) {
            const TStep st = directionStep(d);
            const int col = n.column + st.dx, row = n.row + st.dy;
            if (!TGameBoard::onBoard(col, row) ||
                seen[static_cast<std::size_t>(col)][static_cast<std::size_t>(row)])
                continue;
            if (n.path.empty() && checkButtons &&
                !v.model->moveButtons[static_cast<std::size_t>(d - 1)])
                continue;
            if (v.occupants(col, row) >= 2)
                continue;
            seen[static_cast<std::size_t>(col)][static_cast<std::size_t>(row)] = true;
            TNode next{col, row, n.path, n.trapped};
            next.path.push_back(d);
            next.trapped =
                n.trapped ||
                v.foeTrap[static_cast<std::size_t>(col)][static_cast<std::size_t>(row)] ||
                v.suspectTrap[static_cast<std::size_t>(col)][static_cast<std::size_t>(row)];
            double score = s.position(c, col, row, exposure) - leaving;
            if (next.trapped)
                score -= 6.0;
            if (v.ownTrap[static_cast<std::size_t>(col)][static_cast<std::size_t>(row)])
                score -= 1.5; // keep the square free for the foe the trap waits for
            TComputerChoice ch;
            ch.kind = TKind::move;
            ch.character = c.index;
            ch.column = col;
            ch.row = row;
            ch.path = next.path;
            ch.score = score;
            out.push_back(ch);
            if (!v.foeAt(col, row))
                open.push_back(std::move(next));
        }
    }
}

// Staying put is the starting value, so the result is never worse than not walking. The buttons
// are ignored because they show the moves before Speed is cast.
double bestMove(const TScorer& s, const TSeenCharacter& c, int steps) {
    std::vector<TComputerChoice> moves;
    addMoves(s, c, steps, false, moves);
    double best = s.position(c, c.column, c.row, exposureAfter(c, false));
    for (const TComputerChoice& m : moves)
        best = std::max(best, m.score);
    return best;
}

} // namespace

std::vector<TComputerChoice> choicesFor(const TComputerView& view, const TSkillTuning& tune,
                                        const TLastSeen& lastSeen, const TSeenCharacter& c) {
    std::vector<TComputerChoice> out;
    if (!c.alive || !c.placed || !c.ready)
        return out;
    const TScorer s{view, tune, lastSeen};
    const double here = s.position(c, c.column, c.row, exposureAfter(c, true));
    TBuilder b{s, c, out, here};
    // Doing nothing: a caster regains a point, an assassin may hide.
    const bool caster = isCaster(c.cls);
    b.add(TKind::idle,
          s.position(c, c.column, c.row, exposureAfter(c, false)) +
              (caster && c.spellPoints < TSpellCaster::fullSpellPoints ? tune.spValue : 0.0));
    b.attacks();
    if (c.cls == TClassCode::cleric) {
        b.heals();
        b.hostileSpell(cleric::lifeDrain);
        b.trap(cleric::holySymbol);
        b.selfSpells(cleric::reveal, cleric::speed);
    } else if (c.cls == TClassCode::sorceress) {
        b.hostileSpell(sorceress::lightning);
        b.fireball();
        b.trap(sorceress::rune);
        b.sorceressDefence();
        b.selfSpells(sorceress::reveal, sorceress::speed);
    }
    // Speed is worth the better square three steps give over one.
    for (TComputerChoice& ch : out)
        if (ch.kind == TKind::spellSelf && ch.tag == speedIndex(c.cls))
            ch.score += bestMove(s, c, 3);
    if (c.movesLeft > 0)
        addMoves(s, c, c.movesLeft, view.selected == c.index, out);
    return out;
}

std::vector<TComputerChoice> movesFor(const TComputerView& view, const TSkillTuning& tune,
                                      const TLastSeen& lastSeen, const TSeenCharacter& c) {
    std::vector<TComputerChoice> out;
    const TScorer s{view, tune, lastSeen};
    TComputerChoice stop;
    stop.kind = TKind::idle;
    stop.character = c.index;
    stop.score = s.position(c, c.column, c.row, exposureAfter(c, false));
    out.push_back(stop);
    addMoves(s, c, c.movesLeft, view.selected == c.index, out);
    return out;
}

double positionValue(const TComputerView& view, const TSkillTuning& tune, const TLastSeen& lastSeen,
                     const TSeenCharacter& c) {
    if (!c.alive || !c.placed)
        return 0.0;
    const TScorer s{view, tune, lastSeen};
    return s.position(c, c.column, c.row, exposureAfter(c, false));
}

} // namespace sk
