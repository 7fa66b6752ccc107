#pragma once

#include <array>

#include "computer/computer_plan.h"
#include "computer/computer_view.h"
#include "util/seeded_random.h"

namespace sk {

// One world the computer's view allows, played forward on a compact model of the rules: each
// side's characters act once a turn (walk, fight, shoot or cast), damage and healing are
// drawn from the exact odds of the rolls (computer_odds.h), a kill takes the piece off the
// board, a hidden shield turns the first blow away, an assassin may hide when it walks or
// waits, leaving a foe's square may cost its parting blows. The search (computer_search.h)
// plays its candidates out on such worlds; nothing here reads a game.
struct TRolloutWorld {
    TComputerView view; // as the searching side sees it, with every living foe placed
    std::array<int, 4> foeSpellPoints{};
    TLastSeen seenByMe{};  // where the searching side last saw each foe
    TLastSeen seenByFoe{}; // where the foe last saw each of the searching side's characters
    std::array<std::array<bool, 9>, 9> foeTraps{}; // traps the foe lays in the play-out
    // The shields: a foe's is up whether or not `view` shows it; an own one is up as `view`
    // says and seen by the foe once struck.
    std::array<bool, 4> foeShieldUp{};
    std::array<bool, 4> ownShieldSeen{};
    // The foe plays by the plain rules of thumb of a greedy player (tactician.h) instead of
    // the computer's own scores.
    bool greedyFoe = false;

    // Plays a choice of one of the searching side's characters (`mine`) or of a foe's.
    void play(bool mine, const TComputerChoice& choice, TSeededRandom& random);
    // The rest of the side's turn: each ready character in turn takes its best choice as
    // the tuning scores it.
    void finishTurn(bool mine, const TSkillTuning& tune, TSeededRandom& random);
    // A side's turn begins: its characters are ready again and its shields drop.
    void beginTurn(bool mine);
    // The world as the foe sees it, the foe's characters as its own.
    TComputerView foeView() const;
    // Life, pieces and spell points of the searching side less the foe's, in points of life;
    // the searching side's life and every spell point count as much as the weights say.
    double material(double ownLife = 1.0, double spellPoint = 0.25) const;
    bool decided() const;

private:
    void hurt(bool mine, TSeenCharacter& target, int points);
    bool shieldUp(bool mine, const TSeenCharacter& c) const;
    void walk(bool mine, TSeenCharacter& a, const TComputerChoice& ch, TSeededRandom& random);
    void castAtCharacter(bool mine, TSeenCharacter& a, const TComputerChoice& ch,
                         TSeededRandom& random);
    void castSelf(bool mine, TSeenCharacter& a, const TComputerChoice& ch, TSeededRandom& random);
    std::vector<TSeenCharacter>& side(bool mine) { return mine ? view.own : view.foes; }
};

// The world a view shows, with the foes out of sight placed where their last sighting allows
// and hidden shields drawn, all from `random`.
TRolloutWorld sampleWorld(const TComputerView& view, const TLastSeen& lastSeen,
                          TSeededRandom& random);

} // namespace sk
