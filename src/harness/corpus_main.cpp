// Writes seed inputs for the fuzz target from real matches: skirmark-corpus DIR. Each match
// has the fuzz target's sides (one character of each class, "Kit" and "Rue"), and each file
// holds a run of the messages the host sent, as the joining copy would read them.
#include <cstdio>
#include <fstream>
#include <string>

#include "harness/lockstep.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: skirmark-corpus DIR\n");
        return 2;
    }
    for (std::uint64_t seed = 1; seed <= 4; ++seed) {
        sk::TMatchSetup setup = sk::randomSetup(seed);
        for (sk::TSideSetup* side : {&setup.host, &setup.joiner}) {
            side->characters.clear();
            for (int code = 1; code <= 4; ++code)
                side->characters.emplace_back(code, code % 2 ? "Kit" : "Rue");
        }
        const sk::TMatchResult r = sk::TLockstepMatch(seed, setup).play();
        if (!r.ok) {
            std::fprintf(stderr, "%s\n", r.failure.c_str());
            return 1;
        }
        for (std::size_t from = 0; from < r.hostSent.size(); from += 40) {
            std::ofstream out(std::string(argv[1]) + "/match" + std::to_string(seed) + "-" +
                              std::to_string(from) + ".txt");
            for (std::size_t i = from; i < r.hostSent.size() && i < from + 40; ++i)
                out << r.hostSent[i];
        }
    }
    return 0;
}
