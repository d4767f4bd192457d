// The gameplay screen controller's objective, pause and resume, and the ways out of a level.
#include <gtest/gtest.h>

#include "game/ui_helper_fixture.hpp"
#include "support/case_name.hpp"

namespace tilltime::test {
namespace {

// --- objective, pause and resume ---

TEST_F(UIHelperTest, TheObjectivePanelClosesOneSecondAfterThePress) {
    open();
    forget();
    s.ui->Objective();
    EXPECT_EQ(events, Lines{"sound clip=popup op=oneshot"});
    EXPECT_TRUE(s.objective->activeSelf());
    // The flag is raised with the panel and must fall with it, a second after the press.
    EXPECT_TRUE(Constants::isTutorailShowing);

    forget();
    // The click is heard at the press, while panel and flag wait for the delay.
    s.ui->CloseObjectivePressedTimeDelay();
    EXPECT_EQ(events, Lines{"sound clip=click op=oneshot"});
    // 57 frames; the 6 of the next wait cross the 60 that make one second.
    wait(0.95);
    EXPECT_TRUE(s.objective->activeSelf());
    EXPECT_TRUE(Constants::isTutorailShowing);
    wait(0.1);
    EXPECT_FALSE(s.objective->activeSelf());
    EXPECT_FALSE(Constants::isTutorailShowing);
}

TEST_F(UIHelperTest, PauseFreezesAtOnceAndResumeRunsOneSecondAfterThePress) {
    open();
    forget();
    s.ui->Pause();
    EXPECT_EQ(events, (Lines{"sound clip=click op=oneshot", "sound clip=popup op=oneshot",
                             "sound clip=music op=stop"}));
    EXPECT_TRUE(s.pause->activeSelf());
    EXPECT_TRUE(Constants::isLevelPaused);
    EXPECT_EQ(timeScale(), 0);

    // Frames still run at time scale 0, 300 of them here, but game time does not move.
    const double frozenAt = w.time().time;
    wait(5);
    EXPECT_EQ(w.time().time, frozenAt);
    EXPECT_TRUE(Constants::isLevelPaused);

    forget();
    // The time scale has to rise at the press, or the delay, which counts game time, would never
    // end.
    s.ui->ResumeDelay();
    EXPECT_EQ(timeScale(), 1);  // at once
    EXPECT_EQ(events, Lines{"sound clip=click op=oneshot"});
    wait(0.95);
    EXPECT_TRUE(s.pause->activeSelf());
    EXPECT_TRUE(Constants::isLevelPaused);  // the clock and the patience still stand
    wait(0.1);
    // The music comes back with the resume itself, not with the press.
    EXPECT_EQ(events, (Lines{"sound clip=click op=oneshot", "sound clip=music op=play"}));
    EXPECT_FALSE(s.pause->activeSelf());
    EXPECT_FALSE(Constants::isLevelPaused);
}

// --- leaving the level ---

struct LeaveCase {
    const char* press;
    const char* scene;
    // True where the press itself sets the time scale back to 1, so its delay can run from the
    // pause panel.
    bool raisesTimeScale;
    // Whole list of events expected before a frame runs.
    Lines atOnce;
};

std::string caseName(const LeaveCase& c) {
    return c.press;
}

class UIHelperLeaveTest : public UIHelperTest, public ::testing::WithParamInterface<LeaveCase> {};

// Pressed on the pause panel, where the time scale is 0.
TEST_P(UIHelperLeaveTest, LeavesOneSecondOfGameTimeAfterThePress) {
    const LeaveCase& c = GetParam();
    open();
    s.ui->Pause();
    forget();
    ASSERT_TRUE(s.ui->call(c.press));
    EXPECT_EQ(events, c.atOnce);
    EXPECT_EQ(timeScale(), c.raisesTimeScale ? 1 : 0);
    // At time scale 0 the one second of delay does not pass, so 5 seconds of frames load nothing;
    // ResumeDelay lifts the scale and the same press then takes effect.
    if (!c.raisesTimeScale) {
        wait(5);
        EXPECT_TRUE(only("scene").empty()) << "left while the time scale was 0";
        s.ui->ResumeDelay();
    }
    wait(0.95);
    EXPECT_TRUE(only("scene").empty());
    EXPECT_TRUE(only("ad").empty());
    wait(0.1);
    // The index is looked up in the scene list, so it follows the order of registration in SetUp.
    const std::string loaded = std::string("scene name=") + c.scene +
                               " index=" + std::to_string(w.scenes().indexOf(c.scene));
    // Must stop the test on a mismatch: the loop below has no end check and relies on this event
    // being in the list.
    ASSERT_EQ(only("scene"), Lines{loaded});
    // The banner calls follow the request to load, which takes effect later in the frame.
    Lines beforeLoad;
    for (auto e = events.begin(); *e != loaded; ++e)
        if (e->starts_with("ad ")) beforeLoad.push_back(*e);
    EXPECT_EQ(beforeLoad, (Lines{"ad op=hideBanner", "ad op=showBanner placement=0"}));
}

INSTANTIATE_TEST_SUITE_P(
    Presses, UIHelperLeaveTest,
    ::testing::Values(
        LeaveCase{"PauseHomeDelay", "MainMenu", true, {"sound clip=click op=oneshot"}},
        LeaveCase{"HomeDelay", "MainMenu", false, {"sound clip=click op=oneshot"}},
        LeaveCase{"NextDelay", "LevelSelection", false, {"sound clip=click op=oneshot"}},
        LeaveCase{"RestartDelay",
                  "GamePlay",
                  false,
                  {"sound clip=click op=oneshot", "sound clip=music op=play"}}),
    NameEachCase());

struct SceneOpCase {
    const char* op;
    const char* scene;
};

std::string caseName(const SceneOpCase& c) {
    return c.op;
}

class UIHelperSceneOpTest : public UIHelperTest,
                            public ::testing::WithParamInterface<SceneOpCase> {};

TEST_P(UIHelperSceneOpTest, LoadsItsSceneThenMovesTheBannerToPlacementZero) {
    open();
    forget();
    ASSERT_TRUE(s.ui->call(GetParam().op));
    // No scene event yet: the load is a request that the next frame carries out, while the banner
    // calls go out at once.
    EXPECT_EQ(events, (Lines{"ad op=hideBanner", "ad op=showBanner placement=0"}));
    frames(1);
    EXPECT_EQ(w.scenes().activeName(), GetParam().scene);
    EXPECT_EQ(Constants::LevelNumber, 5);  // "GamePlay" replays the same level
}

INSTANTIATE_TEST_SUITE_P(Table, UIHelperSceneOpTest,
                         ::testing::Values(SceneOpCase{"Home", "MainMenu"},
                                           SceneOpCase{"PauseHome", "MainMenu"},
                                           SceneOpCase{"Restart", "GamePlay"},
                                           SceneOpCase{"Next", "LevelSelection"}),
                         NameEachCase());

TEST_F(UIHelperTest, RestartDelayClosesTheFailPanelAtOnce) {
    open();
    s.ui->levelFailFunction();
    // The panel has to be open first, or its closing would prove nothing.
    ASSERT_TRUE(s.fail->activeSelf());
    forget();
    s.ui->RestartDelay();
    // The fail panel goes at the press, with no frame in between; the load itself waits out its
    // second.
    EXPECT_FALSE(s.fail->activeSelf());
    EXPECT_EQ(events, (Lines{"sound clip=click op=oneshot", "sound clip=music op=play"}));
}

}  // namespace
}  // namespace tilltime::test
