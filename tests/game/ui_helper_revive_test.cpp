// The gameplay screen controller's revive offer and the rewarded video behind it.
#include <gtest/gtest.h>

#include "game/ui_helper_fixture.hpp"
#include "support/case_name.hpp"

namespace tilltime::test {
namespace {

// --- the revive offer ---

TEST_F(UIHelperTest, ReviveOffersTheVideoWithoutPausing) {
    open();
    forget();
    s.ui->Revive();
    EXPECT_EQ(events, (Lines{"sound clip=popup op=oneshot", "sound clip=music op=stop"}));
    EXPECT_TRUE(s.revive->activeSelf());
    EXPECT_TRUE(Constants::isLevelRevivePanel);
    // The offer has a flag of its own: the level is neither marked paused nor slowed.
    EXPECT_FALSE(Constants::isLevelPaused);
    EXPECT_EQ(timeScale(), 1);
}

class UIHelperWatchedTest : public UIHelperTest, public ::testing::WithParamInterface<bool> {};

// With the customer loop in the scene, and without it (the revive still takes).
TEST_P(UIHelperWatchedTest, AVideoWatchedToTheEndRevivesTheLevel) {
    // Read by build(), so it has to come before open().
    withCustomers = GetParam();
    open();
    // s.customers is null in the scene without the loop, hence the 0.
    const int visits = withCustomers ? s.customers->visitNumber() : 0;
    s.ui->Revive();
    forget();
    // Goes through the button, so the wiring to VideoPressedDelay set up in build() is tested too.
    s.videoBtn->get<Button>()->onClick.fire();
    EXPECT_EQ(events,
              (Lines{"sound clip=click op=oneshot", "ad op=showRewardedVideo placement=5"}));
    ASSERT_TRUE(ads().rewardedVideoPlaying());

    // Stops a tenth of a second before the end: nothing is granted yet. The next 0.2 seconds run
    // past the end.
    wait(ads().rewardedVideoSeconds - 0.1);
    EXPECT_TRUE(Constants::isLevelRevivePanel);
    EXPECT_TRUE(s.revive->activeSelf());
    EXPECT_FALSE(s.ui->isRewardedVideoShown);

    wait(0.2);
    EXPECT_FALSE(Constants::isLevelRevivePanel);
    EXPECT_FALSE(s.revive->activeSelf());
    EXPECT_TRUE(s.ui->isRewardedVideoShown);
    if (withCustomers) {
        EXPECT_EQ(s.customers->visitNumber(), visits + 1);
    }
    // The offer stopped the music; the revived level plays on with it.
    const auto sounds = only("sound");
    // Exactly one, counted since forget(): a second play would start the music twice.
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "sound clip=music op=play"), 1);
}

INSTANTIATE_TEST_SUITE_P(CustomerLoop, UIHelperWatchedTest, ::testing::Bool(),
                         NameBoolCases("with the customer loop", "without the customer loop"));

TEST_F(UIHelperTest, AVideoClosedBeforeItsEndRewardsNothing) {
    withCustomers = true;
    open();
    const int visits = s.customers->visitNumber();
    s.ui->Revive();
    s.ui->VideoPressedDelay();
    wait(1);
    // Found by its path while the video shows; a missing object stops the test before close is
    // used.
    Object* close = w.findByPath("/AdService/RewardedVideo/Card/Close");
    ASSERT_NE(close, nullptr);
    close->get<Button>()->onClick.fire();
    ASSERT_FALSE(ads().rewardedVideoPlaying());
    // Gives a late reward time to show itself before the values are checked.
    wait(10);
    EXPECT_TRUE(Constants::isLevelRevivePanel);
    EXPECT_TRUE(s.revive->activeSelf());
    EXPECT_FALSE(s.ui->isRewardedVideoShown);
    EXPECT_EQ(s.customers->visitNumber(), visits);

    // The offer stays until the player closes it: then the level fails.
    forget();
    s.ui->CloseVideoPressedDelay();
    EXPECT_EQ(events, Lines{"sound clip=click op=oneshot"});
    wait(0.95);
    EXPECT_TRUE(s.revive->activeSelf());
    wait(0.1);
    EXPECT_FALSE(s.revive->activeSelf());
    EXPECT_TRUE(s.fail->activeSelf());
    EXPECT_TRUE(Constants::isLevelFailed);
    EXPECT_FALSE(Constants::isLevelRevivePanel);
    // count() compares whole messages, so "Level Fail Ad Called" is not counted; 1 means the fail
    // ran once.
    EXPECT_EQ(count("Level Fail"), 1);
}

struct NoOfferCase {
    const char* name;
    // True opens the offer and turns it down first, which leaves the revive flag off and the fail
    // panel up.
    bool offeredThenDeclined;
};

class UIHelperNoOfferTest : public UIHelperTest,
                            public ::testing::WithParamInterface<NoOfferCase> {};

TEST_P(UIHelperNoOfferTest, AWatchedVideoWithNoReviveOfferOpenDoesNothing) {
    withCustomers = true;
    open();
    if (GetParam().offeredThenDeclined) {
        s.ui->Revive();
        s.ui->CloseVideoPressed();
    }
    // Taken after the optional offer, because the declined case already shows the fail panel; the
    // reward must not change either value.
    const bool failShown = s.fail->activeSelf();
    const int visits = s.customers->visitNumber();
    ads().showRewardedVideo(5);
    wait(ads().rewardedVideoSeconds + 0.5);
    // Shows that the video did run to its end, so the unchanged state below is not for want of a
    // reward event.
    ASSERT_EQ(only("ad").back(), "ad op=rewardedVideoWatched placement=5");
    s.ui->ReviveGame();  // also when called directly

    EXPECT_FALSE(s.ui->isRewardedVideoShown);
    EXPECT_FALSE(Constants::isLevelRevivePanel);
    EXPECT_EQ(s.customers->visitNumber(), visits);
    EXPECT_EQ(s.fail->activeSelf(), failShown);
}

INSTANTIATE_TEST_SUITE_P(Table, UIHelperNoOfferTest,
                         ::testing::Values(NoOfferCase{"NeverOffered", false},
                                           NoOfferCase{"Declined", true}),
                         NameEachCase());

TEST_F(UIHelperTest, TheVideoRewardFollowsTheScreenThatIsEnabled) {
    withCustomers = true;
    open();
    s.ui->Restart();  // the old screen goes and must let go of the ad service
    // The first frame swaps the scene, the second starts the new components; build() has refilled
    // s, so s.ui is the new screen.
    frames(2);
    s.ui->Revive();
    const int visits = s.customers->visitNumber();
    ads().showRewardedVideo(5);
    wait(ads().rewardedVideoSeconds + 0.5);
    // One visit more, not two, even though two screens have existed.
    EXPECT_EQ(s.customers->visitNumber(), visits + 1);
    EXPECT_TRUE(s.ui->isRewardedVideoShown);

    // A disabled screen hears nothing.
    s.ui->isRewardedVideoShown = false;
    // Reopens the offer so that the disabled screen would have something to grant.
    s.ui->Revive();
    s.ui->setEnabled(false);
    ads().showRewardedVideo(5);
    wait(ads().rewardedVideoSeconds + 0.5);
    EXPECT_TRUE(Constants::isLevelRevivePanel);
    EXPECT_FALSE(s.ui->isRewardedVideoShown);
    EXPECT_EQ(s.customers->visitNumber(), visits + 1);
}

TEST_F(UIHelperTest, RewardedVideBtnWithdrawsTheVideoButton) {
    open();
    s.ui->Revive();
    // Visible in the hierarchy requires the revive panel to be open, which is why Revive() comes
    // first.
    ASSERT_TRUE(s.videoBtn->activeInHierarchy());
    s.ui->RewardedVideBtn();
    EXPECT_FALSE(s.videoBtn->activeSelf());
    EXPECT_TRUE(s.revive->activeSelf());
}

}  // namespace
}  // namespace tilltime::test
