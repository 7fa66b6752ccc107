#include "game/luck.h"

#include <algorithm>
#include <cmath>

namespace sk {

const char* luckKindName(TLuckKind kind) {
    switch (kind) {
    case TLuckKind::meleeBlow:
        return "melee blows";
    case TLuckKind::partingBlow:
        return "parting shots taken";
    case TLuckKind::missile:
        return "shots";
    case TLuckKind::spellDamage:
        return "spell damage";
    case TLuckKind::healing:
        return "healing";
    case TLuckKind::trapDamage:
        return "trap damage";
    case TLuckKind::trapRoll:
        return "trap resistance rolls";
    case TLuckKind::surprise:
        return "surprise attacks";
    case TLuckKind::escape:
        return "escapes";
    }
    return "rolls";
}

namespace {

// log of the mean of exp(x) over the values, without overflow.
template <class Values> double logMeanExp(const Values& values) {
    double top = -INFINITY;
    for (double v : values)
        top = std::max(top, v);
    double sum = 0;
    for (double v : values)
        sum += std::exp(v - top);
    return top + std::log(sum / static_cast<double>(values.size()));
}

} // namespace

bool TLuckMeter::observe(TLuckKind kind, const TOutcomes& fair, int outcome, int better) {
    const double spread = fair.deviation();
    if (!fair.possible(outcome) || spread < 1e-9)
        return false; // a certain outcome tells nothing
    const double mean = fair.mean();
    auto score = [&](int v) { return better * (v - mean) / spread; };
    auto& bets = logBets_[index(kind)];
    for (std::size_t t = 0; t < tilts_.size(); ++t) {
        // log of E[exp(tilt * score)] under fair dice: the factor's normaliser.
        double top = -INFINITY;
        for (int v = fair.lo(); v <= fair.hi(); ++v)
            if (fair.possible(v))
                top = std::max(top, tilts_[t] * score(v));
        double sum = 0;
        for (int v = fair.lo(); v <= fair.hi(); ++v)
            sum += fair.chance(v) * std::exp(tilts_[t] * score(v) - top);
        bets[t] += tilts_[t] * score(outcome) - (top + std::log(sum));
    }
    ++counts_[index(kind)];
    if (flagged_)
        return false;
    if (logMeanExp(bets) < std::log(matchOdds * luckKinds))
        return false;
    flagged_ = kind;
    return true;
}

double TLuckMeter::evidence(TLuckKind kind) const {
    return logMeanExp(logBets_[index(kind)]) / std::log(10.0);
}

} // namespace sk
