// What one analytics event costs the frame it is sent in: one whole line appended to the
// events file (open, size, one write, close), and the same event with no file (--no-analytics).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/world.hpp"
#include "platform/analytics/analytics_service.hpp"

namespace tilltime {
namespace {

namespace fs = std::filesystem;

void sendEvents(benchmark::State& state, bool toFile) {
    const fs::path dir =
        fs::temp_directory_path() / ("tilltime-bench-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    World w;
    AnalyticsService& analytics = AnalyticsService::ensure(w);
    w.step(1.0 / 60);
    if (toFile) analytics.writeTo(dir / "analytics.jsonl");
    analytics.initialise();
    for (auto _ : state)
        analytics.progressionEvent(AnalyticsService::Status::Fail, "GamePlay Level No 12");
    state.SetItemsProcessed(state.iterations());
    fs::remove_all(dir);
}

void BM_AnalyticsEventToTheFile(benchmark::State& state) {
    sendEvents(state, true);
}
BENCHMARK(BM_AnalyticsEventToTheFile);

void BM_AnalyticsEventTraceOnly(benchmark::State& state) {
    sendEvents(state, false);
}
BENCHMARK(BM_AnalyticsEventTraceOnly);

}  // namespace
}  // namespace tilltime
