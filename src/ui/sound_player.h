#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ui/assets_source.h"

class QSoundEffect;

namespace sk {

// The game's sounds: one sound effect per wave file, made once and kept. The length of a
// sound comes from its file's header, because the effect reports its end too late to pace
// the game by it.
class TSoundPlayer {
public:
    explicit TSoundPlayer(const TAssetSources& sources);
    ~TSoundPlayer();

    // What playing needs from the window.
    std::function<bool()> minimised;   // no sound and no pause at all then
    std::function<bool()> soundOn;     // the option "Play &Sound Effects"
    std::function<void(int ms)> pause; // a pause that handles window events
    std::function<void(int ms)> hold;  // a pause that handles no input
    std::function<void(const std::string&)> showMessage;

    // Plays one variant of a sound name; with `wait`, returns when it is over.
    void playSound(const std::string& name, bool wait);
    // Plays one file, or "dummySound" (nothing to hear, but its pause when waited for).
    void playSoundFile(const std::string& file, bool wait);
    // The length of the file last loaded, or 1000 ms.
    int soundLength() const;
    // Makes the effects of these files now, so that their first play starts at once.
    void preload(const std::vector<std::string>& files);
    // Whether a wave output device exists; tests can decide it.
    bool hasDevice() const;
    void setDeviceOverride(std::optional<bool> present) { deviceOverride_ = present; }
    // The file last played (empty after "dummySound") and how many plays started.
    const std::string& lastFile() const { return lastFile_; }
    int plays() const { return plays_; }

private:
    QSoundEffect& effect(const std::string& file);

    const TAssetSources& sources_;
    std::map<std::string, std::unique_ptr<QSoundEffect>> effects_;
    QSoundEffect* current_ = nullptr;
    std::string lastFile_;
    int lastLength_ = 0;
    int plays_ = 0;
    std::optional<bool> deviceOverride_;
    mutable std::optional<bool> device_;
};

} // namespace sk
