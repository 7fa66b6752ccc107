// Plays many seeded matches: skirmark-soak [count] [first seed]. Stops at the first failure
// with the seed and both copies' messages. For hunting a fault: SKIRMARK_FIGHTERS_ONLY=1
// plays knights and assassins only, SKIRMARK_CELLS_ALWAYS=1 compares the cells after every
// burst of messages, SKIRMARK_PRINT=1 prints every match's messages. Fair copies must never
// be refused, and their dice never called improbably lucky; the largest evidence against
// fair dice seen in any match is printed at the end.
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "game/luck.h"
#include "harness/lockstep.h"

int main(int argc, char** argv) {
    const unsigned long long count = argc > 1 ? std::strtoull(argv[1], nullptr, 10) : 100000;
    const unsigned long long first = argc > 2 ? std::strtoull(argv[2], nullptr, 10) : 1;
    const auto start = std::chrono::steady_clock::now();
    unsigned long long turns = 0, messages = 0;
    double evidence = 0;
    unsigned long long mostEvident = 0;
    for (unsigned long long seed = first; seed < first + count; ++seed) {
        sk::TMatchSetup setup = sk::randomSetup(seed, !std::getenv("SKIRMARK_FIGHTERS_ONLY"));
        setup.cellsEveryTime = std::getenv("SKIRMARK_CELLS_ALWAYS") != nullptr;
        sk::TMatchResult r = sk::TLockstepMatch(seed, setup).play();
        if (r.ok && !(r.hostLuck + r.joinerLuck).empty()) {
            r.ok = false;
            r.failure = "seed " + std::to_string(seed) + ": fair dice called lucky: " + r.hostLuck +
                        r.joinerLuck;
        }
        if (!r.ok) {
            std::fprintf(stderr, "%s\n--- host sent:\n", r.failure.c_str());
            for (const auto& m : r.hostSent)
                std::fprintf(stderr, "%s\n", m.c_str());
            std::fprintf(stderr, "--- joiner sent:\n");
            for (const auto& m : r.joinerSent)
                std::fprintf(stderr, "%s\n", m.c_str());
            return 1;
        }
        if (std::getenv("SKIRMARK_PRINT"))
            for (const auto* log : {&r.hostSent, &r.joinerSent})
                for (const auto& m : *log)
                    std::printf("%s\n", m.c_str());
        if (r.luckEvidence > evidence) {
            evidence = r.luckEvidence;
            mostEvident = seed;
        }
        turns += static_cast<unsigned long long>(r.turns);
        messages += static_cast<unsigned long long>(r.messages);
    }
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("%llu matches, %llu turns, %llu messages in %.1f s\n", count, turns, messages,
                seconds);
    std::printf("no refusal, no lucky dice; the luckiest rolls (seed %llu) were 10^%.2f against "
                "fair dice, the line is at 10^%.2f\n",
                mostEvident, evidence, sk::TLuckMeter::line());
    return 0;
}
