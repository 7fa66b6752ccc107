#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "computer/computer_plan.h"
#include "computer/computer_user.h"
#include "computer/computer_view.h"
#include "view/window_model.h"

namespace sk {

// Everything a search needs, copied from one moment of the game, so that it can run on
// another thread while the game goes on: the view (pointing at its own copy of the window
// model), where each foe was last seen, the character already chosen to act, and a seed
// drawn from the computer's own generator.
struct TSearchJob {
    TSearchJob(const TComputerView& seen, const TLastSeen& lastSeen, TComputerSkill skill,
               int committed, std::uint64_t seed, TThinkLimits limits);
    TSearchJob(const TSearchJob& other);
    TSearchJob& operator=(const TSearchJob& other);

    std::shared_ptr<const TWindowModel> model;
    TComputerView view;
    TLastSeen lastSeen;
    TComputerSkill skill;
    int committed;
    std::uint64_t seed;
    TThinkLimits limits;
};

// A determinized search over what the view leaves open. Each sample places every unseen foe
// on a square its last sighting allows and gives foe sorceresses a shield by chance, both
// drawn from the job's seed alone; the best candidates of every ready character are scored
// again in each sampled world (the dice of the action itself by their exact odds) and the
// one with the best mean gain over doing nothing is chosen. It samples until the limits'
// count of worlds, or, without one, until the next world would pass the time bound (Average
// has a third of it), and leaves a world unfinished rather than overrun (when not even one
// world fits, the scores in the view choose); it stops too when `cancel` is set. None when no
// character has anything to do.
struct TSearchStats {
    int worlds = 0;      // sampled and counted
    double micros = 0.0; // by the search's clock, from its start to its answer
};
using TSearchClock = std::function<double()>;
std::optional<TComputerChoice> searchChoice(const TSearchJob& job,
                                            const std::atomic<bool>* cancel = nullptr,
                                            TSearchStats* stats = nullptr,
                                            const TSearchClock& clock = nullptr);

// CPU time of the calling thread, in microseconds: the search's clock unless told otherwise.
double threadCpuMicros();

} // namespace sk
