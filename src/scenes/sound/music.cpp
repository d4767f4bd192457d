#include "scenes/sound/music.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "scenes/sound/synth.hpp"

namespace tilltime::sound {

namespace {

using namespace synth;

constexpr float kMusicPeak = 0.38f;

// A note of a part: start and length in beats, MIDI pitch.
struct Note {
    double beat;
    double length;
    int pitch;
};

// A chord of a bar: its bass root and three voiced tones.
struct Chord {
    int root;
    std::array<int, 3> tones;
};

// Beats to samples for a tempo whose beat is a whole number of samples, so the loop length is
// exact.
class Grid {
public:
    explicit Grid(int bpm) : samplesPerBeat_(static_cast<std::size_t>(kSampleRate * 60 / bpm)) {}
    std::size_t at(double beat) const {
        return static_cast<std::size_t>(std::lround(beat * static_cast<double>(samplesPerBeat_)));
    }
    double seconds(double beats) const {
        return beats * static_cast<double>(samplesPerBeat_) / kSampleRate;
    }

private:
    std::size_t samplesPerBeat_;
};

// Marimba: FM with a ratio near the bar's fourth partial and a quickly closing index.
std::vector<float> marimba(int pitch, double ring) {
    return fmTone({.hz = noteHz(pitch),
                   .ratio = 4.0,
                   .indexStart = 1.3,
                   .indexEnd = 0.05,
                   .indexDecay = 0.025,
                   .attack = 0.0015,
                   .decay = ring,
                   .seconds = ring * 3.0});
}

// Music box: a pure tone with a short bright tine at the start.
std::vector<float> musicBox(int pitch) {
    return fmTone({.hz = noteHz(pitch),
                   .ratio = 3.0,
                   .indexStart = 0.9,
                   .indexEnd = 0.0,
                   .indexDecay = 0.06,
                   .attack = 0.002,
                   .decay = 0.45,
                   .seconds = 1.4});
}

// Warm pad: two slightly detuned triangles, softened, slow in and out.
std::vector<float> pad(int pitch, double gate) {
    Adsr env({0.35, 0.5, 0.8f, 0.6}, gate);
    std::vector<float> out(env.length());
    const double hz = noteHz(pitch);
    Phase a;
    Phase b(0.37);
    OnePoleLowPass soft(1600.0);
    for (float& s : out) {
        const float raw = triangleCycle(a.tick(hz * 1.0023)) + triangleCycle(b.tick(hz * 0.9977));
        s = env.next() * soft.process(0.5f * raw);
    }
    return out;
}

// Round bass: a sine with a little of its second and third harmonics so it carries on small
// speakers, plucked (fast decay to a low sustain).
std::vector<float> bass(int pitch, double gate) {
    Adsr env({0.004, 0.18, 0.45f, 0.07}, gate);
    std::vector<float> out(env.length());
    const double hz = noteHz(pitch);
    Phase phase;
    for (float& s : out) {
        const double p = phase.tick(hz);
        s = env.next() * (sineCycle(p) + 0.35f * sineCycle(2.0 * p) + 0.12f * sineCycle(3.0 * p));
    }
    return out;
}

// A plucked chord tone, cut to `gate` seconds with a short release.
std::vector<float> pluck(int pitch, double gate, std::uint32_t seed) {
    std::vector<float> out = pluckedString(noteHz(pitch), gate + 0.12, seed, 0.55f, 0.994f);
    Adsr env({0.0005, 1.0, 1.0f, 0.12}, gate);
    OnePoleLowPass soft(3500.0);
    for (float& s : out) s = env.next() * soft.process(s);
    return out;
}

std::vector<float> kick() {
    std::vector<float> out(samplesFor(0.22));
    Phase phase;
    const float k = decayFactor(0.07);
    const float glide = decayFactor(0.025);
    float amp = 1.0f;
    float toward = 1.0f;
    for (float& s : out) {
        const double hz = 48.0 + 110.0 * toward;
        s = amp * sineCycle(phase.tick(hz));
        amp *= k;
        toward *= glide;
    }
    fadeEdges(out, 0.0005, 0.02);
    return out;
}

// Shaker or snap: filtered noise with a fast fall.
std::vector<float> noiseBeat(double seconds, double hz, double q, double decay, bool high,
                             std::uint32_t seed) {
    std::vector<float> out(samplesFor(seconds));
    Noise noise(seed);
    StateVariableFilter filter(hz, q);
    const float k = decayFactor(decay);
    float amp = 1.0f;
    for (float& s : out) {
        const StateVariableFilter::Out o = filter.process(noise.next());
        s = amp * (high ? o.high : o.band);
        amp *= k;
    }
    fadeEdges(out, 0.0005, 0.005);
    return out;
}

// The buses of a loop, mixed down at the end.
struct Buses {
    explicit Buses(std::size_t length)
        : lead(length, true), harmony(length, true), low(length, true), drums(length, true) {}
    Track lead;
    Track harmony;
    Track low;
    Track drums;

    std::vector<float> mixdown(const Grid& grid, double echoBeats) {
        std::vector<float>& melody = lead.samples();
        std::vector<float> wet = melody;
        loopEcho(wet, grid.at(echoBeats), 0.45f, 5);
        loopLowPass(wet, 2500.0);
        std::vector<float> out(melody.size());
        const std::vector<float>& h = harmony.samples();
        const std::vector<float>& b = low.samples();
        const std::vector<float>& d = drums.samples();
        float top = 0.0f;
        for (std::size_t i = 0; i < out.size(); ++i) {
            out[i] = melody[i] + 0.25f * (wet[i] - melody[i]) + h[i] + b[i] + d[i];
            top = std::max(top, std::abs(out[i]));
        }
        // Gentle saturation of the loudest moments only, so the loop sits at an even level.
        const float drive = top > 0.0f ? 1.1f / top : 1.0f;
        for (float& s : out) s = softClip(drive * s);
        return out;
    }
};

std::uint32_t seedOf(std::size_t bar, std::size_t slot, std::size_t voice) {
    return static_cast<std::uint32_t>(1000003u * (bar + 1) + 7919u * (slot + 1) + 104729u * voice);
}

}  // namespace

PcmClip gameplayMusic() {
    const Grid grid(140);  // 18900 samples a beat
    constexpr int kBars = 8;
    Buses buses(grid.at(kBars * 4));

    constexpr std::array<Chord, kBars> chords{{
        {36, {60, 64, 67}},  // C
        {45, {60, 64, 69}},  // Am
        {41, {60, 65, 69}},  // F
        {43, {59, 62, 67}},  // G
        {36, {60, 64, 67}},  // C
        {45, {60, 64, 69}},  // Am
        {38, {62, 65, 69}},  // Dm
        {43, {59, 62, 67}},  // G
    }};
    constexpr auto melody = std::to_array<Note>({
        {0, .5, 76},  {.5, .5, 79},   {1, 1, 84},    {2, .5, 83},   {2.5, .5, 81},
        {3, 1, 79},   {4, .5, 81},    {4.5, .5, 84}, {5, 1, 88},    {6, .5, 86},
        {6.5, .5, 84}, {7, 1, 81},    {8, .5, 77},   {8.5, .5, 81}, {9, 1, 84},
        {10, .5, 81}, {10.5, .5, 84}, {11, 1, 86},   {12, 1, 83},   {13, .5, 79},
        {13.5, .5, 81}, {14, .5, 83}, {14.5, 1.5, 86}, {16, 1, 88}, {17, .5, 86},
        {17.5, .5, 84}, {18, 1, 79},  {19, .5, 76},  {19.5, .5, 79}, {20, .5, 81},
        {20.5, .5, 83}, {21, 1, 84},  {22, .5, 88},  {22.5, .5, 86}, {23, 1, 84},
        {24, .5, 86}, {24.5, .5, 84}, {25, 1, 81},   {26, .5, 77},  {26.5, .5, 81},
        {27, 1, 86},  {28, 1, 86},    {29, .5, 83},  {29.5, .5, 79}, {30, .5, 83},
        {30.5, .5, 81}, {31, .5, 79}, {31.5, .5, 77},
    });
    for (const Note& n : melody) {
        buses.lead.mix(grid.at(n.beat), marimba(n.pitch, 0.2 + 0.08 * n.length), 0.5f);
    }

    // Bass: root, a syncopated repeat, the fifth, the octave and a walk back to the fifth.
    constexpr std::array<Note, 5> bassLine{{
        {0, .9, 0}, {1.5, .4, 0}, {2, .9, 7}, {3, .45, 12}, {3.5, .45, 7},
    }};
    for (std::size_t bar = 0; bar < chords.size(); ++bar) {
        const Chord& c = chords[bar];
        const double base = 4.0 * static_cast<double>(bar);
        for (const Note& n : bassLine) {
            buses.low.mix(grid.at(base + n.beat), bass(c.root + n.pitch, grid.seconds(n.length)),
                          0.55f);
        }
        // Off-beat plucked stabs, strummed a few ms apart; a quiet pad under the bar.
        for (std::size_t slot = 0; slot < 4; ++slot) {
            const double beat = base + 0.5 + static_cast<double>(slot);
            const float accent = slot % 2 == 0 ? 0.26f : 0.2f;
            for (std::size_t v = 0; v < c.tones.size(); ++v) {
                buses.harmony.mix(grid.at(beat) + v * samplesFor(0.007),
                                  pluck(c.tones[v], grid.seconds(0.38), seedOf(bar, slot, v)),
                                  accent);
            }
        }
        for (const int tone : c.tones) {
            buses.harmony.mix(grid.at(base), pad(tone, grid.seconds(3.4)), 0.07f);
        }
        // Drums: kick on 1 and 3, snap on 2 and 4, shaker on every eighth.
        for (int beat = 0; beat < 4; ++beat) {
            const double at = base + beat;
            if (beat % 2 == 0) {
                buses.drums.mix(grid.at(at), kick(), 0.5f);
            } else {
                buses.drums.mix(grid.at(at),
                                noiseBeat(0.12, 1800.0, 1.4, 0.03, false,
                                          seedOf(bar, static_cast<std::size_t>(beat), 9)),
                                0.22f);
            }
            for (int half = 0; half < 2; ++half) {
                buses.drums.mix(grid.at(at + 0.5 * half),
                                noiseBeat(0.05, 8000.0, 1.0, 0.012, true,
                                          seedOf(bar, static_cast<std::size_t>(beat * 2 + half),
                                                 11)),
                                half == 1 ? 0.09f : 0.05f);
            }
        }
    }
    // A small shaker fill leading back to the top.
    for (int i = 0; i < 4; ++i) {
        buses.drums.mix(grid.at(31.0 + 0.25 * i),
                        noiseBeat(0.05, 8000.0, 1.0, 0.012, true,
                                  seedOf(99, static_cast<std::size_t>(i), 13)),
                        0.05f + 0.015f * static_cast<float>(i));
    }
    return finishLoop("music_gameplay", buses.mixdown(grid, 0.75), kMusicPeak);
}

PcmClip menuMusic() {
    const Grid grid(90);  // 29400 samples a beat
    constexpr int kBars = 4;
    Buses buses(grid.at(kBars * 4));

    constexpr std::array<Chord, kBars> chords{{
        {41, {57, 60, 65}},  // F
        {38, {57, 62, 65}},  // Dm
        {46, {58, 62, 65}},  // Bb
        {48, {55, 60, 64}},  // C
    }};
    constexpr auto melody = std::to_array<Note>({
        {0, 1.5, 81},  {1.5, .5, 79},  {2, 1, 77},   {3, 1, 84},   {4, 1.5, 86},
        {5.5, .5, 84}, {6, 2, 81},     {8, 1, 82},   {9, .5, 81},  {9.5, .5, 79},
        {10, 1, 77},   {11, 1, 74},    {12, 1, 76},  {13, 1, 79},  {14, 1.5, 84},
        {15.5, .5, 82},
    });
    for (const Note& n : melody) {
        buses.lead.mix(grid.at(n.beat), musicBox(n.pitch), 0.42f);
    }
    constexpr std::array<Note, 3> bassLine{{{0, 1.9, 0}, {2, 1.4, 7}, {3.5, .45, 12}}};
    // Arpeggio through the chord an octave up: eighth notes, rising and turning.
    constexpr std::array<std::size_t, 8> arp{0, 1, 2, 1, 0, 1, 2, 1};
    for (std::size_t bar = 0; bar < chords.size(); ++bar) {
        const Chord& c = chords[bar];
        const double base = 4.0 * static_cast<double>(bar);
        for (const Note& n : bassLine) {
            buses.low.mix(grid.at(base + n.beat), bass(c.root + n.pitch, grid.seconds(n.length)),
                          0.45f);
        }
        for (const int tone : c.tones) {
            buses.harmony.mix(grid.at(base), pad(tone, grid.seconds(3.6)), 0.1f);
        }
        for (std::size_t step = 0; step < arp.size(); ++step) {
            const int pitch = c.tones[arp[step]] + (step >= 4 ? 12 : 0);
            buses.harmony.mix(grid.at(base + 0.5 * static_cast<double>(step)),
                              pluck(pitch, grid.seconds(0.45), seedOf(bar, step, 3)),
                              step % 2 == 0 ? 0.15f : 0.11f);
        }
        buses.drums.mix(grid.at(base), kick(), 0.22f);
        for (int beat = 0; beat < 4; ++beat) {
            buses.drums.mix(grid.at(base + beat + 0.5),
                            noiseBeat(0.06, 7000.0, 1.0, 0.015, true,
                                      seedOf(bar, static_cast<std::size_t>(beat), 17)),
                            0.05f);
        }
    }
    return finishLoop("music_menu", buses.mixdown(grid, 0.75), kMusicPeak);
}

}  // namespace tilltime::sound
