#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "game/rolls.h"

namespace sk {

// The kinds of roll whose luck is judged, each on its own.
enum class TLuckKind : std::uint8_t {
    meleeBlow,   // the blows of a fight
    partingBlow, // the foe's blows while leaving its square: low is lucky
    missile,
    spellDamage, // Magic Sword, Life Drain, Fireball, Lightning Bolt
    healing,     // First Aid, Heal, Send Aid, Send Heal
    trapDamage,
    trapRoll, // the victim's resistance roll drawn with a trap: high is lucky
    surprise,
    escape, // getting away without a parting shot
};
inline constexpr int luckKinds = 9;
const char* luckKindName(TLuckKind kind);

// How one side's rolls compare with fair dice, kind by kind and all kinds together. For
// every kind, and for all rolls at once, it keeps a bet against the dice that fair dice lose
// on average: a mixture of products, one factor per roll, each factor the roll's likelihood
// under dice tilted towards the lucky side divided by its likelihood under fair dice. Under
// fair dice each bet is a martingale that starts at 1, so the chance that it ever reaches c
// in a match is at most 1/c (Ville's inequality). With the line at matchOdds times the
// number of bets, fair dice cross it in any bet in less than one match in matchOdds,
// whatever the length of the match.
class TLuckMeter {
public:
    static constexpr double matchOdds = 1e6;
    static constexpr int bets = luckKinds + 1; // each kind, and all rolls together

    // One roll of the side: the outcomes fair dice give, the outcome it sent, and whether a
    // higher outcome is better for it (+1) or worse (-1). Returns true once, when the kind's
    // evidence first crosses the line.
    bool observe(TLuckKind kind, const TOutcomes& fair, int outcome, int better);

    // Whether the side's luck crossed the line, and the kind of the roll that made it.
    std::optional<TLuckKind> improbableKind() const { return flagged_; }
    // log10 of the kind's bet against fair dice (0 at the start), and of the bet on all
    // rolls together.
    double evidence(TLuckKind kind) const;
    double overallEvidence() const;
    // log10 of the line.
    static double line();
    int rolls(TLuckKind kind) const { return counts_[index(kind)]; }

private:
    static constexpr std::array<double, 5> tilts_{0.5, 1, 2, 4, 8};
    static std::size_t index(TLuckKind kind) { return static_cast<std::size_t>(kind); }

    using TBet = std::array<double, tilts_.size()>; // log of each tilt's product
    static TBet factors(const TOutcomes& fair, int outcome, int better, double spread);
    static double value(const TBet& logs);

    std::array<TBet, luckKinds> logBets_{};
    TBet overall_{};
    std::array<int, luckKinds> counts_{};
    std::optional<TLuckKind> flagged_;
};

} // namespace sk
