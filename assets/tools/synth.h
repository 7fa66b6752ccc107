#pragma once

#include <cstdint>
#include <string>
#include <vector>

// A small synthesiser for the game's sound effects: oscillators with pitch sweeps, noise,
// simple filters and envelopes, mixed into one buffer of samples in -1..1.
namespace synth {

inline constexpr int kRate = 22050;

using TBuffer = std::vector<float>;

// Deterministic noise: the same seed gives the same sound on every run.
class TNoise {
public:
    explicit TNoise(std::uint64_t seed) : state_(seed | 1) {}
    float next(); // -1..1
private:
    std::uint64_t state_;
};

enum class TWave { sine, triangle, saw, square };

// A tone from `start` seconds for `length` seconds, its pitch gliding from `from` to `to` Hz
// (exponentially), with an attack and an exponential decay (`decay` seconds to 1/e; 0 holds).
struct TTone {
    TWave wave = TWave::sine;
    double start = 0, length = 0.3;
    double from = 440, to = 440;
    double gain = 0.5;
    double attack = 0.005, decay = 0;
    double vibratoHz = 0, vibratoDepth = 0; // depth as a fraction of the pitch
    double tremoloHz = 0, tremoloDepth = 0;
};

// Filtered noise over a span, the band centre gliding from `from` to `to` Hz.
struct TBurst {
    double start = 0, length = 0.2;
    double from = 1000, to = 1000; // band centre
    double q = 1.0;                // resonance: higher is narrower
    double gain = 0.5;
    double attack = 0.005, decay = 0;
    double swell = 0; // > 0: rises to its peak at this fraction of the length, then falls
    double tremoloHz = 0, tremoloDepth = 0;
};

class TSound {
public:
    TSound(double seconds, std::uint64_t seed);
    void tone(const TTone& t);
    void burst(const TBurst& b);
    // A struck metal or bell: partials at the given ratios of `pitch`, each decaying.
    void bell(double start, double pitch, std::initializer_list<double> ratios, double gain,
              double decay);
    // A body blow: a low sine falling in pitch with a click of noise.
    void thud(double start, double pitch, double gain);
    // A plucked string.
    void pluck(double start, double pitch, double length, double gain);
    void lowpass(double hz);
    // Adds another sound of the same length.
    void mix(const TSound& other);
    double seconds() const { return static_cast<double>(buffer_.size()) / kRate; }
    void echo(double delay, double feedback);
    // Normalised to a common loudness, limited below full scale, faded at both ends; as
    // 16-bit samples.
    std::vector<std::int16_t> finish() const;
    const TBuffer& samples() const { return buffer_; }

private:
    std::size_t index(double seconds) const;
    TBuffer buffer_;
    TNoise noise_;
};

bool writeWav(const std::string& path, const std::vector<std::int16_t>& samples);

} // namespace synth
