#include "scenes/sound/music.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "scenes/sound/synth.hpp"

// The loops are built like tracker music: a short instrument note is rendered once per pitch and
// mixed in at every place it is played (the long bass and pad notes, mostly played once, go
// through one reused buffer). Everything is mixed into a looping track, so a note that rings
// past the end of the loop comes back in at its start and the seam is seamless.

namespace tilltime::sound {

namespace {

using namespace synth;

constexpr float kMusicPeak = 0.38f;

// A note of a part: start and length in beats, MIDI pitch (or an interval for the bass).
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

// Rendered notes by (instrument, pitch or chord), made on first use.
class NoteCache {
  public:
    template <class Render>
    const std::vector<float>& get(int instrument, int pitch, Render render) {
        const auto key = std::make_pair(instrument, pitch);
        auto found = notes_.find(key);
        if (found == notes_.end()) found = notes_.emplace(key, render()).first;
        return found->second;
    }

  private:
    std::map<std::pair<int, int>, std::vector<float>> notes_;
};

enum Instrument : int { kMarimba, kMusicBox, kStab, kArp };

// Marimba: the fundamental, the bar's fourth partial and a faint tenth, each fading at its own
// rate (the higher, the faster).
std::vector<float> marimba(int pitch) {
    constexpr std::array<Partial, 3> kBar{
        {{1.0, 1.0f, 0.22}, {4.0, 0.3f, 0.06}, {9.9, 0.08f, 0.015}}};
    return struckTone(noteHz(pitch), 0.65, kBar, 0.0015, 0.05);
}

// Music box: a pure tine with a second harmonic and a short, bright inharmonic ping on top.
std::vector<float> musicBox(int pitch) {
    constexpr std::array<Partial, 3> kTine{
        {{1.0, 1.0f, 0.5}, {2.0, 0.25f, 0.18}, {5.43, 0.3f, 0.035}}};
    return struckTone(noteHz(pitch), 1.3, kTine, 0.002, 0.08);
}

// Round bass: a sine with a little of its second and third harmonics so it carries on small
// speakers, plucked (fast decay to a low sustain).
// Written into `out`, which is reused from note to note rather than cached (most bass notes are
// played once, and they are long).
void bass(int pitch, double gate, std::vector<float>& out) {
    const AdsrShape shape{0.004, 0.18, 0.45f, 0.07};
    out.assign(Adsr(shape, gate).length(), 0.0f);
    addSteadyWave(out, noteHz(pitch), 0.0, [](float p) {
        return sineCycleF(p) + 0.35f * sineCycleF(2.0f * p) + 0.12f * sineCycleF(3.0f * p);
    });
    Adsr::apply(shape, gate, out);
}

// Warm pad of a whole chord: two slightly detuned triangles a tone, slow in and out. Written
// into `out`, reused like the bass.
void pad(const std::array<int, 3>& tones, double gate, std::vector<float>& out) {
    const AdsrShape shape{0.35, 0.5, 0.8f, 0.6};
    out.assign(Adsr(shape, gate).length(), 0.0f);
    const auto triangle = [](float p) { return triangleCycleF(p) * (1.0f / 6.0f); };
    constexpr std::array<double, 2> detune{1.0023, 0.9977};
    double start = 0.0;
    for (const int tone : tones) {
        for (const double d : detune) {
            addSteadyWave(out, noteHz(tone) * d, start, triangle);
            start += 0.37;
        }
    }
    Adsr::apply(shape, gate, out);
}

// A plucked string, damped after `gate` seconds.
std::vector<float> pluck(int pitch, double gate, std::uint32_t seed) {
    std::vector<float> out = pluckedString(noteHz(pitch), gate + 0.12, seed, 0.4f, 0.994f);
    Adsr::apply({0.0005, 1.0, 1.0f, 0.12}, gate, out);
    return out;
}

// A plucked chord, its strings strummed `spread` seconds apart.
std::vector<float> strum(const std::array<int, 3>& tones, double gate, double spread,
                         std::uint32_t seed) {
    std::vector<float> out(samplesFor(gate + 0.12 + spread * 2.0), 0.0f);
    for (std::size_t v = 0; v < tones.size(); ++v) {
        const std::size_t offset = samplesFor(spread * static_cast<double>(v));
        const std::vector<float> string =
            pluck(tones[v], gate, seed + 977u * static_cast<std::uint32_t>(v));
        for (std::size_t i = 0; i < string.size() && offset + i < out.size(); ++i) {
            out[offset + i] += string[i];
        }
    }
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

// Shaker (high-passed) or snap: filtered noise with a fast fall.
std::vector<float> noiseBeat(double seconds, double hz, double q, double decay, bool high,
                             std::uint32_t seed) {
    std::vector<float> out = filteredNoise(seconds, hz, q, decay, seed, high);
    fadeEdges(out, 0.0005, 0.005);
    return out;
}

// One looping song being mixed: its tempo grid, the looping track, the notes rendered so far
// and a scratch buffer for the long bass and pad notes. The parts both songs share are its
// methods, so each song below reads as its score.
class Loop {
  public:
    // One bar of four beats a chord.
    Loop(int bpm, std::span<const Chord> chords)
        : grid_(bpm),
          chords_(chords),
          track_(grid_.at(static_cast<double>(chords.size()) * 4), true),
          echo_(grid_.at(0.75)) {}

    const Grid& grid() const { return grid_; }
    Track& track() { return track_; }
    NoteCache& cache() { return cache_; }

    // The lead: each note rendered by `voice` once per pitch, mixed with a soft dotted echo
    // (three repeats, each quieter) at the gain `gainOf` gives it.
    template <class Voice, class Gain>
    void melody(std::span<const Note> notes, Instrument instrument, Voice voice, Gain gainOf) {
        for (const Note& n : notes) {
            const auto& note = cache_.get(instrument, n.pitch, [&] { return voice(n.pitch); });
            const std::size_t at = grid_.at(n.beat);
            const float gain = gainOf(n);
            track_.mix(at, note, gain);
            float echo = 0.22f * gain;
            for (std::size_t r = 1; r <= 3; ++r, echo *= 0.45f)
                track_.mix(at + r * echo_, note, echo);
        }
    }
    // Bar by bar: the bass line (intervals above the chord's root) at `bassGain`, then the
    // song's own parts, `part(chord, base)` with `base` the bar's first beat.
    template <class Part>
    void bars(std::span<const Note> bassLine, float bassGain, Part part) {
        for (std::size_t bar = 0; bar < chords_.size(); ++bar) {
            const Chord& chord = chords_[bar];
            const double base = 4.0 * static_cast<double>(bar);
            for (const Note& n : bassLine) {
                bass(chord.root + n.pitch, grid_.seconds(n.length), scratch_);
                track_.mix(grid_.at(base + n.beat), scratch_, bassGain);
            }
            part(chord, base);
        }
    }
    // A pad of the chord's tones under the bar from beat `base`, `beats` long.
    void padUnder(const Chord& chord, double base, double beats, float gain) {
        pad(chord.tones, grid_.seconds(beats), scratch_);
        track_.mix(grid_.at(base), scratch_, gain);
    }
    // The finished loop: saturated, then made playable.
    PcmClip finish(std::string name) {
        saturate(track_.samples());
        return finishLoop(std::move(name), std::move(track_.samples()), kMusicPeak);
    }

  private:
    Grid grid_;
    std::span<const Chord> chords_;
    Track track_;
    std::size_t echo_;
    NoteCache cache_;
    std::vector<float> scratch_;
};

}  // namespace

PcmClip gameplayMusic() {
    static constexpr std::array<Chord, 8> kChords{{
        {36, {60, 64, 67}},  // C
        {45, {60, 64, 69}},  // Am
        {41, {60, 65, 69}},  // F
        {43, {59, 62, 67}},  // G
        {36, {60, 64, 67}},  // C
        {45, {60, 64, 69}},  // Am
        {38, {62, 65, 69}},  // Dm
        {43, {59, 62, 67}},  // G
    }};
    Loop loop(140, kChords);  // 18900 samples a beat
    const Grid& grid = loop.grid();
    Track& song = loop.track();
    constexpr auto melody = std::to_array<Note>({
        {0, .5, 76},    {.5, .5, 79},   {1, 1, 84},      {2, .5, 83},    {2.5, .5, 81},
        {3, 1, 79},     {4, .5, 81},    {4.5, .5, 84},   {5, 1, 88},     {6, .5, 86},
        {6.5, .5, 84},  {7, 1, 81},     {8, .5, 77},     {8.5, .5, 81},  {9, 1, 84},
        {10, .5, 81},   {10.5, .5, 84}, {11, 1, 86},     {12, 1, 83},    {13, .5, 79},
        {13.5, .5, 81}, {14, .5, 83},   {14.5, 1.5, 86}, {16, 1, 88},    {17, .5, 86},
        {17.5, .5, 84}, {18, 1, 79},    {19, .5, 76},    {19.5, .5, 79}, {20, .5, 81},
        {20.5, .5, 83}, {21, 1, 84},    {22, .5, 88},    {22.5, .5, 86}, {23, 1, 84},
        {24, .5, 86},   {24.5, .5, 84}, {25, 1, 81},     {26, .5, 77},   {26.5, .5, 81},
        {27, 1, 86},    {28, 1, 86},    {29, .5, 83},    {29.5, .5, 79}, {30, .5, 83},
        {30.5, .5, 81}, {31, .5, 79},   {31.5, .5, 77},
    });
    loop.melody(melody, kMarimba, marimba,
                [](const Note& n) { return n.length >= 1.0 ? 0.5f : 0.42f; });

    // Bass: root, a syncopated repeat, the fifth, the octave and a walk back to the fifth.
    constexpr std::array<Note, 5> bassLine{{
        {0, .9, 0},
        {1.5, .4, 0},
        {2, .9, 7},
        {3, .45, 12},
        {3.5, .45, 7},
    }};
    const std::vector<float> kickHit = kick();
    const std::vector<float> snap = noiseBeat(0.12, 1800.0, 1.4, 0.03, false, 101u);
    const std::array<std::vector<float>, 2> shaker{noiseBeat(0.05, 8000.0, 1.0, 0.012, true, 103u),
                                                   noiseBeat(0.05, 8000.0, 1.0, 0.012, true, 107u)};
    loop.bars(bassLine, 0.55f, [&](const Chord& c, double base) {
        // Off-beat plucked stabs, a quiet pad under the bar.
        const int chordKey = c.tones[0] * 10000 + c.tones[1] * 100 + c.tones[2];
        const auto& stab = loop.cache().get(kStab, chordKey, [&] {
            return strum(c.tones, grid.seconds(0.38), 0.007, static_cast<std::uint32_t>(chordKey));
        });
        for (std::size_t slot = 0; slot < 4; ++slot) {
            song.mix(grid.at(base + 0.5 + static_cast<double>(slot)), stab,
                     slot % 2 == 0 ? 0.26f : 0.2f);
        }
        loop.padUnder(c, base, 3.4, 0.2f);
        // Drums: kick on 1 and 3, snap on 2 and 4, shaker on every eighth.
        for (int beat = 0; beat < 4; ++beat) {
            const double at = base + beat;
            if (beat % 2 == 0) {
                song.mix(grid.at(at), kickHit, 0.5f);
            } else {
                song.mix(grid.at(at), snap, 0.22f);
            }
            song.mix(grid.at(at), shaker[0], 0.05f);
            song.mix(grid.at(at + 0.5), shaker[1], 0.09f);
        }
    });
    // A small shaker fill leading back to the top.
    for (int i = 1; i < 4; i += 2) {
        song.mix(grid.at(31.0 + 0.25 * i), shaker[0], 0.06f);
    }
    return loop.finish("music_gameplay");
}

PcmClip menuMusic() {
    static constexpr std::array<Chord, 4> kChords{{
        {41, {57, 60, 65}},  // F
        {38, {57, 62, 65}},  // Dm
        {46, {58, 62, 65}},  // Bb
        {48, {55, 60, 64}},  // C
    }};
    Loop loop(90, kChords);  // 29400 samples a beat
    const Grid& grid = loop.grid();
    Track& song = loop.track();
    constexpr auto melody = std::to_array<Note>({
        {0, 1.5, 81},
        {1.5, .5, 79},
        {2, 1, 77},
        {3, 1, 84},
        {4, 1.5, 86},
        {5.5, .5, 84},
        {6, 2, 81},
        {8, 1, 82},
        {9, .5, 81},
        {9.5, .5, 79},
        {10, 1, 77},
        {11, 1, 74},
        {12, 1, 76},
        {13, 1, 79},
        {14, 1.5, 84},
        {15.5, .5, 82},
    });
    loop.melody(melody, kMusicBox, musicBox, [](const Note&) { return 0.42f; });
    constexpr std::array<Note, 3> bassLine{{{0, 1.9, 0}, {2, 1.4, 7}, {3.5, .45, 12}}};
    // Arpeggio through the chord, rising into the next octave for the second half of the bar.
    constexpr std::array<std::size_t, 8> arp{0, 1, 2, 1, 0, 1, 2, 1};
    const std::vector<float> kickHit = kick();
    const std::vector<float> shaker = noiseBeat(0.06, 7000.0, 1.0, 0.015, true, 109u);
    loop.bars(bassLine, 0.45f, [&](const Chord& c, double base) {
        loop.padUnder(c, base, 3.6, 0.3f);
        for (std::size_t step = 0; step < arp.size(); ++step) {
            const int pitch = c.tones[arp[step]] + (step >= 4 ? 12 : 0);
            const auto& note = loop.cache().get(kArp, pitch, [&] {
                return pluck(pitch, grid.seconds(0.45), static_cast<std::uint32_t>(pitch));
            });
            song.mix(grid.at(base + 0.5 * static_cast<double>(step)), note,
                     step % 2 == 0 ? 0.16f : 0.12f);
        }
        song.mix(grid.at(base), kickHit, 0.22f);
        for (int beat = 0; beat < 4; ++beat) {
            song.mix(grid.at(base + beat + 0.5), shaker, 0.05f);
        }
    });
    return loop.finish("music_menu");
}

}  // namespace tilltime::sound
