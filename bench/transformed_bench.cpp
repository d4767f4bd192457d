// Drawing a picture turned, as a swinging sign and turning rays are drawn on the software
// path: straight from the picture in one pass, beside SDL's renderer turning a texture, on a
// 1280x720 picture. The counters give a bare clear of the same picture, and the ratio.
// Beside a board of soft colour, rays as a won level turns them: wedges of flat colour, which
// the drawing blends a run at a time.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <numbers>
#include <vector>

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

// Rays `size` across, as a won level shows them: a faint disc, sixteen wedges of half-clear
// yellow and white, a faint disc in the middle; edges smoothed over a pixel, as rasterised.
sdl::SurfacePtr rays(int size) {
    sdl::SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, size, size, 32, sdl::kPixelFormat));
    const double r = size / 2.0;
    // Premultiplied red, green, blue and alpha at a point, layer over layer.
    const auto at = [r](double x, double y, double out[4]) {
        const auto layer = [out](bool in, double red, double green, double blue, double alpha) {
            if (!in) return;
            const double keep = 1 - alpha, colour[4] = {red, green, blue, 1};
            for (int i = 0; i < 4; ++i) out[i] = colour[i] * alpha + out[i] * keep;
        };
        const double dx = x - r, dy = y - r, d = std::hypot(dx, dy);
        const double turn = std::atan2(dy, dx) + (dy < 0 ? 2 * std::numbers::pi : 0);
        const int wedge = static_cast<int>(turn / (std::numbers::pi / 16));
        layer(d < r, 1, 0.84, 0.45, 0.18);
        layer(d < r && wedge % 2 == 0, wedge % 4 == 0 ? 0.98 : 1, wedge % 4 == 0 ? 0.72 : 1,
              wedge % 4 == 0 ? 0.1 : 1, 0.55);
        layer(d < 0.4 * r, 1, 1, 1, 0.35);
    };
    for (int y = 0; y < size; ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < size; ++x) {
            // Four by four points a pixel, as a rasteriser smooths an edge.
            double sum[4] = {0, 0, 0, 0};
            for (int k = 0; k < 16; ++k) {
                double p[4] = {0, 0, 0, 0};
                at(x + (k % 4 + 0.5) / 4, y + (k / 4 + 0.5) / 4, p);
                for (int i = 0; i < 4; ++i) sum[i] += p[i] / 16;
            }
            const double a = sum[3];
            const auto byte = [](double v) {
                return static_cast<Uint32>(std::lround(std::clamp(v, 0.0, 1.0) * 255));
            };
            row[x] = a <= 0 ? 0
                            : byte(a) << 24 | byte(sum[0] / a) << 16 | byte(sum[1] / a) << 8 |
                                  byte(sum[2] / a);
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

// The rays, 1000 pixels across, turning a quarter of a degree a frame over the middle of the
// target, its rows shared with `helpers` if any. Besides the frame's time: the nanoseconds a
// pixel of the rays' disc within the target.
void timeRays(benchmark::State& state, sdl::RowWorkers* helpers) {
    constexpr int kSize = 1000;
    Target target;
    SDL_FillRect(target.surface.get(), nullptr, 0xfffff4e0u);
    const sdl::SurfacePtr picture = rays(kSize);
    const sdl::SampledPicture sampled(picture.get(), {0, 0, kSize, kSize});
    long covered = 0;
    for (int y = 0; y < 720; ++y)
        for (int x = 0; x < 1280; ++x)
            covered += std::hypot(x + 0.5 - 640, y + 0.5 - 360) < kSize / 2.0;
    int frame = 0;
    Clock::duration drawing{};
    for (auto _ : state) {
        const float angle = 0.25f * static_cast<float>(++frame);
        const auto t0 = Clock::now();
        sdl::drawTransformed(target.surface.get(), sampled, {640, 360, kSize, kSize, angle},
                             {255, 255, 255, 255}, helpers);
        drawing += Clock::now() - t0;
    }
    report(state, target, drawing);
    state.counters["ns_per_pixel"] =
        bench::seconds(drawing) * 1e9 / static_cast<double>(state.iterations()) / covered;
}

void BM_RaysTurnedInOnePass(benchmark::State& state) {
    timeRays(state, nullptr);
}
BENCHMARK(BM_RaysTurnedInOnePass)->Unit(benchmark::kMillisecond);

void BM_RaysTurnedWithHelpers(benchmark::State& state) {
    sdl::RowWorkers helpers(static_cast<int>(state.range(0)));
    timeRays(state, &helpers);
}
BENCHMARK(BM_RaysTurnedWithHelpers)
    ->ArgName("helpers")
    ->Arg(3)
    ->Arg(7)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// The rays, a picture of the arguments' size, drawn 1000 pixels across frame by frame both
// ways in turn, by runs of one colour and sampling every pixel, on one thread: on a machine
// whose speed wanders, the two are timed alike. Counters: each way's nanoseconds a pixel (the
// median frame's) and how many times faster the runs are. A won level's rays are 600 pixels.
void BM_RaysTurnedByRunsAndBySampling(benchmark::State& state) {
    constexpr int kSize = 1000;
    const int size = static_cast<int>(state.range(0));
    Target target;
    SDL_FillRect(target.surface.get(), nullptr, 0xfffff4e0u);
    const sdl::SurfacePtr picture = rays(size);
    const sdl::SampledPicture byRuns(picture.get(), {0, 0, size, size});
    const sdl::SampledPicture bySampling(picture.get(), {0, 0, size, size},
                                         sdl::SampledPicture::Patches::Ignored);
    long covered = 0;
    for (int y = 0; y < 720; ++y)
        for (int x = 0; x < 1280; ++x)
            covered += std::hypot(x + 0.5 - 640, y + 0.5 - 360) < kSize / 2.0;
    std::vector<double> runs, sampling;
    int frame = 0;
    for (auto _ : state) {
        const float angle = 0.25f * static_cast<float>(++frame);
        for (auto* way : {&byRuns, &bySampling}) {
            const auto t0 = Clock::now();
            sdl::drawTransformed(target.surface.get(), *way, {640, 360, kSize, kSize, angle},
                                 {255, 255, 255, 255});
            (way == &byRuns ? runs : sampling).push_back(bench::seconds(Clock::now() - t0));
        }
    }
    const auto median = [](std::vector<double>& v) {
        std::nth_element(v.begin(), v.begin() + v.size() / 2, v.end());
        return v[v.size() / 2];
    };
    const double byRunsFrame = median(runs), bySamplingFrame = median(sampling);
    state.counters["runs_ns_per_pixel"] = byRunsFrame * 1e9 / covered;
    state.counters["sampling_ns_per_pixel"] = bySamplingFrame * 1e9 / covered;
    state.counters["times_faster"] = bySamplingFrame / byRunsFrame;
}
BENCHMARK(BM_RaysTurnedByRunsAndBySampling)
    ->ArgName("picture")
    ->Arg(600)
    ->Arg(1000)
    ->Unit(benchmark::kMillisecond);

// What making the sampled picture of the rays costs, as the first straight drawing of them pays
// it: premultiplying, bordering and finding the flat patches.
// With `patches` 0 the patches are not looked for: the difference is the map's cost.
void BM_RaysSampledPictureMade(benchmark::State& state) {
    const int size = static_cast<int>(state.range(0));
    const auto patches = state.range(1) ? sdl::SampledPicture::Patches::Found
                                        : sdl::SampledPicture::Patches::Ignored;
    const sdl::SurfacePtr picture = rays(size);
    for (auto _ : state) {
        const sdl::SampledPicture sampled(picture.get(), {0, 0, size, size}, patches);
        benchmark::DoNotOptimize(sampled.row(0));
    }
}
BENCHMARK(BM_RaysSampledPictureMade)
    ->ArgNames({"size", "patches"})
    ->ArgsProduct({{600, 1000}, {0, 1}})
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tilltime
