/*
 * Decides what a sound name leads to: one overload looks up the folder and its files, then passes
 * them to the other, which makes the decision from its arguments alone.
 */
#include "ui/assets/sound_plan.h"

#include "game/asset_names.h"
#include "ui/assets/asset_locator.h"
#include "ui/assets/sound_chooser.h"

namespace sk {

TSoundPlan planSound(const std::string& soundName, bool wait,
                     const std::optional<std::vector<std::string>>& files,
                     const std::function<std::size_t(std::size_t count)>& choose) {
    TSoundPlan plan;
    const auto silent = [&] {
        if (wait) {
            plan.kind = TSoundPlan::TKind::pause;
            plan.pauseMs = kSilentSoundMs;
        }
        return plan;
    };
    // Tested before the folder, so this name never ends in a missing-folder message.
    if (soundName == soundNames::dummy)
        return silent();
    if (!files) {
        plan.kind = TSoundPlan::TKind::missingFolder;
        return plan;
    }
    if (files->empty())
        return silent();
    // Without a choice function, or with an index out of range, the first file plays.
    const std::size_t pick = choose ? choose(files->size()) : 0;
    plan.kind = TSoundPlan::TKind::play;
    plan.file = (*files)[pick < files->size() ? pick : 0];
    return plan;
}

TSoundPlan planSound(const TAssetLocator& locator, TSoundChooser& chooser,
                     const std::string& soundName, bool wait) {
    // Left unset for a missing folder; a folder without wave files gives an empty list, which is
    // silent instead.
    std::optional<std::vector<std::string>> files;
    if (locator.soundFolder(soundName))
        files = locator.soundFiles(soundName);
    TSoundPlan plan = planSound(soundName, wait, files,
                                [&chooser](std::size_t count) { return chooser.choose(count); });
    if (plan.kind == TSoundPlan::TKind::missingFolder)
        plan.message = locator.missingSoundMessage(soundName);
    return plan;
}

} // namespace sk
