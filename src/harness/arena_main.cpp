// Plays seeded matches between two strategies and prints how often the first wins:
//   skirmark-arena FIRST SECOND [matches] [first seed]
//   skirmark-arena --table [matches] [first seed]
// Strategies: virtual, novice, average, expert, tactician (the greedy reference). Both sides field
// the same characters (one to four, any classes), the seats alternate, and every match runs under
// the lockstep check.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "game/dice.h"
#include "harness/lockstep.h"

namespace {

// Index 0 of each array belongs to the first strategy and index 1 to the second, whichever seat
// they had in a match, so the figures stay with the strategy while the seats alternate.
struct TTally {
    int matches = 0;
    int wins = 0;
    int draws = 0; // no winner within the turn limit
    std::vector<double> decisions[2];
    std::vector<double> turns[2];
    sk::TComputerCounts counts[2];
};

void add(sk::TComputerCounts& to, const sk::TComputerCounts& c) {
    to.speed += c.speed;
    to.teleport += c.teleport;
    to.assassinAttacks += c.assassinAttacks;
    to.surprise += c.surprise;
    to.heals += c.heals;
    to.healWaste += c.healWaste;
    to.healPoints += c.healPoints;
    to.castersLeft += c.castersLeft;
}

// Wilson's interval for a proportion, 95 %.
void wilson(int wins, int n, double& lo, double& hi) {
    // No matches means nothing is known, so the interval is the whole range, and the divisions by
    // n below are never reached with zero.
    if (n == 0) {
        lo = 0.0;
        hi = 1.0;
        return;
    }
    // z2 is z squared already divided by n. For 50 wins in 100, p is 0.5 and z2 about 0.0384, so
    // the centre is 0.5, the half width about 0.096 and the interval about 0.404 to 0.596.
    const double z = 1.959964, p = static_cast<double>(wins) / n, z2 = z * z / n;
    const double centre = (p + z2 / 2) / (1 + z2);
    const double half = z * std::sqrt(p * (1 - p) / n + z2 / (4.0 * n)) / (1 + z2);
    lo = centre - half;
    hi = centre + half;
}

// Takes its own copy of the values, since it sorts them and the caller's order must stay.
double percentile(std::vector<double> v, double q) {
    // Also keeps size() - 1 below from wrapping round.
    if (v.empty())
        return 0.0;
    std::sort(v.begin(), v.end());
    // The index is q times the size, rounded down and held to the last element. With 100 values, q
    // 0.5 picks index 50, and q 1.0 gives 100, which is cut to 99, the largest value.
    const auto i = static_cast<std::size_t>(std::min<double>(
        static_cast<double>(v.size() - 1), std::floor(q * static_cast<double>(v.size()))));
    return v[i];
}

void append(std::vector<double>& to, const std::vector<double>& from) {
    to.insert(to.end(), from.begin(), from.end());
}

// Plays the matches; false on a lockstep failure, which it prints.
bool play(sk::TStrategy a, sk::TStrategy b, int count, std::uint64_t first, TTally& t) {
    for (int i = 0; i < count; ++i) {
        // Match i uses seed first + i, so a single match can be played again by giving its seed as
        // the first seed, with the strategies swapped if it had an odd i.
        const std::uint64_t seed = first + static_cast<std::uint64_t>(i);
        const bool aHosts = i % 2 == 0;
        sk::TMatchSetup setup =
            aHosts ? sk::mirroredSetup(seed, a, b) : sk::mirroredSetup(seed, b, a);
        // The outcome names the winning side, not the strategy, so the name of the side that a
        // plays is kept for the comparison below.
        const std::string aName = aHosts ? setup.host.name : setup.joiner.name;
        sk::TMatchResult r = sk::TLockstepMatch(seed, setup).play();
        // Counted before the result is known: matches without a winner stay in the total that the
        // win rate is divided by.
        ++t.matches;
        if (std::getenv("SKIRMARK_ARENA_VERBOSE")) {
            std::string sides;
            // Character codes run from 1 to 4, so code 3 takes the letter at index 2.
            for (const auto& [code, name] : setup.host.characters)
                sides += "KACS"[code - 1];
            std::printf("seed %llu %s %s hosts: %s after %d turns\n",
                        static_cast<unsigned long long>(seed), sides.c_str(),
                        aHosts ? "first" : "second", r.ok ? r.outcome.c_str() : "no winner",
                        r.turns);
        }
        // The action counts are added for matches without a winner too, while the times further
        // down come only from matches that were won.
        add(t.counts[aHosts ? 0 : 1], r.hostCounts);
        add(t.counts[aHosts ? 1 : 0], r.joinerCounts);
        if (!r.ok) {
            // A match that reaches the turn limit is told from a real failure only by this text,
            // which TLockstepMatch::play puts in its message. Change the wording in both places,
            // or the first such match ends the whole run.
            if (r.failure.find("no winner after") != std::string::npos) {
                ++t.draws;
                continue;
            }
            std::fprintf(stderr, "match %d failed: %s\n", i, r.failure.c_str());
            return false;
        }
        if (r.outcome == aName + " wins")
            ++t.wins;
        append(t.decisions[aHosts ? 0 : 1], r.hostDecisions);
        append(t.decisions[aHosts ? 1 : 0], r.joinerDecisions);
        append(t.turns[aHosts ? 0 : 1], r.hostTurns);
        append(t.turns[aHosts ? 1 : 0], r.joinerTurns);
    }
    return true;
}

void printTimes(const char* name, const std::vector<double>& decisions,
                const std::vector<double>& turns, const sk::TComputerCounts& c) {
    // Only a TComputerUser records decision times, so a side played by the virtual user has none
    // and gets no lines here.
    if (decisions.empty())
        return;
    std::printf("  %-8s Speed %d, Teleport %d, surprise attacks %d of %d assassin attacks, "
                "%d heals wasting %.1f %% of %.0f expected points, wounded casters left with "
                "a foe fighter %d\n",
                name, c.speed, c.teleport, c.surprise, c.assassinAttacks, c.heals,
                c.healPoints > 0 ? 100.0 * c.healWaste / c.healPoints : 0.0, c.healPoints,
                c.castersLeft);
    // q 1.0 asks percentile for the largest value, which is the worst decision.
    std::printf(
        "  %-8s CPU time per decision median %.0f us, p99 %.0f us, worst %.0f us; per turn median "
        "%.0f us, p99 %.0f us\n",
        name, percentile(decisions, 0.5), percentile(decisions, 0.99), percentile(decisions, 1.0),
        percentile(turns, 0.5), percentile(turns, 0.99));
}

bool report(sk::TStrategy a, sk::TStrategy b, int count, std::uint64_t first) {
    TTally t;
    // After a failure the tally holds the matches up to and including the failed one, and the line
    // is still printed; the caller learns of it from the return value.
    const bool ok = play(a, b, count, first, t);
    double lo = 0.0, hi = 0.0;
    wilson(t.wins, t.matches, lo, hi);
    std::printf("%s vs %s: %d matches, %s wins %d (%.1f %%, 95 %% interval %.1f-%.1f %%), "
                "%d without a winner\n",
                sk::strategyName(a), sk::strategyName(b), t.matches, sk::strategyName(a), t.wins,
                t.matches ? 100.0 * t.wins / t.matches : 0.0, 100.0 * lo, 100.0 * hi, t.draws);
    printTimes(sk::strategyName(a), t.decisions[0], t.turns[0], t.counts[0]);
    // When a strategy plays itself, only the lines for index 0 are printed.
    if (a != b)
        printTimes(sk::strategyName(b), t.decisions[1], t.turns[1], t.counts[1]);
    // Shows each pairing as soon as it is done, even when the output goes to a file or a pipe.
    std::fflush(stdout);
    return ok;
}

// The exit code is 2 for a bad command line, 1 when a match failed the lockstep check and 0
// otherwise.
int usage() {
    std::fprintf(stderr, "usage: skirmark-arena FIRST SECOND [matches] [first seed]\n"
                         "       skirmark-arena --table [matches] [first seed]\n"
                         "strategies: virtual, novice, average, expert, tactician\n");
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    using sk::TStrategy;
    if (argc < 2)
        return usage();
    const bool table = std::string(argv[1]) == "--table";
    // Where the match count stands: after --table, or after the two strategy names. The first seed
    // follows it.
    const int at = table ? 2 : 3;
    if (!table && argc < 3)
        return usage();
    // atoi gives 0 for text that is no number, and the test for count <= 0 then prints the usage.
    const int count = argc > at ? std::atoi(argv[at]) : 2000;
    const std::uint64_t first = argc > at + 1 ? std::strtoull(argv[at + 1], nullptr, 10) : 1;
    if (count <= 0)
        return usage();
    if (table) {
        const std::pair<TStrategy, TStrategy> pairs[] = {
            {TStrategy::novice, TStrategy::virtualUser},
            {TStrategy::average, TStrategy::virtualUser},
            {TStrategy::expert, TStrategy::virtualUser},
            {TStrategy::average, TStrategy::novice},
            {TStrategy::expert, TStrategy::average},
            {TStrategy::novice, TStrategy::tactician},
            {TStrategy::average, TStrategy::tactician},
            {TStrategy::expert, TStrategy::tactician},
            {TStrategy::expert, TStrategy::expert}};
        bool ok = true;
        // report stands before && so that the remaining pairings are still played after one has
        // failed.
        for (const auto& [a, b] : pairs)
            ok = report(a, b, count, first) && ok;
        return ok ? 0 : 1;
    }
    const auto a = sk::parseStrategy(argv[1]);
    const auto b = sk::parseStrategy(argv[2]);
    if (!a || !b)
        return usage();
    return report(*a, *b, count, first) ? 0 : 1;
}
