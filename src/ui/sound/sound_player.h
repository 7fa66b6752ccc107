#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ui/support/assets_source.h"

namespace sk {

class TAudioOutput;
using TPcm = std::vector<std::int16_t>;

// The game's sounds: every wave file decoded once, played through one audio stream that
// stays open for the program's life. A new sound cuts the one still playing where it starts.
// The length of a sound comes from its file's header; waits are timed by it.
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
    // Told the file each time a sound starts to play (for the sound tests' log).
    std::function<void(const std::string& file)> started;

    // Plays one variant of a sound name; with `wait`, returns when it is over.
    void playSound(const std::string& name, bool wait);
    // Plays one file, or "dummySound" (nothing to hear, but its pause when waited for).
    void playSoundFile(const std::string& file, bool wait);
    // The length of the file last loaded, or 1000 ms.
    int soundLength() const;
    // Opens the stream and decodes these files now, so that their first play starts at once.
    void preload(const std::vector<std::string>& files);
    // Whether a wave output device exists; tests can decide it.
    bool hasDevice() const;
    void setDeviceOverride(std::optional<bool> present) { deviceOverride_ = present; }
    // The file last played (empty after "dummySound") and how many plays started.
    const std::string& lastFile() const { return lastFile_; }
    int plays() const { return plays_; }

private:
    std::shared_ptr<const TPcm> samples(const std::string& file);
    TAudioOutput* output();

    const TAssetSources& sources_;
    std::map<std::string, std::shared_ptr<const TPcm>> samples_;
    std::unique_ptr<TAudioOutput> output_;
    bool outputTried_ = false;
    std::string lastFile_;
    int lastLength_ = 0;
    int plays_ = 0;
    std::optional<bool> deviceOverride_;
    mutable std::optional<bool> device_;
};

} // namespace sk
