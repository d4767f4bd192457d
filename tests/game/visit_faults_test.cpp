// Faults mended in the customer loop: nothing of one visit leaks into the next, a visit ends
// once, and a level has one result.
#include "game/shop_fixture.hpp"

namespace tilltime::test {
namespace {

using VisitTest = ShopTest;

TEST_F(VisitTest, AServedVisitEndsOnceWhateverHappensDuringTheWalkAway) {
    open(1, levelsOf(3, 1));
    wait(2.5);
    s.main->CustomerSuccessfullyServed();
    s.main->CustomerSuccessfullyServed();
    s.bar->fillAmount = 0.001f;  // patience no longer runs for this customer
    tapGood(Constants::randomNumber0);
    s.cash->PayOneDollar();
    wait(1.0);
    EXPECT_GT(s.bar->fillAmount, 0.0f);
    wait(2.1);
    EXPECT_EQ(Constants::ServedCustomersCount, 1);
    EXPECT_EQ(Constants::customerCount, 1);
    EXPECT_EQ(countStarting("Bring Customer "), 2);
    wait(4.0);
    EXPECT_EQ(Constants::customerCount, 1);
}

TEST_F(VisitTest, ALostVisitCannotBeServedAfterwards) {
    open(1, levelsOf(3, 1));
    wait(2.5);
    s.bar->fillAmount = 0.001f;
    wait(0.35);
    ASSERT_FALSE(s.main->visitOngoing());
    s.main->CustomerSuccessfullyServed();
    wait(3.1);
    EXPECT_EQ(Constants::ServedCustomersCount, 0);
    EXPECT_EQ(Constants::customerCount, 1);
    EXPECT_EQ(countStarting("Bring Customer "), 2);
}

// A good tapped just before the customer runs out of patience lands in no trolley, sends no
// one to the counter and leaves the next customer's aisle alone.
TEST_F(VisitTest, ALateLandingDoesNothingOnceTheVisitHasEnded) {
    open(1, levelsOf(3, 1));
    wait(2.5);
    const int picked = Constants::randomNumber0;
    tapGood(picked);
    s.bar->fillAmount = 0.001f;
    wait(0.35);
    ASSERT_FALSE(s.main->visitOngoing());

    wait(2.0);  // past the landing
    EXPECT_FALSE(inTrolley(picked));
    EXPECT_EQ(countStarting("Cash Counter Order"), 0);
    EXPECT_TRUE(s.market->activeSelf());
    EXPECT_FALSE(s.counterFront->activeSelf());
    EXPECT_TRUE(s.leftRightBtns->activeSelf());

    wait(4.0);  // the next customer is in, past the old visit's counter calls
    EXPECT_TRUE(s.leftRightBtns->activeSelf());
    EXPECT_FALSE(s.ordersOnCounter->activeSelf());
    EXPECT_EQ(playing(), std::vector<int>{5});  // look 1 arrived and faces front
}

// The walk to the counter and the laying out belong to the visit that set off.
TEST_F(VisitTest, ACustomerLostOnTheWayToTheCounterNeverStopsThere) {
    open(1, levelsOf(3, 1));
    wait(2.5);
    pickOrder();
    ASSERT_FALSE(s.market->activeSelf());
    s.bar->fillAmount = 0.001f;
    wait(0.35);
    ASSERT_FALSE(s.main->visitOngoing());
    // Past the stop at the counter and the laying out, until the next customer arrives: no
    // one turns to face the counter and no goods are laid out.
    for (int frame = 0; frame < 270; ++frame) {
        frames(1);
        for (int on : playing()) ASSERT_LT(on, 4) << "frame " << frame;
        ASSERT_FALSE(s.ordersOnCounter->activeSelf()) << "frame " << frame;
    }
}

TEST_F(VisitTest, ACustomerLostJustAfterStoppingAtTheCounterGetsNoGoodsLaidOut) {
    open(1, levelsOf(3, 1));
    wait(2.5);
    pickOrder();
    wait(3.0);  // stopped at the counter, facing front
    ASSERT_EQ(playing(), std::vector<int>{4});
    s.bar->fillAmount = 0.001f;
    wait(0.35);
    ASSERT_FALSE(s.main->visitOngoing());
    wait(1.0);
    EXPECT_FALSE(s.ordersOnCounter->activeSelf());
}

// A tap wired to NextCustomer during the walk away (a skip) brings the next customer once: the
// walk away's own NextCustomer then does nothing.
TEST_F(VisitTest, NextCustomerRunsOncePerVisit) {
    open(1);
    s.main->CustomerSuccessfullyServed();
    s.main->NextCustomer();
    wait(3.1);
    EXPECT_EQ(Constants::customerCount, 1);
    EXPECT_EQ(countStarting("Bring Customer "), 2);
    EXPECT_TRUE(s.main->visitOngoing());
}

// The clock's revive offer can bring a customer while another is still shopping: the first
// customer's landing does not take the new customer's good.
TEST_F(VisitTest, AVisitReplacedByAReviveKeepsItsOwnLandings) {
    open(2);
    wait(2.5);
    tapGood(Constants::randomNumber0);
    wait(0.5);
    Constants::isLevelRevivePanel = true;
    s.screen->ReviveGame();
    const int next = Constants::randomNumber0;
    wait(0.5);
    tapGood(next);
    wait(1.1);  // the first customer's landing is due
    EXPECT_FALSE(inTrolley(next));
    wait(1.0);
    EXPECT_TRUE(inTrolley(next));
}

TEST_F(VisitTest, TheCountersBringForwardOnlyForTheVisitThatAsked) {
    open(2, levelsOf(3, 1));
    reachCounter();
    s.counter->CheckOrderNumberThenActivateNextItem();
    s.main->CustomerSuccessfullyServed();
    wait(1.1);
    EXPECT_FALSE(s.itemsOnCounter[0]->activeSelf());
}

// A half-entered sale is cleared before the next customer: no key stays unlocked, and the next
// sale counts its own goods.
TEST_F(VisitTest, AHalfEnteredSaleIsClearedForTheNextCustomer) {
    open(2);
    reachCounter();
    s.till->SetPrice(15);
    tapKey("1");
    ASSERT_EQ(unlockedKeys(), std::vector<std::string>{"5"});
    loseCustomer();

    EXPECT_TRUE(unlockedKeys().empty());
    EXPECT_TRUE(hintedKeys().empty());
    EXPECT_EQ(s.till->Size, 0);
    EXPECT_EQ(s.tape->text, "");

    reachCounter();
    s.till->SetPrice(13);
    EXPECT_EQ(unlockedKeys(), std::vector<std::string>{"1"});
    for (const char* key : {"1", "3", "Plus"}) tapKey(key);
    s.till->SetPrice(18);
    for (const char* key : {"1", "8"}) tapKey(key);
    EXPECT_EQ(unlockedKeys(), std::vector<std::string>{"Total"});
    tapKey("Total");
    EXPECT_EQ(s.display->text, "31");
}

TEST_F(VisitTest, ALevelIsCompletedOnceAndNotFailedAfterwards) {
    open(1, levelsOf(1, 1));
    serveCustomer();
    ASSERT_TRUE(Constants::isLevelCompleted);
    s.main->NextCustomer();  // a second decision
    s.main->CustomerSuccessfullyServed();
    wait(10.0);
    EXPECT_EQ(count("Level Complete"), 1);
    EXPECT_EQ(count("Level Fail"), 0);
    EXPECT_FALSE(Constants::isLevelFailed);
    EXPECT_EQ(countStarting("Bring Customer "), 1);
}

// A level ended elsewhere (a terminal payment, a failure after the clock's revive offer) is not
// decided again by the customers still in the shop.
TEST_F(VisitTest, ALevelEndedElsewhereIsNotDecidedAgainByTheCustomerLoop) {
    struct Case {
        bool completedElsewhere;
    };
    for (const Case c : {Case{true}, Case{false}}) {
        SCOPED_TRACE(c.completedElsewhere ? "completed" : "failed");
        logs.lines.clear();
        World fresh;
        fresh.log().addSink(logs.sink());
        Shop shop;
        Constants::resetToInitialValues();
        Constants::LevelNumber = 1;
        fresh.scenes().add("GamePlay", [&](World& world) { buildShop(shop, world, levelsOf(1)); });
        fresh.scenes().load(0);
        fresh.scenes().applyPending();
        fresh.step(kFrame);

        if (c.completedElsewhere)
            shop.screen->levelCompleteFunction();
        else
            shop.screen->levelFailFunction();
        shop.main->CustomerSuccessfullyServed();
        for (int i = 0; i < 240; ++i) fresh.step(kFrame);
        EXPECT_EQ(count("Level Complete"), c.completedElsewhere ? 1 : 0);
        EXPECT_EQ(count("Level Fail"), c.completedElsewhere ? 0 : 1);
        EXPECT_EQ(count("Level already over: no further customer"), 1);
    }
}

}  // namespace
}  // namespace tilltime::test
