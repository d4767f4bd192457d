// The relaxed mode, as built for the game, headless: chosen on the mode screen from the level
// grid and remembered; in a level nobody loses patience and there is no clock; a level won
// pays its coins and opens the next one but leaves the best stars as they were.
#include <gtest/gtest.h>

#include <string>

#include "game/level/count_down.hpp"
#include "game/menus/main_menu_manager.hpp"
#include "game/state/play_mode.hpp"
#include "scenes/gameplay_fixture.hpp"

namespace tilltime::test {
namespace {

class RelaxedMode : public GamePlayScene {
  protected:
    std::string gridMode() { return at("/Screen/Mode/Label").get<Text>()->text; }
    float patience() { return main->health->child(0)->get<Image>()->fillAmount; }
};

TEST_F(RelaxedMode, IsChosenFromTheGridsModeScreenAndRemembered) {
    load("LevelSelection");
    EXPECT_EQ(gridMode(), "Classic");
    tap("/Screen/Mode");
    waitForScene("ModeSelection");
    EXPECT_TRUE(active("/Screen/Classic/Chosen"));
    EXPECT_FALSE(active("/Screen/Relaxed/Chosen"));
    tap("/Screen/Relaxed/Play");
    EXPECT_EQ(w.prefs().get(std::string(PlayMode::kKey)), PlayMode::Relaxed);
    EXPECT_TRUE(active("/Screen/Relaxed/Chosen"));
    waitForScene("LevelSelection");
    EXPECT_EQ(gridMode(), "Relaxed");

    // The keyboard: M opens the modes, C chooses Classic, Escape goes back unchanged.
    press("M");
    waitForScene("ModeSelection");
    press("C");
    waitForScene("LevelSelection");
    EXPECT_EQ(gridMode(), "Classic");
    press("M");
    waitForScene("ModeSelection");
    press("Escape");
    waitForScene("LevelSelection");
    EXPECT_EQ(gridMode(), "Classic");
}

TEST_F(RelaxedMode, TheMainMenusPlayStillLeadsToTheGrid) {
    PlayMode::choose(w.prefs(), PlayMode::Relaxed);
    load("MainMenu");
    tap("/MenuCanvas/Play");
    waitForScene("LevelSelection");
}

TEST_F(RelaxedMode, NobodyLosesPatienceAndThereIsNoClock) {
    for (const PlayMode::Mode mode : {PlayMode::Classic, PlayMode::Relaxed}) {
        PlayMode::choose(w.prefs(), mode);
        open(1, {3});
        closeObjective();
        CountDown& clock = *at("/HUD/ClockPill").get<CountDown>();
        const float time = clock.timer;
        wait(40);
        const bool relaxed = mode == PlayMode::Relaxed;
        EXPECT_EQ(patience() == 1.0f, relaxed) << "mode " << mode;
        EXPECT_EQ(clock.timer == time, relaxed) << "mode " << mode;
        EXPECT_EQ(at("/HUD/ClockPill/Time").get<Text>()->text == "Relaxed", relaxed);
    }
}

TEST_F(RelaxedMode, AWonLevelPaysOpensTheNextAndLeavesTheBestStars) {
    PlayMode::choose(w.prefs(), PlayMode::Relaxed);
    w.prefs().set("Levels", 1);
    w.prefs().set("Stars1", 1);
    open(1, {3, 15});
    closeObjective();
    wait(90);  // the customer waits as long as it takes, and the first star would be gone
    serveInTurn({{3, 15}, {20, 13}, {35, 19}});
    waitForPanel("/Panels/SuccessPanel");
    ASSERT_TRUE(Constants::isLevelCompleted);
    EXPECT_EQ(w.prefs().get("Levels"), 2);
    EXPECT_EQ(w.prefs().get("Cash"), 15);
    EXPECT_EQ(w.prefs().get("Stars1"), 1);
    for (int i = 0; i < 3; ++i)
        EXPECT_FALSE(active("/Panels/SuccessPanel/Card/Stars/Star" + std::to_string(i)));
    EXPECT_TRUE(active("/Panels/SuccessPanel/Card/Relaxed"));
    EXPECT_TRUE(errors.empty()) << errors.front();
}

}  // namespace
}  // namespace tilltime::test
