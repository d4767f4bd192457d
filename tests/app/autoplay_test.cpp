// The bot on every level of the game's table: it wins each one with three stars, through taps
// and drags alone, so every level can be won and three stars reward quick, faultless play.
#include <gtest/gtest.h>

#include "app/autoplay.hpp"
#include "engine/world.hpp"
#include "game/state/constants.hpp"
#include "platform/ads/ad_service.hpp"
#include "scenes/gameplay/gameplay_scene.hpp"
#include "scenes/scene_list.hpp"

namespace tilltime::test {
namespace {

class AutoplayLevel : public ::testing::TestWithParam<int> {};

TEST_P(AutoplayLevel, IsWonWithThreeStars) {
    Constants::resetToInitialValues();
    World w;
    std::vector<std::string> errors;
    w.log().addSink([&](LogLevel level, const std::string& message) {
        if (level == LogLevel::Error) errors.push_back(message);
    });
    registerScenes(w.scenes());
    AdService::ensure(w);
    w.random().seed(static_cast<std::uint64_t>(GetParam()));
    Constants::LevelNumber = GetParam();
    ASSERT_TRUE(w.scenes().load("GamePlay"));
    w.scenes().applyPending();
    Autoplay& bot = w.service<Autoplay>();
    // An hour of game time is far past any level's clock: the level is decided long before.
    for (int frame = 0; frame < 216000 && bot.outcome() == Autoplay::Outcome::Playing; ++frame)
        w.step(1.0 / 60.0);
    ASSERT_EQ(bot.outcome(), Autoplay::Outcome::Won) << "after " << bot.secondsPlayed() << " s";
    EXPECT_EQ(bot.stars(), 3) << "with " << bot.clockLeft() << " s left on the clock";
    EXPECT_TRUE(errors.empty()) << errors.front();
}

INSTANTIATE_TEST_SUITE_P(Levels, AutoplayLevel, ::testing::Range(1, levelCount() + 1),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return "Level" + std::to_string(info.param);
                         });

}  // namespace
}  // namespace tilltime::test
