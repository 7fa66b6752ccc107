#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

class QAudioSink;
class QIODevice;
class QObject;
class QTimer;
class QThread;

namespace sk {

// The samples of one wave file, decoded once: 16-bit mono at the stream's rate.
using TPcm = std::vector<std::int16_t>;

// Decodes a 16-bit mono PCM wave file at `rate`; empty when the file is missing or has
// another format.
TPcm decodeWave(const std::string& file, int rate);

// What the audio stream is fed: the samples of the sound now playing, then silence. Only one
// sound plays at a time. A sound asked for is heard a fixed delay later, whatever the
// stream's buffer holds at that moment; it cuts the one before at that very sample.
class TAudioMixer {
public:
    using TClock = std::chrono::steady_clock;

    // Plays `pcm` (none: silence) from the moment `at` on.
    void play(std::shared_ptr<const TPcm> pcm, TClock::time_point at);
    // Fills `count` samples, of which the first is heard at `heardAt`.
    void fill(std::int16_t* out, std::size_t count, TClock::time_point heardAt);

private:
    std::size_t copy(std::int16_t* out, std::size_t count);

    std::mutex mutex_;
    std::shared_ptr<const TPcm> current_;
    std::size_t position_ = 0;
    bool pending_ = false;
    std::shared_ptr<const TPcm> next_;
    TClock::time_point nextAt_;
};

// One audio stream kept open for the program's life and fed by the mixer from a thread of
// its own, so that no sound waits for a stream to open or loses its end to a drain, and a
// busy window thread cannot starve it. The thread tops the stream's buffer up every few
// milliseconds, keeping it full and small.
class TAudioOutput {
public:
    static constexpr int kRate = 22050;

    TAudioOutput();
    ~TAudioOutput();
    TAudioOutput(const TAudioOutput&) = delete;
    TAudioOutput& operator=(const TAudioOutput&) = delete;

    // Whether the stream opened on the default output.
    bool open() const { return opened_; }
    // Plays `pcm` (none: silence) a fixed delay from now.
    void play(std::shared_ptr<const TPcm> pcm);

private:
    void feed();
    std::unique_ptr<TAudioMixer> mixer_;
    std::unique_ptr<QThread> thread_;
    std::unique_ptr<QObject> context_; // lives in thread_
    QAudioSink* sink_ = nullptr;       // these four live in thread_
    QIODevice* stream_ = nullptr;
    QTimer* feeder_ = nullptr;
    std::vector<std::int16_t> chunk_;
    std::atomic<int> bufferSamples_{0}; // what the stream holds when full
    bool opened_ = false;
};

} // namespace sk
