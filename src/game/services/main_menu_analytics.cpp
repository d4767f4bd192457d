/*
 * Reports the main menu to analytics under one screen name: Start when the menu starts, Fail when
 * it is quit. start() initialises analytics before it sends anything.
 */
#include "game/services/main_menu_analytics.hpp"

#include "engine/input/input.hpp"
#include "engine/world.hpp"
#include "game/services/analytics_calls.hpp"

namespace tilltime {

namespace {
constexpr const char* kScreen = "MainMenu";
}

void MainMenuAnalytics::describe(OpTable& t) {
    t.add<&MainMenuAnalytics::LevelQuit>("LevelQuit");
}

void MainMenuAnalytics::start() {
    initialiseAnalytics();
    sendProgression(AnalyticsService::Status::Start, kScreen);
}

void MainMenuAnalytics::LevelQuit() {
    log().info("MainMenu Scene Quit Analytics");
    sendProgression(AnalyticsService::Status::Fail, kScreen);
}

void MainMenuAnalytics::update() {
    const Input* input = world().findService<Input>();
    // Without an input service, just as without the key, the update ends here.
    if (!input || !input->keyPressed("Escape")) return;
    log().info("Escape Key Pressed Analytics");
    initialiseAnalytics();
    log().info("Exit Screen Analytics");
}

}  // namespace tilltime
