// The "GamePlay" scene as built for the game, driven headless by taps through the real pointer
// routing and by time: the wiring from the aisle through the counter to the end of a level.
// The components' own rules are tested with them; here the question is whether the scene lets
// a player walk that road.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/presentation/star_fx_controller.hpp"
#include "scenes/gameplay_fixture.hpp"

namespace tilltime::test {
namespace {

// The customer sets off while the objective still lies over the aisle, so the test waits for the
// panel to open, for it to close and for the walk to end as three separate events. The counts on
// the pause panel are read without ever opening it: they have to be right before the player first
// pauses.
TEST_F(GamePlayScene, OpensOnTheObjectiveOverTheAisleWithTheFirstCustomerWalkingIn) {
    open(1);
    EXPECT_EQ(w.scenes().activeName(), "GamePlay");
    EXPECT_NE(w.findByPath("/GamePlayManager"), nullptr);
    // This must be an ASSERT, as the next line dereferences the instance and a null would crash
    // the run instead of failing the test.
    ASSERT_NE(AdService::Instance(), nullptr);
    EXPECT_TRUE(AdService::Instance()->object().keptAlive());
    waitUntil([&] { return active("/Panels/ObjectivePanel"); }, "the objective panel");
    EXPECT_TRUE(Constants::isTutorailShowing);
    EXPECT_EQ(at("/Panels/ObjectivePanel/Card/Title").get<Text>()->text, "Level 1");
    EXPECT_TRUE(active("/Playfield/Market"));
    EXPECT_FALSE(active("/Playfield/ItemsCashCounterFront"));
    EXPECT_EQ(at("/HUD/CustomersPill/Served").get<Text>()->text, "0/3");
    EXPECT_FALSE(active("/HUD/CustomersPill/LostBadge"));
    EXPECT_EQ(at("/Panels/PausePanel/Card/LevelCustomers").get<Text>()->text, "3");
    EXPECT_EQ(at("/Panels/PausePanel/Card/VisitsDone").get<Text>()->text, "0");
    EXPECT_EQ(at("/HUD/CashPill/Cash").get<Text>()->text, "0");

    tap("/Panels/ObjectivePanel/Card/Play");
    waitUntil([&] { return !active("/Panels/ObjectivePanel"); }, "the objective to close");
    EXPECT_FALSE(Constants::isTutorailShowing);
    // The walk-in ends at the customer's spot, where they stop and face the player.
    waitForTheCustomer();
    const Vec3 spot = main->CustomerRoot->transform.position;
    EXPECT_FLOAT_EQ(spot.x, gameplay::kCustomerSpot.x);
    // At stop 0 there is a way on but no way back, so Next takes taps while Back is hidden
    // altogether.
    EXPECT_FALSE(aisle->isMovingForward);
    EXPECT_TRUE(tappable(*aisle->NextBtn));
    EXPECT_FALSE(aisle->BackBtn->activeInHierarchy());
    EXPECT_TRUE(main->OrderBox->activeInHierarchy());
    // The message after << is evaluated only when the expectation fails, so front() is never
    // called on an empty list of errors.
    EXPECT_TRUE(errors.empty()) << errors.front();
}

// No good is tapped here. Each flight is checked by sampling its tweens at 0 and 1 and comparing
// both ends in world space with the good on the wall and the good in the trolley, which are
// objects of their own.
TEST_F(GamePlayScene, EveryGoodFliesFromItsWallSpotIntoItsOwnPlaceInTheTrolley) {
    open(2);
    closeObjective();
    waitForTheCustomer();  // the customer stands at the spot with the trolley
    Object& shelves = at("/Playfield/Market/Shelves");
    for (int i = 0; i < kGoodsCount; ++i) {
        SCOPED_TRACE("good " + std::to_string(i));
        const Items& item = main->itemsArray[static_cast<std::size_t>(i)];
        ASSERT_TRUE(item.itemsOnWall && item.itemsOnWallTweenObjects && item.itemsOnTrolly);
        ASSERT_NE(item.itemsOnOrderListSprites, nullptr);
        // The shelves are set straight to the stop this good belongs to, without the Next button.
        // The tappable check at the end of the loop holds only with the good's own stop in view.
        shelves.transform.position.x = gameplay::shelvesX(kGoods[static_cast<std::size_t>(i)].stop);
        Object& copy = *item.itemsOnWallTweenObjects;
        TweenPosition& flight = *copy.get<TweenPosition>();
        TweenScale& shrink = *copy.get<TweenScale>();
        // Both tweens are sampled together, since the picture's final size depends on the scale
        // and its place on the position. Sampling sets the pose at once, so no frames have to pass
        // before it is read.
        flight.sample(0);
        shrink.sample(0);
        const Vec3 start = copy.worldPosition(), wall = item.itemsOnWall->worldPosition();
        EXPECT_NEAR(start.x, wall.x, 1e-3);
        EXPECT_NEAR(start.y, wall.y, 1e-3);
        flight.sample(1);
        shrink.sample(1);
        const Vec3 end = copy.worldPosition(), lying = item.itemsOnTrolly->worldPosition();
        EXPECT_NEAR(end.x, lying.x, 1e-3);
        EXPECT_NEAR(end.y, lying.y, 1e-3);
        // It lands at the size it lies in the trolley, so the swap does not show.
        EXPECT_NEAR(copy.lossyScale().x * copy.find("Picture")->get<Image>()->size.x,
                    item.itemsOnTrolly->lossyScale().x * item.itemsOnTrolly->get<Image>()->size.x,
                    1e-4);
        EXPECT_LE(flight.duration, 1.6f);
        // At its own stop the good is in sight and nothing covers it.
        EXPECT_TRUE(tappable(*item.itemsOnWall));
    }
}

// The queue gives first the good, 25, then its price, 17. The sale then runs on fixed numbers: 17
// is keyed as 1, 7 and Total, the customer pays 20, and the change of 3 goes out as a 2 and a 1.
TEST_F(GamePlayScene, ALevelOneCustomerIsServedByTapsFromTheAisleToTheChange) {
    const int pizza = 25;  // on the bakery and dairy stop
    open(1, {pizza, 17});
    closeObjective();
    waitForTheCustomer();
    ASSERT_EQ(Constants::randomNumber0, pizza);
    Object& good = wallGood(pizza);
    EXPECT_FALSE(tappable(good)) << "a good of the next stop is out of sight at the entrance";
    EXPECT_TRUE(good.get<TweenScale>()->enabled()) << "the wanted good pulses";

    tap(*aisle->NextBtn);
    // Two seconds after the tap the shelves are still sliding: the overlay is up and Next is
    // hidden, so a second tap cannot start another move. waitForTheAisle then sees the slide out.
    wait(2);
    EXPECT_TRUE(aisle->Image->activeInHierarchy());
    EXPECT_FALSE(aisle->NextBtn->activeInHierarchy());
    waitForTheAisle();
    EXPECT_FLOAT_EQ(shelvesX(), gameplay::shelvesX(1));
    EXPECT_FALSE(aisle->Image->activeInHierarchy());
    EXPECT_TRUE(tappable(*aisle->BackBtn));
    EXPECT_TRUE(tappable(*aisle->NextBtn));

    tap(good);
    // One tap does all that follows at once: the flying copy appears, the order list ticks the
    // good off, the good on the wall locks against a second pick, and the aisle buttons go away so
    // the shelves stay put during the flight.
    Object& copy = *main->itemsArray[pizza].itemsOnWallTweenObjects;
    EXPECT_TRUE(copy.activeInHierarchy());
    EXPECT_EQ(main->ItemsInOrderList[0]->sprite, main->itemDone);
    EXPECT_FALSE(good.get<Button>()->interactable);
    EXPECT_FLOAT_EQ(good.transform.scale.x, 1) << "a picked good stops pulsing at rest";
    EXPECT_FALSE(main->LeftRightBtns->activeInHierarchy());
    // The wait ends on the frame the trolley good appears, and the checks after it run on that
    // same frame. The copy must already be gone by then, or the good would be seen twice, and the
    // view must already have changed to the counter.
    waitUntil([&] { return main->itemsArray[pizza].itemsOnTrolly->activeInHierarchy(); },
              "the good in the trolley");
    EXPECT_FALSE(copy.activeInHierarchy());
    EXPECT_TRUE(main->itemsArray[pizza].itemsOnTrolly->activeInHierarchy());
    // Off to the counter: the aisle goes, the counter view comes, and the customer walks in.
    EXPECT_FALSE(active("/Playfield/Market"));
    EXPECT_TRUE(active("/Playfield/ItemsCashCounterFront"));
    EXPECT_TRUE(active("/Playfield/ItemsCashCounterBg"));
    waitForTheCounter();
    EXPECT_FLOAT_EQ(main->CustomerRoot->transform.position.x, gameplay::kCustomerSpot.x);
    // A sale of one good lies in counter slot 0, while the sale of three goods in the next test
    // uses slots 3 to 5.
    Object& handedOver = counterGood(0);
    ASSERT_TRUE(tappable(handedOver));
    EXPECT_EQ(handedOver.get<Image>()->sprite, main->itemsArray[pizza].itemsOnOrderListSprites);
    EXPECT_TRUE(interactableKeys().empty()) << "the till waits for a good";

    tap(handedOver);
    EXPECT_FALSE(handedOver.get<Button>()->interactable) << "a good is rung up once";
    EXPECT_TRUE(main->TweenClick->activeInHierarchy()) << "the price tag shows";
    EXPECT_EQ(main->itemPriceText->text, "17");
    // The whole list of live keys is compared, so a wrong extra key fails the test just as a
    // missing one does. For 17 the till opens one key at a time: 1, then 7, then Total.
    EXPECT_EQ(interactableKeys(), std::vector<std::string>{"1"});
    EXPECT_TRUE(key("1").child(0)->activeInHierarchy()) << "the hand points at the key";
    tap(key("1"));
    EXPECT_EQ(interactableKeys(), std::vector<std::string>{"7"});
    tap(key("7"));
    EXPECT_EQ(interactableKeys(), std::vector<std::string>{"Total"});
    EXPECT_EQ(till->CalculatorScreen->text, "17");
    tap(key("Total"));
    EXPECT_EQ(till->ScreenText->text, "17");
    EXPECT_TRUE(interactableKeys().empty());
    waitForTheChange();
    EXPECT_TRUE(cash->Wallet->activeInHierarchy());
    EXPECT_TRUE(cash->Drawer->activeInHierarchy());
    EXPECT_EQ(cash->CustomerPaidCashText->text, "20");
    EXPECT_EQ(cash->RemainingBalanceText->text, "3");
    // A coin worth more than what is still owed is hidden, so the player cannot overpay. With 3
    // owed the 5 is gone; once the 2 is paid 1 is owed, and the 2 goes as well.
    EXPECT_FALSE(coin(5).activeInHierarchy()) << "a five does not fit into 3";
    tap(coin(2));
    EXPECT_EQ(cash->RemainingBalanceText->text, "1");
    EXPECT_FALSE(coin(2).activeInHierarchy());
    tap(coin(1));
    // The customer counts as served at the coin that brings the balance to zero, before they walk
    // off.
    EXPECT_EQ(Constants::ServedCustomersCount, 1);

    // Served: they walk off, the wallet and drawer close, and the next customer comes in.
    wait(1.5);
    EXPECT_FALSE(cash->Wallet->activeInHierarchy());
    EXPECT_FALSE(main->OrdersOnCounter->activeInHierarchy());
    EXPECT_GT(main->CustomerRoot->transform.position.x, gameplay::kCustomerSpot.x);
    waitUntil([&] { return main->customerNumber == 1; }, "the next customer");
    EXPECT_EQ(at("/HUD/CustomersPill/Served").get<Text>()->text, "1/3");
    EXPECT_EQ(at("/Panels/PausePanel/Card/VisitsDone").get<Text>()->text, "1");
    EXPECT_TRUE(active("/Playfield/Market"));
    EXPECT_FALSE(active("/Playfield/ItemsCashCounterFront"));
    // This customer was served from stop 1, so finding the shelves at stop 0 shows that the aisle
    // is reset for each new visit and not left where the last one ended.
    EXPECT_FLOAT_EQ(shelvesX(), gameplay::shelvesX(0));
    EXPECT_FALSE(main->TweenClick->activeInHierarchy());
    EXPECT_TRUE(errors.empty()) << errors.front();
}

// The queue holds the three goods first and then their three prices, so 5, 9, 12 are goods and 12,
// 14, 19 are what they cost.
TEST_F(GamePlayScene, AThreeGoodSaleHandsTheGoodsOverOneByOneAndTheTagFollows) {
    // Lemon, tomato and corn, all at the entrance; 12 + 14 + 19 = 45.
    open(4, {5, 9, 12, 12, 14, 19});
    closeObjective();
    waitForTheCustomer();
    // The goods are picked out of the order they were drawn in, yet the counter below still asks
    // for 12, 14 and 19 in turn: the prices follow the order list, not the sequence of taps.
    pick({9, 5, 12});
    waitForTheCounter(3);
    Object& first = counterGood(3);
    Object& second = counterGood(4);
    Object& third = counterGood(5);
    EXPECT_TRUE(tappable(first));
    EXPECT_FALSE(second.activeInHierarchy());
    EXPECT_FALSE(third.activeInHierarchy());

    std::vector<Vec3> tagSpots;
    tap(first);
    // The tag's place is noted only after this wait, so that its resting place is compared below.
    waitForTheTag();
    tagSpots.push_back(main->TweenClick->transform.position);
    keyIn(12);
    // After a good that is not the last the till offers Plus instead of Total, so the sum cannot
    // be closed with goods still to ring up.
    EXPECT_EQ(interactableKeys(), std::vector<std::string>{"Plus"});
    tap(key("Plus"));
    EXPECT_FALSE(second.activeInHierarchy());
    wait(1.0);
    ASSERT_TRUE(tappable(second)) << "handed over a second after Plus";
    // The position is relative to the good's parent, so zero means the parent's own spot. Ringing
    // the good up then moves it to the end of its tween, as checked below.
    EXPECT_EQ(second.transform.position, (Vec3{0, 0, 0})) << "where the customer hands over";
    tap(second);
    EXPECT_EQ(main->itemPriceText->text, "14");
    waitForTheTag();
    tagSpots.push_back(main->TweenClick->transform.position);
    keyIn(14);
    tap(key("Plus"));
    wait(1.0);
    ASSERT_TRUE(tappable(third));
    tap(third);
    waitForTheTag();
    tagSpots.push_back(main->TweenClick->transform.position);
    keyIn(19);
    EXPECT_EQ(till->CalculatorScreen->text, "12+14+19");
    tap(key("Total"));
    EXPECT_EQ(till->ScreenText->text, "45");
    // The tag hung over each rung good in turn, each in a place of its own by the till.
    for (std::size_t place = 0; place < 3; ++place) {
        Object& good = counterGood(3 + static_cast<int>(place));
        // The tween's end is relative to the good's parent, so the parent's position is added
        // before comparing with the tag. The tag must match the good in x and stand higher in y.
        const Vec3 rung = good.parent()->transform.position + good.get<TweenPosition>()->to;
        EXPECT_FLOAT_EQ(tagSpots[place].x, rung.x) << "place " << place;
        EXPECT_GT(tagSpots[place].y, rung.y) << "place " << place;
        EXPECT_EQ(good.transform.position, good.get<TweenPosition>()->to) << "place " << place;
    }
    EXPECT_NE(tagSpots[0].x, tagSpots[1].x);
    EXPECT_NE(tagSpots[1].x, tagSpots[2].x);
    waitForTheChange();
    // 5 is left to give back on a total of 45, as for a customer who paid with 50.
    EXPECT_EQ(cash->RemainingBalanceText->text, "5");
    payChange(5);
    EXPECT_EQ(Constants::ServedCustomersCount, 1);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(GamePlayScene, TheLevelWonByTapsShowsTheStarsCoinsAndPanel) {
    w.prefs().set("Levels", 1);  // as the level grid's first visit leaves it
    open(1, {3, 15});
    closeObjective();
    // The first pair repeats what open() queued for the customer already on stage; the pairs after
    // it are for the two who follow.
    serveInTurn({{3, 15}, {20, 13}, {35, 19}});
    waitForPanel("/Panels/SuccessPanel");
    EXPECT_TRUE(Constants::isLevelCompleted);
    // The 15 coins are checked in three places: the saved prefs here, then the HUD pill and the
    // success panel.
    EXPECT_EQ(w.prefs().get("Cash"), 15);
    EXPECT_EQ(w.prefs().get("Stars1"), 3);
    EXPECT_EQ(at("/HUD/CashPill/Cash").get<Text>()->text, "15");
    EXPECT_EQ(at("/Panels/SuccessPanel/Card/Served").get<Text>()->text, "3");
    EXPECT_EQ(at("/Panels/SuccessPanel/Card/Coins").get<Text>()->text, "15");
    EXPECT_EQ(starFxController::myStarFxController->ea, 3) << "three stars to come out";
    EXPECT_TRUE(main->CoinsParticles->isPlaying());
    EXPECT_TRUE(errors.empty()) << errors.front();

    // Next leads to the level grid, where the win shows: level 1's stars, level 2 open.
    closeAd();
    // The end of the level puts a full-screen ad over the panel, so Next can be tapped only after
    // the ad is closed.
    tap("/Panels/SuccessPanel/Card/Next");
    waitForScene("LevelSelection");
    Object& grid = at("/Screen/Board/Levels");
    // Levels count from 1 and the grid's children from 0, hence level - 1. Each star slot holds
    // the earned star as its first child, and its own active flag adds one to the count.
    const auto stars = [&](int level) {
        int n = 0;
        for (const auto& slot : grid.child(level - 1)->find("Stars")->children())
            n += slot->child(0)->activeSelf();
        return n;
    };
    EXPECT_EQ(stars(1), 3);
    // child(1) is level 2, opened by this win, and child(2) is level 3, which must stay locked.
    EXPECT_TRUE(tappable(*grid.child(1)));
    EXPECT_TRUE(grid.child(1)->get<Button>()->interactable);
    EXPECT_FALSE(grid.child(1)->find("Lock")->activeSelf());
    EXPECT_TRUE(grid.child(2)->find("Lock")->activeSelf());
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(GamePlayScene, ALostCustomerWalksAwayAndALevelWithOneLostOffersTheRevive) {
    // Only the good is queued, since this customer is never rung up and no check depends on the
    // price.
    open(1, {3});
    closeObjective();
    Image& bar = *main->health->child(0)->get<Image>();
    EXPECT_EQ(bar.color, Color::hex(0x5CD65C));
    // The wait is 63 seconds. The bar loses about half in a minute, so the further 30 seconds
    // below take roughly another quarter and bring it under 0.25.
    wait(2 + 3 * 20 + 1);  // a level-1 bar is half empty after about a minute
    EXPECT_LT(bar.fillAmount, 0.5f);
    EXPECT_EQ(bar.color, Color::hex(0xFFB020)) << "amber below one half";
    // The stars fall together with the colour: below one half 3 becomes 2, and below one quarter 2
    // becomes 1.
    EXPECT_EQ(Constants::StarCount, 2);
    wait(30);
    EXPECT_LT(bar.fillAmount, 0.25f);
    EXPECT_EQ(bar.color, Color::hex(0xFF4D4D)) << "red below one quarter";
    EXPECT_EQ(Constants::StarCount, 1);
    // The limit of 3600 frames keeps a customer who never leaves from hanging the run; the ASSERT
    // after the loop tells whether they left or the limit was reached.
    for (int guard = 0; main->visitOngoing() && guard < 60 * 60; ++guard) frames(1);
    ASSERT_FALSE(main->visitOngoing());
    EXPECT_EQ(Constants::ServedCustomersCount, 0);
    // Out of patience: they walk out to the right, and the next customer comes.
    w.random().queue(14);
    w.random().queue(16);
    wait(1.5);
    EXPECT_GT(main->CustomerRoot->transform.position.x, gameplay::kCustomerSpot.x);
    // Good 3 was the lost customer's order, so it must stop taking taps once they leave.
    EXPECT_FALSE(main->itemsArray[3].itemsOnWall->get<Button>()->interactable);
    waitUntil([&] { return main->customerNumber == 1; }, "the next customer");
    EXPECT_EQ(Constants::customerCount, 1);

    serveInTurn({{14, 16}, {0, 12}});
    waitForPanel("/Panels/RevivePanel");
    // While the offer stands the level is neither won nor lost; the player's answer to it decides.
    EXPECT_TRUE(Constants::isLevelRevivePanel);
    EXPECT_FALSE(Constants::isLevelCompleted);
    EXPECT_FALSE(Constants::isLevelFailed);

    // The video runs on the ad service's overlay; watched to its end, one more customer comes.
    watchTheVideo();
    EXPECT_TRUE(screen->isRewardedVideoShown);
    // Customers are numbered from 0, so the level's own three were 0, 1 and 2, and the one the
    // video brings is number 3.
    EXPECT_EQ(main->customerNumber, 3);
    EXPECT_TRUE(main->visitOngoing());
    EXPECT_TRUE(active("/Playfield/Market"));
}

TEST_F(GamePlayScene, ClosingTheReviveOfferFailsTheLevelAndRestartPlaysItAgain) {
    open(1);
    closeObjective();
    screen->Revive();  // as the end of the customer cycle does with one customer lost
    ASSERT_TRUE(active("/Panels/RevivePanel"));
    tap("/Panels/RevivePanel/Card/Close");
    waitForPanel("/Panels/FailPanel");
    EXPECT_FALSE(active("/Panels/RevivePanel"));
    EXPECT_EQ(at("/Panels/FailPanel/Card/Why").get<Text>()->text, "Too many customers walked out.");
    EXPECT_TRUE(Constants::isLevelFailed);

    AdService* ads = AdService::Instance();
    closeAd();
    // The count is taken before the tap because the scene that restarts is already called
    // GamePlay: its name alone could not tell the reload from the scene being left.
    const int loads = scenesLoaded();
    tap("/Panels/FailPanel/Card/Restart");
    waitForSceneLoadsPast(loads, "GamePlay");
    EXPECT_EQ(w.scenes().activeName(), "GamePlay");
    // The log runs on across the reload, so the line for the first customer is expected twice:
    // once from open() and once from the restart.
    const auto brought = [&] {
        int n = 0;
        for (const std::string& line : logLines)
            n += line == "Bring Customer 0 Of Level No 1 Out Of 3" ? 1 : 0;
        return n;
    };
    EXPECT_EQ(brought(), 2) << "the level starts over with its first customer";
    EXPECT_EQ(AdService::Instance(), ads) << "the ad service outlives the scene";
    int services = 0;
    // An unchanged Instance() would not reveal a second service brought in by the reloaded scene,
    // so the objects that carry one are counted too.
    w.forEachObject([&](Object& o) { services += o.get<AdService>() ? 1 : 0; });
    EXPECT_EQ(services, 1);
    EXPECT_FALSE(Constants::isLevelFailed);
    EXPECT_EQ(Constants::LevelNumber, 1);
}

TEST_F(GamePlayScene, PauseStopsTheLevelAndResumeBringsItBackASecondLater) {
    open(1);
    closeObjective();
    // Pause is tapped without waiting for the customer to arrive, so there is a walk under way to
    // freeze. The last check relies on this as well: the customer must have moved on after Resume.
    tap("/HUD/Pause");
    closeAd();
    EXPECT_EQ(w.time().timeScale, 0);
    EXPECT_TRUE(Constants::isLevelPaused);
    EXPECT_TRUE(active("/Panels/PausePanel"));
    const Vec3 customer = main->CustomerRoot->transform.position;
    const float fill = main->health->child(0)->get<Image>()->fillAmount;
    wait(3);
    EXPECT_EQ(main->CustomerRoot->transform.position, customer) << "frozen mid-walk";
    EXPECT_EQ(main->health->child(0)->get<Image>()->fillAmount, fill);
    EXPECT_FALSE(tappable(*aisle->NextBtn)) << "the pause panel covers the aisle";

    tap("/Panels/PausePanel/Card/Resume");
    // Time runs again at the tap itself, while the panel and the paused flag take about a second
    // longer to clear.
    EXPECT_EQ(w.time().timeScale, 1);
    EXPECT_TRUE(active("/Panels/PausePanel"));
    wait(1.1);
    EXPECT_FALSE(active("/Panels/PausePanel"));
    EXPECT_FALSE(Constants::isLevelPaused);
    EXPECT_NE(main->CustomerRoot->transform.position, customer);
}

// The route is 0, 1, 2, 1, 0, so each inner move is made in both directions and both ends are seen
// without the button that would lead past them.
TEST_F(GamePlayScene, TheAisleMovesBetweenItsThreeStopsWithTheRightButtons) {
    open(5);
    closeObjective();
    waitForTheCustomer();
    tap(*aisle->NextBtn);
    wait(2);
    // While the shelves slide, the overlay takes the taps meant for the goods going by.
    for (int i = 0; i < kGoodsCount; ++i)
        EXPECT_FALSE(tappable(*main->itemsArray[static_cast<std::size_t>(i)].itemsOnWall));
    waitForTheAisle();
    EXPECT_FLOAT_EQ(shelvesX(), gameplay::shelvesX(1));
    tap(*aisle->NextBtn);
    waitForTheAisle();
    EXPECT_FLOAT_EQ(shelvesX(), gameplay::shelvesX(2));
    EXPECT_FALSE(aisle->NextBtn->activeInHierarchy());
    EXPECT_TRUE(tappable(*aisle->BackBtn));
    EXPECT_TRUE(main->OrderBox->activeInHierarchy());
    tap(*aisle->BackBtn);
    waitForTheAisle();
    EXPECT_FLOAT_EQ(shelvesX(), gameplay::shelvesX(1));
    tap(*aisle->BackBtn);
    waitForTheAisle();
    EXPECT_FLOAT_EQ(shelvesX(), gameplay::shelvesX(0));
    EXPECT_FALSE(aisle->BackBtn->activeInHierarchy());
    EXPECT_EQ(aisle->counter, 0);
}

TEST_F(GamePlayScene, NothingThePlayerTapsLiesUnderTheAdBanner) {
    open(4);
    std::vector<std::string> low;
    // An ASSERT inside this lambda leaves only the lambda, so a button without an image is
    // reported and the scan goes on with the next object. The ad service's own buttons are passed
    // over, as the rule is for the game's.
    w.forEachObject([&](Object& o) {
        const Button* button = o.get<Button>();
        if (!button || o.path().starts_with("/AdService")) return;
        const Image* face = o.get<Image>();
        ASSERT_NE(face, nullptr) << o.path();
        // y grows upwards, so y0 is the lower edge of the button's picture. One that starts
        // exactly at the banner's top passes; one that dips below it is collected by path.
        if (face->bounds().y0 < kBannerTop) low.push_back(o.path());
    });
    EXPECT_TRUE(low.empty()) << low.front();
}

}  // namespace
}  // namespace tilltime::test
