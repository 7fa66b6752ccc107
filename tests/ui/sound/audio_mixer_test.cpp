#include <QTemporaryDir>
#include <QTest>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "ui/assets/wav_info.h"
#include "ui/sound/audio_mixer.h"

namespace {

using sk::TAudioMixer;
using sk::TPcm;
using TClock = TAudioMixer::TClock;

constexpr int kRate = sk::TAudioOutput::kRate;

std::shared_ptr<const TPcm> sound(std::size_t length, std::int16_t value) {
    return std::make_shared<const TPcm>(length, value);
}

// The moment that sample `n` of the stream is heard, counted from `zero`.
TClock::time_point sampleTime(TClock::time_point zero, std::int64_t n) {
    return zero + std::chrono::microseconds(n * 1000000 / kRate);
}

// Feeds the mixer in chunks of `chunk` samples from sample 0 at `zero`, `total` in all.
std::vector<std::int16_t> stream(TAudioMixer& mixer, TClock::time_point zero, std::size_t total,
                                 std::size_t chunk) {
    std::vector<std::int16_t> out(total);
    for (std::size_t at = 0; at < total; at += chunk)
        mixer.fill(out.data() + at, std::min(chunk, total - at),
                   sampleTime(zero, static_cast<std::int64_t>(at)));
    return out;
}

void writeLe(std::ofstream& out, std::uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i)
        out.put(static_cast<char>((v >> (8 * i)) & 0xff));
}

// A wave file with a "LIST" chunk before its data, as some editors write them.
std::string wave(const QTemporaryDir& dir, const char* name, int rate, int channels, int bits,
                 const std::vector<std::int16_t>& samples) {
    const std::string path = dir.filePath(name).toStdString();
    std::ofstream out(path, std::ios::binary);
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    out.write("RIFF", 4);
    writeLe(out, 4 + 24 + 12 + 8 + dataBytes, 4);
    out.write("WAVEfmt ", 8);
    writeLe(out, 16, 4);
    writeLe(out, 1, 2);
    writeLe(out, static_cast<std::uint32_t>(channels), 2);
    writeLe(out, static_cast<std::uint32_t>(rate), 4);
    writeLe(out, static_cast<std::uint32_t>(rate * channels * bits / 8), 4);
    writeLe(out, static_cast<std::uint32_t>(channels * bits / 8), 2);
    writeLe(out, static_cast<std::uint32_t>(bits), 2);
    out.write("LIST", 4);
    writeLe(out, 4, 4);
    out.write("INFO", 4);
    out.write("data", 4);
    writeLe(out, dataBytes, 4);
    for (std::int16_t s : samples)
        writeLe(out, static_cast<std::uint16_t>(s), 2);
    return path;
}

} // namespace

class AudioMixerTest : public QObject {
    Q_OBJECT
private slots:
    // A sound asked for at a moment starts at the sample heard at that moment, whatever
    // the chunks the stream is fed in, and plays whole, then silence.
    void aSoundStartsAtItsMomentAndPlaysWhole() {
        for (std::size_t chunk : {1u, 64u, 441u, 5000u}) {
            TAudioMixer mixer;
            const TClock::time_point zero = TClock::now();
            mixer.play(sound(300, 7), sampleTime(zero, 1000));
            const auto out = stream(mixer, zero, 2000, chunk);
            QCOMPARE(std::count(out.begin(), out.end(), std::int16_t{7}), 300);
            QCOMPARE(out[999], std::int16_t{0});
            QCOMPARE(out[1000], std::int16_t{7});
            QCOMPARE(out[1299], std::int16_t{7});
            QCOMPARE(out[1300], std::int16_t{0});
        }
    }
    // The next sound cuts the one playing exactly where it starts; silence asked for cuts
    // it the same way.
    void theNextSoundCutsTheOneBeforeWhereItStarts() {
        TAudioMixer mixer;
        const TClock::time_point zero = TClock::now();
        mixer.play(sound(1000, 1), sampleTime(zero, 100));
        auto out = stream(mixer, zero, 400, 128);
        mixer.play(sound(1000, 2), sampleTime(zero, 500));
        const auto rest = stream(mixer, sampleTime(zero, 400), 600, 128);
        out.insert(out.end(), rest.begin(), rest.end());
        QCOMPARE(out[499], std::int16_t{1});
        QCOMPARE(out[500], std::int16_t{2});
        mixer.play(nullptr, sampleTime(zero, 1200));
        const auto after = stream(mixer, sampleTime(zero, 1000), 400, 128);
        QCOMPARE(after[199], std::int16_t{2});
        QCOMPARE(after[200], std::int16_t{0});
        QCOMPARE(std::count(after.begin(), after.end(), std::int16_t{2}), 200);
    }
    // A sound whose moment has passed when the stream is next fed starts at once, whole.
    void aLateSoundStartsAtOnceFromItsFirstSample() {
        TAudioMixer mixer;
        const TClock::time_point zero = TClock::now();
        mixer.play(sound(50, 3), zero);
        const auto out = stream(mixer, sampleTime(zero, 200), 100, 100);
        QCOMPARE(std::count(out.begin(), out.end(), std::int16_t{3}), 50);
        QCOMPARE(out[0], std::int16_t{3});
    }
    void wavesOfTheGamesOwnFormatAreDecodedOthersRefused() {
        QTemporaryDir dir;
        const std::vector<std::int16_t> samples{0, 1, -1, 32767, -32768, 1234};
        QCOMPARE(sk::decodeWave(wave(dir, "ok.wav", kRate, 1, 16, samples), kRate), samples);
        struct TCase {
            const char* name;
            int rate, channels, bits;
        };
        for (const TCase& c : {TCase{"rate.wav", 44100, 1, 16}, TCase{"stereo.wav", kRate, 2, 16},
                               TCase{"8bit.wav", kRate, 1, 8}})
            QVERIFY2(sk::decodeWave(wave(dir, c.name, c.rate, c.channels, c.bits, samples), kRate)
                         .empty(),
                     c.name);
        QVERIFY(sk::decodeWave(dir.filePath("missing.wav").toStdString(), kRate).empty());
        // A file cut short is refused, by the mixer as by the reader of the sounds' lengths.
        const std::string cut = wave(dir, "cut.wav", kRate, 1, 16, samples);
        std::filesystem::resize_file(cut, std::filesystem::file_size(cut) - 4);
        QVERIFY(sk::decodeWave(cut, kRate).empty());
        QVERIFY(!sk::readWavInfo(cut));
    }
};

QTEST_MAIN(AudioMixerTest)
#include "audio_mixer_test.moc"
