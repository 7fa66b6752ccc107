#include "computer/computer_search.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <ctime>
#include <limits>

#include "computer/computer_odds.h"
#include "computer/computer_rollout.h"
#include "game/character.h"
#include "game/class_table.h"
#include "game/spell_table.h"
#include "util/seeded_random.h"

namespace sk {

double threadCpuMicros() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e6 + static_cast<double>(t.tv_nsec) / 1e3;
}

TSearchJob::TSearchJob(const TComputerView& seen, const TLastSeen& seenAt, TComputerSkill s,
                       int chosen, std::uint64_t draw, TThinkLimits bounds)
    : model(std::make_shared<const TWindowModel>(*seen.model)), view(seen), lastSeen(seenAt),
      skill(s), committed(chosen), seed(draw), limits(bounds) {
    view.model = model.get();
}

TSearchJob::TSearchJob(const TSearchJob& other)
    : model(other.model), view(other.view), lastSeen(other.lastSeen), skill(other.skill),
      committed(other.committed), seed(other.seed), limits(other.limits) {
    view.model = model.get();
}

TSearchJob& TSearchJob::operator=(const TSearchJob& other) {
    model = other.model;
    view = other.view;
    view.model = model.get();
    lastSeen = other.lastSeen;
    skill = other.skill;
    committed = other.committed;
    seed = other.seed;
    limits = other.limits;
    return *this;
}

namespace {

using TKind = TComputerChoice::TKind;

// Candidates kept per character besides doing nothing, by their scores in the view.
constexpr std::size_t kPerCharacter = 3;
// How much the squares the pieces stand on count beside life and pieces at the horizon.
constexpr double kPositionWeight = 1.0;
// Turns after which waiting and healing lose their worth to the search.
constexpr int kPatientTurns = 100;
constexpr double kStandOff = 8.0;
// A fighter's choices keep their score in the view beside the play-outs: its approach and
// its exposure are weighed there over more turns than the play-out sees.
constexpr double kFighterPrior = 1.0;
// What a point healed above the maximum costs beside the spell points it took.
constexpr double kOvershoot = 1.5;
// What a spell point left at the horizon is worth in points of life. A caster's points are
// her only weapon once they run dry: spent at a lower worth on every blow early, they left
// casters resting helpless under a knight's bow in long endgames.
constexpr double kSpellPointWorth = 0.5;
// How much less the searching side's own life counts at the end of a long match.
constexpr double kLateLifeDiscount = 0.7;
// Rounds of both sides a play-out runs before its world is valued.
constexpr int kRounds = 3;

struct TCandidate {
    TComputerChoice choice;
    double sum = 0.0;
    // Every ready character waits: the side holds its ground and lets the foe come on.
    bool hold = false;
};

bool eligible(const TSearchJob& job, const TSeenCharacter& c) {
    if (job.committed >= 0 && c.index != job.committed)
        return false;
    if (!tuning(job.skill).ordering && job.view.selected >= 0 && c.index != job.view.selected)
        return false;
    return c.alive && c.placed && c.ready;
}

// Squares to the nearest foe the view shows or last showed.
int nearestFoe(const TSearchJob& job, int column, int row) {
    int best = 99;
    for (const TSeenCharacter& f : job.view.foes) {
        if (!f.alive)
            continue;
        const auto& seen = job.lastSeen[static_cast<std::size_t>(f.index)];
        const int fc = f.placed ? f.column : seen[0], fr = f.placed ? f.row : seen[1];
        if (fc != 0)
            best = std::min(best, std::max(std::abs(fc - column), std::abs(fr - row)));
    }
    return best;
}

bool escape(const TSeenCharacter& c, const TComputerChoice& choice) {
    if (choice.kind == TKind::teleport)
        return true;
    return choice.kind == TKind::spellSelf && choice.tag == speedIndex(c.cls);
}

// Healing above the maximum life, expected: points thrown away.
double overshoot(const TSearchJob& job, const TComputerChoice& choice) {
    const TSeenCharacter& c = job.view.own[static_cast<std::size_t>(choice.character)];
    if (!healsFriend(c.cls, choice.tag) || choice.kind != TKind::spellAtCharacter ||
        choice.targetPlayer != job.view.me)
        return 0.0;
    const TOdds& odds = healOdds(spellRow(c.cls, choice.tag).dice);
    const int room =
        TCharacter::fullLife - job.view.own[static_cast<std::size_t>(choice.targetIndex)].life;
    double waste = 0.0;
    for (std::size_t h = 0; h < odds.size(); ++h)
        waste += odds[h] * std::max(0, static_cast<int>(h) - room);
    return waste;
}

// Waiting as a side is a choice of its own when more than one character may act: one
// character's wait weighed alone is spoilt by the others walking on.
bool holdAll(const std::vector<TCandidate>& all) {
    int waits = 0;
    for (const TCandidate& c : all)
        waits += c.choice.kind == TKind::idle ? 1 : 0;
    return waits >= 2;
}

// A blow, a shot or a harming spell.
bool strikes(const TSearchJob& job, const TComputerChoice& choice) {
    const TSeenCharacter& c = job.view.own[static_cast<std::size_t>(choice.character)];
    switch (choice.kind) {
    case TKind::fight:
    case TKind::shoot:
    case TKind::spellAtSquare:
        return true;
    case TKind::spellAtCharacter:
        return !healsFriend(c.cls, choice.tag);
    default:
        return false;
    }
}

// Whether choices[i] is the first (the best scored) of its kind and spell among those from
// `from` on, and none of that kind came before `from`.
bool bestOfItsKind(const std::vector<TComputerChoice>& choices, std::size_t from, std::size_t i) {
    const TComputerChoice& c = choices[i];
    if (c.kind != TKind::shoot && c.kind != TKind::fight)
        return false;
    for (std::size_t j = 0; j < i; ++j)
        if (choices[j].kind == c.kind && choices[j].tag == c.tag)
            return false;
    return i >= from;
}

// Doing nothing and the best few other choices of every character that may act.
std::vector<TCandidate> candidates(const TSearchJob& job) {
    std::vector<TCandidate> out;
    for (const TSeenCharacter& c : job.view.own) {
        if (!eligible(job, c))
            continue;
        std::vector<TComputerChoice> choices =
            choicesFor(job.view, tuning(job.skill), job.lastSeen, c);
        if (choices.empty())
            continue;
        std::stable_sort(
            choices.begin() + 1, choices.end(),
            [](const TComputerChoice& a, const TComputerChoice& b) { return a.score > b.score; });
        const std::size_t n = std::min(choices.size(), kPerCharacter + 1);
        for (std::size_t i = 0; i < n; ++i)
            out.push_back({choices[i], 0.0});
        // And every escape on offer (Speed, Teleport), which the scores rarely rank high, and
        // the best attack or spell of each kind: a shot the scores put below a walk may still
        // be the blow that keeps the first strike.
        for (std::size_t i = n; i < choices.size(); ++i)
            if (escape(c, choices[i]) || bestOfItsKind(choices, n, i))
                out.push_back({choices[i], 0.0});
        // And the walk that closes in most, which a long match needs.
        const TComputerChoice* closest = nullptr;
        int best = 99;
        for (std::size_t i = n; i < choices.size(); ++i)
            if (choices[i].kind == TKind::move) {
                const int d = nearestFoe(job, choices[i].column, choices[i].row);
                if (d < best) {
                    best = d;
                    closest = &choices[i];
                }
            }
        if (closest && best < nearestFoe(job, c.column, c.row) && job.view.turn > kPatientTurns)
            out.push_back({*closest, 0.0});
    }
    if (holdAll(out)) {
        TCandidate wait = *std::find_if(out.begin(), out.end(), [](const TCandidate& c) {
            return c.choice.kind == TKind::idle;
        });
        wait.hold = true;
        // And each blow, shot or spell at a foe with the others holding: one character takes
        // its shot while the rest keep their ground.
        const std::size_t single = out.size();
        for (std::size_t i = 0; i < single; ++i)
            if (strikes(job, out[i].choice)) {
                out.push_back(out[i]);
                out.back().hold = true;
            }
        out.push_back(wait);
    }
    return out;
}

bool fighter(const TSearchJob& job, const TComputerChoice& choice) {
    return isFighter(job.view.own[static_cast<std::size_t>(choice.character)].cls);
}

// How long the match has gone on, from 0 (patient) to 1 (it must end).
double pressure(const TComputerView& view) {
    return std::clamp((view.turn - kPatientTurns) / 100.0, 0.0, 1.0);
}

// In a long match standing off is worth nothing: each square between a piece and the nearest
// foe at the end of its side's turn costs.
// A side left with casters alone: their points are their only blows and heals, and resting
// to regain them is how such a side makes progress.
bool castersAlone(const std::vector<TSeenCharacter>& side) {
    bool any = false;
    for (const TSeenCharacter& c : side)
        if (c.alive) {
            if (!isCaster(c.cls))
                return false;
            any = true;
        }
    return any;
}

// The pieces that pay no stand-off: the wounded casters of a side left with casters alone,
// as they stand before the candidate is played, so that a heal does not make them pay.
std::array<bool, 4> recovering(const TRolloutWorld& w) {
    std::array<bool, 4> out{};
    if (castersAlone(w.view.own))
        for (const TSeenCharacter& c : w.view.own)
            if (c.alive && c.life <= TCharacter::fullLife / 2)
                out[static_cast<std::size_t>(c.index & 3)] = true;
    return out;
}

double standOff(const TRolloutWorld& w, const std::array<bool, 4>& exempt) {
    double cost = 0.0;
    if (w.decided())
        return cost;
    for (const TSeenCharacter& c : w.view.own) {
        // A wounded caster with no fighters beside it heals before it closes in.
        if (!c.alive || exempt[static_cast<std::size_t>(c.index & 3)])
            continue;
        int nearest = 8;
        for (const TSeenCharacter& f : w.view.foes)
            if (f.alive)
                nearest = std::min(
                    nearest, std::max(std::abs(c.column - f.column), std::abs(c.row - f.row)));
        cost += kStandOff * pressure(w.view) * nearest;
    }
    return cost;
}

// The worth of a world at the start of the searching side's next turn.
// A long match is a stalemate of heals and waiting against blows: as it goes on, the
// computer's own life and every spell point count less, so that wounding the foe wins out.
double worth(const TRolloutWorld& w, const TSkillTuning& tune) {
    const double late = pressure(w.view);
    // Casters alone keep the worth of their points: a lone cleric who walked instead of
    // resting never had the points to heal, and the match never ended.
    const double points = kSpellPointWorth * (castersAlone(w.view.own) ? 1.0 : 1.0 - late);
    double v = w.material(1.0 - kLateLifeDiscount * late, points);
    if (w.decided())
        return v;
    for (const TSeenCharacter& c : w.view.own)
        v += kPositionWeight * (1.0 - late) * positionValue(w.view, tune, w.seenByMe, c);
    const TComputerView foe = w.foeView();
    for (const TSeenCharacter& c : foe.own)
        v -= kPositionWeight * (1.0 - late) * positionValue(foe, tune, w.seenByFoe, c);
    return v;
}

// What a Fireball is expected to take from the caster's own side on its square. The worth of
// a world counts the side's own life less as a match goes on; this harm it counts in full.
double ownFireballHarm(const TSearchJob& job, const TComputerChoice& choice) {
    if (choice.kind != TKind::spellAtSquare)
        return 0.0;
    double harm = 0.0;
    for (const TSeenCharacter& o : job.view.own)
        if (o.alive && o.placed && o.column == choice.column && o.row == choice.row)
            harm += std::min<double>(o.life, hostileSpellMean(o.cls));
    return harm;
}

// One candidate played out in one world: the rest of this turn and the foe's reply, then
// as many more rounds of both sides as kRounds says. A blow that a walk gives away, or a
// healer's points spent now that are missed two turns on, show only over some rounds.
double playOut(TRolloutWorld w, const TCandidate& candidate, const TSkillTuning& tune,
               std::uint64_t diceSeed) {
    TSeededRandom dice(diceSeed);
    const std::array<bool, 4> exempt = recovering(w);
    w.play(true, candidate.choice, dice);
    if (candidate.hold)
        for (const TSeenCharacter& c : std::vector<TSeenCharacter>(w.view.own))
            if (c.alive && c.ready) {
                TComputerChoice wait;
                wait.character = c.index;
                w.play(true, wait, dice);
            }
    w.finishTurn(true, tune, dice);
    const double distant = standOff(w, exempt);
    for (int round = 0; round < kRounds && !w.decided(); ++round) {
        if (round > 0)
            w.finishTurn(true, tune, dice);
        w.beginTurn(false);
        w.finishTurn(false, tune, dice);
        w.beginTurn(true);
    }
    return worth(w, tune) - distant;
}

} // namespace

std::optional<TComputerChoice> searchChoice(const TSearchJob& job, const std::atomic<bool>* cancel,
                                            TSearchStats* stats, const TSearchClock& clock) {
    const auto now = [&clock] { return clock ? clock() : threadCpuMicros(); };
    const double begin = now();
    std::vector<TCandidate> all = candidates(job);
    if (all.empty())
        return std::nullopt;
    if (all.size() == 1)
        return all.front().choice;
    const TSkillTuning& tune = tuning(job.skill);
    TSeededRandom worlds(job.seed);
    // Average looks at a third of the worlds and errs half as much as its tuning says.
    const bool expert = job.skill == TComputerSkill::expert;
    const int wanted = job.limits.samples > 0
                           ? std::max(1, expert ? job.limits.samples : job.limits.samples / 3)
                           : std::numeric_limits<int>::max();
    const double bound = expert ? job.limits.cpuMicros : job.limits.cpuMicros / 3.0;
    std::vector<double> world(all.size());
    double dearest = 0.0; // the longest a world has taken
    int samples = 0;
    while (samples < wanted) {
        const double start = now();
        if (samples > 0 && ((cancel && cancel->load(std::memory_order_relaxed)) ||
                            start - begin + dearest > bound))
            break;
        TRolloutWorld sampled = sampleWorld(job.view, job.lastSeen, worlds);
        // In three worlds of four the foe is a greedy player, a foe that takes what is in
        // front of it, and in the fourth it plays by the computer's own scores, so that the
        // choice holds against both kinds.
        sampled.greedyFoe = samples % 4 != 3;
        // The same dice for every candidate, so that they differ by what they do.
        const std::uint64_t diceSeed =
            (static_cast<std::uint64_t>(worlds.uniform(0, 0x3fffffff)) << 30) ^
            static_cast<std::uint64_t>(worlds.uniform(0, 0x3fffffff));
        bool whole = true;
        for (std::size_t i = 0; i < all.size() && whole; ++i) {
            world[i] = playOut(sampled, all[i], tune, diceSeed);
            // A world the time ran out in is left out: every candidate meets the same worlds.
            whole = now() - begin <= bound;
        }
        if (!whole)
            break;
        for (std::size_t i = 0; i < all.size(); ++i)
            all[i].sum += world[i];
        ++samples;
        dearest = std::max(dearest, now() - start);
    }
    if (stats)
        *stats = {samples, now() - begin};
    const TCandidate* best = nullptr;
    if (samples == 0) {
        // Not one world fitted in the time (a crowded board, a tiny bound): the scores in
        // the view decide, and the bound holds.
        for (const TCandidate& c : all)
            if (!best || c.choice.score > best->choice.score + 1e-9)
                best = &c;
        return best->choice;
    }
    for (TCandidate& c : all)
        c.sum = c.sum / samples + (fighter(job, c.choice) ? kFighterPrior * c.choice.score : 0.0) -
                kOvershoot * overshoot(job, c.choice) -
                kLateLifeDiscount * pressure(job.view) * ownFireballHarm(job, c.choice) +
                tune.noise * (worlds.uniform(0, 2000) - 1000) / 2000.0;
    for (const TCandidate& c : all)
        if (!best || c.sum > best->sum + 1e-9)
            best = &c;
    return best->choice;
}

} // namespace sk
