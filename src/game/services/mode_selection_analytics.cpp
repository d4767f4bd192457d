/*
 * Reports the mode selection screen to analytics, with a Start event once analytics is initialised
 * and a Fail event on quitting, both under the name in kScreen.
 */
#include "game/services/mode_selection_analytics.hpp"

#include "game/services/analytics_calls.hpp"

namespace tilltime {

namespace {
constexpr const char* kScreen = "Mode Selection";
}

void ModeSelectionAnalytics::describe(OpTable& t) {
    t.add<&ModeSelectionAnalytics::LevelQuit>("LevelQuit");
}

void ModeSelectionAnalytics::start() {
    initialiseAnalytics();
    sendProgression(AnalyticsService::Status::Start, kScreen);
}

void ModeSelectionAnalytics::LevelQuit() {
    sendProgression(AnalyticsService::Status::Fail, kScreen);
}

}  // namespace tilltime
