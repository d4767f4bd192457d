// Drawing a busy frame: 300 sprites and 50 texts at 1280x720 through SDL's software renderer
// (offscreen, as screenshots and a GPU-less window draw), beside a bare clear of the same
// picture; and the same scene's headless frame.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "backends/headless/headless_recorder.hpp"
#include "backends/sdl/font_book.hpp"
#include "backends/sdl/offscreen.hpp"
#include "backends/sdl/surface_source.hpp"
#include "bench/offscreen_timing.hpp"
#include "engine/render/assets.hpp"
#include "engine/render/renderer.hpp"
#include "engine/world.hpp"

namespace tilltime {
namespace {

constexpr double kFrame = 1.0 / 60.0;
constexpr const char* kGoods[] = {"🍎", "🍌", "🍞", "🧀", "🥛", "🍕", "🥫", "🍪"};

std::string roundedBox(const char* fill) {
    return std::string(R"(<svg xmlns="http://www.w3.org/2000/svg" width="96" height="72">)") +
           R"(<rect x="3" y="3" width="90" height="66" rx="16" fill=")" + fill +
           R"(" stroke="#2D2A32" stroke-width="3"/></svg>)";
}

// The scene: 300 sprites (goods emoji and outlined boxes) spread over the view under a camera,
// and a canvas of 50 labels.
struct Scene {
    World world;
    sdl::FontBook fonts{world.log()};
    sdl::SurfaceSource source{fonts, world.log()};

    Scene() {
        world.service<Assets>().setSource(&source);
        world.scenes().add("Bench", [](World& w) {
            Assets& assets = w.service<Assets>();
            Object& cam = w.createObject("Main Camera");
            cam.setTag("MainCamera");
            cam.add<Camera>();
            SpritePtr boxes[] = {assets.addSvg("teal", roundedBox("#2BB3A3")),
                                 assets.addSvg("sun", roundedBox("#FFC83D"))};
            SpritePtr goods[8];
            for (int i = 0; i < 8; ++i)
                goods[i] = assets.addEmoji("good" + std::to_string(i), kGoods[i], 64);
            for (int i = 0; i < 300; ++i) {
                Object& o = w.createObject("Sprite" + std::to_string(i));
                o.transform.position = {-6.0f + (i % 25) * 0.5f, -3.2f + (i / 25) * 0.55f, 0};
                auto& r = o.add<SpriteRenderer>();
                r.sprite = i % 3 == 0 ? boxes[i % 2] : goods[i % 8];
                r.sortingOrder = i % 3 == 0 ? 0 : 1;
            }
            Object& ui = w.createObject("Canvas");
            ui.add<Canvas>();
            for (int i = 0; i < 50; ++i) {
                Object& o = ui.createChild("Label" + std::to_string(i));
                o.transform.position = {-560.0f + (i % 5) * 280, 320.0f - (i / 5) * 70, 0};
                Text& t = o.add<Text>();
                t.text = "Price " + std::to_string(i) + ".99";
                t.fontSize = 28;
                t.bold = i % 2 == 0;
                t.size = {260, 48};
                t.color = Color::hex(0x34383F);
            }
        });
        world.scenes().load("Bench");
        world.scenes().applyPending();
        world.step(kFrame);
    }
    ~Scene() { world.service<Assets>().setSource(nullptr); }
};

using bench::bareClear;

// One offscreen frame of the scene; its counters give a bare clear of the same picture,
// timed in the same run, and the ratio of the two.
void BM_SoftwareFrame300Sprites50Texts(benchmark::State& state) {
    Scene scene;
    const DrawList& list = scene.world.service<Renderer>().build();
    sdl::Offscreen picture(scene.source);
    bench::timeFrameBesideClear(state, picture, list);
}
BENCHMARK(BM_SoftwareFrame300Sprites50Texts)->Unit(benchmark::kMillisecond);

void BM_SoftwareBareClear(benchmark::State& state) {
    Scene scene;
    sdl::Offscreen picture(scene.source);
    for (auto _ : state) bareClear(picture.renderer());
}
BENCHMARK(BM_SoftwareBareClear)->Unit(benchmark::kMillisecond);

// The scene's headless frame: World::step with nothing to draw to.
void BM_HeadlessStepWithoutDrawing(benchmark::State& state) {
    Scene scene;
    for (auto _ : state) scene.world.step(kFrame);
}
BENCHMARK(BM_HeadlessStepWithoutDrawing)->Unit(benchmark::kMicrosecond);

// The same with the headless recorder: each frame's draw list is built and counted.
void BM_HeadlessStepRecorded(benchmark::State& state) {
    Scene scene;
    HeadlessRecorder recorder;
    scene.world.service<Renderer>().setPainter(&recorder);
    for (auto _ : state) scene.world.step(kFrame);
    state.counters["commands"] = static_cast<double>(recorder.lastCount());
    scene.world.service<Renderer>().setPainter(nullptr);
}
BENCHMARK(BM_HeadlessStepRecorded)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tilltime
