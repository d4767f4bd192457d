// Patience: the bar's steps, the two star penalties, a customer lost or served, and the coins
// of a won level.
#include "game/shop_fixture.hpp"
#include "support/case_name.hpp"

namespace tilltime::test {
namespace {

using PatienceTest = ShopTest;

TEST_F(PatienceTest, StepsBeginTwoSecondsAfterTheCustomerAndRepeatEveryThreeTenths) {
    // The second argument divides the step of 0.05: 10 gives 0.005, 2 gives 0.025 and 1 gives
    // 0.05. The first is the number of customers.
    open(1, levelsOf(3, 10));
    wait(1.95);
    EXPECT_FLOAT_EQ(s.bar->fillAmount, 1.0f);
    wait(0.1);
    EXPECT_FLOAT_EQ(s.bar->fillAmount, 1.0f - 0.005f);
    wait(0.3);
    EXPECT_FLOAT_EQ(s.bar->fillAmount, 1.0f - 0.005f - 0.005f);
}

TEST_F(PatienceTest, AnEmptyBarLosesTheCustomerAfterTwentyStepsPerDivisor) {
    open(1, levelsOf(3, 2));
    // The first step falls at 2.0 s and the rest every 0.3 s, so 38 more fit by 13.5 s. That
    // leaves 1 - 39 × 0.025 = 0.025 in the bar.
    wait(13.5);  // 39 steps of 0.025
    EXPECT_GT(s.bar->fillAmount, 0.0f);
    EXPECT_EQ(Constants::customerCount, 0);
    wait(0.55);  // one more step, and one for rounding
    EXPECT_EQ(s.bar->fillAmount, 0.0f);

    EXPECT_FALSE(s.main->isInvoking("Patience"));
    EXPECT_TRUE(s.main->CustomerRoot->getAll<TweenPosition>()[1]->enabled());  // walking away
    EXPECT_EQ(playing(), std::vector<int>{0});
    EXPECT_FALSE(s.aisle->isMovingForward);
    EXPECT_TRUE(s.aisle->isMovingBack);
    // Losing the customer puts the aisle back at its entrance, where only the Next button is
    // offered.
    EXPECT_TRUE(s.leftRightBtns->activeSelf());
    EXPECT_TRUE(s.nextBtn->activeSelf());
    EXPECT_FALSE(s.backBtn->activeSelf());
    for (int g = 0; g < kGoodsCount; ++g) EXPECT_FALSE(wallGood(g)->get<Button>()->interactable);

    wait(3.1);
    EXPECT_EQ(Constants::customerCount, 1);
    EXPECT_EQ(Constants::ServedCustomersCount, 0);
    EXPECT_FLOAT_EQ(s.bar->fillAmount, 1.0f);  // the next customer
}

TEST_F(PatienceTest, BelowAHalfAndBelowAQuarterEachCostAStar) {
    open(1, levelsOf(3, 1));
    // Setting the bar by hand saves the wait: a single step of 0.05 takes it from 0.52 to 0.47,
    // just under a half.
    s.bar->fillAmount = 0.52f;
    wait(2.05);
    EXPECT_NEAR(s.bar->fillAmount, 0.47f, 1e-6);
    EXPECT_EQ(Constants::StarCount, 2);
    // Four steps fit in here, 0.47 - 4 × 0.05 = 0.27, which is still above a quarter. The next one
    // gives 0.22 and costs the second star.
    wait(1.2);  // down to 0.27
    EXPECT_NEAR(s.bar->fillAmount, 0.27f, 1e-5);
    EXPECT_EQ(Constants::StarCount, 2);
    wait(0.3);
    EXPECT_EQ(Constants::StarCount, 1);
}

TEST_F(PatienceTest, EachPenaltyIsTakenOncePerLevel) {
    open(1, levelsOf(3, 1));
    s.bar->fillAmount = 0.52f;
    wait(2.05);
    ASSERT_EQ(Constants::StarCount, 2);
    serveCustomer();

    // The second customer falls below one half too, and then below a quarter.
    s.bar->fillAmount = 0.45f;
    wait(2.05);
    EXPECT_EQ(Constants::StarCount, 2);
    s.bar->fillAmount = 0.2f;
    wait(0.3);
    EXPECT_EQ(Constants::StarCount, 1);
    loseCustomer();

    // The third customer is under both marks from the first step on, but both penalties have been
    // spent by now.
    s.bar->fillAmount = 0.1f;
    wait(2.35);
    EXPECT_EQ(Constants::StarCount, 1);  // never below one from patience
}

struct Halt {
    const char* name;
    // Points at a static flag of Constants, so one test body can set and clear whichever flag its
    // row names.
    bool* flag;
};

class HaltedLevelTest : public ShopTest, public ::testing::WithParamInterface<Halt> {};

TEST_P(HaltedLevelTest, StepsDoNothingWhileTheLevelIsNotRunning) {
    open(1);
    *GetParam().flag = true;
    // Steps fall due at 2.0, 2.3, 2.6 and 2.9 s. They run without effect and the repeating call
    // stays alive, so patience goes on by itself once the flag is cleared.
    wait(3.0);
    EXPECT_FLOAT_EQ(s.bar->fillAmount, 1.0f);
    EXPECT_TRUE(s.main->isInvoking("Patience"));
    *GetParam().flag = false;
    wait(0.3);
    EXPECT_LT(s.bar->fillAmount, 1.0f);
}

INSTANTIATE_TEST_SUITE_P(Flags, HaltedLevelTest,
                         ::testing::Values(Halt{"paused", &Constants::isLevelPaused},
                                           Halt{"failed", &Constants::isLevelFailed},
                                           Halt{"completed", &Constants::isLevelCompleted}),
                         NameEachCase());

TEST_F(PatienceTest, AServedCustomerIsNotLostDuringTheWalkAway) {
    open(1, levelsOf(3, 1));
    wait(2.5);
    // Two more steps would empty this bar within 0.6 s, while the walk away takes about 3 s. The
    // bar staying at 0.1 shows that the steps have ended.
    s.bar->fillAmount = 0.1f;
    s.main->CustomerSuccessfullyServed();
    EXPECT_EQ(Constants::ServedCustomersCount, 1);
    EXPECT_FALSE(s.main->isInvoking("Patience"));
    EXPECT_TRUE(s.aisle->isMovingForward);
    EXPECT_FALSE(s.aisle->isMovingBack);
    EXPECT_TRUE(s.main->CustomerRoot->getAll<TweenPosition>()[1]->enabled());
    wait(2.9);
    EXPECT_FLOAT_EQ(s.bar->fillAmount, 0.1f);
    EXPECT_EQ(Constants::customerCount, 0);
    wait(0.2);
    EXPECT_EQ(Constants::customerCount, 1);
    EXPECT_EQ(Constants::ServedCustomersCount, 1);
}

TEST_F(PatienceTest, ACustomerLostAtTheCounterLeavesTheCounterViewUntilTheNextArrives) {
    open(1);
    reachCounter();
    // Less than one step is left, and 0.35 s is longer than the 0.3 s between steps, so the bar is
    // sure to empty in the wait.
    s.bar->fillAmount = 0.001f;
    wait(0.35);
    ASSERT_EQ(s.bar->fillAmount, 0.0f);
    EXPECT_TRUE(s.counterFront->activeSelf());
    EXPECT_FALSE(s.market->activeSelf());
    wait(3.0);
    EXPECT_FALSE(s.counterFront->activeSelf());
    EXPECT_TRUE(s.market->activeSelf());
}

struct Reward {
    int level;
    int customers;
    int coins;
};

std::string caseName(const Reward& r) {
    return "level " + std::to_string(r.level);
}

class LevelRewardTest : public ShopTest, public ::testing::WithParamInterface<Reward> {};

// The coins are paid once for the level, not per customer: ten customers with two goods each at
// level 2 still bring 2 × 15 = 30.
TEST_P(LevelRewardTest, AWonLevelPaysFifteenCoinsPerGoodOfItsOrderSize) {
    const Reward& r = GetParam();
    // Starting from 40 tells adding to the cash apart from overwriting it.
    w.prefs().set(Constants::Cash, 40);
    open(r.level, levelsOf(r.customers));
    for (int i = 0; i < r.customers; ++i) serveCustomer();
    EXPECT_TRUE(Constants::isLevelCompleted);
    EXPECT_EQ(w.prefs().get(Constants::Cash), 40 + r.coins);
    EXPECT_EQ(s.cashText->text, std::to_string(40 + r.coins));
    EXPECT_TRUE(s.main->CoinsParticles->isPlaying());
}

INSTANTIATE_TEST_SUITE_P(Orders, LevelRewardTest,
                         ::testing::Values(Reward{1, 2, 15}, Reward{2, 10, 30}, Reward{6, 1, 45}),
                         NameEachCase());

}  // namespace
}  // namespace tilltime::test
