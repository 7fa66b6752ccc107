#include "computer/computer_search.h"

#include <algorithm>
#include <ctime>

#include "util/seeded_random.h"

namespace sk {

double threadCpuMicros() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e6 + static_cast<double>(t.tv_nsec) / 1e3;
}

TSearchJob::TSearchJob(const TComputerView& seen, const TLastSeen& seenAt, TComputerSkill s,
                       int chosen, std::uint64_t draw, TThinkLimits bounds)
    : model(std::make_shared<const TWindowModel>(*seen.model)), view(seen), lastSeen(seenAt),
      skill(s), committed(chosen), seed(draw), limits(bounds) {
    view.model = model.get();
}

TSearchJob::TSearchJob(const TSearchJob& other)
    : model(other.model), view(other.view), lastSeen(other.lastSeen), skill(other.skill),
      committed(other.committed), seed(other.seed), limits(other.limits) {
    view.model = model.get();
}

TSearchJob& TSearchJob::operator=(const TSearchJob& other) {
    model = other.model;
    view = other.view;
    view.model = model.get();
    lastSeen = other.lastSeen;
    skill = other.skill;
    committed = other.committed;
    seed = other.seed;
    limits = other.limits;
    return *this;
}

namespace {

using TKind = TComputerChoice::TKind;

// Candidates kept per character, besides doing nothing.
constexpr std::size_t kPerCharacter = 4;
// A foe sorceress out of sight, or in sight with her shield not drawn, may have it up.
constexpr int kShieldPercent = 25;

struct TCandidate {
    TComputerChoice choice;
    double gainSum = 0.0;
};

bool sameChoice(const TComputerChoice& a, const TComputerChoice& b) {
    return a.kind == b.kind && a.character == b.character && a.tag == b.tag &&
           a.targetPlayer == b.targetPlayer && a.targetIndex == b.targetIndex &&
           a.column == b.column && a.row == b.row && a.path == b.path;
}

bool eligible(const TSearchJob& job, const TSeenCharacter& c) {
    if (job.committed >= 0 && c.index != job.committed)
        return false;
    if (!tuning(job.skill).ordering && job.view.selected >= 0 && c.index != job.view.selected)
        return false;
    return c.alive && c.placed && c.ready;
}

// The best few choices of every character that may act, by their scores in the view itself.
std::vector<TCandidate> candidates(const TSearchJob& job) {
    std::vector<TCandidate> out;
    for (const TSeenCharacter& c : job.view.own) {
        if (!eligible(job, c))
            continue;
        std::vector<TComputerChoice> choices =
            choicesFor(job.view, tuning(job.skill), job.lastSeen, c);
        if (choices.empty())
            continue;
        std::stable_sort(
            choices.begin() + 1, choices.end(),
            [](const TComputerChoice& a, const TComputerChoice& b) { return a.score > b.score; });
        const std::size_t n = std::min(choices.size(), kPerCharacter + 1);
        for (std::size_t i = 0; i < n; ++i)
            out.push_back({choices[i], 0.0});
    }
    return out;
}

// One world the view allows: unseen foes placed, hidden shields decided.
TComputerView sampleWorld(const TSearchJob& job, TSeededRandom& random) {
    TComputerView w = job.view;
    for (TSeenCharacter& f : w.foes) {
        if (!f.alive)
            continue;
        if (f.cls == TClassCode::sorceress && !f.shielded)
            f.shielded = random.uniform(0, 99) < kShieldPercent;
        if (f.placed)
            continue;
        const auto& seen = job.lastSeen[static_cast<std::size_t>(f.index)];
        if (seen[0] == 0)
            continue; // never seen: nothing to draw from
        const int slack = std::min(6, 2 * std::max(1, (w.turn - seen[2] + 1) / 2));
        f.column = std::clamp(seen[0] + random.uniform(-slack, slack), 1, 8);
        f.row = std::clamp(seen[1] + random.uniform(-slack, slack), 1, 8);
        f.placed = true;
    }
    return w;
}

// The gain over doing nothing of every candidate in one sampled world.
void scoreIn(const TSearchJob& job, const TComputerView& world, std::vector<TCandidate>& all) {
    int character = -1;
    std::vector<TComputerChoice> choices;
    for (TCandidate& cand : all) {
        if (cand.choice.character != character) {
            character = cand.choice.character;
            choices = choicesFor(world, tuning(job.skill), job.lastSeen,
                                 world.own[static_cast<std::size_t>(character)]);
        }
        if (choices.empty())
            continue;
        double gain = 0.0; // not on offer in this world: as good as doing nothing
        for (const TComputerChoice& c : choices)
            if (sameChoice(c, cand.choice)) {
                gain = c.score - choices.front().score;
                break;
            }
        cand.gainSum += gain;
    }
}

} // namespace

std::optional<TComputerChoice> searchChoice(const TSearchJob& job,
                                            const std::atomic<bool>* cancel) {
    const double begin = threadCpuMicros();
    std::vector<TCandidate> all = candidates(job);
    if (all.empty())
        return std::nullopt;
    TSeededRandom random(job.seed);
    bool unseen = false;
    for (const TSeenCharacter& f : job.view.foes)
        unseen = unseen || (f.alive && (!f.placed || f.cls == TClassCode::sorceress));
    // With nothing hidden one world is the view itself.
    const int samples = unseen ? std::max(1, job.limits.samples) : 1;
    for (int s = 0; s < samples; ++s) {
        if (s > 0 && ((cancel && cancel->load(std::memory_order_relaxed)) ||
                      threadCpuMicros() - begin > job.limits.cpuMicros))
            break;
        scoreIn(job, unseen ? sampleWorld(job, random) : job.view, all);
    }
    const TCandidate* best = nullptr;
    for (const TCandidate& c : all)
        if (!best || c.gainSum > best->gainSum + 1e-9)
            best = &c;
    return best->choice;
}

} // namespace sk
