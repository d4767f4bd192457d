// The engine's frame and its delayed calls, headless.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/world.hpp"

namespace tilltime {
namespace {

constexpr double kFrame = 1.0 / 60.0;

// A little work a frame, as a game component does: turn, bob, count.
class Spinner : public Behaviour<Spinner> {
  public:
    static constexpr std::string_view kType = "Spinner";
    float speed = 90;
    int frames = 0;
    void update() override {
        const float dt = static_cast<float>(time().deltaTime);
        Transform& t = object().transform;
        t.euler.z += speed * dt;
        if (t.euler.z > 360) t.euler.z -= 360;
        t.position.y = 0.1f * static_cast<float>((++frames & 63) - 32) / 32.0f;
    }
};

// One headless frame of a scene of 1,000 active objects, each with a component that updates.
void BM_FrameOf1000Objects(benchmark::State& state) {
    World w;
    w.scenes().add("Bench", [](World& w) {
        // 50 shelves of 20 goods, each good spinning.
        for (int shelf = 0; shelf < 50; ++shelf) {
            Object& parent = w.createObject("Shelf" + std::to_string(shelf));
            for (int i = 0; i < 19; ++i)
                parent.createChild("Good" + std::to_string(i)).add<Spinner>().speed =
                    static_cast<float>(i + 1);
            parent.add<Spinner>();
        }
    });
    w.scenes().load("Bench");
    w.scenes().applyPending();
    w.step(kFrame);  // every start is done
    for (auto _ : state) w.step(kFrame);
    state.SetItemsProcessed(state.iterations() * 1000);
    state.counters["objects"] = 1000;
}
BENCHMARK(BM_FrameOf1000Objects)->Unit(benchmark::kMicrosecond);

class Target : public Behaviour<Target> {
  public:
    static constexpr std::string_view kType = "Target";
    static void describe(OpTable& t) {
        t.add<&Target::Restock>("Restock");
        t.add<&Target::Serve>("Serve");
        t.add<&Target::Fire>("Fire");
    }
    void Restock() {}
    void Serve() {}
    void Fire() { ++fired; }
    long fired = 0;
};

// Schedules 100,000 calls by name over ten seconds of delays (in no particular order) and
// steps frames until every one has fired. Reported per call.
void BM_DelayedCallsByName(benchmark::State& state) {
    constexpr long kCalls = 100000;
    for (auto _ : state) {
        state.PauseTiming();
        auto w = std::make_unique<World>();
        Target& target = w->createObject("Till").add<Target>();
        state.ResumeTiming();

        for (long i = 0; i < kCalls; ++i)
            target.invoke("Fire", 0.001 + static_cast<double>((i * 7919) % 10000) / 1000.0);
        while (target.fired < kCalls) w->step(kFrame);

        state.PauseTiming();
        w.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kCalls);
    state.counters["per_call"] = benchmark::Counter(
        static_cast<double>(kCalls),
        benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_DelayedCallsByName)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tilltime
