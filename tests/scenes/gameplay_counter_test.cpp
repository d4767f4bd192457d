// The "GamePlay" scene's counter reads as it plays: each good of a sale lies in a bay of its
// own, the price tag of a good leaves once its price is keyed, the note handed over goes into
// the drawer and each coin of the change flies from the drawer to the customer's hand; the
// short customer's face shows over the desk, clear of the wallet and the note.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "scenes/gameplay_fixture.hpp"

namespace tilltime::test {
namespace {

bool overlap(const Rect& a, const Rect& b) {
    return a.x0 < b.x1 && b.x0 < a.x1 && a.y0 < b.y1 && b.y0 < a.y1;
}

class GamePlayCounter : public GamePlayScene {
  protected:
    Rect bounds(Object& o) { return o.get<Image>()->bounds(); }
    Object& priceTag() { return *main->TweenClick; }
};

TEST_F(GamePlayCounter, ThreeGoodsLieInThreeBaysAndEachTagLeavesOnceItsPriceIsKeyed) {
    open(4, {5, 9, 12, 12, 14, 19});  // lemon, tomato, corn; 12 + 14 + 19
    closeObjective();
    waitForTheCustomer();
    pick({5, 9, 12});
    const std::vector<int> prices{12, 14, 19};
    for (int place = 0; place < 3; ++place) {
        SCOPED_TRACE("good " + std::to_string(place + 1));
        if (place > 0) tap(key("Plus"));
        waitForTheCounter(3 + place);
        tap(counterGood(3 + place));
        waitForTheTag();  // it hangs over the good
        keyIn(prices[static_cast<std::size_t>(place)]);
        waitUntil([&] { return !priceTag().activeInHierarchy(); },
                  "the tag to leave once the price is keyed");
    }
    // Each good in its own bay, none over another.
    std::vector<Rect> goods;
    for (int slot = 3; slot < 6; ++slot) goods.push_back(bounds(counterGood(slot)));
    for (int a = 0; a < 3; ++a) {
        const Rect bay = bounds(at("/Playfield/ItemsCashCounterFront/Bay" + std::to_string(a)));
        const float middle = (goods[a].x0 + goods[a].x1) / 2;
        EXPECT_GT(middle, bay.x0) << "good " << a + 1 << " in bay " << a;
        EXPECT_LT(middle, bay.x1) << "good " << a + 1 << " in bay " << a;
        for (int b = a + 1; b < 3; ++b)
            EXPECT_FALSE(overlap(goods[a], goods[b])) << "goods " << a + 1 << " and " << b + 1;
    }
    tap(key("Total"));
    EXPECT_EQ(till->ScreenText->text, "45");
}

TEST_F(GamePlayCounter, TheNoteGoesIntoTheDrawerAndTheChangeFliesToTheHand) {
    open(1, {2, 13});
    closeObjective();
    waitForTheCustomer();
    ringUp(2, 13);
    Object& note = at("/Playfield/ItemsCashCounterFront/Wallet/Note");
    const Vec3 onWallet = note.transform.position;  // on the wallet, which pops open
    wait(0.3);
    EXPECT_EQ(note.transform.position, onWallet) << "held out first";
    EXPECT_EQ(cash->CustomerPaidCashText->text, "20");
    wait(1.2);
    const Rect tray = bounds(at("/Playfield/ItemsCashCounterFront/Drawer/Tray"));
    const Vec3 inDrawer = note.worldPosition() * 100.0f;  // the playfield is 100 pixels a unit
    EXPECT_GT(inDrawer.x, tray.x0);
    EXPECT_LT(inDrawer.x, tray.x1);
    EXPECT_NEAR(note.transform.scale.x, 0, 1e-3) << "gone in";

    Object& flying = at("/Playfield/ItemsCashCounterFront/FlyingCoin2");
    const Vec3 hand = flying.get<TweenPosition>()->to;
    EXPECT_FALSE(flying.activeInHierarchy());
    tap(coin(2));
    EXPECT_EQ(cash->RemainingBalanceText->text, "5");
    ASSERT_TRUE(flying.activeInHierarchy()) << "the coin flies";
    const float start = (flying.transform.position - hand).x;
    wait(0.2);
    EXPECT_LT(std::abs((flying.transform.position - hand).x), std::abs(start));
    wait(0.3);
    EXPECT_FALSE(flying.activeInHierarchy()) << "in the hand";
    const Rect wallet = bounds(at("/Playfield/ItemsCashCounterFront/Wallet/Purse"));
    EXPECT_GT(hand.x, wallet.x0);
    EXPECT_LT(hand.x, wallet.x1);
    payChange(5);
    EXPECT_EQ(Constants::ServedCustomersCount, 1);
}

TEST_F(GamePlayCounter, TheKidsFaceShowsOverTheDeskClearOfTheWalletAndTheNote) {
    open(1, {2, 13});
    closeObjective();
    for (int i = 0; i < 2; ++i) {  // the kid is the third look
        waitForTheCustomer();
        main->CustomerSuccessfullyServed();
        if (i == 1) {
            w.random().queue(2);
            w.random().queue(13);
        }
    }
    waitForTheCustomer();
    ASSERT_EQ(main->customerNumber, 2);
    ringUp(2, 13);
    waitForTheChange();
    const Rect figure = bounds(*main->currentCustomer);
    const Rect desk = bounds(at("/Playfield/ItemsCashCounterFront/Desk"));
    // The head: the top fifth of the figure, above the desk's top edge.
    const Rect head{figure.x0, figure.y1 - (figure.y1 - figure.y0) / 5, figure.x1, figure.y1};
    EXPECT_GT(head.y0, desk.y1 - 10) << "the face is over the desk";
    for (const char* part : {"Wallet/Purse", "Wallet/Note"}) {
        const Rect r = bounds(at(std::string("/Playfield/ItemsCashCounterFront/") + part));
        const Rect face{head.x0 + 40, head.y0, head.x1 - 40, head.y1};
        EXPECT_FALSE(overlap(face, r)) << part << " hides the face";
    }
}

}  // namespace
}  // namespace tilltime::test
