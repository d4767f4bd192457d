// Frames of the "GamePlay" scene at level 5 (three-good orders) in the middle of a visit:
// headless steps without drawing, and the same frames drawn offscreen at 1280x720 by SDL's
// software renderer beside a bare clear of the same picture.
//
// Two moments of the first visit (grapes, watermelon and tomato, all on the entrance's wall):
//  - Aisle: about 9 s in, the objective closed, the customer standing in the aisle with the
//    trolley and the order bubble up, facing front; grapes and tomato pulsing; the watermelon
//    just tapped (through the pointer routing) and flying into the trolley; the patience bar
//    ticking. Each measured frame lies within that 1.1 s flight, so the scene is opened afresh
//    (untimed) every kAisleBatch frames.
//  - Counter: the three goods picked, the customer at the counter, the goods rung up key by
//    key (12 + 14 + 19), Total pressed: till, wallet and drawer up with 5 of change owed, the
//    patience bar ticking. That lasts until the customer runs out of patience; the scene is
//    opened afresh every kCounterBatch frames, long before.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <string>

#include "backends/headless/headless_recorder.hpp"
#include "backends/sdl/font_book.hpp"
#include "backends/sdl/offscreen.hpp"
#include "backends/sdl/surface_source.hpp"
#include "bench/offscreen_timing.hpp"
#include "engine/input/hit_test.hpp"
#include "engine/input/input.hpp"
#include "engine/render/assets.hpp"
#include "engine/render/renderer.hpp"
#include "engine/tween/tweener.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/text_layout.hpp"
#include "engine/world.hpp"
#include "game/checkout/calculator.hpp"
#include "game/checkout/payment_sysrem_cash_register.hpp"
#include "game/gameplay/main_script.hpp"
#include "game/level/ui_helper.hpp"
#include "game/state/constants.hpp"
#include "scenes/scene_list.hpp"

namespace tilltime {
namespace {

constexpr double kFrame = 1.0 / 60.0;
constexpr int kLevel = 5;
constexpr std::uint64_t kSeed = 5;
// The first customer's order: three goods of the entrance's wall, in view on arrival.
constexpr int kGrapes = 2, kWatermelon = 6, kTomato = 9;
constexpr int kPrices[] = {12, 14, 19};  // 45 in all: 5 of change from a 50
// Measured frames between two openings of the scene.
constexpr int kAisleBatch = 60;     // 1 s of the 1.1 s flight
constexpr int kCounterBatch = 600;  // 10 s of waiting for the change

enum class Moment { Aisle, Counter };

// The scene in a world set up as a headless run sets it up (fonts and pictures for
// screenshots, text metrics from the fonts), driven by time and taps through the input.
class Shop {
  public:
    Shop() {
        world.service<Assets>().setSource(&source);
        sdl::connectTextMetrics(world.service<TextMetrics>(), fonts);
        world.log().addSink([this](LogLevel level, const std::string& message) {
            if (level == LogLevel::Error && problem.empty()) problem = "logged: " + message;
        });
        registerScenes(world.scenes());  // GamePlay at its place in the build order
    }
    ~Shop() {
        world.service<Renderer>().setPainter(nullptr);
        world.service<Assets>().setSource(nullptr);
        world.service<TextMetrics>().setMeasure({});
        world.service<TextMetrics>().setLineHeight({});
    }
    Shop(const Shop&) = delete;
    Shop& operator=(const Shop&) = delete;

    // Opens the scene afresh and plays it to `moment`; false (with `problem` said) when the
    // scene did not get there.
    bool reach(Moment moment) {
        Constants::resetToInitialValues();
        Constants::LevelNumber = kLevel;
        if (!world.scenes().load("GamePlay")) return fail("no GamePlay scene");
        world.scenes().applyPending();
        world.random().seed(kSeed);  // every opening alike, whatever the last one left queued
        for (int good : {kGrapes, kWatermelon, kTomato}) world.random().queue(good);
        for (int price : kPrices) world.random().queue(price);
        frames(1);
        main = MainScript::Instance.get();
        UIHelper* screen = UIHelper::Instance.get();
        if (!main || !screen) return fail("no MainScript or UIHelper");
        wait(1.5);  // the objective comes up at 0.6 s; the player reads it and plays
        screen->CloseObjectivePressed();
        if (moment == Moment::Aisle) {
            wait(7.3);  // the customer stands in the aisle, the patience bar ticks
            if (!tap(wallGood(kWatermelon))) return false;
            if (!flying(kWatermelon)) return fail("the watermelon is not in the air");
            return problem.empty();
        }
        return reachChange();
    }

    // Whether the world is still at `moment` (after measured frames).
    bool still(Moment moment) {
        if (!problem.empty()) return false;
        return moment == Moment::Aisle ? flying(kWatermelon) : drawerUp();
    }

    // The good's copy is on its way from the wall to the trolley.
    bool flying(int good) {
        Object* copy =
            main->itemsArray[static_cast<std::size_t>(good)].itemsOnWallTweenObjects.get();
        if (!copy || !copy->activeInHierarchy()) return false;
        const TweenPosition* flight = copy->get<TweenPosition>();
        return flight && flight->enabled() && flight->factor() < 1;
    }
    bool drawerUp() {
        auto* cash = world.findComponent<PaymentSysremCashRegister>();
        return cash && cash->Drawer && cash->Drawer->activeInHierarchy() && cash->Wallet &&
               cash->Wallet->activeInHierarchy();
    }

    void frames(int n) {
        for (int i = 0; i < n; ++i) world.step(kFrame);
    }
    void wait(double seconds) { frames(static_cast<int>(std::lround(seconds / kFrame))); }

    World world;
    sdl::FontBook fonts{world.log()};
    sdl::SurfaceSource source{fonts, world.log()};
    MainScript* main = nullptr;
    std::string problem;

  private:
    bool fail(std::string why) {
        if (problem.empty()) problem = std::move(why);
        return false;
    }

    Object* wallGood(int index) {
        return world.findByPath("/Playfield/Market/Shelves/Good" + std::to_string(index));
    }
    Object* till() { return main->miniCalculator ? &main->miniCalculator->object() : nullptr; }
    Object* key(const std::string& name) { return till() ? till()->find(name) : nullptr; }
    Object* counterGood(int slot) {
        Image* image = main->ItemsInOrderListCounter[static_cast<std::size_t>(slot)].get();
        return image ? &image->object() : nullptr;
    }

    // A press in one frame and the release in the next, at the centre of the object's hit
    // area, when nothing covers it there.
    bool tap(Object* o) {
        if (!o) return fail("nothing to tap");
        if (!o->activeInHierarchy()) return fail(o->path() + " is not active");
        if (const Button* button = o->get<Button>(); button && !button->interactable)
            return fail(o->path() + " is not interactable");
        const auto centre = hitAreaCenter(*o);
        if (!centre) return fail(o->path() + " has no hit area");
        Input& input = world.service<Input>();
        bool reached = false;
        for (Object* hit = input.hitTest(*centre); hit && !reached; hit = hit->parent())
            reached = hit == o;
        if (!reached) {
            Object* top = input.hitTest(*centre);
            return fail(o->path() + " is covered or off the screen" +
                        (top ? " (" + top->path() + " is on top)" : ""));
        }
        input.pointerDown(*centre);
        frames(1);
        input.pointerUp(*centre);
        frames(1);
        return true;
    }

    bool keyIn(int price) {
        return tap(key(std::to_string(price / 10))) && tap(key(std::to_string(price % 10)));
    }

    // The three goods into the trolley, off to the counter, each good rung up, Total: the
    // customer pays and the drawer opens for the change.
    bool reachChange() {
        wait(2.0);  // the customer has walked in
        for (int good : {kGrapes, kWatermelon, kTomato}) {
            if (!tap(wallGood(good))) return false;
            wait(1.1);
        }
        wait(5.2);  // the last lands, the customer walks to the counter and hands a good over
        for (int place = 0; place < 3; ++place) {
            if (!tap(counterGood(3 + place))) return false;
            wait(0.5);
            if (!keyIn(kPrices[place])) return false;
            if (place < 2) {
                if (!tap(key("Plus"))) return false;
                wait(1.1);  // the next good is handed over, a second after Plus
            }
        }
        if (!tap(key("Total"))) return false;
        wait(0.5);  // wallet and drawer open
        if (!drawerUp()) return fail("the drawer is not open after Total");
        return problem.empty();
    }
};

const char* momentName(Moment m) {
    return m == Moment::Aisle ? "aisle" : "counter";
}

// Headless frames of `moment`, each World::step(1/60 s): with no painter, so that nothing is
// drawn or built, or (`recorded`) with the headless recorder as the painter, as the program's
// headless host has it, so that each frame's draw list is built and counted.
void stepFrames(benchmark::State& state, Moment moment, bool recorded) {
    Shop shop;
    HeadlessRecorder recorder;
    if (recorded) shop.world.service<Renderer>().setPainter(&recorder);
    const int batch = moment == Moment::Aisle ? kAisleBatch : kCounterBatch;
    int left = 0;
    long openings = 0;
    for (auto _ : state) {
        if (left == 0) {
            state.PauseTiming();
            if (openings > 0 && !shop.still(moment)) {
                state.SkipWithError(("the batch left the " + std::string(momentName(moment)) +
                                     (shop.problem.empty() ? "" : ": " + shop.problem))
                                        .c_str());
                break;
            }
            if (!shop.reach(moment)) {
                state.SkipWithError(
                    ("cannot reach the " + std::string(momentName(moment)) + ": " + shop.problem)
                        .c_str());
                break;
            }
            left = batch;
            ++openings;
            state.ResumeTiming();
        }
        shop.world.step(kFrame);
        --left;
    }
    if (!shop.problem.empty() && !state.error_occurred()) state.SkipWithError(shop.problem.c_str());
    state.counters["openings"] = static_cast<double>(openings);
    if (recorded) state.counters["commands"] = static_cast<double>(recorder.lastCount());
}

void BM_GamePlayAisleStep(benchmark::State& state) {
    stepFrames(state, Moment::Aisle, false);
}
BENCHMARK(BM_GamePlayAisleStep)->Unit(benchmark::kMicrosecond);

void BM_GamePlayCounterStep(benchmark::State& state) {
    stepFrames(state, Moment::Counter, false);
}
BENCHMARK(BM_GamePlayCounterStep)->Unit(benchmark::kMicrosecond);

void BM_GamePlayAisleStepRecorded(benchmark::State& state) {
    stepFrames(state, Moment::Aisle, true);
}
BENCHMARK(BM_GamePlayAisleStepRecorded)->Unit(benchmark::kMicrosecond);

void BM_GamePlayCounterStepRecorded(benchmark::State& state) {
    stepFrames(state, Moment::Counter, true);
}
BENCHMARK(BM_GamePlayCounterStepRecorded)->Unit(benchmark::kMicrosecond);

using bench::seconds;

// One offscreen frame of `moment` (its draw list built by the Renderer, as a screenshot does,
// then drawn into the 1280x720 picture), the flying good halfway in the aisle's; its counters
// give a bare clear of the same picture, timed in the same run, and the ratio of the two.
void softwareFrame(benchmark::State& state, Moment moment) {
    Shop shop;
    if (!shop.reach(moment)) {
        state.SkipWithError(shop.problem.c_str());
        return;
    }
    if (moment == Moment::Aisle) shop.wait(0.5);
    Renderer& renderer = shop.world.service<Renderer>();
    using Clock = std::chrono::steady_clock;
    constexpr int kBuilds = 200;  // the draw list's build, timed apart from its drawing
    const auto b0 = Clock::now();
    for (int i = 1; i < kBuilds; ++i) renderer.build();
    const DrawList& list = renderer.build();
    const double build = seconds(Clock::now() - b0) / kBuilds;
    sdl::Offscreen picture(shop.source);
    if (!picture.ok()) {
        state.SkipWithError(picture.error().c_str());
        return;
    }
    bench::timeFrameBesideClear(state, picture, list);
    state.counters["build_us"] = build * 1e6;
}

void BM_GamePlayAisleSoftwareFrame(benchmark::State& state) {
    softwareFrame(state, Moment::Aisle);
}
BENCHMARK(BM_GamePlayAisleSoftwareFrame)->Unit(benchmark::kMillisecond);

void BM_GamePlayCounterSoftwareFrame(benchmark::State& state) {
    softwareFrame(state, Moment::Counter);
}
BENCHMARK(BM_GamePlayCounterSoftwareFrame)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tilltime
