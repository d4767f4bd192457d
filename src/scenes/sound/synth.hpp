#pragma once

#include <cstddef>
#include <cstdint>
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

// floor() without a library call (the default x86-64 target has no rounding instruction).
inline double floorFast(double x) {
    const auto whole = static_cast<double>(static_cast<long long>(x));
    return whole > x ? whole - 1.0 : whole;
}

// sin(2 pi cycles) from a polynomial: error below 1e-5, no table, no library call.
inline float sineCycle(double cycles) {
    float x = static_cast<float>(cycles - floorFast(cycles + 0.5));  // -0.5 .. 0.5
    if (x > 0.25f) {
        x = 0.5f - x;
    } else if (x < -0.25f) {
        x = -0.5f - x;
    }
    const float t = static_cast<float>(2.0 * kPi) * x;  // -pi/2 .. pi/2
    const float t2 = t * t;
    return t * (1.0f + t2 * (-1.0f / 6.0f +
                             t2 * (1.0f / 120.0f + t2 * (-1.0f / 5040.0f + t2 / 362880.0f))));
}

// Triangle of period 1 that starts at 0 and rises, like sin.
inline float triangleCycle(double cycles) {
    double x = cycles + 0.25;
    x -= floorFast(x);
    return static_cast<float>(1.0 - 4.0 * (x > 0.5 ? x - 0.5 : 0.5 - x));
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
    Adsr(const AdsrShape& shape, double gateSeconds);
    // The level of the next sample; zero once the release has ended.
    float next();
    // Gate plus release, in samples.
    std::size_t length() const { return gate_ + release_; }

private:
    std::size_t attack_;
    std::size_t gate_;
    std::size_t release_;
    float sustain_;
    float decayK_;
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
    float state() const { return y_; }
    void setState(float y) { y_ = y; }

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

// Soft saturation, about linear below 0.5 and approaching +-1.
float softClip(float x);

// Linear fades over the first `inSeconds` and the last `outSeconds` of `samples`.
void fadeEdges(std::vector<float>& samples, double inSeconds, double outSeconds);

// One-pole low-pass of a loop that wraps around: the filter state at the start equals the one
// at the end, so the seam stays continuous.
void loopLowPass(std::vector<float>& samples, double cutoffHz);

// Adds `repeats` echoes `delay` samples apart, each `feedback` times the one before, to a loop
// that wraps around (echoes past the end come back at the start).
void loopEcho(std::vector<float>& samples, std::size_t delay, float feedback, int repeats);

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
