// Plays seeded matches between two strategies and prints how often the first wins:
//   skirmark-arena [--think MS] [--jobs N] FIRST SECOND [matches] [first seed]
//   skirmark-arena [--think MS] [--jobs N] --table [matches] [first seed]
// Strategies: virtual, novice, average, expert, and the fixed players of arena_players.h:
// tactician (the greedy reference), focus (focus fire), patient (the trapper). Both sides field
// the same characters (one to four, any classes, or those --sides names), the seats alternate, and
// every match runs under the lockstep check. SKIRMARK_ARENA_VERBOSE prints each match's sides and
// outcome; SKIRMARK_ARENA_MESSAGES prints every message each copy sent.
#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "game/class_table.h"
#include "game/dice.h"
#include "game/player.h"
#include "harness/lockstep.h"

namespace {

// Index 0 of each pair is the first strategy and 1 the second, whichever seat they had.
// TMatchResult keeps its figures by seat, so play() swaps them for the matches the second strategy
// hosts. Draws count in matches too, and so lower the first strategy's share of wins.
struct TTally {
    int matches = 0;
    int wins = 0;
    int draws = 0; // no winner within the turn limit
    // CPU times in microseconds, from matches with a winner: play() leaves a draw before it adds
    // them.
    std::vector<double> decisions[2];
    std::vector<double> turns[2];
    std::vector<double> choices[2];
    sk::TComputerCounts counts[2];
    int trapsTripped[2] = {0, 0};
    int earlyCasterDeaths[2] = {0, 0};
};

// Sums field by field, so a count added to TComputerCounts needs its line here, or the report
// shows its starting value.
void add(sk::TComputerCounts& to, const sk::TComputerCounts& c) {
    to.speed += c.speed;
    to.teleport += c.teleport;
    to.assassinAttacks += c.assassinAttacks;
    to.surprise += c.surprise;
    to.heals += c.heals;
    to.healWaste += c.healWaste;
    to.healPoints += c.healPoints;
    to.castersLeft += c.castersLeft;
    to.idleWithShot += c.idleWithShot;
    to.hiddenChoices += c.hiddenChoices;
    to.hiddenAttacks += c.hiddenAttacks;
    to.reveals += c.reveals;
    to.ownFireball += c.ownFireball;
}

// Wilson's interval for a proportion, 95 %.
void wilson(int wins, int n, double& lo, double& hi) {
    // No matches say nothing about the proportion, so the interval is the whole range; the formula
    // would divide by zero.
    if (n == 0) {
        lo = 0.0;
        hi = 1.0;
        return;
    }
    // z2 is already divided by n, which is why the root divides it by only one more n. For 5 wins
    // of 10, p is 0.5 and z2 0.384, giving centre 0.5 and half 0.263, so 23.7 to 76.3 %.
    const double z = 1.959964, p = static_cast<double>(wins) / n, z2 = z * z / n;
    const double centre = (p + z2 / 2) / (1 + z2);
    const double half = z * std::sqrt(p * (1 - p) / n + z2 / (4.0 * n)) / (1 + z2);
    lo = centre - half;
    hi = centre + half;
}

// Takes the values by copy because it sorts them; the caller's vector keeps its order.
double percentile(std::vector<double> v, double q) {
    if (v.empty())
        return 0.0;
    std::sort(v.begin(), v.end());
    // The index is q times the size, rounded down and held to the last element. With 10 values, q
    // 0.5 gives index 5, the upper of the middle two, 0.99 gives 9, and 1.0 would give 10 but is
    // cut to 9, the worst.
    const auto i = static_cast<std::size_t>(std::min<double>(
        static_cast<double>(v.size() - 1), std::floor(q * static_cast<double>(v.size()))));
    return v[i];
}

void append(std::vector<double>& to, const std::vector<double>& from) {
    to.insert(to.end(), from.begin(), from.end());
}

// How the arena plays: the computer's think time, and the threads matches run on.
struct TArenaOptions {
    sk::TThinkLimits think;
    int jobs = 1;
    std::string sides; // the classes both sides field, as the class table's letters; empty: random
};

// The characters of a side as the letters name them, or none when a letter is not a class.
bool fieldSides(const std::string& letters, sk::TMatchSetup& setup) {
    // A side larger than these four names would index past them, so the list and charactersPerSide
    // must change together.
    static const char* names[] = {"Ada", "Bel", "Cal", "Dov"};
    std::vector<std::pair<int, std::string>> characters;
    for (const char letter : letters) {
        const auto row =
            std::find_if(sk::classTable.begin(), sk::classTable.end(),
                         [letter](const sk::TClassRow& c) { return c.letter == letter; });
        if (row == sk::classTable.end() ||
            characters.size() == static_cast<std::size_t>(sk::charactersPerSide))
            return false;
        characters.emplace_back(static_cast<int>(row->code), names[characters.size()]);
    }
    // Reached only when every letter named a class, so refused letters leave the setup as it was.
    // An empty text clears both sides and returns false.
    setup.host.characters = setup.joiner.characters = characters;
    return !characters.empty();
}

// Plays the matches, `jobs` at a time, and tallies them in the order of their seeds; false
// on a lockstep failure, which it prints.
bool play(sk::TStrategy a, sk::TStrategy b, int count, std::uint64_t first,
          const TArenaOptions& options, TTally& t) {
    // One slot per match, written only by the worker that took its index. The workers need no lock
    // for them, and the tally below can run in seed order whichever match ends first.
    std::vector<sk::TMatchResult> results(static_cast<std::size_t>(count));
    std::vector<std::string> sides(static_cast<std::size_t>(count));
    std::atomic<int> nextMatch{0};
    auto worker = [&] {
        // The atomic increment hands each index to one worker. A worker stops when it draws an
        // index of count or more.
        for (int i = nextMatch++; i < count; i = nextMatch++) {
            const std::uint64_t seed = first + static_cast<std::uint64_t>(i);
            // Even matches seat the first strategy as host, odd ones as joiner. The seed changes
            // as well, so two neighbouring matches are not the same sides with the seats swapped.
            const bool aHosts = i % 2 == 0;
            sk::TMatchSetup setup =
                aHosts ? sk::mirroredSetup(seed, a, b) : sk::mirroredSetup(seed, b, a);
            setup.host.think = setup.joiner.think = options.think;
            // The result can be ignored, as main() has already refused letters that do not fit.
            if (!options.sides.empty())
                fieldSides(options.sides, setup);
            // Read after --sides has had its say, and from the host alone, since both sides field
            // the same characters.
            for (const auto& [code, name] : setup.host.characters)
                sides[static_cast<std::size_t>(i)] +=
                    sk::classRow(static_cast<sk::TClassCode>(code)).letter;
            sk::TMatchResult r = sk::TLockstepMatch(seed, setup).play();
            // Turns the winner's name into the strategy that won. In match 3 the first strategy
            // joins, so the joiner's name plus \" wins\" becomes \"first\". A match without a
            // winner has an empty outcome, which stays empty.
            r.outcome = r.outcome == (aHosts ? setup.host.name : setup.joiner.name) + " wins"
                            ? "first"
                        : r.outcome.empty() ? ""
                                            : "second";
            // Printed by the worker as its match ends, so with several jobs not necessarily in
            // seed order, unlike the verbose lines below.
            if (std::getenv("SKIRMARK_ARENA_MESSAGES")) {
                for (const std::string& m : r.hostSent)
                    std::printf("host   %s\n", m.c_str());
                for (const std::string& m : r.joinerSent)
                    std::printf("joiner %s\n", m.c_str());
            }
            // All results are held until the last match is over, so the message texts are dropped
            // here to keep them small.
            r.hostSent.clear();
            r.joinerSent.clear();
            results[static_cast<std::size_t>(i)] = std::move(r);
        }
    };
    std::vector<std::thread> threads;
    // Starts at 1 because the calling thread works too: with one job no thread is made.
    for (int j = 1; j < options.jobs; ++j)
        threads.emplace_back(worker);
    worker();
    // The slots may be read only after every worker has finished.
    for (std::thread& th : threads)
        th.join();
    for (int i = 0; i < count; ++i) {
        const sk::TMatchResult& r = results[static_cast<std::size_t>(i)];
        const bool aHosts = i % 2 == 0;
        ++t.matches;
        if (std::getenv("SKIRMARK_ARENA_VERBOSE"))
            std::printf("seed %llu %s %s hosts: %s after %d turns\n",
                        static_cast<unsigned long long>(first + static_cast<std::uint64_t>(i)),
                        sides[static_cast<std::size_t>(i)].c_str(), aHosts ? "first" : "second",
                        r.ok ? (r.outcome + " wins").c_str() : "no winner", r.turns);
        add(t.counts[aHosts ? 0 : 1], r.hostCounts);
        add(t.counts[aHosts ? 1 : 0], r.joinerCounts);
        // s is the seat, 0 for the host, and who the strategy in it. In an odd match seat 1 gives
        // who 0, as the first strategy joined.
        for (std::size_t s = 0; s < 2; ++s) {
            const std::size_t who = (s == 0) == aHosts ? 0 : 1;
            t.trapsTripped[who] += r.trapsTripped[s];
            t.earlyCasterDeaths[who] += r.earlyCasterDeaths[s];
        }
        if (!r.ok) {
            // Finds a draw by the words TLockstepMatch::play() puts in its failure, so the two
            // texts must stay alike; otherwise a draw would end the tally as a failure. A draw's
            // counts, traps and deaths are already in, but its times are left out.
            if (r.failure.find("no winner after") != std::string::npos) {
                ++t.draws;
                continue;
            }
            // The first real failure in seed order ends the tally. Later matches have been played
            // but are not counted, and the report shows what was added up to here.
            std::fprintf(stderr, "match %d failed: %s\n", i, r.failure.c_str());
            return false;
        }
        if (r.outcome == "first")
            ++t.wins;
        append(t.decisions[aHosts ? 0 : 1], r.hostDecisions);
        append(t.decisions[aHosts ? 1 : 0], r.joinerDecisions);
        append(t.choices[aHosts ? 0 : 1], r.hostChoices);
        append(t.choices[aHosts ? 1 : 0], r.joinerChoices);
        append(t.turns[aHosts ? 0 : 1], r.hostTurns);
        append(t.turns[aHosts ? 1 : 0], r.joinerTurns);
    }
    return true;
}

// The blunders the arena counts of one side, over all its matches.
void printBlunders(const char* name, const TTally& t, int side) {
    // The counts in c come from the computer player and stay zero for the virtual one; the trap
    // and early death figures are watched on the board, so they hold for both.
    const sk::TComputerCounts& c = t.counts[side];
    std::printf("  %-8s fighters idle with a blow or shot on offer %d, casters dead in their "
                "side's first five turns %d, traps tripped %d, Reveals %d, own-side Fireball "
                "damage %.1f expected points, attacks from hiding %d of %d hidden choices\n",
                name, c.idleWithShot, t.earlyCasterDeaths[side], t.trapsTripped[side], c.reveals,
                c.ownFireball, c.hiddenAttacks, c.hiddenChoices);
}

void printTimes(const char* name, const std::vector<double>& decisions,
                const std::vector<double>& choices, const std::vector<double>& turns,
                const sk::TComputerCounts& c) {
    // The virtual player records no decision times, so it gets no lines here.
    if (decisions.empty())
        return;
    // The share of healing wasted is taken from the expected points of all heals; with none it
    // prints 0 instead of dividing by zero. For example, 5 points wasted of 40 print as 12.5 %.
    std::printf("  %-8s Speed %d, Teleport %d, surprise attacks %d of %d assassin attacks, "
                "%d heals wasting %.1f %% of %.0f expected points, wounded casters left with "
                "a foe fighter %d\n",
                name, c.speed, c.teleport, c.surprise, c.assassinAttacks, c.heals,
                c.healPoints > 0 ? 100.0 * c.healWaste / c.healPoints : 0.0, c.healPoints,
                c.castersLeft);
    std::printf(
        "  %-8s CPU time per decision median %.0f us, p99 %.0f us, worst %.0f us; per turn median "
        "%.0f us, p99 %.0f us\n",
        name, percentile(decisions, 0.5), percentile(decisions, 0.99), percentile(decisions, 1.0),
        percentile(turns, 0.5), percentile(turns, 0.99));
    std::printf("  %-8s CPU time per choice of what to do (%zu) median %.0f us, p99 %.0f us, "
                "worst %.0f us\n",
                name, choices.size(), percentile(choices, 0.5), percentile(choices, 0.99),
                percentile(choices, 1.0));
}

bool report(sk::TStrategy a, sk::TStrategy b, int count, std::uint64_t first,
            const TArenaOptions& options) {
    TTally t;
    // Keeps the verdict until the end, so that a failed run still prints the matches tallied
    // before it.
    const bool ok = play(a, b, count, first, options, t);
    double lo = 0.0, hi = 0.0;
    wilson(t.wins, t.matches, lo, hi);
    std::printf("%s vs %s: %d matches, %s wins %d (%.1f %%, 95 %% interval %.1f-%.1f %%), "
                "%d without a winner\n",
                sk::strategyName(a), sk::strategyName(b), t.matches, sk::strategyName(a), t.wins,
                t.matches ? 100.0 * t.wins / t.matches : 0.0, 100.0 * lo, 100.0 * hi, t.draws);
    printTimes(sk::strategyName(a), t.decisions[0], t.choices[0], t.turns[0], t.counts[0]);
    printBlunders(sk::strategyName(a), t, 0);
    // A strategy against itself would give two blocks under one name, so only the first player's
    // is printed.
    if (a != b) {
        printTimes(sk::strategyName(b), t.decisions[1], t.choices[1], t.turns[1], t.counts[1]);
        printBlunders(sk::strategyName(b), t, 1);
    }
    // A table takes long, and piped output is buffered: flushing shows each pairing as soon as it
    // is done.
    std::fflush(stdout);
    return ok;
}

// "K, A, C and S": the class table's letters as the usage lists them.
std::string classLetters() {
    std::string text;
    for (std::size_t i = 0; i < sk::classTable.size(); ++i) {
        if (i > 0)
            text += i + 1 == sk::classTable.size() ? " and " : ", ";
        text += sk::classTable[i].letter;
    }
    return text;
}

// Returns the exit status for a bad command line, 2, so that main() can return the call itself; 1
// is kept for a failed match.
int usage() {
    std::fprintf(stderr,
                 "usage: skirmark-arena [options] FIRST SECOND [matches] [first seed]\n"
                 "       skirmark-arena [options] --table [matches] [first seed]\n"
                 "strategies: virtual, novice, average, expert, tactician, focus, patient\n"
                 "options: --think MS (the computer's think time, 1..1000),\n"
                 "         --jobs N (matches played at once, 1..64),\n"
                 "         --sides LETTERS (both sides field these classes, one to four of\n"
                 "         %s; else random sides)\n",
                 classLetters().c_str());
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    using sk::TStrategy;
    TArenaOptions options;
    std::vector<std::string> args;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--sides" && i + 1 < argc) {
            options.sides = argv[++i];
            // A scrap setup: the letters are only tested here, and each match applies them to its
            // own setup later.
            sk::TMatchSetup check;
            if (!fieldSides(options.sides, check))
                return usage();
        } else if ((arg == "--think" || arg == "--jobs") && i + 1 < argc) {
            // atoi gives 0 for text that is no number, which is below both ranges and so ends in
            // the usage text.
            const int n = std::atoi(argv[++i]);
            if (arg == "--think" && n >= 1 && n <= 1000)
                options.think = sk::TThinkLimits::ofMs(n);
            else if (arg == "--jobs" && n >= 1 && n <= 64)
                options.jobs = n;
            else
                return usage();
        } else {
            // Options may stand anywhere between the other arguments. One that comes last without
            // its value lands here too: in \"novice expert --jobs\" it is read as the match count,
            // becomes 0 and is refused below.
            args.push_back(arg);
        }
    }
    if (args.empty())
        return usage();
    const bool table = args[0] == "--table";
    // Where the match count stands among the remaining arguments: after --table, or after the two
    // strategies. The first seed follows it.
    const std::size_t at = table ? 1 : 2;
    if (!table && args.size() < 2)
        return usage();
    const int count = args.size() > at ? std::atoi(args[at].c_str()) : 2000;
    const std::uint64_t first =
        args.size() > at + 1 ? std::strtoull(args[at + 1].c_str(), nullptr, 10) : 1;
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
            {TStrategy::average, TStrategy::focusFire},
            {TStrategy::expert, TStrategy::focusFire},
            {TStrategy::average, TStrategy::patient},
            {TStrategy::expert, TStrategy::patient},
            {TStrategy::expert, TStrategy::expert}};
        bool ok = true;
        // report() stands before ok so that it runs for every pair; the other way round, && would
        // skip the rest of the table after one failure.
        for (const auto& [a, b] : pairs)
            ok = report(a, b, count, first, options) && ok;
        return ok ? 0 : 1;
    }
    const auto a = sk::parseStrategy(args[0]);
    const auto b = sk::parseStrategy(args[1]);
    if (!a || !b)
        return usage();
    return report(*a, *b, count, first, options) ? 0 : 1;
}
