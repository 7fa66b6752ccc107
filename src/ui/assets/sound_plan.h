#pragma once

#include <cstdint>
#include <string>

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

} // namespace sk
