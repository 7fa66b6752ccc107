/*
 * Plays one sound at a time, each starting the same delay after it is asked for.
 * TAudioOutput::play() gives the mixer a sound and the moment it should be heard; on the audio
 * thread a timer runs feed(), which has the mixer fill the sink's free space and switch sounds at
 * the right sample. The two threads meet in the mixer's mutex and in bufferSamples_, read and
 * written through load() and store().
 */
#include "ui/sound/audio_mixer.h"

#include <QAudioFormat>
#include <QAudioSink>
#include <QMediaDevices>
#include <QMetaObject>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <limits>
#include <optional>

#include "ui/assets/wav_info.h"

namespace sk {

namespace {

// Tens of milliseconds: the delay between starting a sound and hearing it.
constexpr int kBufferMs = 60;
// How often the buffer is topped up: well inside the buffer, so it never runs dry.
constexpr int kFeedMs = 5;

} // namespace

// Nothing is converted: a file that is not 16-bit mono at exactly this rate gives an empty result,
// as does one that cannot be read.
TPcm decodeWave(const std::string& file, int rate) {
    const std::optional<TWavFile> wave = readWavFile(file);
    if (!wave || rate <= 0)
        return {};
    const TWavInfo& info = wave->info;
    if (info.format != 1 || info.channels != 1 || info.bitsPerSample != 16 ||
        info.sampleRate != static_cast<std::uint32_t>(rate))
        return {};
    const std::uint8_t* samples = wave->bytes.data() + info.dataOffset;
    TPcm pcm(info.dataBytes / 2);
    // Samples are stored low byte first: 0x34 0x12 gives 0x1234, and 0xFF 0xFF gives -1.
    for (std::size_t i = 0; i < pcm.size(); ++i)
        pcm[i] = static_cast<std::int16_t>(samples[2 * i] | samples[2 * i + 1] << 8);
    return pcm;
}

// There is one waiting slot, so a second call before the switch replaces the first sound, which is
// then never heard. A null pcm silences the current sound at that moment.
void TAudioMixer::play(std::shared_ptr<const TPcm> pcm, TClock::time_point at) {
    const std::lock_guard lock(mutex_);
    pending_ = true;
    next_ = std::move(pcm);
    nextAt_ = at;
}

// The caller must hold mutex_. A sound played to its end is released, and later calls return 0.
std::size_t TAudioMixer::copy(std::int16_t* out, std::size_t count) {
    if (!current_)
        return 0;
    const std::size_t copied = std::min(count, current_->size() - position_);
    std::copy_n(current_->data() + position_, copied, out);
    position_ += copied;
    if (position_ == current_->size())
        current_.reset();
    return copied;
}

void TAudioMixer::fill(std::int16_t* out, std::size_t count, TClock::time_point heardAt) {
    // copy() writes only what the sound still has, so the rest of the block must already be
    // silence.
    std::fill(out, out + count, std::int16_t{0});
    const std::lock_guard lock(mutex_);
    std::size_t switchAt = count;
    if (pending_) {
        // Time until the switch, rounded to whole samples: at a rate of 48000, 10 ms ahead is
        // sample 480. A moment already past gives 0, the start of the block.
        const auto ahead = std::chrono::duration_cast<std::chrono::microseconds>(nextAt_ - heardAt);
        const auto samples =
            std::max<std::int64_t>(0, (ahead.count() * TAudioOutput::kRate + 500000) / 1000000);
        switchAt = std::min(count, static_cast<std::size_t>(samples));
    }
    copy(out, switchAt);
    // Nothing is waiting, or its start lies beyond this block; pending_ then stays set for a later
    // fill.
    if (switchAt == count)
        return;
    pending_ = false;
    current_ = std::move(next_);
    position_ = 0;
    copy(out + switchAt, count - switchAt);
}

TAudioOutput::TAudioOutput() : mixer_(std::make_unique<TAudioMixer>()) {
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    // Returning here or below leaves thread_ null, which the destructor takes to mean that there
    // is nothing to stop.
    if (device.isNull())
        return;
    QAudioFormat format;
    format.setSampleRate(kRate);
    format.setChannelCount(1);
    format.setSampleFormat(QAudioFormat::Int16);
    if (!device.isFormatSupported(format))
        return;
    thread_ = std::make_unique<QThread>();
    thread_->setObjectName("skirmark-audio");
    context_ = std::make_unique<QObject>();
    context_->moveToThread(thread_.get());
    thread_->start();
    // The sink is made, started and later deleted in its own thread, whose event loop
    // pulls the mixer.
    QMetaObject::invokeMethod(
        context_.get(),
        [this, device, format] {
            sink_ = new QAudioSink(device, format);
            sink_->setBufferSize(format.bytesForDuration(kBufferMs * 1000));
            stream_ = sink_->start();
            opened_ = stream_ && sink_->error() == QAudio::NoError;
            if (!opened_)
                return;
            feeder_ = new QTimer;
            feeder_->setTimerType(Qt::PreciseTimer);
            QObject::connect(feeder_, &QTimer::timeout, feeder_, [this] { feed(); });
            // Fills the buffer at once and learns its size, before the first timer tick.
            feed();
            feeder_->start(kFeedMs);
        },
        Qt::BlockingQueuedConnection);
}

TAudioOutput::~TAudioOutput() {
    if (!thread_)
        return;
    QMetaObject::invokeMethod(
        context_.get(),
        [this] {
            // The feeder goes first, since its timeout uses the sink. The call blocks, so both are
            // gone before the thread is told to quit.
            delete feeder_;
            sink_->stop();
            delete sink_;
        },
        Qt::BlockingQueuedConnection);
    thread_->quit();
    thread_->wait();
}

void TAudioOutput::play(std::shared_ptr<const TPcm> pcm) {
    // Later than anything the buffer may hold, so every sound starts after the same delay.
    const int delayUs = bufferSamples_.load() * 1000 / (kRate / 1000) + kFeedMs * 1000;
    // For a buffer of 2880 samples at a rate of 48000, the delay is 60000 us plus one feed
    // interval of 5000, so 65 ms.
    mixer_->play(std::move(pcm), TAudioMixer::TClock::now() + std::chrono::microseconds(delayUs));
}

void TAudioOutput::feed() {
    const int free = static_cast<int>(sink_->bytesFree() / 2);
    // An empty stream asks for all it holds: its size, first met before the first write.
    if (free > bufferSamples_.load())
        bufferSamples_.store(free);
    if (free < 1)
        return;
    // Samples still queued ahead of the new ones. With 2880 in all and 240 free, 2640 are held, so
    // at 48000 the next sample is heard 55 ms from now.
    const int held = bufferSamples_.load() - free;
    const auto heardAt = TAudioMixer::TClock::now() +
                         std::chrono::microseconds(std::int64_t{held} * 1000000 / kRate);
    chunk_.resize(static_cast<std::size_t>(free));
    mixer_->fill(chunk_.data(), chunk_.size(), heardAt);
    stream_->write(reinterpret_cast<const char*>(chunk_.data()), qint64{free} * 2);
}

} // namespace sk
