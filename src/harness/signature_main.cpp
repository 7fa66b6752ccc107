// Plays a fixed list of seeded matches and prints one number, a hash of their final states:
// a change that alters the outcome of the rules changes it.
#include <cstdio>

#include "harness/digest.h"
#include "harness/lockstep.h"

int main() {
    std::uint64_t signature = 1469598103934665603ULL;
    for (std::uint64_t seed = 1; seed <= 200; ++seed) {
        sk::TMatchResult r = sk::TLockstepMatch(seed, sk::randomSetup(seed)).play();
        if (!r.ok) {
            std::fprintf(stderr, "%s\n", r.failure.c_str());
            return 1;
        }
        signature = sk::fnv1a(std::to_string(r.digest), signature);
    }
    std::printf("%llu\n", static_cast<unsigned long long>(signature));
    return 0;
}
