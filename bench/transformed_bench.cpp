// Drawing a picture turned, as a swinging sign and turning rays are drawn on the software
// path: straight from the picture in one pass, beside SDL's renderer turning a texture, on a
// 1280x720 picture. The counters give a bare clear of the same picture, and the ratio.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>

#include "backends/sdl/sdl_handles.hpp"
#include "backends/sdl/transformed_blit.hpp"
#include "bench/offscreen_timing.hpp"

namespace tilltime {
namespace {

using Clock = std::chrono::steady_clock;

// A board of `w` x `h`: opaque in the middle, soft at the edges, see-through corners.
sdl::SurfacePtr board(int w, int h) {
    sdl::SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, sdl::kPixelFormat));
    for (int y = 0; y < h; ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < w; ++x) {
            const int edge = std::min(std::min(x, w - 1 - x), std::min(y, h - 1 - y));
            const Uint32 a = edge >= 8 ? 255 : edge * 32;
            row[x] = (a << 24) | ((x * 255 / w) << 16) | ((y * 255 / h) << 8) | 0x60;
        }
    }
    return s;
}

struct Target {
    sdl::SurfacePtr surface{SDL_CreateRGBSurfaceWithFormat(0, 1280, 720, 32, sdl::kPixelFormat)};
    sdl::RendererPtr renderer{SDL_CreateSoftwareRenderer(surface.get())};
    double clear() {
        constexpr int kClears = 200;
        const auto t0 = Clock::now();
        for (int i = 0; i < kClears; ++i) bench::bareClear(renderer.get());
        return bench::seconds(Clock::now() - t0) / kClears;
    }
};

// A swing of 2.5 degrees either way every 3.2 s, or a quarter of a degree a frame, at 60 frames
// a second.
float turnAt(std::int64_t swinging, int frame) {
    return swinging ? 2.5f * std::sin(frame * 2 * 3.14159265f / 192) : 0.25f * frame;
}

void report(benchmark::State& state, Target& target, Clock::duration drawing) {
    const double frame = bench::seconds(drawing) / static_cast<double>(state.iterations());
    const double clear = target.clear();
    state.counters["draw_ms"] = frame * 1e3;
    state.counters["clear_ms"] = clear * 1e3;
    state.counters["ratio"] = frame / clear;
}

// Turns the picture of the arguments' size frame after frame, drawn by `draw(angle, width,
// height)` at the arguments' percentage of its size, and reports the drawing's time.
template <class Draw>
void timeTurning(benchmark::State& state, Target& target, Draw&& draw) {
    const float shown = static_cast<float>(state.range(2)) / 100;
    const float w = static_cast<float>(state.range(0)) * shown;
    const float h = static_cast<float>(state.range(1)) * shown;
    int frame = 0;
    Clock::duration drawing{};
    for (auto _ : state) {
        const float angle = turnAt(state.range(3), ++frame);
        const auto t0 = Clock::now();
        draw(angle, w, h);
        drawing += Clock::now() - t0;
    }
    report(state, target, drawing);
}

// The sign as the main menu swings it, and the rays as a won level turns them.
void pictures(benchmark::internal::Benchmark* b) {
    b->ArgNames({"w", "h", "percent", "swinging"})
        ->Args({560, 230, 100, 1})
        ->Args({600, 600, 167, 0})
        ->Unit(benchmark::kMillisecond);
}

int width(const benchmark::State& s) {
    return static_cast<int>(s.range(0));
}
int height(const benchmark::State& s) {
    return static_cast<int>(s.range(1));
}

// The board drawn straight from its sampled picture, its rows shared with `helpers` if any.
void timeDrawnStraight(benchmark::State& state, sdl::RowWorkers* helpers) {
    Target target;
    sdl::SurfacePtr picture = board(width(state), height(state));
    const sdl::SampledPicture sampled(picture.get(), {0, 0, width(state), height(state)});
    timeTurning(state, target, [&](float angle, float w, float h) {
        sdl::drawTransformed(target.surface.get(), sampled, {640, 360, w, h, angle, false, false},
                             {255, 255, 255, 255}, helpers);
    });
}

void BM_DrawnTurnedInOnePass(benchmark::State& state) {
    timeDrawnStraight(state, nullptr);
}
BENCHMARK(BM_DrawnTurnedInOnePass)->Apply(pictures);

// The same, its rows shared with helper threads, as the painter shares big drawings.
void BM_DrawnTurnedWithHelpers(benchmark::State& state) {
    sdl::RowWorkers helpers(static_cast<int>(state.range(4)));
    timeDrawnStraight(state, &helpers);
}
BENCHMARK(BM_DrawnTurnedWithHelpers)
    ->ArgNames({"w", "h", "percent", "swinging", "helpers"})
    ->ArgsProduct({{560}, {230}, {100}, {1}, {1, 3, 7}})
    ->Args({600, 600, 167, 0, 3})
    ->Args({600, 600, 167, 0, 7})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

void BM_DrawnTurnedByTheRenderer(benchmark::State& state) {
    Target target;
    sdl::SurfacePtr picture = board(width(state), height(state));
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");  // smooth, as the game's window asks
    sdl::TexturePtr texture(SDL_CreateTextureFromSurface(target.renderer.get(), picture.get()));
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    timeTurning(state, target, [&](float angle, float w, float h) {
        const SDL_FRect at{640 - w / 2, 360 - h / 2, w, h};
        SDL_RenderCopyExF(target.renderer.get(), texture.get(), nullptr, &at, angle, nullptr,
                          SDL_FLIP_NONE);
        SDL_RenderFlush(target.renderer.get());
    });
}
BENCHMARK(BM_DrawnTurnedByTheRenderer)->Apply(pictures);

}  // namespace
}  // namespace tilltime
