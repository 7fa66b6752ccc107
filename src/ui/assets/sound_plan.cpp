#include "ui/assets/sound_plan.h"

#include "game/asset_names.h"
#include "ui/assets/asset_locator.h"
#include "ui/assets/sound_chooser.h"

namespace sk {

TSoundPlan planSound(const TAssetLocator& locator, TSoundChooser& chooser,
                     const std::string& soundName, bool wait) {
    TSoundPlan plan;
    const auto silent = [&] {
        if (wait) {
            plan.kind = TSoundPlan::TKind::pause;
            plan.pauseMs = kSilentSoundMs;
        }
        return plan;
    };
    if (soundName == soundNames::dummy)
        return silent();
    if (!locator.soundFolder(soundName)) {
        plan.kind = TSoundPlan::TKind::missingFolder;
        plan.message = locator.missingSoundMessage(soundName);
        return plan;
    }
    const std::vector<std::string> files = locator.soundFiles(soundName);
    if (files.empty())
        return silent();
    plan.kind = TSoundPlan::TKind::play;
    plan.file = files[chooser.choose(files.size())];
    return plan;
}

} // namespace sk
