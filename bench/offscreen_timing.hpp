#pragma once

// Timing an offscreen software frame beside a bare clear of the same picture, in one run.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <iterator>

#include "backends/sdl/offscreen.hpp"
#include "engine/render/draw_list.hpp"

namespace tilltime::bench {

inline double seconds(std::chrono::steady_clock::duration d) {
    return std::chrono::duration<double>(d).count();
}

// What a frame costs at the least: the picture filled with the wall colour.
inline void bareClear(SDL_Renderer* r) {
    SDL_SetRenderDrawColor(r, 0xFF, 0xF4, 0xE0, 0xFF);
    SDL_RenderClear(r);
    SDL_RenderFlush(r);
}

// How long a bare clear of the picture takes: the median of a few batches.
inline double clearSeconds(sdl::Offscreen& picture) {
    using Clock = std::chrono::steady_clock;
    constexpr int kBatches = 7, kClears = 100;
    double batches[kBatches];
    for (double& b : batches) {
        const auto t0 = Clock::now();
        for (int i = 0; i < kClears; ++i) bareClear(picture.renderer());
        b = seconds(Clock::now() - t0) / kClears;
    }
    std::sort(std::begin(batches), std::end(batches));
    return batches[kBatches / 2];
}

// The counters of frames drawn in `frames` over the state's iterations: the frame, a bare clear
// of the same picture timed now, and their ratio.
inline void reportBesideClear(benchmark::State& state, sdl::Offscreen& picture,
                              std::chrono::steady_clock::duration frames, std::size_t commands) {
    const double clear = clearSeconds(picture);
    const double frame = seconds(frames) / static_cast<double>(state.iterations());
    state.counters["commands"] = static_cast<double>(commands);
    state.counters["frame_ms"] = frame * 1e3;
    state.counters["clear_ms"] = clear * 1e3;
    state.counters["ratio"] = frame / clear;
}

// Draws the whole of `list` once per iteration (as when everything on screen changed); the
// counters give the frame, a bare clear of the same picture timed right after, and their
// ratio.
inline void timeFrameBesideClear(benchmark::State& state, sdl::Offscreen& picture,
                                 const DrawList& list) {
    using Clock = std::chrono::steady_clock;
    picture.draw(list);  // pictures and texts made once, as in a running game
    Clock::duration frames{};
    for (auto _ : state) {
        picture.invalidate();
        const auto t0 = Clock::now();
        picture.draw(list);
        frames += Clock::now() - t0;
    }
    reportBesideClear(state, picture, frames, list.size());
}

}  // namespace tilltime::bench
