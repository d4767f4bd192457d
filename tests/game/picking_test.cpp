// Picking the ordered goods into the trolley, and the walk to the counter after the last one.
#include <set>

#include "game/shop_fixture.hpp"

namespace tilltime::test {
namespace {

using PickingTest = ShopTest;

TEST_F(PickingTest, OneGoodOrderTicksItsSlotAndSendsTheCustomerToTheCounter) {
    // Queued before open() so that the draw for the order finds good 17, the one tapped below.
    w.random().queue(17);
    open(1);
    // The walk in lasts 2.0 s and its end calls EnterInMarket, so this leaves half a second to
    // spare.
    wait(2.5);  // standing in the aisle
    tapGood(17);

    EXPECT_EQ(s.main->ItemsInOrderList[0]->sprite, s.done);
    EXPECT_EQ(count("Order1 Done"), 1);
    EXPECT_FALSE(wanted(17));
    EXPECT_FALSE(s.leftRightBtns->activeSelf());
    EXPECT_TRUE(s.main->itemsArray[17].itemsOnWallTweenObjects->activeSelf());
    EXPECT_TRUE(s.main->itemsArray[17].itemsOnWallTweenObjects->get<TweenPosition>()->enabled());
    // The counter panel keeps the picture of the good.
    EXPECT_EQ(s.main->ItemsInOrderListCounter[0]->sprite, s.goodSprites[17]);

    wait(1.05);
    EXPECT_TRUE(s.leftRightBtns->activeSelf());
    EXPECT_FALSE(inTrolley(17));
    EXPECT_TRUE(s.market->activeSelf());

    // Now 2.05 s after the tap. A good counts as landed about 2 s after its tap, so the checks
    // above see it still in flight and those below see it down.
    wait(1.0);
    EXPECT_TRUE(inTrolley(17));
    EXPECT_FALSE(s.main->itemsArray[17].itemsOnWallTweenObjects->activeSelf());
    EXPECT_EQ(count("Cash Counter Order 1"), 1);
    EXPECT_FALSE(s.market->activeSelf());
    EXPECT_TRUE(s.counterFront->activeSelf());
    EXPECT_TRUE(s.main->ItemsCashCounterBg->activeSelf());
    EXPECT_FALSE(s.leftRightBtns->activeSelf());
    EXPECT_FALSE(s.orderBox->activeSelf());
    // Index 2 is the third TweenPosition added to CustomerRoot, the 3 s walk to the counter.
    EXPECT_TRUE(s.main->CustomerRoot->getAll<TweenPosition>()[2]->enabled());
    EXPECT_EQ(playing(), std::vector<int>{0});
}

TEST_F(PickingTest, ThreeGoodsPickedInAnyOrderTickTheirOwnSlots) {
    for (int v : {4, 20, 33}) w.random().queue(v);
    open(4);
    wait(2.5);
    // The panels hold 1, 2 and 3 slots numbered in one run, so an order of three starts at slot 3.
    // Goods 4, 20 and 33 take slots 3, 4 and 5 in queue order, whatever the order of the taps.
    const std::vector<std::pair<int, std::size_t>> taps{{33, 5}, {4, 3}, {20, 4}};
    std::set<std::size_t> ticked;
    for (const auto& [good, slot] : taps) {
        tapGood(good);
        ticked.insert(slot);
        for (std::size_t k = 3; k < 6; ++k)
            EXPECT_EQ(s.main->ItemsInOrderList[k]->sprite == s.done, ticked.count(k) == 1)
                << "slot " << k << " after good " << good;
        wait(1.1);
    }
    EXPECT_EQ(count("Order3 item 3 Done"), 1);
    EXPECT_EQ(count("Order3 item 1 Done"), 1);
    EXPECT_EQ(count("Order3 item 2 Done"), 1);
}

// The taps come at 0, 1.1 and 2.2 s, so the landings fall near 2.0, 3.1 and 4.2 s. The checks at
// 2.2, 3.3 and 4.3 s therefore see one, two and three goods landed.
TEST_F(PickingTest, TheCustomerSetsOffAtTheLastLandingOnly) {
    for (int v : {4, 20, 33}) w.random().queue(v);
    open(4);
    wait(2.5);
    tapGood(20);
    wait(1.1);
    tapGood(33);
    wait(1.1);  // the first good has landed
    EXPECT_EQ(count("1st Call"), 1);
    EXPECT_TRUE(s.market->activeSelf());
    tapGood(4);
    wait(1.1);  // the second has landed
    EXPECT_EQ(count("2nd Call"), 1);
    EXPECT_TRUE(s.market->activeSelf());
    wait(1.0);  // the third
    EXPECT_EQ(count("3nd Call"), 1);
    // This line is logged once per landing, so its count alone does not show that the customer has
    // left.
    EXPECT_EQ(count("Cash Counter Order 3"), 3);
    EXPECT_FALSE(s.market->activeSelf());
    for (int g : {4, 20, 33}) EXPECT_TRUE(inTrolley(g)) << g;
}

TEST_F(PickingTest, AGoodIsPickedOncePerVisit) {
    for (int v : {4, 20}) w.random().queue(v);
    open(2);
    wait(2.5);
    tapGood(4);
    tapGood(4);
    // tap() stops at a locked button. The direct call goes past that check and shows that the
    // method itself refuses a second pick.
    s.main->OnClickItemTweenOnWallToTray(4);  // also when called directly
    EXPECT_EQ(count("Order2 item 1 Done"), 1);
    tapGood(9);  // not in the order: locked on the wall
    s.main->OnClickItemTweenOnWallToTray(9);
    wait(2.1);
    EXPECT_EQ(count("Cash Counter Order 2"), 1);
    EXPECT_TRUE(s.market->activeSelf());
    EXPECT_FALSE(inTrolley(9));
}

// Mended: each landing knows its own good, so two goods in flight at once both arrive.
TEST_F(PickingTest, TwoGoodsTappedWithinTwoSecondsEachLandAsThemselves) {
    // Good 4 is tapped at 0 s and good 20 at 0.5 s. At 2.05 s the first has landed while the
    // second still flies; at 2.55 s both are down.
    for (int v : {4, 20}) w.random().queue(v);
    open(2);
    wait(2.5);
    tapGood(4);
    wait(0.5);
    tapGood(20);
    wait(1.55);
    EXPECT_TRUE(inTrolley(4));
    EXPECT_FALSE(inTrolley(20));
    EXPECT_TRUE(s.main->itemsArray[20].itemsOnWallTweenObjects->activeSelf());
    wait(0.5);
    EXPECT_TRUE(inTrolley(20));
    EXPECT_FALSE(s.main->itemsArray[4].itemsOnWallTweenObjects->activeSelf());
    EXPECT_FALSE(s.market->activeSelf());
}

TEST_F(PickingTest, AtTheCounterTheCustomerTurnsAndTheGoodsAreLaidOut) {
    open(1);
    wait(2.5);
    pickOrder();
    wait(2.8);
    EXPECT_EQ(playing(), std::vector<int>{0});
    wait(0.3);  // 3 s after setting off
    // Animations 0 to 3 walk and 4 to 7 face front, so 4 is the front view of look 0.
    EXPECT_EQ(playing(), std::vector<int>{4});
    EXPECT_FALSE(s.ordersOnCounter->activeSelf());
    wait(1.0);
    EXPECT_TRUE(s.ordersOnCounter->activeSelf());
}

}  // namespace
}  // namespace tilltime::test
