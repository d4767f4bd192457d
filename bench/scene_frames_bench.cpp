// Drawing every screen of the game as it runs: each moment below is opened in a world set up as
// the game's window has it (pictures and fonts from the SDL backend), played to where it is
// worth looking at, and then stepped frame by frame, each frame's draw list drawn into a
// 1280x720 picture by the software painter. The counters give the drawing's time beside a bare
// clear of the same picture, timed in the same run, and their ratio. What moves, moves: the
// lists change as in the game, so the copies the painter keeps are made and let go as there.
// Pictures slow to draw are kept on disk as the game keeps them (in a folder of its own, gone
// when the benchmarks end): drawn once, on the first opening, then read back.
// The aisle and the counter with a customer are drawn in gameplay_bench.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "backends/sdl/font_book.hpp"
#include "backends/sdl/offscreen.hpp"
#include "backends/sdl/surface_source.hpp"
#include "bench/offscreen_timing.hpp"
#include "engine/input/input.hpp"
#include "engine/render/assets.hpp"
#include "engine/render/renderer.hpp"
#include "engine/ui/text_layout.hpp"
#include "engine/world.hpp"
#include "game/level/ui_helper.hpp"
#include "game/state/constants.hpp"
#include "scenes/scene_list.hpp"
#include "tests/support/screen_steps.hpp"

namespace tilltime {
namespace {

constexpr double kFrame = 1.0 / 60;
constexpr int kLevel = 5;
constexpr int kRunningFrames = 1200;  // 20 s of each moment

struct Moment {
    const char* name;
    const char* scene;
    bool consentAnswered;
    double settle;  // seconds played before the frames are drawn
    int batch;      // frames drawn before the moment is opened afresh (it would move on)
    std::function<void(World&)> then = {};  // what the player does once it has settled
    double after = 0;                       // and the seconds played after that
};

const std::vector<Moment>& moments() {
    static const std::vector<Moment> all = {
        {"SplashConsent", "Splash", false, 1.0, 600},
        {"SplashLogo", "Splash", true, 3.2, 90},
        {"MainMenu", "MainMenu", true, 2.0, 600},
        {"MainMenuCredits", "MainMenu", true, 1.0, 240, [](World& w) { test::press(w, "Credits"); },
         1.0},
        {"MainMenuExitPrompt", "MainMenu", true, 1.0, 600,
         [](World& w) { w.service<Input>().keyDown("Escape"); }, 1.5},
        {"LevelSelection", "LevelSelection", true, 2.0, 600},
        {"ModeSelection", "ModeSelection", true, 2.0, 600},
        {"GamePlayLevelPanel", "GamePlay", true, 2.0, 600},
        {"GamePlayPaused", "GamePlay", true, 2.0, 600, test::inTheLevel(&UIHelper::Pause), 1.0},
        {"GamePlayLevelWon", "GamePlay", true, 2.0, 240,
         test::inTheLevel(&UIHelper::levelCompleteFunction), 1.5},
        {"Showcase", "Showcase", true, 2.0, 600},
    };
    return all;
}

// The folder the benchmarks keep pictures in, as the game keeps them in its cache folder.
class PictureFolder {
  public:
    PictureFolder() {
        std::string name = (std::filesystem::temp_directory_path() / "tilltime-bench-XXXXXX");
        if (mkdtemp(name.data())) path_ = name;
    }
    ~PictureFolder() {
        std::error_code ec;
        if (!path_.empty()) std::filesystem::remove_all(path_, ec);
    }
    PictureFolder(const PictureFolder&) = delete;
    PictureFolder& operator=(const PictureFolder&) = delete;
    const std::filesystem::path& path() const { return path_; }

  private:
    std::filesystem::path path_;
};

const std::filesystem::path& pictureFolder() {
    static const PictureFolder folder;
    return folder.path();
}

class Screens {
  public:
    Screens() {
        SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");  // smooth, as the game's window asks
        if (!pictureFolder().empty()) source.keepPicturesIn(pictureFolder());
        world.service<Assets>().setSource(&source);
        sdl::connectTextMetrics(world.service<TextMetrics>(), fonts);
        registerScenes(world.scenes());
    }
    ~Screens() {
        world.service<Assets>().setSource(nullptr);
        world.service<TextMetrics>().setMeasure({});
        world.service<TextMetrics>().setLineHeight({});
    }
    Screens(const Screens&) = delete;
    Screens& operator=(const Screens&) = delete;

    bool open(const Moment& m) {
        Constants::resetToInitialValues();
        Constants::LevelNumber = kLevel;
        world.prefs().set("TermsShown", m.consentAnswered ? 1 : 0);
        world.prefs().set("userConsent", 1);
        if (!world.scenes().load(m.scene)) return false;
        world.scenes().applyPending();
        world.random().seed(7);
        play(m.settle);
        if (m.then) {
            m.then(world);
            play(m.after);
        }
        return world.scenes().activeName() == m.scene;
    }
    void play(double seconds) {
        for (int i = 0; i < static_cast<int>(std::lround(seconds / kFrame)); ++i)
            world.step(kFrame);
    }

    World world;
    sdl::FontBook fonts{world.log()};
    sdl::SurfaceSource source{fonts, world.log()};
};

using Clock = std::chrono::steady_clock;

// The moment's frame as it stands, drawn whole again and again (what a frame costs where
// everything on screen changes).
void drawWhole(benchmark::State& state, const Moment& m) {
    Screens screens;
    sdl::Offscreen picture(screens.source);
    if (!picture.ok()) {
        state.SkipWithError(picture.error().c_str());
        return;
    }
    if (!screens.open(m)) {
        state.SkipWithError((std::string("cannot open ") + m.name).c_str());
        return;
    }
    bench::timeFrameBesideClear(state, picture, screens.world.service<Renderer>().build());
}

// The moment played on, each frame's own list drawn.
void drawMoment(benchmark::State& state, const Moment& m) {
    Screens screens;
    sdl::Offscreen picture(screens.source);
    if (!picture.ok()) {
        state.SkipWithError(picture.error().c_str());
        return;
    }
    Renderer& renderer = screens.world.service<Renderer>();
    Clock::duration drawing{};
    int left = 0;
    std::size_t commands = 0;
    long made = 0;  // pictures rasterised while drawing
    for (auto _ : state) {
        if (left == 0) {
            state.PauseTiming();
            if (!screens.open(m)) {
                state.SkipWithError((std::string("cannot open ") + m.name).c_str());
                break;
            }
            picture.draw(renderer.build());  // its pictures made, as on the screen before
            left = m.batch;
            state.ResumeTiming();
        }
        screens.world.step(kFrame);
        const DrawList& list = renderer.build();
        const int before = screens.source.rasterised();
        const auto t0 = Clock::now();
        picture.draw(list);
        drawing += Clock::now() - t0;
        made += screens.source.rasterised() - before;
        commands = list.size();
        --left;
    }
    bench::reportBesideClear(state, picture, drawing, commands);
    state.counters["rasterised"] = static_cast<double>(made);
}

[[maybe_unused]] const bool registered = [] {
    for (const Moment& m : moments()) {
        benchmark::RegisterBenchmark((std::string("BM_SceneWholeFrame/") + m.name).c_str(),
                                     [&m](benchmark::State& s) { drawWhole(s, m); })
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark((std::string("BM_SceneRunningFrame/") + m.name).c_str(),
                                     [&m](benchmark::State& s) { drawMoment(s, m); })
            ->Unit(benchmark::kMillisecond)
            ->Iterations(kRunningFrames);
    }
    return true;
}();

}  // namespace
}  // namespace tilltime
