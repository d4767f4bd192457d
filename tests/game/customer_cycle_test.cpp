// The customer cycle: the start of a level, bringing customers on stage with their looks, the
// poses, and the aisle reset between customers.
#include "game/shop_fixture.hpp"

namespace tilltime::test {
namespace {

using CustomerCycleTest = ShopTest;

TEST_F(CustomerCycleTest, LevelStartResetsTheCountersAndBringsTheFirstCustomer) {
    Constants::StarCount = 1;
    Constants::customerCount = 7;
    Constants::ServedCustomersCount = 4;
    w.scenes().add("GamePlay", [this](World& world) { buildShop(s, world, levelsOf(5, 8)); });
    Constants::LevelNumber = 2;
    w.scenes().load(0);
    w.scenes().applyPending();
    frames(1);

    EXPECT_EQ(MainScript::Instance.get(), s.main);
    EXPECT_EQ(Constants::StarCount, 3);
    EXPECT_EQ(Constants::customerCount, 0);
    EXPECT_EQ(Constants::ServedCustomersCount, 0);
    EXPECT_EQ(s.totalText->text, "5");
    EXPECT_EQ(s.visitingText->text, "0");
    EXPECT_EQ(s.main->patienceDivider, 8);
    EXPECT_FLOAT_EQ(s.bar->fillAmount, 1.0f);
    EXPECT_TRUE(s.main->isInvoking("Patience"));
    EXPECT_EQ(count("Bring Customer 0 Of Level No 2 Out Of 5"), 1);
    // The trace lines of the look: advanced, after the modulo, and named.
    EXPECT_EQ(count("customerNumber0"), 1);
}

TEST_F(CustomerCycleTest, LooksCycleOverSixCustomersWithTheirWalkingAnimation) {
    open(1, levelsOf(6));
    std::vector<int> looks;
    for (int visit = 0; visit < 6; ++visit) {
        const int look = s.main->customerNumber;
        looks.push_back(look);
        EXPECT_EQ(playing(), std::vector<int>{look}) << "visit " << visit;
        EXPECT_TRUE(shownOnCustomer()->name.starts_with("walk" + std::to_string(look)));
        EXPECT_EQ(s.visitingText->text, std::to_string(visit));
        wait(2.2);  // arrives and stands facing front
        EXPECT_EQ(playing(), std::vector<int>{look + 4}) << "visit " << visit;
        serveCustomer();
    }
    EXPECT_EQ(looks, (std::vector<int>{0, 1, 2, 3, 0, 1}));
    EXPECT_EQ(s.visitingText->text, "6");
}

// Mended: the next customer shows only their own look, also when the previous one was served
// before reaching the aisle (their arrival then turned them to face front on the way out).
TEST_F(CustomerCycleTest, TheNextCustomerPlaysOnlyTheirOwnAnimation) {
    open(1);
    serveCustomer();
    EXPECT_EQ(playing(), std::vector<int>{1});
}

TEST_F(CustomerCycleTest, PosesSwitchTheLooksAnimationsAndPicture) {
    open(1);
    wait(2.2);
    serveCustomer();  // look 1 on stage
    ASSERT_EQ(s.main->customerNumber, 1);

    s.main->CharacterFrontStatic();
    EXPECT_EQ(playing(), std::vector<int>{5});
    EXPECT_EQ(shownOnCustomer()->name, "front1a");

    s.main->CharacterWalk();
    EXPECT_EQ(playing(), std::vector<int>{1});
    EXPECT_EQ(shownOnCustomer()->name, "walk1a");

    s.main->CharacterSideStatic();
    EXPECT_TRUE(playing().empty());
    EXPECT_EQ(shownOnCustomer(), s.sidePoses[1]);

    s.main->CharacterFrontStatic();
    s.main->ResetCustomerAfterLeavingCashCounter();
    EXPECT_TRUE(playing().empty());
}

TEST_F(CustomerCycleTest, ArrivalInTheAisleStandsTheCustomerFacingFront) {
    open(1);
    wait(2.2);  // the walk in ends
    EXPECT_EQ(playing(), std::vector<int>{4});
    EXPECT_TRUE(s.nextBtn->activeSelf());
    EXPECT_TRUE(s.orderBox->activeSelf());
}

TEST_F(CustomerCycleTest, TheAisleIsResetWithItsFirstClipForEveryCustomer) {
    open(1);
    Animation* aisle = s.market->get<Animation>();
    wait(0.15);
    EXPECT_TRUE(aisle->isPlaying("Anim1"));
    wait(0.1);
    EXPECT_FALSE(aisle->isPlaying());
}

TEST_F(CustomerCycleTest, TheNextCustomerFindsTheShopAsNew) {
    open(2);
    reachCounter();
    s.main->ItemPrice();
    ASSERT_TRUE(s.counterFront->activeSelf());
    ASSERT_TRUE(s.ordersOnCounter->activeSelf());
    s.counter->CheckOrderNumberThenActivateNextItem();
    wait(1.1);
    ASSERT_TRUE(s.itemsOnCounter[0]->activeSelf());

    serveCustomer();

    EXPECT_TRUE(s.market->activeSelf());
    EXPECT_FALSE(s.counterFront->activeSelf());
    EXPECT_FALSE(s.ordersOnCounter->activeSelf());
    EXPECT_FALSE(s.itemsOnCounter[0]->activeSelf());  // listed to hide for every customer
    for (int g = 0; g < kGoodsCount; ++g) {
        EXPECT_FALSE(inTrolley(g)) << g;
        EXPECT_FALSE(
            s.main->itemsArray[static_cast<std::size_t>(g)].itemsOnWallTweenObjects->activeSelf());
    }
    EXPECT_EQ(s.till->TotalAmount, 0);
    EXPECT_EQ(s.till->ItemCounter, 0);
    EXPECT_EQ(s.display->text, "");
    EXPECT_EQ(s.tape->text, "");
    EXPECT_EQ(s.counter->counter, 0);
    // The new order is wanted on the wall, and only it.
    for (int g = 0; g < kGoodsCount; ++g) {
        const bool ordered = g == Constants::randomNumber0 || g == Constants::randomNumber1;
        EXPECT_EQ(wanted(g), ordered) << g;
    }
}

TEST_F(CustomerCycleTest, TheEndOfTheLastVisitClearsTheAisle) {
    open(3, levelsOf(1));
    const int picked = Constants::randomNumber0;
    tapGood(picked);
    wait(2.1);
    ASSERT_TRUE(inTrolley(picked));
    serveCustomer();

    EXPECT_EQ(Constants::customerCount, 1);
    EXPECT_EQ(s.visitingText->text, "1");
    for (const Ref<Object>& panel : s.main->orderType) EXPECT_FALSE(panel->activeSelf());
    EXPECT_FALSE(inTrolley(picked));
    for (int g = 0; g < kGoodsCount; ++g) {
        EXPECT_FALSE(wallGood(g)->get<Button>()->interactable) << g;
        EXPECT_FALSE(wallGood(g)->get<TweenScale>()->enabled()) << g;
    }
}

}  // namespace
}  // namespace tilltime::test
