// The counter: pricing each good for the till, and the counter's tweens.
#include <set>

#include "game/shop_fixture.hpp"
#include "support/case_name.hpp"

namespace tilltime::test {
namespace {

using CounterTest = ShopTest;

// Drawing a price sets isOneTimePressed, and while that is set further calls change nothing. The
// queue shows it: 18 is still waiting after the blocked call and comes out once setMyBool() clears
// the guard, so the total becomes 15 + 18 = 33.
TEST_F(CounterTest, APriceIsDrawnOnceUntilTheGuardIsCleared) {
    open(2);
    reachCounter();
    // Queued after reaching the counter, so draws made on the way there cannot use these numbers
    // up.
    w.random().queue(15);
    w.random().queue(18);
    s.main->ItemPrice();
    EXPECT_EQ(s.main->itemPrice, 15);
    EXPECT_EQ(s.itemPriceText->text, "15");
    EXPECT_EQ(s.till->TotalAmount, 15);
    EXPECT_TRUE(s.main->isOneTimePressed);

    s.main->ItemPrice();  // no clearing step in between: nothing changes
    EXPECT_EQ(s.main->itemPrice, 15);
    EXPECT_EQ(s.itemPriceText->text, "15");
    EXPECT_EQ(s.till->TotalAmount, 15);
    EXPECT_EQ(count("Set Price"), 1);

    s.main->setMyBool();
    s.main->ItemPrice();
    EXPECT_EQ(s.main->itemPrice, 18);
    EXPECT_EQ(s.till->TotalAmount, 33);
}

// Both tweens clear the guard as well as setMyBool(), so no separate clearing is needed between
// goods that move on by tween.
TEST_F(CounterTest, EveryClearingStepLetsTheNextPriceBeDrawn) {
    open(2);
    reachCounter();
    s.main->ItemPrice();
    s.counter->PlayTween1();
    EXPECT_FALSE(s.main->isOneTimePressed);
    s.main->ItemPrice();
    s.counter->PlayTween2();
    EXPECT_FALSE(s.main->isOneTimePressed);
    EXPECT_EQ(count("Set Price"), 2);
}

TEST_F(CounterTest, PricesAreTwoDigitNumbersFromTwelveToNineteen) {
    // A fixed seed makes the 200 draws the same in each run, so the test cannot fail by chance.
    w.random().seed(99);
    open(2);
    reachCounter();
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) {
        // Without this the guard would block the later draws and the set would hold one price.
        s.main->setMyBool();
        s.main->ItemPrice();
        seen.insert(s.main->itemPrice);
    }
    // Comparing whole sets checks both sides: no price falls outside 12 to 19, and none in between
    // is missing.
    EXPECT_EQ(seen, (std::set<int>{12, 13, 14, 15, 16, 17, 18, 19}));
}

TEST_F(CounterTest, PlayTweensReplayTheSecondAndThirdMove) {
    open(1);
    reachCounter();
    EXPECT_EQ(OnClickPlayTween::Instance.get(), s.counter);  // started with the counter view
    // The order of the components on the object matters: PlayTween1 uses index 1 and PlayTween2
    // uses index 2, while index 0 stays off after the first replay.
    const auto moves = s.counter->object().getAll<TweenPosition>();
    s.counter->PlayTween1();
    EXPECT_FALSE(moves[0]->enabled());
    EXPECT_TRUE(moves[1]->enabled());
    EXPECT_FALSE(moves[2]->enabled());
    s.counter->PlayTween2();
    EXPECT_TRUE(moves[2]->enabled());
    EXPECT_TRUE(moves[2]->forward());

    // The drawer has its own pair of scale tweens, the first for opening and the second for
    // closing.
    const auto drawer = s.counter->Drawer->getAll<TweenScale>();
    s.counter->OnClickPlayDrawerOpenTween();
    EXPECT_TRUE(drawer[0]->enabled());
    EXPECT_FALSE(drawer[1]->enabled());
    s.counter->OnClickPlayDrawerCloseTween();
    EXPECT_TRUE(drawer[1]->enabled());

    s.counter->clickForButton();
    EXPECT_FALSE(s.counter->object().get<Button>()->interactable);
}

struct Forward {
    int level;
    std::vector<std::vector<bool>> afterEach;  // ItemsOnCounter shown after each request
};

std::string caseName(const Forward& f) {
    return "level " + std::to_string(f.level);
}

class BringForwardTest : public ShopTest, public ::testing::WithParamInterface<Forward> {};

// Waits 0.9 and then 0.2 seconds, so the checks fall on either side of the one-second delay.
TEST_P(BringForwardTest, TheNextGoodComesForwardOneSecondAfterEachRequest) {
    open(GetParam().level);
    reachCounter();
    auto state = [&] {
        std::vector<bool> on;
        for (Object* good : s.itemsOnCounter) on.push_back(good->activeSelf());
        return on;
    };
    std::vector<bool> before{false, false, false};
    for (const std::vector<bool>& shown : GetParam().afterEach) {
        s.counter->CheckOrderNumberThenActivateNextItem();
        wait(0.9);
        EXPECT_EQ(state(), before);
        wait(0.2);
        EXPECT_EQ(state(), shown);
        // Goods brought forward stay, so the state after one request is the starting point of the
        // next.
        before = shown;
    }
}

// In level 1 a request brings nothing forward. Level 2 shows the first good, and level 4 the
// second and then the third.
INSTANTIATE_TEST_SUITE_P(Orders, BringForwardTest,
                         ::testing::Values(Forward{1, {{false, false, false}}},
                                           Forward{2, {{true, false, false}}},
                                           Forward{4, {{false, true, false}, {false, true, true}}}),
                         NameEachCase());

}  // namespace
}  // namespace tilltime::test
