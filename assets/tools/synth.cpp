/*
 * Renders sound effects by adding layers into one float buffer, then turns that buffer into 16-bit
 * samples and writes them as a mono WAV. Tones, bursts and plucks add to what is there, while
 * lowpass and echo rework the whole buffer so far, so they must come after the layers they should
 * shape and before any they should leave alone. Bursts and plucks draw on one shared noise state,
 * so their order changes the result. finish reads the buffer without altering it.
 */
#include "synth.h"

#include <algorithm>
#include <cmath>
#include <fstream>

namespace synth {

namespace {

constexpr double kPi = 3.14159265358979323846;

double envelope(double t, double length, double attack, double decay) {
    if (t < 0 || t >= length)
        return 0;
    double level = attack > 0 && t < attack ? t / attack : 1.0;
    if (decay > 0)
        level *= std::exp(-(t - std::min(t, attack)) / decay);
    // A short release so that nothing stops on a step.
    const double release = std::min(0.012, length / 4);
    // The quarter limit keeps a very short layer from being mostly release: 0.02 s gets 5 ms
    // instead of 12.
    if (t > length - release)
        level *= (length - t) / release;
    return level;
}

double wave(TWave kind, double phase) {
    // Phase is in cycles, not radians, and only its fraction counts: 3.25 gives x = 0.25, where a
    // sine is 1 and a triangle 0.
    const double x = phase - std::floor(phase);
    switch (kind) {
    case TWave::sine:
        return std::sin(2 * kPi * x);
    case TWave::triangle:
        return x < 0.5 ? 4 * x - 1 : 3 - 4 * x;
    case TWave::saw:
        return 2 * x - 1;
    case TWave::square:
        return x < 0.5 ? 1 : -1;
    }
    return 0;
}

void put16(std::ofstream& out, std::uint16_t v) {
    // Low byte first whatever the host's byte order, as WAV requires.
    const char bytes[2] = {static_cast<char>(v & 0xff), static_cast<char>(v >> 8)};
    out.write(bytes, 2);
}

void put32(std::ofstream& out, std::uint32_t v) {
    put16(out, static_cast<std::uint16_t>(v & 0xffff));
    put16(out, static_cast<std::uint16_t>(v >> 16));
}

} // namespace

float TNoise::next() {
    // Xorshift: a zero state would stay zero for good, which the constructor prevents by setting
    // the lowest bit.
    state_ ^= state_ << 13;
    state_ ^= state_ >> 7;
    state_ ^= state_ << 17;
    // The top 53 bits fit a double exactly. Dividing by 2^52 gives 0 to 2, and the subtraction
    // centres that on zero.
    return static_cast<float>(static_cast<double>(state_ >> 11) / 4503599627370496.0 - 1.0);
}

TSound::TSound(double seconds, std::uint64_t seed)
    : buffer_(static_cast<std::size_t>(seconds * kRate), 0.0f), noise_(seed) {}

std::size_t TSound::index(double seconds) const {
    // Clamped to the buffer, so a layer that runs past the end is cut short rather than written
    // outside it.
    return std::min(buffer_.size(), static_cast<std::size_t>(std::max(0.0, seconds) * kRate));
}

void TSound::tone(const TTone& t) {
    double phase = 0;
    const std::size_t first = index(t.start), last = index(t.start + t.length);
    for (std::size_t i = first; i < last; ++i) {
        const double time = static_cast<double>(i - first) / kRate;
        const double k = time / t.length;
        // Equal times give equal pitch ratios: 220 to 880 Hz passes 440 halfway. Both ends must be
        // above zero.
        double hz = t.from * std::pow(t.to / t.from, k);
        if (t.vibratoHz > 0)
            hz *= 1 + t.vibratoDepth * std::sin(2 * kPi * t.vibratoHz * time);
        // The phase is summed sample by sample because hz changes; hz times time would bend the
        // glide wrongly.
        phase += hz / kRate;
        double level = t.gain * envelope(time, t.length, t.attack, t.decay);
        if (t.tremoloHz > 0)
            level *= 1 - t.tremoloDepth * (0.5 + 0.5 * std::sin(2 * kPi * t.tremoloHz * time));
        buffer_[i] += static_cast<float>(level * wave(t.wave, phase));
    }
}

// A state-variable band-pass filter over white noise.
void TSound::burst(const TBurst& b) {
    double low = 0, band = 0;
    // A q below 0.8 acts as 0.8, so damping stays at or below 1.25.
    const double damping = 1 / std::max(b.q, 0.8);
    const std::size_t first = index(b.start), last = index(b.start + b.length);
    for (std::size_t i = first; i < last; ++i) {
        const double time = static_cast<double>(i - first) / kRate;
        const double k = time / b.length;
        // Kept where this filter stays stable.
        const double hz = std::min(b.from * std::pow(b.to / b.from, k), kRate / 8.0);
        // The cap is 2756.25 Hz, so a glide to 5000 Hz levels off there and f stays below about
        // 0.77.
        const double f = 2 * std::sin(kPi * hz / kRate);
        const double input = noise_.next();
        // low takes the previous band, high the new low, and band the new high; another order
        // makes a different filter.
        low += f * band;
        const double high = input - low - band * damping;
        band += f * high;
        double level = b.gain * envelope(time, b.length, b.attack, b.decay);
        // With swell 0.45 the factor is 0.5 at k = 0.225, 1 at 0.45 and 0.5 again at 0.725. It
        // multiplies the envelope, so attack and decay still apply.
        if (b.swell > 0)
            level *= k < b.swell ? k / b.swell : (1 - k) / (1 - b.swell);
        if (b.tremoloHz > 0)
            level *= 1 - b.tremoloDepth * (0.5 + 0.5 * std::sin(2 * kPi * b.tremoloHz * time));
        buffer_[i] += static_cast<float>(level * band);
    }
}

void TSound::bell(double start, double pitch, std::initializer_list<double> ratios, double gain,
                  double decay) {
    double share = gain;
    for (double ratio : ratios) {
        // After five decay times under 1 % of the level is left, so the tone can stop. Higher
        // partials die sooner: ratio 4 has half the decay time.
        tone({TWave::sine, start, decay * 5, pitch * ratio, pitch * ratio, share, 0.002,
              decay / std::sqrt(ratio)});
        share *= 0.6;
    }
}

void TSound::thud(double start, double pitch, double gain) {
    tone({TWave::sine, start, 0.28, pitch * 1.8, pitch * 0.7, gain, 0.002, 0.07});
    burst({start, 0.06, 900, 300, 0.8, gain * 0.8, 0.001, 0.02});
}

// Karplus-Strong: a burst of noise through a delay line that loses a little each round.
void TSound::pluck(double start, double pitch, double length, double gain) {
    // One trip round the line is one cycle: 98 Hz needs 225 samples. At least two are kept so that
    // the average has two different neighbours.
    const std::size_t period = std::max<std::size_t>(2, static_cast<std::size_t>(kRate / pitch));
    std::vector<double> line(period);
    for (double& v : line)
        v = noise_.next();
    const std::size_t first = index(start), last = index(start + length);
    for (std::size_t i = first, n = 0; i < last; ++i, ++n) {
        const std::size_t at = n % period;
        const double next = line[(at + 1) % period];
        const double out = line[at];
        // Averaging neighbours dulls the high partials first and 0.996 drains the rest, so the
        // envelope below needs no decay of its own.
        line[at] = 0.996 * 0.5 * (out + next);
        const double time = static_cast<double>(i - first) / kRate;
        buffer_[i] += static_cast<float>(gain * out * envelope(time, length, 0.001, 0));
    }
}

void TSound::lowpass(double hz) {
    const double a = 1 - std::exp(-2 * kPi * hz / kRate);
    double state = 0;
    for (float& s : buffer_) {
        state += a * (s - state);
        s = static_cast<float>(state);
    }
}

void TSound::mix(const TSound& other) {
    for (std::size_t i = 0; i < buffer_.size() && i < other.buffer_.size(); ++i)
        buffer_[i] += other.buffer_[i];
}

void TSound::echo(double delay, double feedback) {
    // The loop reads samples that already hold echoes, so feedback 0.35 repeats a hit at 0.35,
    // then 0.12, then 0.04. At 1 or more it would not die away.
    const std::size_t d = index(delay);
    for (std::size_t i = d; i < buffer_.size(); ++i)
        buffer_[i] += static_cast<float>(feedback) * buffer_[i - d];
}

std::vector<std::int16_t> TSound::finish() const {
    // No offset: a high-pass far below hearing.
    TBuffer clean(buffer_.size());
    double previousIn = 0, previousOut = 0;
    for (std::size_t i = 0; i < buffer_.size(); ++i) {
        // A NaN or infinity would stay in previousOut and spoil the samples after it, so it counts
        // as silence.
        const double in = std::isfinite(buffer_[i]) ? buffer_[i] : 0.0;
        previousOut = in - previousIn + 0.995 * previousOut;
        previousIn = in;
        clean[i] = static_cast<float>(previousOut);
    }
    // Loudness: the strongest 50 ms of the sound, so that short clicks and long swells sit
    // at the same level.
    const std::size_t window = kRate / 20;
    double loudest = 0, sum = 0;
    for (std::size_t i = 0; i < clean.size(); ++i) {
        sum += static_cast<double>(clean[i]) * clean[i];
        if (i >= window)
            sum -= static_cast<double>(clean[i - window]) * clean[i - window];
        loudest = std::max(loudest, sum / static_cast<double>(window));
    }
    double peak = 0;
    for (float s : clean)
        peak = std::max(peak, std::fabs(static_cast<double>(s)));
    // Silence has no level to scale, and the gain below would divide by zero.
    if (peak == 0)
        return std::vector<std::int16_t>(clean.size(), 0);
    constexpr double kLoudness = 0.2, kCeiling = 0.85;
    // An RMS of 0.1 with a peak of 0.5 asks for gain 2, but the ceiling allows 1.7, so a spiky
    // sound ends below the common loudness.
    const double gain = std::min(kLoudness / std::sqrt(loudest), kCeiling / peak);
    // Fades: 4 ms in and 15 ms out, so that the first and last samples are silent.
    const std::size_t fadeIn = kRate * 4 / 1000, fadeOut = kRate * 15 / 1000;
    std::vector<std::int16_t> out(clean.size());
    for (std::size_t i = 0; i < clean.size(); ++i) {
        double fade = 1;
        if (i < fadeIn)
            fade = static_cast<double>(i) / fadeIn;
        const std::size_t fromEnd = clean.size() - 1 - i;
        if (fromEnd < fadeOut)
            fade = std::min(fade, static_cast<double>(fromEnd) / fadeOut);
        // The ceiling of 0.85 keeps the product within 16 bits.
        out[i] = static_cast<std::int16_t>(std::lround(clean[i] * gain * fade * 32767));
    }
    return out;
}

bool writeWav(const std::string& path, const std::vector<std::int16_t>& samples) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    const auto bytes = static_cast<std::uint32_t>(samples.size() * 2);
    out.write("RIFF", 4);
    // The RIFF size leaves out its own first 8 bytes: 4 for WAVE, 24 for the format chunk and 8
    // for the data header make 36.
    put32(out, 36 + bytes);
    out.write("WAVEfmt ", 8);
    put32(out, 16);
    put16(out, 1); // PCM
    put16(out, 1); // mono
    put32(out, kRate);
    put32(out, kRate * 2);
    put16(out, 2);
    put16(out, 16);
    out.write("data", 4);
    put32(out, bytes);
    for (std::int16_t s : samples)
        put16(out, static_cast<std::uint16_t>(s));
    // A failed open or write leaves the stream in an error state, so one check at the end is
    // enough.
    return static_cast<bool>(out);
}

} // namespace synth
