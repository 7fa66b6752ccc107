#pragma once

#include <atomic>
#include <cstdint>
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
// one with the best mean gain over doing nothing is chosen. Stops at the limits or when
// `cancel` is set; none when no character has anything to do.
std::optional<TComputerChoice> searchChoice(const TSearchJob& job,
                                            const std::atomic<bool>* cancel = nullptr);

// CPU time of the calling thread, in microseconds.
double threadCpuMicros();

} // namespace sk
