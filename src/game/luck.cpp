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

// The log of each tilt's factor for one roll: its tilted likelihood over its fair one.
TLuckMeter::TBet TLuckMeter::factors(const TOutcomes& fair, int outcome, int better,
                                     double spread) {
    const double mean = fair.mean();
    auto score = [&](int v) { return better * (v - mean) / spread; };
    // The largest score keeps the exponentials of the normaliser from overflowing.
    double top = -INFINITY;
    for (int v = fair.lo(); v <= fair.hi(); ++v)
        if (fair.possible(v))
            top = std::max(top, score(v));
    TBet logs{};
    for (std::size_t t = 0; t < tilts_.size(); ++t) {
        // log of E[exp(tilt * score)] under fair dice: the factor's normaliser.
        double sum = 0;
        for (int v = fair.lo(); v <= fair.hi(); ++v)
            sum += fair.chance(v) * std::exp(tilts_[t] * (score(v) - top));
        logs[t] = tilts_[t] * (score(outcome) - top) - std::log(sum);
    }
    return logs;
}

double TLuckMeter::value(const TBet& logs) {
    return logMeanExp(logs) / std::log(10.0);
}

double TLuckMeter::line() {
    return std::log10(matchOdds * bets);
}

bool TLuckMeter::observe(TLuckKind kind, const TOutcomes& fair, int outcome, int better) {
    const double spread = fair.deviation();
    if (!fair.possible(outcome) || spread < 1e-9)
        return false; // a certain outcome tells nothing
    TBet& own = logBets_[index(kind)];
    const TBet logs = factors(fair, outcome, better, spread);
    for (std::size_t t = 0; t < tilts_.size(); ++t) {
        own[t] += logs[t];
        overall_[t] += logs[t];
    }
    ++counts_[index(kind)];
    if (flagged_ || (value(own) < line() && value(overall_) < line()))
        return false;
    flagged_ = kind;
    return true;
}

double TLuckMeter::evidence(TLuckKind kind) const {
    return value(logBets_[index(kind)]);
}

double TLuckMeter::overallEvidence() const {
    return value(overall_);
}

} // namespace sk
