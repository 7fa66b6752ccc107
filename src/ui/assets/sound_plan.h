#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace sk {

class TAssetLocator;
class TSoundChooser;

// What playing a sound name comes to, before any device or option is looked at: the window
// carries it out (and does nothing at all while minimised).
struct TSoundPlan {
    enum class TKind {
        play,          // play `file`; with wait, return when it is over
        missingFolder, // show `message`, and nothing else: no sound, no pause
        pause,         // no file to play but a wait was asked for: pause `pauseMs`
        nothing,       // no file and no wait
    };
    TKind kind = TKind::nothing;
    std::string file;
    std::string message;
    std::uint32_t pauseMs = 0;
};

// The pause that stands in for a sound without a file ("dummySound", an empty folder, no
// wave output device).
inline constexpr std::uint32_t kSilentSoundMs = 1000;

// One variant of the sound's folder chosen with equal chances, or what stands in for it.
TSoundPlan planSound(const TAssetLocator& locator, TSoundChooser& chooser,
                     const std::string& soundName, bool wait);
// The same from what the sound's folder holds (none: the folder is missing) and a choice of
// one of `count` variants; the caller finds the missing folder's message.
TSoundPlan planSound(const std::string& soundName, bool wait,
                     const std::optional<std::vector<std::string>>& files,
                     const std::function<std::size_t(std::size_t count)>& choose);

} // namespace sk
