/*
 * Reports the level's progress to analytics: each call writes a log line, then sends one
 * progression event whose text carries the level number. start() sends the Start event, and the
 * calls registered in describe() send how the level ended.
 */
#include "game/services/game_play_analytics.hpp"

#include "engine/world.hpp"
#include "game/services/analytics_calls.hpp"
#include "game/state/constants.hpp"

namespace tilltime {

namespace {

using Status = AnalyticsService::Status;

// Reads the level number at the moment of the call: with LevelNumber 5, "LevelFail  " becomes
// "LevelFail  5".
std::string withLevel(const char* text) {
    return text + std::to_string(Constants::LevelNumber);
}

}  // namespace

void GamePlayAnalytics::describe(OpTable& t) {
    t.add<&GamePlayAnalytics::LevelQuit>("LevelQuit");
    t.add<&GamePlayAnalytics::LevelComplete>("LevelComplete");
    t.add<&GamePlayAnalytics::LevelFail>("LevelFail");
}

void GamePlayAnalytics::start() {
    log().info(withLevel("GamePlay Scene Start Analytics "));
    sendProgression(Status::Start, withLevel("GamePlay Level No "));
}

// Leaving counts as a Fail, under the same text that start() sent, while LevelFail() uses a text
// of its own.
void GamePlayAnalytics::LevelQuit() {
    log().info(withLevel("GamePlay Scene Quit Analytics "));
    sendProgression(Status::Fail, withLevel("GamePlay Level No "));
}

void GamePlayAnalytics::LevelComplete() {
    log().info(withLevel("LevelComplete Analytics "));
    sendProgression(Status::Complete, withLevel("LevelComplete  "));
}

void GamePlayAnalytics::LevelFail() {
    log().info(withLevel("LevelFail Analytics "));
    sendProgression(Status::Fail, withLevel("LevelFail  "));
}

}  // namespace tilltime
