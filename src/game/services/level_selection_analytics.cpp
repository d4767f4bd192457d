/*
 * Reports the level selection screen to analytics: a Start event when the screen starts and a Fail
 * event when it is quit. Both carry kScreen, so the two events name the same screen.
 */
#include "game/services/level_selection_analytics.hpp"

#include "engine/world.hpp"
#include "game/services/analytics_calls.hpp"

namespace tilltime {

namespace {
constexpr const char* kScreen = "LevelSelection";
}

void LevelSelectionAnalytics::describe(OpTable& t) {
    t.add<&LevelSelectionAnalytics::LevelQuit>("LevelQuit");
}

void LevelSelectionAnalytics::start() {
    // Initialising comes before the first event is sent.
    initialiseAnalytics();
    sendProgression(AnalyticsService::Status::Start, kScreen);
}

void LevelSelectionAnalytics::LevelQuit() {
    log().info("LevelSelection Scene Quit Analytics");
    sendProgression(AnalyticsService::Status::Fail, kScreen);
}

}  // namespace tilltime
