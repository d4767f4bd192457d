/*
 * Renders notes and noises as float buffers, adds them up on a Track and turns the sum into a
 * 16-bit clip. Tone builders such as fmTone and pluckedString return raw levels; loudness is
 * settled last, when toPcm scales the largest sample to the requested peak. Phases are counted in
 * cycles rather than radians, so 1.0 is a full turn. The envelope and sine loops work in short
 * blocks, computing decay and phase once per block and filling in the samples between, which keeps
 * one sample from depending on the previous one.
 */
#include "scenes/sound/synth.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace tilltime::sound::synth {

namespace {

// The polyBLEP residual that rounds off a unit step at phase 0 of a `step`-wide sample.
double blep(double t, double step) {
    // Here t is the phase in 0..1 and step its advance per sample. The result is nonzero only
    // within one sample of the wrap: it climbs from 0 to 1 just before it and from -1 back to 0
    // just after. With step 0.01 and t 0.005, t becomes 0.5 and the result is -0.25.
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

// The largest |sample|, over eight lanes so the loop vectorizes.
float peakOf(const std::vector<float>& samples) {
    std::array<float, 8> lane{};
    std::size_t i = 0;
    for (; i + 8 <= samples.size(); i += 8) {
        for (std::size_t k = 0; k < 8; ++k) {
            const float a = std::abs(samples[i + k]);
            lane[k] = a > lane[k] ? a : lane[k];
        }
    }
    float top = 0.0f;
    for (; i < samples.size(); ++i) top = std::max(top, std::abs(samples[i]));
    for (const float l : lane) top = std::max(top, l);
    return top;
}

void removeDc(std::vector<float>& samples) {
    if (samples.empty()) return;
    // Eight running sums so the loop vectorizes; blocks of floats are summed in double.
    std::array<float, 8> lane{};
    double sum = 0.0;
    std::size_t i = 0;
    for (; i + 8 <= samples.size(); i += 8) {
        for (std::size_t k = 0; k < 8; ++k) lane[k] += samples[i + k];
        // True once every 4096 samples, so a lane gathers at most 512 floats before it is emptied
        // into the double and rounding stays small over a long track.
        if ((i & 4095u) == 4088u) {
            for (float& l : lane) sum += std::exchange(l, 0.0f);
        }
    }
    for (; i < samples.size(); ++i) sum += samples[i];
    for (const float l : lane) sum += l;
    const auto mean = static_cast<float>(sum / static_cast<double>(samples.size()));
    for (float& s : samples) s -= mean;
}

PcmClip toPcm(std::string name, const std::vector<float>& samples, float peak) {
    const float top = peakOf(samples);
    // Silence gets scale 0 instead of a division by zero.
    const float scale = top > 0.0f ? peak * 32767.0f / top : 0.0f;
    PcmClip clip;
    clip.name = std::move(name);
    clip.sampleRate = kSampleRate;
    clip.samples.resize(samples.size());
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const float v = std::clamp(samples[i] * scale, -32767.0f, 32767.0f);
        // The cast truncates toward zero, so adding half a unit with the sample's sign rounds to
        // nearest: -2.6 becomes -3.1 and then -3. At the clamp limit 32767.5 still truncates to
        // 32767, which fits.
        clip.samples[i] = static_cast<std::int16_t>(v + std::copysign(0.5f, v));
    }
    return clip;
}

}  // namespace

std::size_t samplesFor(double seconds) {
    return seconds > 0.0 ? static_cast<std::size_t>(std::lround(seconds * kSampleRate)) : 0;
}

double noteHz(double midiNote) {
    // Note 69 is 440 Hz and 12 notes double it, so 81 gives 880 Hz.
    return 440.0 * std::exp2((midiNote - 69.0) / 12.0);
}

// The factor to multiply by once per sample so that a level falls to 1/e after `seconds`.
float decayFactor(double seconds) {
    return static_cast<float>(std::exp(-1.0 / (seconds * kSampleRate)));
}

float sawCycle(double cycles, double step) {
    const double p = fractionOf(cycles);
    // At phase 0 the naive value -1 is corrected by +1, and just before the wrap +1 is corrected
    // by almost -1, so the jump passes through zero.
    return static_cast<float>(2.0 * p - 1.0 - blep(p, step));
}

float squareCycle(double cycles, double step) {
    const double p = fractionOf(cycles);
    // The square jumps up at phase 0 and down at phase 0.5. Shifting the phase by half a cycle
    // puts the falling edge at 0, where blep can round it with the opposite sign.
    double half = p + 0.5;
    if (half >= 1.0) half -= 1.0;
    const double naive = p < 0.5 ? 1.0 : -1.0;
    return static_cast<float>(naive + blep(p, step) - blep(half, step));
}

// Attack and release last at least one sample so that the step divisions stay finite. Members
// initialize in declaration order, so the class must declare attack_ and release_ ahead of the
// steps computed from them.
Adsr::Adsr(const AdsrShape& shape, double gateSeconds)
    : attack_(std::max<std::size_t>(1, samplesFor(shape.attack))),
      gate_(samplesFor(gateSeconds)),
      release_(std::max<std::size_t>(1, samplesFor(shape.release))),
      sustain_(shape.sustain),
      decayK_(decayFactor(std::max(shape.decay, 1e-4))),
      attackStep_(1.0f / static_cast<float>(attack_)),
      releaseStep_(1.0f / static_cast<float>(release_)) {}

// Advances by `count` samples, at least 1, and returns the level of the last one. `decayPow` must
// be decayK_ to the power `count`. The shortcuts apply only when the whole run lies in one stage;
// releaseFrom_ follows the level until the gate closes, so a gate shorter than the attack releases
// from the level actually reached.
float Adsr::skip(std::size_t count, float decayPow) {
    const std::size_t end = n_ + count;
    if (end <= attack_ && end <= gate_) {
        level_ = releaseFrom_ = static_cast<float>(end) * attackStep_;
    } else if (n_ >= attack_ && end <= gate_) {
        level_ = releaseFrom_ = sustain_ + (level_ - sustain_) * decayPow;
    } else if (n_ >= gate_) {
        const std::size_t last = end - 1 - gate_;
        // The release falls as a square: halfway through, r is 0.5 and the level a quarter of
        // releaseFrom_.
        const float r = 1.0f - static_cast<float>(last) * releaseStep_;
        level_ = last < release_ ? releaseFrom_ * r * r : 0.0f;
    } else {
        // The run straddles a stage boundary, so it is stepped sample by sample, and n_ must not
        // be advanced again below.
        for (std::size_t k = 0; k < count; ++k) next();
        return level_;
    }
    n_ = end;
    return level_;
}

void Adsr::apply(const AdsrShape& shape, double gateSeconds, std::vector<float>& samples) {
    constexpr int kBlock = 16;
    Adsr env(shape, gateSeconds);
    const auto decayPow = static_cast<float>(std::pow(env.decayK_, kBlock));
    const std::size_t n = samples.size();
    float from = 0.0f;
    for (std::size_t b = 0; b < n; b += kBlock) {
        // The level at the end of this block; straight lines in between.
        const float to = env.skip(kBlock, decayPow);
        const int end = static_cast<int>(std::min<std::size_t>(kBlock, n - b));
        const float slope = (to - from) * (1.0f / kBlock);
        float* block = samples.data() + b;
        // Using j + 1 makes the sixteenth sample land exactly on `to`, where the next block's line
        // begins.
        forEachInBlock<kBlock>(
            end, [&](int j) { block[j] *= from + slope * static_cast<float>(j + 1); });
        from = to;
    }
}

void OnePoleLowPass::setCutoff(double hz) {
    a_ = static_cast<float>(1.0 - std::exp(-2.0 * kPi * hz / kSampleRate));
}

void StateVariableFilter::set(double cutoffHz, double q) {
    const double hz = std::clamp(cutoffHz, 10.0, kSampleRate / 6.0);
    // sineCycle takes cycles, so this is 2 sin(pi hz / rate). The cap at a sixth of the rate, 7350
    // Hz, keeps f_ at or below 1; a request for 8000 Hz is set to 7350.
    f_ = 2.0f * sineCycle(hz / (2.0 * kSampleRate));
    damp_ = static_cast<float>(1.0 / std::max(q, 0.5));
}

namespace {

// Powers k^0 .. k^(kBlock-1) of a per-sample factor, so a decay can be applied inside a block
// without a chain of multiplications from one sample to the next.
constexpr int kFallBlock = 256;
std::array<float, kFallBlock> fallWithin(float k) {
    std::array<float, kFallBlock> fall{};
    float v = 1.0f;
    for (float& f : fall) {
        f = v;
        v *= k;
    }
    return fall;
}

// The fall across a whole block. Sample 300 lies 44 into the second block, so it gets k^256 from
// here times k^44 from the table.
float blockFall(float k) {
    return static_cast<float>(std::pow(k, kFallBlock));
}

}  // namespace

void addDecayingSine(std::vector<float>& out, double hz, float gain, double decay) {
    // Partials close to or above half the sample rate would fold back as false tones, so they are
    // left out. The limit is 19845 Hz: a ratio of 8.93 is kept at 2093 Hz (18690) but dropped at
    // 2349 Hz (20977).
    if (hz >= 0.45 * kSampleRate) return;
    const float k = decayFactor(decay);
    const std::array<float, kFallBlock> fall = fallWithin(k);
    const float perBlock = blockFall(k);
    const double step = hz / kSampleRate;
    const auto stepF = static_cast<float>(step);
    float amp = gain;
    for (std::size_t b = 0; b < out.size(); b += kFallBlock) {
        // Taking the phase afresh in double for each block keeps float error from building up over
        // a long note.
        const auto base = static_cast<float>(fractionOf(step * static_cast<double>(b)));
        const int end = static_cast<int>(std::min<std::size_t>(kFallBlock, out.size() - b));
        float* block = out.data() + b;
        forEachInBlock<kFallBlock>(end, [&](int j) {
            block[j] += amp * fall[j] * sineCycleF(base + stepF * static_cast<float>(j));
        });
        amp *= perBlock;
    }
}

std::vector<float> fmTone(const FmTone& tone) {
    std::vector<float> out(samplesFor(tone.seconds), 0.0f);
    const float ampK = decayFactor(tone.decay);
    const float indexK = decayFactor(tone.indexDecay);
    const std::array<float, kFallBlock> ampFall = fallWithin(ampK);
    const std::array<float, kFallBlock> indexFall = fallWithin(indexK);
    const float ampBlock = blockFall(ampK);
    const float indexBlock = blockFall(indexK);
    const double carrierStep = tone.hz / kSampleRate;
    const double modStep = carrierStep * tone.ratio;
    const auto carrierStepF = static_cast<float>(carrierStep);
    const auto modStepF = static_cast<float>(modStep);
    constexpr float kToCycles = static_cast<float>(1.0 / (2.0 * kPi));
    // Indices are given in radians and converted to cycles here. Only the part above indexEnd
    // decays, so the index settles there: from 1.6 toward 0.2 it is about 0.72 after one
    // indexDecay.
    const auto floorIndex = static_cast<float>(tone.indexEnd) * kToCycles;
    float spread = static_cast<float>(tone.indexStart - tone.indexEnd) * kToCycles;
    float amp = 1.0f;
    for (std::size_t b = 0; b < out.size(); b += kFallBlock) {
        const auto at = static_cast<double>(b);
        const auto carrier = static_cast<float>(fractionOf(carrierStep * at));
        const auto mod = static_cast<float>(fractionOf(modStep * at));
        const int end = static_cast<int>(std::min<std::size_t>(kFallBlock, out.size() - b));
        float* block = out.data() + b;
        forEachInBlock<kFallBlock>(end, [&](int j) {
            const auto jf = static_cast<float>(j);
            const float index = floorIndex + spread * indexFall[j];
            const float m = index * sineCycleF(mod + modStepF * jf);
            block[j] = amp * ampFall[j] * sineCycleF(carrier + carrierStepF * jf + m);
        });
        amp *= ampBlock;
        spread *= indexBlock;
    }
    fadeEdges(out, tone.attack, std::min(0.005, tone.seconds * 0.2));
    return out;
}

std::vector<float> struckTone(double hz, double seconds, std::span<const Partial> partials,
                              double fadeIn, double fadeOut) {
    std::vector<float> out(samplesFor(seconds), 0.0f);
    for (const Partial& part : partials)
        addDecayingSine(out, hz * part.ratio, part.gain, part.decay);
    fadeEdges(out, fadeIn, fadeOut);
    return out;
}

std::vector<float> filteredNoise(double seconds, double hz, double q, double decay,
                                 std::uint32_t seed, bool high) {
    std::vector<float> out(samplesFor(seconds));
    Noise noise(seed);
    StateVariableFilter filter(hz, q);
    const float k = decayFactor(decay);
    float amp = 1.0f;
    for (float& s : out) {
        const StateVariableFilter::Out o = filter.process(noise.next());
        // The fall comes after the filter, so the filter's ringing dies away with the noise. The
        // edges are left unfaded for the caller.
        s = amp * (high ? o.high : o.band);
        amp *= k;
    }
    return out;
}

std::vector<float> pluckedString(double hz, double seconds, std::uint32_t seed, float brightness,
                                 float damping) {
    const std::size_t n = samplesFor(seconds);
    std::vector<float> out(n, 0.0f);
    // The two-point average adds half a sample of delay; the rest is split into a whole part
    // and a linear interpolation.
    const double period = kSampleRate / hz - 0.5;
    // At 440 Hz a cycle is 100.227 samples, so period is 99.727, whole 99 and frac 0.727; the
    // loop's delay is then 99 + 0.5 + 0.727, the exact cycle.
    const auto whole = static_cast<std::size_t>(std::max(2.0, std::floor(period)));
    const auto frac = static_cast<float>(period - static_cast<double>(whole));
    std::vector<float> burst(std::min(whole, n));
    Noise noise(seed);
    OnePoleLowPass colour(500.0 + 9000.0 * brightness);
    for (float& b : burst) b = colour.process(noise.next());
    // The averaging loop passes a constant offset almost undiminished, so it is removed before it
    // can circulate.
    removeDc(burst);
    auto at = [&out](std::size_t i, std::size_t back) { return i >= back ? out[i - back] : 0.0f; };
    for (std::size_t i = 0; i < n; ++i) {
        const float a = 0.5f * (at(i, whole) + at(i, whole + 1));
        const float b = 0.5f * (at(i, whole + 1) + at(i, whole + 2));
        // Damping must stay below 1 for the string to die away. The averages weaken high partials
        // more on each pass, so the tone mellows as it rings.
        const float fed = damping * ((1.0f - frac) * a + frac * b);
        out[i] = (i < burst.size() ? burst[i] : 0.0f) + fed;
    }
    fadeEdges(out, 0.0005, std::min(0.01, seconds * 0.2));
    return out;
}

float softClip(float x) {
    const float c = std::clamp(x, -1.0f, 1.0f);
    // The curve is flat at both limits and so meets the clamp without a corner; 0.5 becomes 0.6875
    // and 1 stays 1.
    return c * (1.5f - 0.5f * c * c);
}

void saturate(std::vector<float>& samples) {
    const float top = peakOf(samples);
    if (top <= 0.0f) return;
    // Driving the peak to exactly 1 makes the amount of saturation independent of how loud the mix
    // was.
    const float drive = 1.0f / top;
    for (float& s : samples) s = softClip(drive * s);
}

// The outermost samples become exactly zero. A time of 0 leaves that edge alone, and a fade longer
// than the buffer is cut to its length.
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

void Track::mix(std::size_t at, const std::vector<float>& sound, float gain) {
    const std::size_t n = samples_.size();
    if (n == 0) return;
    if (loops_) {
        std::size_t j = at % n;
        std::size_t i = 0;
        while (i < sound.size()) {
            // Copies up to the end of the track, then carries on from its start. In a track of
            // 100, a sound of 25 at 90 fills 90 to 99 and then 0 to 14.
            const std::size_t run = std::min(sound.size() - i, n - j);
            for (std::size_t k = 0; k < run; ++k) samples_[j + k] += gain * sound[i + k];
            i += run;
            j = 0;
        }
        return;
    }
    for (std::size_t i = 0; i < sound.size() && at + i < n; ++i) {
        samples_[at + i] += gain * sound[i];
    }
}

PcmClip finishEffect(std::string name, std::vector<float> samples, float peak) {
    // The offset goes first, since subtracting it after the fades would lift the silent ends off
    // zero.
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
    // Zero means no crossing was found, as the search starts at 1 or later; the rotation then
    // changes nothing.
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
    // Rotating keeps neighbours adjacent around the loop, so the seam needs no fade.
    std::rotate(samples.begin(), samples.begin() + static_cast<std::ptrdiff_t>(best),
                samples.end());
    return toPcm(std::move(name), samples, peak);
}

}  // namespace tilltime::sound::synth
