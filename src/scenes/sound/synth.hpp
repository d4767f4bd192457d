#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "scenes/sound/pcm_clip.hpp"

// Small building blocks for the game's synthesized sounds: oscillators, envelopes, filters,
// noise and a mixing track. Everything works on float samples at kSampleRate, mono, and is
// deterministic: the same calls give the same samples on every run.

namespace tilltime::sound::synth {

inline constexpr int kSampleRate = 44100;
inline constexpr double kPi = 3.14159265358979323846;

// Number of samples in `seconds` (rounded, never negative).
std::size_t samplesFor(double seconds);
// Frequency in Hz of a MIDI note number (69 = A4 = 440 Hz).
double noteHz(double midiNote);
// Per-sample factor of an exponential fall by 1/e every `seconds`.
float decayFactor(double seconds);

// x minus its nearest whole number, in -0.5 .. 0.5. Adding and removing 1.5 * 2^52 (2^23 in
// float) rounds in the FPU with no branch, conversion or library call, so loops vectorize.
// For |x| < 2^51 (2^22 in float).
inline double wrapHalf(double x) {
    constexpr double kRound = 6755399441055744.0;
    return x - ((x + kRound) - kRound);
}
inline float wrapHalf(float x) {
    constexpr float kRound = 12582912.0f;
    return x - ((x + kRound) - kRound);
}
// x minus its whole part, in 0 .. 1.
inline double fractionOf(double x) {
    const double f = wrapHalf(x);
    return f < 0.0 ? f + 1.0 : f;
}

// sin(2 pi x) for x in -0.5 .. 0.5, from a polynomial: error below 1e-5, no branches.
inline float sineOfWrapped(float x) {
    // Fold onto -0.25 .. 0.25 (sin(pi - a) = sin a), where the odd series converges fast.
    const float folded = std::copysign(0.25f - std::abs(std::abs(x) - 0.25f), x);
    const float t = static_cast<float>(2.0 * kPi) * folded;  // -pi/2 .. pi/2
    const float t2 = t * t;
    return t * (1.0f + t2 * (-1.0f / 6.0f + t2 * (1.0f / 120.0f + t2 * (-1.0f / 5040.0f +
                                                                        t2 * (1.0f / 362880.0f)))));
}

// sin(2 pi cycles) for any phase.
inline float sineCycle(double cycles) {
    return sineOfWrapped(static_cast<float>(wrapHalf(cycles)));
}
// The same for a float phase (|cycles| < 2^22); vectorizes.
inline float sineCycleF(float cycles) {
    return sineOfWrapped(wrapHalf(cycles));
}

// Runs body(j) for j in 0 .. count - 1. A full block of `Block` gets a loop with a constant trip
// count, which compilers vectorize even at -O2.
template <int Block, class Body>
inline void forEachInBlock(int count, Body&& body) {
    if (count == Block) {
        for (int j = 0; j < Block; ++j) body(j);
    } else {
        for (int j = 0; j < count; ++j) body(j);
    }
}

// Adds shape(phase) for a steady pitch to every sample of `out`: phase = start + i * hz / rate.
// The phase is recomputed exactly every 256 samples and stepped in float in between, so the
// inner loop vectorizes. `shape` takes a float phase in cycles, 0 .. 256 * hz / rate.
template <class Shape>
void addSteadyWave(std::vector<float>& out, double hz, double start, Shape shape) {
    constexpr int kBlock = 256;
    const double step = hz / kSampleRate;
    const auto stepF = static_cast<float>(step);
    for (std::size_t b = 0; b < out.size(); b += kBlock) {
        const auto base = static_cast<float>(fractionOf(start + step * static_cast<double>(b)));
        const int end = static_cast<int>(std::min<std::size_t>(kBlock, out.size() - b));
        float* block = out.data() + b;
        forEachInBlock<kBlock>(
            end, [&](int j) { block[j] += shape(base + stepF * static_cast<float>(j)); });
    }
}

// Triangle of period 1 that starts at 0 and rises, like sin (float phase, |cycles| < 2^22).
inline float triangleCycleF(float cycles) {
    return 1.0f - 4.0f * std::abs(wrapHalf(cycles - 0.25f));
}
// Band-limited (polyBLEP) saw and square; `step` is frequency / sample rate.
float sawCycle(double cycles, double step);
float squareCycle(double cycles, double step);

// A phase accumulator in cycles, kept in [0, 1).
class Phase {
  public:
    explicit Phase(double start = 0.0) : value_(start) {}
    // The current phase, then advances it by one sample at `hz`.
    double tick(double hz) {
        const double now = value_;
        value_ += hz * (1.0 / kSampleRate);
        if (value_ >= 1.0) value_ -= 1.0;
        return now;
    }

  private:
    double value_;
};

// White noise in [-1, 1) from a seeded xorshift generator.
class Noise {
  public:
    explicit Noise(std::uint32_t seed) : state_(seed != 0 ? seed : 0x9E3779B9u) {}
    float next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return static_cast<float>(state_ >> 8) * (1.0f / 8388608.0f) - 1.0f;
    }

  private:
    std::uint32_t state_;
};

// Attack (linear), decay (exponential towards sustain), sustain while the gate is held, then a
// smooth release that reaches exactly zero. Times in seconds.
struct AdsrShape {
    double attack = 0.005;
    double decay = 0.1;
    float sustain = 0.7f;
    double release = 0.1;
};

class Adsr {
  public:
    // Multiplies `samples` by the whole envelope (which ends after length() samples): the level
    // is stepped every 16 samples and interpolated between, so long notes stay cheap.
    static void apply(const AdsrShape& shape, double gateSeconds, std::vector<float>& samples);

    Adsr(const AdsrShape& shape, double gateSeconds);
    // The level of the next sample; zero once the release has ended.
    float next() {
        if (n_ < gate_) {
            level_ = n_ < attack_ ? static_cast<float>(n_ + 1) * attackStep_
                                  : sustain_ + (level_ - sustain_) * decayK_;
            releaseFrom_ = level_;
        } else if (n_ < gate_ + release_) {
            const float r = 1.0f - static_cast<float>(n_ - gate_) * releaseStep_;
            level_ = releaseFrom_ * r * r;
        } else {
            level_ = 0.0f;
        }
        ++n_;
        return level_;
    }
    // Gate plus release, in samples.
    std::size_t length() const { return gate_ + release_; }

  private:
    // Moves `count` samples on, as `count` calls of next() would; `decayPow` = decayK_^count.
    float skip(std::size_t count, float decayPow);

    std::size_t attack_;
    std::size_t gate_;
    std::size_t release_;
    float sustain_;
    float decayK_;
    float attackStep_;
    float releaseStep_;
    std::size_t n_ = 0;
    float level_ = 0.0f;
    float releaseFrom_ = 0.0f;
};

// y += a (x - y): 6 dB per octave above the cutoff.
class OnePoleLowPass {
  public:
    explicit OnePoleLowPass(double cutoffHz) { setCutoff(cutoffHz); }
    void setCutoff(double hz);
    float process(float x) {
        y_ += a_ * (x - y_);
        return y_;
    }

  private:
    float a_ = 1.0f;
    float y_ = 0.0f;
};

// The input minus its low-passed copy.
class OnePoleHighPass {
  public:
    explicit OnePoleHighPass(double cutoffHz) : low_(cutoffHz) {}
    void setCutoff(double hz) { low_.setCutoff(hz); }
    float process(float x) { return x - low_.process(x); }

  private:
    OnePoleLowPass low_;
};

// Chamberlin state-variable filter: low, band and high outputs of one resonant 2-pole stage.
// Stable for cutoffs up to about a sixth of the sample rate (higher values are clamped).
class StateVariableFilter {
  public:
    struct Out {
        float low;
        float band;
        float high;
    };
    StateVariableFilter(double cutoffHz, double q) { set(cutoffHz, q); }
    void set(double cutoffHz, double q);
    Out process(float x) {
        low_ += f_ * band_;
        const float high = x - low_ - damp_ * band_;
        band_ += f_ * high;
        return {low_, band_, high};
    }

  private:
    float f_ = 0.0f;
    float damp_ = 1.0f;
    float low_ = 0.0f;
    float band_ = 0.0f;
};

// Adds a steady sine that starts at `gain` and falls by 1/e every `decay` seconds (nothing at or
// above 0.45 of the sample rate, which would alias).
void addDecayingSine(std::vector<float>& out, double hz, float gain, double decay);

// A struck tone (a bar, a tine, a coin): partials at `ratio` times `hz`, each starting at
// `gain` and falling by 1/e every `decay` seconds, `seconds` long and faded in over `fadeIn`
// and out over `fadeOut` seconds.
struct Partial {
    double ratio;
    float gain;
    double decay;
};
std::vector<float> struckTone(double hz, double seconds, std::span<const Partial> partials,
                              double fadeIn, double fadeOut);

// White noise through a state-variable filter, its band-pass output (the high-pass one with
// `high`) falling by 1/e every `decay` seconds. Its edges are left to the caller.
std::vector<float> filteredNoise(double seconds, double hz, double q, double decay,
                                 std::uint32_t seed, bool high = false);

// A two-operator FM tone: sin(carrier + index * sin(carrier * ratio)). The index falls from
// indexStart to indexEnd with time constant indexDecay; the amplitude rises linearly over
// `attack` and falls with time constant `decay`. The last few ms fade to zero.
struct FmTone {
    double hz = 440.0;
    double ratio = 1.0;
    double indexStart = 1.0;
    double indexEnd = 0.0;
    double indexDecay = 0.1;
    double attack = 0.002;
    double decay = 0.3;
    double seconds = 0.5;
};
std::vector<float> fmTone(const FmTone& tone);

// Karplus-Strong plucked string: a seeded noise burst circulating in a tuned, damped delay.
// `brightness` in 0..1 colours the burst; `damping` < 1 sets how fast it fades.
std::vector<float> pluckedString(double hz, double seconds, std::uint32_t seed,
                                 float brightness = 0.6f, float damping = 0.996f);

// Soft saturation: a cubic that bends smoothly into +-1 at an input of +-1, flat beyond.
float softClip(float x);
// Scales `samples` so the loudest reaches 1, then soft-clips: the peaks are rounded off and the
// quieter parts come up a little.
void saturate(std::vector<float>& samples);

// Linear fades over the first `inSeconds` and the last `outSeconds` of `samples`.
void fadeEdges(std::vector<float>& samples, double inSeconds, double outSeconds);

// A mixing buffer. A looping track wraps sounds that run past its end back to its start; a
// plain track drops what does not fit.
class Track {
  public:
    Track(std::size_t length, bool loops) : samples_(length, 0.0f), loops_(loops) {}
    void mix(std::size_t at, const std::vector<float>& sound, float gain);
    void mix(double atSeconds, const std::vector<float>& sound, float gain) {
        mix(samplesFor(atSeconds), sound, gain);
    }
    std::vector<float>& samples() { return samples_; }
    const std::vector<float>& samples() const { return samples_; }

  private:
    std::vector<float> samples_;
    bool loops_;
};

// A sound effect made playable: DC removed, 1 ms fade-in and 8 ms fade-out, peak scaled to
// `peak` (fraction of full scale), 16-bit.
PcmClip finishEffect(std::string name, std::vector<float> samples, float peak);
// A loop made playable: DC removed, turned so that it starts on a quiet upward zero crossing
// near its end (still seamless, since the loop wraps), peak scaled to `peak`, 16-bit.
PcmClip finishLoop(std::string name, std::vector<float> samples, float peak);

}  // namespace tilltime::sound::synth
