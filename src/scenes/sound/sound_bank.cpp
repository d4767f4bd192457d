#include "scenes/sound/sound_bank.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "scenes/sound/music.hpp"
#include "scenes/sound/synth.hpp"

namespace tilltime::sound {

namespace {

using namespace synth;

constexpr float kEffectPeak = 0.7f;

// Seconds of sample i.
double timeOf(std::size_t i) {
    return static_cast<double>(i) / kSampleRate;
}

// A short filtered noise hit: band-pass around `hz`, falling with time constant `decay`.
std::vector<float> noiseHit(double seconds, double hz, double q, double decay, std::uint32_t seed) {
    std::vector<float> out = filteredNoise(seconds, hz, q, decay, seed);
    fadeEdges(out, 0.0003, 0.003);
    return out;
}

// A sine whose pitch glides from `fromHz` towards `toHz` with time constant `glide`, with a
// short attack and an exponential fall. `harmonic2` adds some of the octave.
std::vector<float> glideTone(double seconds, double fromHz, double toHz, double glide,
                             double attack, double decay, float harmonic2 = 0.0f) {
    std::vector<float> out(samplesFor(seconds));
    Phase phase;
    const float k = decayFactor(decay);
    const float g = decayFactor(glide);
    const std::size_t rise = std::max<std::size_t>(1, samplesFor(attack));
    float amp = 1.0f;
    float toward = 1.0f;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double hz = toHz + (fromHz - toHz) * toward;
        const double p = phase.tick(hz);
        const float ramp = i < rise ? static_cast<float>(i) / static_cast<float>(rise) : 1.0f;
        out[i] = ramp * amp * (sineCycle(p) + harmonic2 * sineCycle(2.0 * p));
        amp *= k;
        toward *= g;
    }
    fadeEdges(out, 0.0, 0.004);
    return out;
}

PcmClip click() {
    Track t(samplesFor(0.06), false);
    t.mix(0.0, glideTone(0.06, 1350.0, 1000.0, 0.01, 0.0008, 0.009), 0.8f);
    t.mix(0.0, glideTone(0.06, 620.0, 480.0, 0.02, 0.001, 0.016), 0.45f);
    t.mix(0.0, noiseHit(0.02, 3200.0, 1.2, 0.0015, 11u), 0.5f);
    return finishEffect("click", t.samples(), kEffectPeak);
}

PcmClip popup() {
    const std::size_t n = samplesFor(0.2);
    std::vector<float> out(n);
    Phase phase;
    AdsrShape shape{0.006, 0.05, 0.55f, 0.08};
    Adsr env(shape, 0.12);
    for (std::size_t i = 0; i < n; ++i) {
        const double t = timeOf(i);
        // Exponential rise from 330 Hz to about 1 kHz over the first 120 ms, then a hold.
        const double hz = 330.0 * std::exp2(1.6 * std::min(t, 0.12) / 0.12);
        const double p = phase.tick(hz);
        const float wobble = 1.0f + 0.08f * sineCycle(t * 28.0);
        out[i] = env.next() * wobble * (sineCycle(p) + 0.3f * sineCycle(2.0 * p));
    }
    return finishEffect("popup", out, kEffectPeak);
}

// A bright glassy chime note: FM with a harmonic ratio plus a soft fourth partial.
std::vector<float> chimeNote(double hz, double seconds) {
    std::vector<float> tone = fmTone({.hz = hz,
                                      .ratio = 2.0,
                                      .indexStart = 1.6,
                                      .indexEnd = 0.2,
                                      .indexDecay = 0.04,
                                      .attack = 0.002,
                                      .decay = 0.09,
                                      .seconds = seconds});
    addDecayingSine(tone, hz * 4.0, 0.25f, 0.03);
    fadeEdges(tone, 0.001, 0.005);
    return tone;
}

PcmClip itemDone() {
    Track t(samplesFor(0.25), false);
    t.mix(0.0, chimeNote(noteHz(84), 0.16), 0.65f);  // C6
    t.mix(0.07, chimeNote(noteHz(91), 0.18), 0.9f);  // G6
    return finishEffect("item_done", t.samples(), kEffectPeak);
}

PcmClip itemTap() {
    Track t(samplesFor(0.12), false);
    // A bubble: the pitch shoots up as it pops.
    t.mix(0.0, glideTone(0.12, 380.0, 1250.0, 0.022, 0.002, 0.03, 0.15f), 1.0f);
    t.mix(0.004, glideTone(0.05, 900.0, 1900.0, 0.01, 0.001, 0.008), 0.25f);
    return finishEffect("item_tap", t.samples(), kEffectPeak);
}

// One metallic strike: a few inharmonic partials, the first one doubled slightly off pitch so
// the two beat against each other (the shimmer).
std::vector<float> coinStrike(double hz, double seconds) {
    constexpr std::array<Partial, 5> kPartials{{
        {1.0, 1.0f, 0.16},
        {1.0068, 0.7f, 0.2},
        {2.76, 0.45f, 0.07},
        {5.40, 0.2f, 0.035},
        {8.93, 0.08f, 0.02},
    }};
    return struckTone(hz, seconds, kPartials, 0.0008, 0.01);
}

// A pure sine that falls by 1/e every `decay` seconds.
std::vector<float> fallingSine(double hz, double seconds, double decay, double fadeIn,
                               double fadeOut) {
    const std::array<Partial, 1> one{{{1.0, 1.0f, decay}}};
    return struckTone(hz, seconds, one, fadeIn, fadeOut);
}

// Noise through `filter` under a half-sine swell (squared, it rises later and falls sooner).
template <class Filter>
std::vector<float> noiseSwell(double seconds, std::uint32_t seed, Filter filter, bool squared) {
    std::vector<float> out(samplesFor(seconds));
    Noise noise(seed);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const float shape =
            sineCycle(0.5 * static_cast<double>(i) / static_cast<double>(out.size()));
        out[i] = (squared ? shape * shape : shape) * filter.process(noise.next());
    }
    return out;
}

PcmClip coin() {
    Track t(samplesFor(0.3), false);
    t.mix(0.0, noiseHit(0.015, 6000.0, 1.5, 0.002, 23u), 0.35f);
    t.mix(0.0, coinStrike(2093.0, 0.3), 1.0f);
    t.mix(0.055, coinStrike(2349.0, 0.24), 0.35f);  // the little bounce in the palm
    fadeEdges(t.samples(), 0.0, 0.06);
    return finishEffect("coin", t.samples(), kEffectPeak);
}

// A low thud under a band-passed crack: one mechanical clack.
std::vector<float> clack(std::uint32_t seed) {
    std::vector<float> out = noiseHit(0.05, 1700.0, 1.8, 0.006, seed);
    const std::vector<float> thud = glideTone(0.05, 180.0, 80.0, 0.015, 0.0005, 0.02);
    for (std::size_t i = 0; i < out.size(); ++i) out[i] += 0.8f * thud[i];
    return out;
}

PcmClip cashRegister() {
    Track t(samplesFor(0.7), false);
    // "Ka": the key lever and the drawer latch.
    t.mix(0.0, clack(31u), 1.0f);
    t.mix(0.035, clack(37u), 0.6f);
    // The drawer rolling out.
    t.mix(0.05, noiseSwell(0.18, 41u, OnePoleLowPass(700.0), false), 0.5f);
    // "Ching": the bell, a Chowning-style inharmonic FM ring plus a pure top partial.
    const std::vector<float> bell = fmTone({.hz = 1568.0,
                                            .ratio = 1.4,
                                            .indexStart = 3.5,
                                            .indexEnd = 0.3,
                                            .indexDecay = 0.12,
                                            .attack = 0.001,
                                            .decay = 0.22,
                                            .seconds = 0.6});
    t.mix(0.1, bell, 1.0f);
    t.mix(0.1, fallingSine(3136.0, 0.6, 0.14, 0.001, 0.005), 0.35f);
    t.mix(0.1, noiseHit(0.02, 7000.0, 1.2, 0.003, 43u), 0.4f);
    fadeEdges(t.samples(), 0.0, 0.12);  // let the ring die away rather than stop
    return finishEffect("cash_register", t.samples(), kEffectPeak);
}

PcmClip key() {
    Track t(samplesFor(0.07), false);
    t.mix(0.0, noiseHit(0.03, 2600.0, 2.0, 0.003, 53u), 1.0f);
    t.mix(0.0, glideTone(0.04, 1150.0, 900.0, 0.01, 0.0005, 0.007), 0.55f);
    // The key springing back up.
    t.mix(0.038, noiseHit(0.02, 3600.0, 2.0, 0.0025, 59u), 0.35f);
    return finishEffect("key", t.samples(), kEffectPeak);
}

// Brass: band-limited saw and square voices, one per pitch, through two low-passes whose
// cutoff falls from bright to mellow, with vibrato fading in after a moment.
std::vector<float> brass(const std::vector<int>& pitches, double gate, double release,
                         float vibratoDepth) {
    const AdsrShape shape{0.012, 0.15, 0.75f, release};
    std::vector<float> out(Adsr(shape, gate).length());
    std::vector<Phase> phases(pitches.size());
    std::vector<double> hz;
    for (const int p : pitches) hz.push_back(noteHz(p));
    OnePoleLowPass a(4000.0);
    OnePoleLowPass b(4000.0);
    const float gain = 1.0f / static_cast<float>(std::max<std::size_t>(1, pitches.size()));
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = timeOf(i);
        const double vib = 1.0 + vibratoDepth * std::min(1.0, std::max(0.0, t - 0.25) * 3.0) *
                                     static_cast<double>(sineCycle(t * 5.5));
        if ((i & 31u) == 0) {
            const double cutoff = 1400.0 + 4200.0 * std::exp(-t / 0.12);
            a.setCutoff(cutoff);
            b.setCutoff(cutoff);
        }
        float raw = 0.0f;
        for (std::size_t v = 0; v < phases.size(); ++v) {
            const double f = hz[v] * vib;
            const double p = phases[v].tick(f);
            const double step = f / kSampleRate;
            raw += 0.6f * sawCycle(p, step) + 0.4f * squareCycle(p, step);
        }
        out[i] = b.process(a.process(gain * raw));
    }
    Adsr::apply(shape, gate, out);
    return out;
}

PcmClip success() {
    const double length = 1.5;
    Track t(samplesFor(length), false);
    constexpr std::array<int, 4> run{72, 76, 79, 84};  // C5 E5 G5 C6
    for (std::size_t i = 0; i < run.size(); ++i) {
        const double at = 0.1 * static_cast<double>(i);
        t.mix(at, brass({run[i]}, 0.085, 0.06, 0.0f), 0.5f);
        t.mix(at, chimeNote(noteHz(run[i] + 12), 0.2), 0.18f);
    }
    // The final chord: C major with E6 on top, held and let ring.
    const double hold = 0.42;
    t.mix(hold, brass({60, 67, 72, 76, 84}, 0.62, 0.4, 0.004f), 1.4f);
    t.mix(hold, chimeNote(noteHz(88), 0.6), 0.25f);
    t.mix(hold, chimeNote(noteHz(96), 0.6), 0.12f);
    // A soft sparkle of high noise swelling under the chord.
    t.mix(hold, noiseSwell(0.9, 61u, OnePoleHighPass(5000.0), true), 0.02f);
    saturate(t.samples());
    return finishEffect("success", t.samples(), kEffectPeak);
}

// One "wah" of a sad trombone: a saw through a resonant low-pass that opens and closes, the
// pitch scooping up into the note, optional vibrato on a long final note.
std::vector<float> wahNote(double hz, double gate, double release, bool wobble) {
    Adsr env({0.03, 0.2, 0.8f, release}, gate);
    std::vector<float> out(env.length());
    Phase phase;
    Phase sub;
    StateVariableFilter filter(400.0, 2.2);
    const double step = hz / kSampleRate;
    const double total = gate + release;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = timeOf(i);
        const double scoop = std::exp2(-0.6 / 12.0 * std::exp(-t / 0.03));
        const double vib = wobble ? std::exp2(0.35 / 12.0 * std::min(1.0, t * 2.0) *
                                              static_cast<double>(sineCycle(t * 5.0)))
                                  : 1.0;
        const double f = hz * scoop * vib;
        const double p = phase.tick(f);
        if ((i & 15u) == 0) {
            const double open = sineCycle(0.5 * std::min(1.0, t / total));  // 0 -> 1 -> 0
            const double wah =
                wobble ? 0.55 + 0.45 * static_cast<double>(sineCycle(t * 2.5 - 0.25)) : 1.0;
            filter.set(350.0 + 1900.0 * open * wah, 2.2);
        }
        const float body = filter.process(sawCycle(p, step)).low;
        out[i] = env.next() * (body + 0.35f * sineCycle(sub.tick(f)));
    }
    return out;
}

PcmClip fail() {
    Track t(samplesFor(1.2), false);
    constexpr std::array<int, 3> steps{67, 66, 65};  // G4 F#4 F4
    for (std::size_t i = 0; i < steps.size(); ++i) {
        t.mix(0.24 * static_cast<double>(i), wahNote(noteHz(steps[i]), 0.17, 0.05, false), 0.8f);
    }
    t.mix(0.72, wahNote(noteHz(64), 0.3, 0.17, true), 0.9f);  // E4, long and wobbly
    return finishEffect("fail", t.samples(), kEffectPeak);
}

PcmClip scan() {
    std::vector<float> out(samplesFor(0.25), 0.0f);
    Adsr env({0.003, 0.05, 0.85f, 0.02}, 0.2);
    Phase phase;
    const double hz = 1760.0;
    for (float& s : out) {
        const double p = phase.tick(hz);
        // Odd partials only, rolled off: a rounded square that stays below 10 kHz.
        const float tone = sineCycle(p) + 0.22f * sineCycle(3.0 * p) + 0.07f * sineCycle(5.0 * p);
        s = env.next() * tone;
    }
    return finishEffect("scan", out, kEffectPeak);
}

PcmClip star() {
    Track t(samplesFor(0.25), false);
    t.mix(0.0, glideTone(0.05, 600.0, 1400.0, 0.01, 0.001, 0.012), 0.5f);
    constexpr std::array<int, 4> pings{96, 100, 103, 108};  // C7 E7 G7 C8
    for (std::size_t i = 0; i < pings.size(); ++i) {
        const std::vector<float> ping = fmTone({.hz = noteHz(pings[i]),
                                                .ratio = 1.5,
                                                .indexStart = 0.8,
                                                .indexEnd = 0.0,
                                                .indexDecay = 0.02,
                                                .attack = 0.001,
                                                .decay = 0.045,
                                                .seconds = 0.16});
        t.mix(0.028 * static_cast<double>(i), ping, 0.55f - 0.06f * static_cast<float>(i));
    }
    // Glitter: tiny high twinkles scattered over the tail (a fixed seed, so always the same).
    Noise scatter(71u);
    for (int i = 0; i < 7; ++i) {
        const double at = 0.035 + 0.022 * i + 0.008 * static_cast<double>(scatter.next());
        const double hz = 7000.0 + 2500.0 * static_cast<double>(scatter.next());
        t.mix(at, fallingSine(hz, 0.05, 0.01, 0.0005, 0.005),
              0.16f - 0.015f * static_cast<float>(i));
    }
    return finishEffect("star", t.samples(), kEffectPeak);
}

// A soft "uh-uh" for a tap that does nothing: two low, short, falling notes, played quieter
// than the game's other effects so that it tells without scolding.
PcmClip nope() {
    Track t(samplesFor(0.3), false);
    t.mix(0.0, glideTone(0.1, 415.0, 392.0, 0.03, 0.004, 0.05, 0.15f), 0.8f);
    t.mix(0.13, glideTone(0.16, 330.0, 294.0, 0.05, 0.004, 0.07, 0.15f), 0.8f);
    return finishEffect("nope", t.samples(), kEffectPeak);
}

// A customer walking out in a huff: a "hmph" that slides down, with a breath of noise.
PcmClip walkOut() {
    Track t(samplesFor(0.55), false);
    t.mix(0.0, glideTone(0.5, 560.0, 170.0, 0.14, 0.01, 0.16, 0.35f), 0.9f);
    t.mix(0.0, noiseHit(0.18, 900.0, 0.8, 0.05, 29u), 0.25f);
    return finishEffect("walk_out", t.samples(), kEffectPeak);
}

}  // namespace

std::vector<std::vector<SoundRecipe>> soundBatches() {
    return {{{"click", click},
             {"popup", popup},
             {"item_done", itemDone},
             {"item_tap", itemTap},
             {"coin", coin},
             {"cash_register", cashRegister},
             {"key", key},
             {"success", success},
             {"fail", fail},
             {"scan", scan},
             {"star", star},
             {"nope", nope},
             {"walk_out", walkOut}},
            {{"music_gameplay", gameplayMusic}},
            {{"music_menu", menuMusic}}};
}

std::vector<PcmClip> synthesizeSounds() {
    std::vector<PcmClip> clips;
    for (const auto& batch : soundBatches())
        for (const SoundRecipe& recipe : batch) clips.push_back(recipe.make());
    return clips;
}

}  // namespace tilltime::sound
