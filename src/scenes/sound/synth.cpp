#include "scenes/sound/synth.hpp"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <utility>

namespace tilltime::sound::synth {

namespace {

// The polyBLEP residual that rounds off a unit step at phase 0 of a `step`-wide sample.
double blep(double t, double step) {
    if (t < step) {
        t /= step;
        return t + t - t * t - 1.0;
    }
    if (t > 1.0 - step) {
        t = (t - 1.0) / step;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

void removeDc(std::vector<float>& samples) {
    if (samples.empty()) return;
    const double sum = std::accumulate(samples.begin(), samples.end(), 0.0);
    const auto mean = static_cast<float>(sum / static_cast<double>(samples.size()));
    for (float& s : samples) s -= mean;
}

PcmClip toPcm(std::string name, const std::vector<float>& samples, float peak) {
    float top = 0.0f;
    for (const float s : samples) top = std::max(top, std::abs(s));
    const float scale = top > 0.0f ? peak * 32767.0f / top : 0.0f;
    PcmClip clip;
    clip.name = std::move(name);
    clip.sampleRate = kSampleRate;
    clip.samples.reserve(samples.size());
    for (const float s : samples) {
        const long v = std::lround(s * scale);
        clip.samples.push_back(static_cast<std::int16_t>(std::clamp(v, -32767L, 32767L)));
    }
    return clip;
}

}  // namespace

std::size_t samplesFor(double seconds) {
    return seconds > 0.0 ? static_cast<std::size_t>(std::lround(seconds * kSampleRate)) : 0;
}

double noteHz(double midiNote) { return 440.0 * std::exp2((midiNote - 69.0) / 12.0); }

float decayFactor(double seconds) {
    return static_cast<float>(std::exp(-1.0 / (seconds * kSampleRate)));
}

float sawCycle(double cycles, double step) {
    const double p = cycles - floorFast(cycles);
    return static_cast<float>(2.0 * p - 1.0 - blep(p, step));
}

float squareCycle(double cycles, double step) {
    const double p = cycles - floorFast(cycles);
    double half = p + 0.5;
    if (half >= 1.0) half -= 1.0;
    const double naive = p < 0.5 ? 1.0 : -1.0;
    return static_cast<float>(naive + blep(p, step) - blep(half, step));
}

Adsr::Adsr(const AdsrShape& shape, double gateSeconds)
    : attack_(std::max<std::size_t>(1, samplesFor(shape.attack))),
      gate_(samplesFor(gateSeconds)),
      release_(std::max<std::size_t>(1, samplesFor(shape.release))),
      sustain_(shape.sustain),
      decayK_(decayFactor(std::max(shape.decay, 1e-4))) {}

float Adsr::next() {
    if (n_ < gate_) {
        if (n_ < attack_) {
            level_ = static_cast<float>(n_ + 1) / static_cast<float>(attack_);
        } else {
            level_ = sustain_ + (level_ - sustain_) * decayK_;
        }
        releaseFrom_ = level_;
    } else if (n_ < gate_ + release_) {
        const float r = static_cast<float>(n_ - gate_) / static_cast<float>(release_);
        level_ = releaseFrom_ * (1.0f - r) * (1.0f - r);
    } else {
        level_ = 0.0f;
    }
    ++n_;
    return level_;
}

void OnePoleLowPass::setCutoff(double hz) {
    a_ = static_cast<float>(1.0 - std::exp(-2.0 * kPi * hz / kSampleRate));
}

void StateVariableFilter::set(double cutoffHz, double q) {
    const double hz = std::clamp(cutoffHz, 10.0, kSampleRate / 6.0);
    f_ = 2.0f * sineCycle(hz / (2.0 * kSampleRate));
    damp_ = static_cast<float>(1.0 / std::max(q, 0.5));
}

std::vector<float> fmTone(const FmTone& tone) {
    const std::size_t n = samplesFor(tone.seconds);
    std::vector<float> out(n);
    const std::size_t attack = std::max<std::size_t>(1, samplesFor(tone.attack));
    const float ampK = decayFactor(tone.decay);
    const float indexK = decayFactor(tone.indexDecay);
    float amp = 1.0f;
    float indexPart = 1.0f;
    Phase carrier;
    Phase modulator;
    const double modHz = tone.hz * tone.ratio;
    const auto spread = static_cast<float>(tone.indexStart - tone.indexEnd);
    const auto floorIndex = static_cast<float>(tone.indexEnd);
    constexpr float kToCycles = static_cast<float>(1.0 / (2.0 * kPi));
    for (std::size_t i = 0; i < n; ++i) {
        const float index = floorIndex + spread * indexPart;
        const float mod = sineCycle(modulator.tick(modHz)) * index * kToCycles;
        const float ramp = i < attack ? static_cast<float>(i) / static_cast<float>(attack) : 1.0f;
        out[i] = ramp * amp * sineCycle(carrier.tick(tone.hz) + mod);
        amp *= ampK;
        indexPart *= indexK;
    }
    fadeEdges(out, 0.0, std::min(0.005, tone.seconds * 0.2));
    return out;
}

std::vector<float> pluckedString(double hz, double seconds, std::uint32_t seed, float brightness,
                                 float damping) {
    const std::size_t n = samplesFor(seconds);
    std::vector<float> out(n, 0.0f);
    // The two-point average adds half a sample of delay; the rest is split into a whole part
    // and a linear interpolation.
    const double period = kSampleRate / hz - 0.5;
    const auto whole = static_cast<std::size_t>(std::max(2.0, std::floor(period)));
    const auto frac = static_cast<float>(period - static_cast<double>(whole));
    std::vector<float> burst(std::min(whole, n));
    Noise noise(seed);
    OnePoleLowPass colour(500.0 + 9000.0 * brightness);
    for (float& b : burst) b = colour.process(noise.next());
    removeDc(burst);
    auto at = [&out](std::size_t i, std::size_t back) { return i >= back ? out[i - back] : 0.0f; };
    for (std::size_t i = 0; i < n; ++i) {
        const float a = 0.5f * (at(i, whole) + at(i, whole + 1));
        const float b = 0.5f * (at(i, whole + 1) + at(i, whole + 2));
        const float fed = damping * ((1.0f - frac) * a + frac * b);
        out[i] = (i < burst.size() ? burst[i] : 0.0f) + fed;
    }
    fadeEdges(out, 0.0005, std::min(0.01, seconds * 0.2));
    return out;
}

float softClip(float x) {
    const float c = std::clamp(x, -3.0f, 3.0f);
    return c * (27.0f + c * c) / (27.0f + 9.0f * c * c);
}

void fadeEdges(std::vector<float>& samples, double inSeconds, double outSeconds) {
    const std::size_t n = samples.size();
    const std::size_t in = std::min(n, samplesFor(inSeconds));
    const std::size_t out = std::min(n, samplesFor(outSeconds));
    for (std::size_t i = 0; i < in; ++i) {
        samples[i] *= static_cast<float>(i) / static_cast<float>(in);
    }
    for (std::size_t i = 0; i < out; ++i) {
        samples[n - 1 - i] *= static_cast<float>(i) / static_cast<float>(out);
    }
}

void loopLowPass(std::vector<float>& samples, double cutoffHz) {
    OnePoleLowPass filter(cutoffHz);
    for (const float s : samples) filter.process(s);  // settles the state at the loop's end
    for (float& s : samples) s = filter.process(s);
}

void loopEcho(std::vector<float>& samples, std::size_t delay, float feedback, int repeats) {
    const std::size_t n = samples.size();
    if (n == 0 || delay == 0) return;
    const std::vector<float> dry = samples;
    float gain = 1.0f;
    for (int r = 1; r <= repeats; ++r) {
        gain *= feedback;
        const std::size_t shift = (delay * static_cast<std::size_t>(r)) % n;
        for (std::size_t i = 0; i + shift < n; ++i) samples[i + shift] += gain * dry[i];
        for (std::size_t i = n - shift; i < n; ++i) samples[i + shift - n] += gain * dry[i];
    }
}

void Track::mix(std::size_t at, const std::vector<float>& sound, float gain) {
    const std::size_t n = samples_.size();
    if (n == 0) return;
    if (loops_) {
        std::size_t j = at % n;
        for (const float s : sound) {
            samples_[j] += gain * s;
            if (++j == n) j = 0;
        }
        return;
    }
    for (std::size_t i = 0; i < sound.size() && at + i < n; ++i) {
        samples_[at + i] += gain * sound[i];
    }
}

PcmClip finishEffect(std::string name, std::vector<float> samples, float peak) {
    removeDc(samples);
    fadeEdges(samples, 0.001, 0.008);
    return toPcm(std::move(name), samples, peak);
}

PcmClip finishLoop(std::string name, std::vector<float> samples, float peak) {
    removeDc(samples);
    const std::size_t n = samples.size();
    // Start on the quietest upward zero crossing of the last 20 ms, so that the first bar's
    // downbeat comes a moment after the start instead of being cut.
    const std::size_t window = std::min(n, samplesFor(0.02));
    std::size_t best = 0;
    float bestLevel = 0.0f;
    for (std::size_t i = n - window + 1; i < n; ++i) {
        if (samples[i - 1] < 0.0f && samples[i] >= 0.0f) {
            const float level = samples[i] - samples[i - 1];
            if (best == 0 || level < bestLevel) {
                best = i;
                bestLevel = level;
            }
        }
    }
    std::rotate(samples.begin(), samples.begin() + static_cast<std::ptrdiff_t>(best),
                samples.end());
    return toPcm(std::move(name), samples, peak);
}

}  // namespace tilltime::sound::synth
