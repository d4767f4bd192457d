// The "GamePlay" scene is fair to a player who reads: patience and the level clock stand still
// while the objective panel is on screen, and a level revived after a lost customer plays on
// with its music and with no empty order bubble left over the aisle.
#include <gtest/gtest.h>

#include <string>

#include "game/level/count_down.hpp"
#include "scenes/gameplay_fixture.hpp"

namespace tilltime::test {
namespace {

class GamePlayFairness : public GamePlayScene {
  protected:
    Image& bar() { return *main->health->child(0)->get<Image>(); }
    // The bubble over the aisle is up with no order in it.
    bool emptyBubble() {
        if (!main->OrderBox->activeInHierarchy()) return false;
        for (const Ref<Object>& panel : main->orderType)
            if (panel->activeInHierarchy()) return false;
        return true;
    }
    // Runs `seconds` of frames and fails at the first frame that shows an empty bubble.
    void waitWithoutEmptyBubble(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds / kFrame); ++i) {
            frames(1);
            ASSERT_FALSE(emptyBubble()) << "an empty order bubble at " << w.time().time << " s";
        }
    }
};

TEST_F(GamePlayFairness, PatienceAndTheClockStandStillWhileTheObjectiveIsOnScreen) {
    open(1);
    waitForPanel("/Panels/ObjectivePanel");
    const float timer = CountDown::Instance->timer;
    const std::string face = at("/HUD/ClockPill/Time").get<Text>()->text;
    wait(20);  // a slow reader
    EXPECT_EQ(bar().fillAmount, 1) << "no patience lost behind the panel";
    EXPECT_EQ(CountDown::Instance->timer, timer) << "no time lost behind the panel";
    EXPECT_EQ(at("/HUD/ClockPill/Time").get<Text>()->text, face);

    tap("/Panels/ObjectivePanel/Card/Play");
    waitUntil([&] { return !active("/Panels/ObjectivePanel"); }, "the objective to close");
    wait(3);
    EXPECT_LT(bar().fillAmount, 1) << "the customer waits once the panel is gone";
    EXPECT_LT(CountDown::Instance->timer, timer - 2.5f);
}

TEST_F(GamePlayFairness, ItIsThePanelOnScreenThatHoldsTheLevelNotTheTutorialFlag) {
    open(1);
    closeObjective();
    Constants::isTutorailShowing = true;  // the flag outlives scene loads; the panel is gone
    const float fill = bar().fillAmount;
    const float timer = CountDown::Instance->timer;
    wait(3);
    EXPECT_LT(bar().fillAmount, fill);
    EXPECT_LT(CountDown::Instance->timer, timer - 2.5f);
}

TEST_F(GamePlayFairness, AReviveBringsTheMusicBackAndLeavesNoEmptyOrderBubble) {
    open(1, {3});
    closeObjective();
    waitForTheCustomer();
    main->CustomerSuccessfullyServed();  // the first two customers, as their sales would
    waitForTheCustomer();
    main->CustomerSuccessfullyServed();
    waitForTheCustomer();
    ASSERT_TRUE(main->visitOngoing());
    ASSERT_TRUE(screen->gamePlay->isPlaying());
    bar().fillAmount = 0.001f;  // the last customer is about to give up
    waitWithoutEmptyBubble(0.4);
    ASSERT_FALSE(main->visitOngoing()) << "the customer walked out";
    waitWithoutEmptyBubble(3.2);
    ASSERT_TRUE(active("/Panels/RevivePanel"));
    EXPECT_FALSE(screen->gamePlay->isPlaying()) << "the offer stops the music";

    tap(*screen->VideoBtn);
    waitWithoutEmptyBubble(AdService::Instance()->rewardedVideoSeconds + 0.2);
    EXPECT_FALSE(active("/Panels/RevivePanel"));
    EXPECT_TRUE(screen->gamePlay->isPlaying()) << "the level plays on with its music";
    waitWithoutEmptyBubble(3.5);  // the extra customer walks in and stands with their order
    EXPECT_TRUE(main->OrderBox->activeInHierarchy());
    EXPECT_TRUE(main->orderType[0]->activeInHierarchy());
    EXPECT_TRUE(errors.empty()) << errors.front();
}

}  // namespace
}  // namespace tilltime::test
