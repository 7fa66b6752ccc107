/*
 * Turns a request for a sound name into one variant file, its decoded samples and a start on the
 * output stream, then makes the caller wait if asked. playSound picks the file and hands over to
 * playSoundFile, which stores the file and its length before any wait, because soundLength answers
 * from those two. The stream and the samples are made at first use and kept, and preload makes
 * both ahead of time.
 */
#include "ui/sound/sound_player.h"

#include <QAudioDevice>
#include <QMediaDevices>

#include "game/asset_names.h"
#include "ui/assets/sound_plan.h"
#include "ui/sound/audio_mixer.h"

namespace sk {

TSoundPlayer::TSoundPlayer(const TAssetSources& sources) : sources_(sources) {}

TSoundPlayer::~TSoundPlayer() = default;

bool TSoundPlayer::hasDevice() const {
    if (deviceOverride_)
        return *deviceOverride_;
    // The system is asked once and the answer kept, so a device plugged in later goes unnoticed.
    if (!device_)
        device_ = !QMediaDevices::audioOutputs().isEmpty();
    return *device_;
}

// The stream is opened only where a real output exists, whatever tests decide the device
// to be.
TAudioOutput* TSoundPlayer::output() {
    if (!outputTried_ && !QMediaDevices::audioOutputs().isEmpty())
        output_ = std::make_unique<TAudioOutput>();
    // Set even when no device was found, so the opening is tried once; a stream that failed to
    // open is kept but reported as null.
    outputTried_ = true;
    return output_ && output_->open() ? output_.get() : nullptr;
}

std::shared_ptr<const TPcm> TSoundPlayer::samples(const std::string& file) {
    auto found = samples_.find(file);
    // A file that cannot be decoded is kept as an empty vector, so it is not read again at the
    // next play.
    if (found == samples_.end())
        found =
            samples_
                .emplace(file, std::make_shared<const TPcm>(decodeWave(file, TAudioOutput::kRate)))
                .first;
    return found->second;
}

void TSoundPlayer::preload(const std::vector<std::string>& files) {
    if (!hasDevice() || !output())
        return;
    for (const std::string& f : files)
        samples(f);
}

void TSoundPlayer::playSound(const std::string& name, bool wait) {
    if (minimised && minimised())
        return;
    const TSoundPlan plan =
        planSound(name, wait, sources_.soundFiles ? sources_.soundFiles(name) : std::nullopt,
                  sources_.chooseVariant);
    switch (plan.kind) {
    case TSoundPlan::TKind::play:
        playSoundFile(plan.file, wait);
        break;
    case TSoundPlan::TKind::missingFolder:
        if (showMessage && sources_.missingSoundMessage)
            showMessage(sources_.missingSoundMessage(name));
        break;
    case TSoundPlan::TKind::pause:
        playSoundFile(soundNames::dummy, wait);
        break;
    case TSoundPlan::TKind::nothing:
        break;
    }
}

void TSoundPlayer::playSoundFile(const std::string& file, bool wait) {
    lastFile_.clear();
    lastLength_ = 0;
    if (hasDevice() && file != soundNames::dummy) {
        TAudioOutput* out = output();
        lastFile_ = file;
        lastLength_ = sources_.soundLengthMs ? sources_.soundLengthMs(file) : 0;
        if (soundOn && soundOn()) {
            ++plays_;
            if (out) // opening the next file stops a sound still playing, where it starts
                out->play(samples(file));
            if (started)
                started(file);
            if (wait && hold)
                hold(soundLength());
        } else {
            // With sounds off, silence still cuts a sound that began while they were on.
            if (out)
                out->play(nullptr);
            if (wait && pause)
                pause(soundLength());
        }
        return;
    }
    if (wait && pause)
        pause(1000);
}

int TSoundPlayer::soundLength() const {
    // An unknown length is stored as 0 and falls through to 1000 ms, so a wait never shrinks to
    // nothing.
    if (hasDevice() && !lastFile_.empty() && lastLength_ > 0)
        return lastLength_;
    return 1000;
}

} // namespace sk
