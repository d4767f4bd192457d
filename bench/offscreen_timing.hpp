#pragma once

// Timing an offscreen software frame beside a bare clear of the same picture, in one run.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <chrono>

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

// Draws `list` once per iteration; the counters give the frame, a bare clear of the same
// picture timed as many times right after, and their ratio.
inline void timeFrameBesideClear(benchmark::State& state, sdl::Offscreen& picture,
                                 const DrawList& list) {
    using Clock = std::chrono::steady_clock;
    picture.draw(list);  // pictures and texts made once, as in a running game
    Clock::duration frames{};
    for (auto _ : state) {
        const auto t0 = Clock::now();
        picture.draw(list);
        frames += Clock::now() - t0;
    }
    const auto n = state.iterations();
    const auto t0 = Clock::now();
    for (benchmark::IterationCount i = 0; i < n; ++i) bareClear(picture.renderer());
    const double clear = seconds(Clock::now() - t0) / static_cast<double>(n);
    const double frame = seconds(frames) / static_cast<double>(n);
    state.counters["commands"] = static_cast<double>(list.size());
    state.counters["frame_ms"] = frame * 1e3;
    state.counters["clear_ms"] = clear * 1e3;
    state.counters["ratio"] = frame / clear;
}

}  // namespace tilltime::bench
