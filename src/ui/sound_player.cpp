/*
 * Plays sounds through one QSoundEffect per file, kept in a map, and paces the caller by the
 * length stored for the file. playSound chooses the variant, and playSoundFile stops the current
 * effect, switches to the new one and waits through hold or pause. The file and length must be set
 * before the wait, since soundLength reads them.
 */
#include "ui/sound_player.h"

#include <QAudioDevice>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>

#include "game/asset_names.h"
#include "ui/assets/sound_plan.h"

namespace sk {

TSoundPlayer::TSoundPlayer(const TAssetSources& sources) : sources_(sources) {}

TSoundPlayer::~TSoundPlayer() = default;

bool TSoundPlayer::hasDevice() const {
    if (deviceOverride_)
        return *deviceOverride_;
    if (!device_)
        device_ = !QMediaDevices::audioOutputs().isEmpty();
    return *device_;
}

// The map owns the effects through pointers and nothing is erased from it, so the returned
// reference and current_ stay valid as more files are added.
QSoundEffect& TSoundPlayer::effect(const std::string& file) {
    auto found = effects_.find(file);
    if (found != effects_.end())
        return *found->second;
    auto made = std::make_unique<QSoundEffect>();
    made->setSource(QUrl::fromLocalFile(QString::fromStdString(file)));
    return *effects_.emplace(file, std::move(made)).first->second;
}

void TSoundPlayer::preload(const std::vector<std::string>& files) {
    if (!hasDevice())
        return;
    for (const std::string& f : files)
        effect(f);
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
        // Done before the sound option is checked, so with sounds off a request still silences the
        // earlier sound. The dummy sound skips this branch and lets the earlier one play on.
        if (current_)
            current_->stop(); // a new sound cuts the one still playing
        current_ = &effect(file);
        lastFile_ = file;
        lastLength_ = sources_.soundLengthMs ? sources_.soundLengthMs(file) : 0;
        if (soundOn && soundOn()) {
            ++plays_;
            current_->play();
            if (wait && hold)
                hold(soundLength());
        } else if (wait && pause) {
            pause(soundLength());
        }
        return;
    }
    // Reached for the dummy sound or when there is no device: nothing is counted as played, but a
    // waiting caller is still paced by one second.
    if (wait && pause)
        pause(1000);
}

int TSoundPlayer::soundLength() const {
    if (hasDevice() && !lastFile_.empty() && lastLength_ > 0)
        return lastLength_;
    return 1000;
}

} // namespace sk
