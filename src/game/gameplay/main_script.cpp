/*
 * Drives the customer cycle of a level. BringCustomer resets the stage and draws an order, tapped
 * goods land in the trolley, the last landing sends the customer to the counter, and once the
 * visit ends, served or lost, NextCustomer brings another or has the level decided. Each
 * BringCustomer takes a new visit number; steps scheduled through invokeForVisit carry it, so that
 * a step left over from an earlier visit is dropped. The drawn goods, the customer counts and the
 * stars are kept in Constants, outside this object.
 */
#include "game/gameplay/main_script.hpp"

#include <string>

#include "engine/anim/animation.hpp"
#include "engine/tween/tweener.hpp"
#include "engine/ui/button.hpp"
#include "engine/world.hpp"
#include "game/checkout/calculator.hpp"
#include "game/gameplay/market_scroller.hpp"
#include "game/gameplay/on_click_play_tween.hpp"
#include "game/level/ui_helper.hpp"
#include "game/menus/game_player_prefs.hpp"
#include "game/presentation/sprite_animation.hpp"
#include "game/state/constants.hpp"
#include "game/state/play_mode.hpp"
#include "game/state/shop_facts.hpp"

namespace tilltime {

namespace {

// Components of one type are told apart by their position on the object, so reordering them
// changes which one is used. A missing holder or too few components gives null, which callers
// test.
template <class T>
T* nth(const Ref<Object>& holder, std::size_t index) {
    if (!holder) return nullptr;
    const std::vector<T*> all = holder->getAll<T>();
    return index < all.size() ? all[index] : nullptr;
}

void setActive(const Ref<Object>& object, bool active) {
    if (object) object->setActive(active);
}

void replay(Tweener* tween) {
    if (!tween) return;
    tween->ResetToBeginning();
    tween->PlayForward();
}

void setInteractable(const Ref<Object>& object, bool interactable) {
    if (Button* button = nth<Button>(object, 0)) button->interactable = interactable;
}

}  // namespace

// These names are what invoke and invokeRepeating are given as text, so renaming an entry means
// changing those calls too. The OfVisit entries take the visit number as their argument.
void MainScript::describe(OpTable& t) {
    t.add<&MainScript::BringCustomer>("BringCustomer");
    t.add<&MainScript::NextCustomer>("NextCustomer");
    t.add<&MainScript::ResetMarket>("ResetMarket");
    t.add<&MainScript::AnimStop>("AnimStop");
    t.add<&MainScript::CharacterWalk>("CharacterWalk");
    t.add<&MainScript::CharacterFrontStatic>("CharacterFrontStatic");
    t.add<&MainScript::CharacterSideStatic>("CharacterSideStatic");
    t.add<&MainScript::ResetCustomerAfterLeavingCashCounter>(
        "ResetCustomerAfterLeavingCashCounter");
    t.add<&MainScript::GenerateOrder>("GenerateOrder");
    t.add<&MainScript::OnClickItemTweenOnWallToTray>("OnClickItemTweenOnWallToTray");
    t.add<&MainScript::ItemDelivered>("ItemDelivered");
    t.add<&MainScript::ItemInTrollyWallButtonsDisabled>("ItemInTrollyWallButtonsDisabled");
    t.add<&MainScript::OnBtns>("OnBtns");
    t.add<&MainScript::OnTrollyItems>("OnTrollyItems");
    t.add<&MainScript::CashCounter>("CashCounter");
    t.add<&MainScript::StopCharacterAtCounter>("StopCharacterAtCounter");
    t.add<&MainScript::PutItemsOnCounter>("PutItemsOnCounter");
    t.add<&MainScript::ItemPrice>("ItemPrice");
    t.add<&MainScript::setMyBool>("setMyBool");
    t.add<&MainScript::Patience>("Patience");
    t.add<&MainScript::CustomerSuccessfullyServed>("CustomerSuccessfullyServed");
    t.add<&MainScript::CoinsPaid>("CoinsPaid");
    t.add<&MainScript::OnTrollyItemsOfVisit>("OnTrollyItemsOfVisit");
    t.add<&MainScript::OnBtnsOfVisit>("OnBtnsOfVisit");
    t.add<&MainScript::StopCharacterAtCounterOfVisit>("StopCharacterAtCounterOfVisit");
    t.add<&MainScript::PutItemsOnCounterOfVisit>("PutItemsOnCounterOfVisit");
    t.add<&MainScript::NextCustomerOfVisit>("NextCustomerOfVisit");
}

// ---- The customer cycle ----------------------------------------------------------------

void MainScript::start() {
    Instance = this;
    // These counters are static and outlive this object, so a new level has to set them back
    // before the first customer comes.
    Constants::StarCount = 3;
    Constants::customerCount = 0;
    Constants::ServedCustomersCount = 0;
    lost_ = 0;
    if (totalCustomersText) totalCustomersText->text = std::to_string(level().totalCustomer);
    BringCustomer();
    landedOfTwo_ = landedOfThree_ = 0;
}

void MainScript::BringCustomer() {
    // A new visit: whatever the previous one left scheduled no longer applies.
    ++visit_;
    visitOpen_ = true;
    // Goods still in flight when the visit changes must not land in the new customer's trolley.
    landings_.clear();
    if (MarketScroller* aisle = scroller()) aisle->abandonMove();

    for (const Ref<Object>& object : ItemsToSetActiveFalse) setActive(object, false);
    if (OnClickPlayTween* counter = nth<OnClickPlayTween>(TweenClick, 0)) counter->counter = 0;
    if (Calculator* till = miniCalculator.get()) {
        till->TotalAmount = 0;
        till->ItemCounter = 0;
        if (till->ScreenText) till->ScreenText->text.clear();
        if (till->CalculatorScreen) till->CalculatorScreen->text.clear();
        till->clearSale();  // no key of a half-entered sale stays unlocked
    }
    landedOfTwo_ = landedOfThree_ = 0;

    for (const Ref<Object>* holder : {&CustomerRoot, &ItemsCashCounterBg, &ItemsCashCounterFront})
        if (TweenScale* scale = nth<TweenScale>(*holder, 0)) scale->PlayReverse();
    setActive(OrdersOnCounter, false);
    replay(customerTween(0));
    setActive(Market, true);
    setActive(ItemsCashCounterFront, false);
    setActive(ItemsCashCounterBg, false);
    for (int g = 0; g < kGoodsCount; ++g)
        if (Items* item = good(g)) setActive(item->itemsOnTrolly, false);
    for (int g = 0; g < kGoodsCount; ++g) {
        if (Items* item = good(g)) {
            setActive(item->itemsOnWallTweenObjects, false);
            if (auto* flight = nth<TweenPosition>(item->itemsOnWallTweenObjects, 0))
                flight->ResetToBeginning();
        }
    }
    invoke("ResetMarket", 0.1);
    // Every pose of the previous look goes, the front-facing ones too, so that only the new
    // look's animation plays on the figure.
    for (int i = 0; i < 2 * kLookCount; ++i)
        if (SpriteAnimation* pose = animation(i)) pose->setEnabled(false);

    const Customers table = level();
    if (Constants::customerCount <= table.totalCustomer) {
        // customerNumber is the customer's look, not a count of visits. It goes up by one and
        // wraps at kLookCount, so the look after the last one is 0 and it stays a valid animation
        // index.
        customerNumber = customerNumber + 1;
        log().info(std::to_string(customerNumber));
        customerNumber = customerNumber % kLookCount;
        log().info(std::to_string(customerNumber));
        log().info("customerNumber" + std::to_string(customerNumber));
        CharacterWalk();
        showVisiting();
    }
    CharacterWalk();

    if (Image* bar = patienceBar()) bar->fillAmount = 1;
    patienceDivider = table.patienceDividerValue;
    // The previous repetition is cancelled first; with two of them running, the bar would drain
    // twice as fast.
    cancelInvoke("Patience");
    if (Image* bar = patienceBar(); bar && bar->fillAmount != 0)
        invokeRepeating("Patience", 2.0, 0.3);
    GenerateOrder();
    log().info("Bring Customer " + std::to_string(customerNumber) + " Of Level No " +
               std::to_string(Constants::LevelNumber) + " Out Of " +
               std::to_string(table.totalCustomer));
}

void MainScript::NextCustomer() {
    for (const Ref<Object>& panel : orderType) setActive(panel, false);
    // The bubble goes with its order: it comes back with the next customer's arrival.
    setActive(OrderBox, false);
    // Locks the whole wall, including wanted goods the customer left without, so that nothing but
    // the next order's goods can be picked.
    for (int g = 0; g < kGoodsCount; ++g) {
        Items* item = good(g);
        if (!item) continue;
        setActive(item->itemsOnTrolly, false);
        setActive(item->itemsOnWallTweenObjects, false);
        setInteractable(item->itemsOnWall, false);
        if (TweenScale* pulse = nth<TweenScale>(item->itemsOnWall, 0)) pulse->setEnabled(false);
    }
    // Counted before the decision: with 5 customers, the end of the fifth visit raises the count
    // to 5, and decideLevel ends the level instead of bringing a sixth.
    ++Constants::customerCount;
    showVisiting();
    decideLevel();
}

void MainScript::decideLevel() {
    // A level has one result: once it is completed or failed, no later visit decides again.
    if (Constants::isLevelCompleted || Constants::isLevelFailed) {
        log().info("Level already over: no further customer");
        return;
    }
    const int total = level().totalCustomer;
    if (Constants::customerCount < total) {
        BringCustomer();
        return;
    }
    UIHelper* screen = UIHelper::Instance.get();
    if (!screen) {
        log().error("MainScript: no UIHelper to end the level");
        return;
    }
    // Of 5 customers, 5 served completes the level, 4 offers a revive unless isRewardedVideoShown
    // is set, and 3 or fewer fails it.
    if (Constants::ServedCustomersCount == total) {
        CoinsPaid();
        screen->levelCompleteFunction();
    } else if (total - Constants::ServedCustomersCount == 1 && !screen->isRewardedVideoShown) {
        screen->Revive();
    } else {
        screen->levelFailFunction();
    }
}

// The aisle's clip runs for a tenth of a second only, until AnimStop halts it.
void MainScript::ResetMarket() {
    if (Animation* aisle = nth<Animation>(Market, 0)) aisle->Play("Anim1");
    invoke("AnimStop", 0.1);
}

void MainScript::AnimStop() {
    if (Animation* aisle = nth<Animation>(Market, 0)) aisle->Stop();
}

// ---- Poses ---------------------------------------------------------------------------------

void MainScript::CharacterWalk() {
    // The customer's SpriteAnimations form two runs: look n walks at index n and faces front at n
    // + kLookCount. The other pose is switched off first, so that the two don't compete for the
    // same figure.
    if (customerNumber < 0 || customerNumber >= kLookCount) return;
    if (SpriteAnimation* front = animation(customerNumber + kLookCount)) front->setEnabled(false);
    if (SpriteAnimation* walk = animation(customerNumber)) {
        // Showing the first frame here replaces the old pose's sprite at once, whenever the
        // animation next draws.
        if (!walk->frames.empty()) showOnCustomer(walk->frames.front());
        walk->setEnabled(true);
    }
}

void MainScript::CharacterFrontStatic() {
    if (customerNumber < 0 || customerNumber >= kLookCount) return;
    if (SpriteAnimation* walk = animation(customerNumber)) walk->setEnabled(false);
    if (SpriteAnimation* front = animation(customerNumber + kLookCount)) {
        if (!front->frames.empty()) showOnCustomer(front->frames.front());
        front->setEnabled(true);
    }
}

// The side pose is a single still sprite, so both animations of the look have to be off or they
// could draw over it. A look without a side sprite keeps the picture it had.
void MainScript::CharacterSideStatic() {
    if (customerNumber < 0 || customerNumber >= kLookCount) return;
    if (SpriteAnimation* walk = animation(customerNumber)) walk->setEnabled(false);
    if (SpriteAnimation* front = animation(customerNumber + kLookCount)) front->setEnabled(false);
    if (static_cast<std::size_t>(customerNumber) < customerStaticSidePose.size())
        showOnCustomer(customerStaticSidePose[static_cast<std::size_t>(customerNumber)]);
}

void MainScript::ResetCustomerAfterLeavingCashCounter() {
    for (int i = 0; i < 2 * kLookCount; ++i)
        if (SpriteAnimation* anim = animation(i)) anim->setEnabled(false);
}

// ---- The order -----------------------------------------------------------------------------

// Level 1 orders one good, levels 2 and 3 two, and every level from 4 on three.
void MainScript::GenerateOrder() {
    const int levelNumber = Constants::LevelNumber;
    // Below level 1 nothing is drawn, and the previous order's numbers stay in Constants.
    if (levelNumber < 1) return;
    Random& draw = world().random();
    // The draws are written straight into Constants, where ItemDelivered and
    // ItemInTrollyWallButtonsDisabled read them back to match the tapped good.
    int& first = Constants::randomNumber0;
    int& second = Constants::randomNumber1;
    int& third = Constants::randomNumber2;
    if (levelNumber == 1) {
        currentOrder = 0;
        setActive(orderType[0], true);
        setActive(orderTypeCounter[0], true);
        first = draw.range(0, kGoodsCount);
        showGood(first, 0);
        unlockGood(first);
        return;
    }
    if (levelNumber <= 3) {
        currentOrder = 1;
        setActive(orderType[1], true);
        setActive(orderTypeCounter[1], true);
        first = draw.range(0, kGoodsCount);
        // The goods of an order must differ. A picked good is locked, so the same good drawn twice
        // could be tapped only once, and the order would never have the landings it needs to reach
        // the counter.
        do second = draw.range(0, kGoodsCount);
        while (second == first);
        // Each order size has its own pictures: slot 0 for one good, 1 and 2 for two, 3 to 5 for
        // three. ItemDelivered ticks by the same numbering.
        showGood(first, 1);
        showGood(second, 2);
        unlockGood(first);
        unlockGood(second);
        return;
    }
    currentOrder = 2;
    setActive(orderType[2], true);
    setActive(orderTypeCounter[2], true);
    first = draw.range(0, kGoodsCount);
    do second = draw.range(0, kGoodsCount);
    while (second == first);
    // Redrawn until it differs from both others, which needs at least three goods; with fewer the
    // loop would not end.
    do third = draw.range(0, kGoodsCount);
    while (third == second || third == first);
    showGood(first, 3);
    showGood(second, 4);
    showGood(third, 5);
    unlockGood(first);
    unlockGood(second);
    unlockGood(third);
}

// Aisle slot first, counter slot second (the order panels show the same goods).
void MainScript::showGood(int index, int slot) {
    Items* item = good(index);
    if (!item) return;
    if (Image* aisle = ItemsInOrderList[static_cast<std::size_t>(slot)].get())
        aisle->show(item->itemsOnOrderListSprites);
    if (Image* counter = ItemsInOrderListCounter[static_cast<std::size_t>(slot)].get())
        counter->show(item->itemsOnOrderListSprites);
}

// The button's interactable flag is the actual lock, since OnClickItemTweenOnWallToTray tests it;
// the pulse only shows the player which goods are wanted.
void MainScript::unlockGood(int index) {
    Items* item = good(index);
    if (!item) return;
    setInteractable(item->itemsOnWall, true);
    if (TweenScale* pulse = nth<TweenScale>(item->itemsOnWall, 0)) pulse->setEnabled(true);
}

void MainScript::lockGood(int index) {
    Items* item = good(index);
    if (!item) return;
    setInteractable(item->itemsOnWall, false);
    if (TweenScale* pulse = nth<TweenScale>(item->itemsOnWall, 0)) pulse->setEnabled(false);
}

// ---- Picking goods into the trolley -------------------------------------------------------

void MainScript::OnClickItemTweenOnWallToTray(int ItemID) {
    Items* item = good(ItemID);
    // Only a wanted good of the visit on stage can be picked, and only once.
    if (!item || !visitOpen_) return;
    // GenerateOrder unlocks just the goods of the order, and the pick locks its good again further
    // down, so a second tap on it stops here.
    if (Button* button = nth<Button>(item->itemsOnWall, 0); button && !button->interactable) return;
    playOneShot(ButtonClick);
    isOneTimePressed = false;
    // Must be set before ItemDelivered and ItemInTrollyWallButtonsDisabled run, as both go by it
    // to find the slot and the lock.
    lastTappedGood_ = ItemID;
    setActive(item->itemsOnWallTweenObjects, true);
    replay(nth<TweenPosition>(item->itemsOnWallTweenObjects, 0));
    landings_.push_back(ItemID);  // each landing takes its own good, in tap order
    // The flight takes two seconds, and another good can be tapped meanwhile. Tapping 3 and then 7
    // queues both; the first landing takes 3 from the queue although lastTappedGood_ is already 7.
    invokeForVisit("OnTrollyItemsOfVisit", 2.0);
    ItemDelivered();
    ItemInTrollyWallButtonsDisabled();
    setActive(LeftRightBtns, false);
    // One second is shorter than the two of the landing, so the buttons are back before
    // goToCounter hides them; a longer delay would bring them up again at the counter.
    invokeForVisit("OnBtnsOfVisit", 1.0);
}

// Ticks the list at the tap, not at the landing. The tapped good is compared with the drawn ones
// to find its slot; an order of one good needs no comparison.
void MainScript::ItemDelivered() {
    playOneShot(ItemDoneSound);
    const int first = Constants::randomNumber0;
    const int second = Constants::randomNumber1;
    const int third = Constants::randomNumber2;
    auto tick = [&](int slot, const char* line) {
        markSlot(slot);
        log().info(line);
    };
    if (currentOrder == 0) {
        markSlot(0);
        log().info("Order1 Done");
    } else if (currentOrder == 1) {
        if (lastTappedGood_ == first)
            tick(1, "Order2 item 1 Done");
        else if (lastTappedGood_ == second)
            tick(2, "Order2 item 2 Done");
    } else if (currentOrder == 2) {
        if (lastTappedGood_ == first)
            tick(3, "Order3 item 1 Done");
        else if (lastTappedGood_ == second)
            tick(4, "Order3 item 2 Done");
        else if (lastTappedGood_ == third)
            tick(5, "Order3 item 3 Done");
    }
}

// Locks the good just tapped, found by the same matching as in ItemDelivered; the other goods of
// the order stay open.
void MainScript::ItemInTrollyWallButtonsDisabled() {
    const int first = Constants::randomNumber0;
    const int second = Constants::randomNumber1;
    const int third = Constants::randomNumber2;
    if (currentOrder == 0) {
        lockGood(first);
    } else if (currentOrder == 1) {
        if (lastTappedGood_ == first)
            lockGood(first);
        else if (lastTappedGood_ == second)
            lockGood(second);
    } else if (currentOrder == 2) {
        if (lastTappedGood_ == first)
            lockGood(first);
        else if (lastTappedGood_ == second)
            lockGood(second);
        else if (lastTappedGood_ == third)
            lockGood(third);
    }
}

// Only the aisle's list is ticked; the counter's list goes on showing the goods themselves.
void MainScript::markSlot(int slot) {
    if (Image* image = ItemsInOrderList[static_cast<std::size_t>(slot)].get())
        image->show(itemDone);
}

void MainScript::OnBtns() {
    setActive(LeftRightBtns, true);
}

// Lands the latest tapped good and checks neither the visit nor the queue. The landings scheduled
// by a tap go through OnTrollyItemsOfVisit instead.
void MainScript::OnTrollyItems() {
    landInTrolley(lastTappedGood_);
}

// Swaps the flying picture for the one in the trolley, then lets CashCounter count the landing.
// The count goes up even when the index names no good.
void MainScript::landInTrolley(int index) {
    if (Items* item = good(index)) {
        setActive(item->itemsOnWallTweenObjects, false);
        setActive(item->itemsOnTrolly, true);
    }
    CashCounter();
}

void MainScript::OnTrollyItemsOfVisit(int visit) {
    // Every pick waits the same two seconds, so the landings come in tap order and the front of
    // the queue is the right good. A queue emptied by endVisit leaves nothing to land.
    if (!visitOpen(visit) || landings_.empty()) return;
    const int landed = landings_.front();
    landings_.pop_front();
    landInTrolley(landed);
}

void MainScript::OnBtnsOfVisit(int visit) {
    if (visitOpen(visit)) OnBtns();
}

// ---- The counter ---------------------------------------------------------------------------

void MainScript::CashCounter() {
    if (currentOrder == 0) {
        log().info("Cash Counter Order 1");
        goToCounter();
    } else if (currentOrder == 1) {
        log().info("Cash Counter Order 2");
        // landed holds the count before this landing: the first of two goods sees 0, and the
        // second sees 1 and sends the customer to the counter. The count is then 2 and goes back
        // to 0 for the next order.
        const int landed = landedOfTwo_++;
        if (landed == 0) log().info("1st Call");
        if (landed == 1) {
            log().info("2nd Call");
            goToCounter();
        }
        if (landedOfTwo_ == 2) landedOfTwo_ = 0;
        isOneTimePressed = false;
    } else if (currentOrder == 2) {
        log().info("Cash Counter Order 3");
        const int landed = landedOfThree_++;
        if (landed == 0) log().info("1st Call");
        if (landed == 1) log().info("2nd Call");
        if (landed == 2) {
            log().info("3nd Call");
            goToCounter();
        }
        if (landedOfThree_ == 3) landedOfThree_ = 0;
        isOneTimePressed = false;
    }
}

// Switches the scene from the aisle to the counter and starts a timed chain: three seconds of
// walking, the front pose, and one second later the goods on the counter. Each link checks that
// the visit is still open, so a customer lost on the way stops the chain.
void MainScript::goToCounter() {
    CharacterWalk();
    setActive(Market, false);
    setActive(ItemsCashCounterFront, true);
    setActive(ItemsCashCounterBg, true);
    replay(customerTween(2));
    if (MarketScroller* aisle = scroller()) {
        aisle->isMovingForward = true;
        aisle->isMovingBack = false;
        aisle->abandonMove();  // the customer has left the aisle
    }
    setActive(LeftRightBtns, false);
    invokeForVisit("StopCharacterAtCounterOfVisit", 3.0);
    setActive(OrderBox, false);
}

void MainScript::StopCharacterAtCounter() {
    CharacterFrontStatic();
    invokeForVisit("PutItemsOnCounterOfVisit", 1.0);
}

void MainScript::PutItemsOnCounter() {
    setActive(OrdersOnCounter, true);
    if (!OrdersOnCounter) return;
    // Three is the size of the largest order. The children's tweens are only rewound here, not
    // played.
    for (std::size_t i = 0; i < 3 && i < OrdersOnCounter->childCount(); ++i)
        if (auto* tween = OrdersOnCounter->child(i)->get<TweenPosition>())
            tween->ResetToBeginning();
}

void MainScript::StopCharacterAtCounterOfVisit(int visit) {
    if (visitOpen(visit)) StopCharacterAtCounter();
}

void MainScript::PutItemsOnCounterOfVisit(int visit) {
    if (visitOpen(visit)) PutItemsOnCounter();
}

void MainScript::ItemPrice() {
    // One price is drawn per good: the flag blocks further calls until it is cleared, as setMyBool
    // or the next pick does.
    if (isOneTimePressed || !visitOpen_) return;
    itemPrice = world().random().range(12, 20);
    if (itemPriceText) itemPriceText->text = std::to_string(itemPrice);
    if (miniCalculator) miniCalculator->SetPrice(itemPrice);
    isOneTimePressed = true;
}

void MainScript::setMyBool() {
    isOneTimePressed = false;
}

// ---- Patience and the outcome of a visit ---------------------------------------------------

void MainScript::Patience() {
    // The timer keeps ticking through a pause. Each of these checks returns before the bar is
    // touched, so patience goes on from where it stood.
    if (Constants::levelHalted() || !visitOpen_) return;
    if (UIHelper::objectiveShowing()) return;        // nobody waits while the player reads
    if (PlayMode::relaxed(world().prefs())) return;  // in the relaxed mode nobody tires
    Image* bar = patienceBar();
    if (!bar) return;
    // A divider below 1 counts as 1, since 0 would divide by zero and a negative one would fill
    // the bar.
    const float divider = static_cast<float>(patienceDivider < 1 ? 1 : patienceDivider);
    // With a divider of 1 a full bar loses 0.05 per tick and is empty after about 20 ticks, or 6
    // seconds; with 10 it loses 0.005 and lasts about 60 seconds.
    float fill = bar->fillAmount + (-0.05f / divider);
    if (fill < 0) fill = 0;
    if (fill > 1) fill = 1;
    bar->fillAmount = fill;
    // A star goes when the bar falls below a half and another below a quarter. The flags keep the
    // later ticks under the same mark from taking more.
    if (fill < 0.5f && !lostStarAtHalf_) {
        --Constants::StarCount;
        log().info(std::to_string(Constants::StarCount));
        lostStarAtHalf_ = true;
    } else if (fill < 0.25f && !lostStarAtQuarter_) {
        --Constants::StarCount;
        log().info(std::to_string(Constants::StarCount));
        lostStarAtQuarter_ = true;
    }
    // The exact comparison works because a fill below 0 was set to exactly 0 above.
    if (fill == 0) loseCustomer();
}

void MainScript::loseCustomer() {
    if (!endVisit()) return;
    ++lost_;
    cancelInvoke("Patience");
    if (customerNumber >= 0 && customerNumber < kLookCount)
        if (SpriteAnimation* walk = animation(customerNumber)) walk->setEnabled(false);
    replay(customerTween(1));
    CharacterWalk();
    MarketScroller* aisle = scroller();
    if (aisle) {
        aisle->isMovingForward = false;
        aisle->isMovingBack = true;
    }
    setActive(LeftRightBtns, false);
    if (aisle) aisle->counter = 0;
    OnBtns();
    if (aisle) aisle->ShowNextButton();
    resetWall();
    // endVisit closes the visit but keeps its number, so NextCustomerOfVisit still matches in
    // three seconds. It wants the visit closed, unlike the other OfVisit steps, which want it
    // open.
    invokeForVisit("NextCustomerOfVisit", 3.0);
    setActive(OrderBox, false);  // they gave up on their order
    // Fired last, so that listeners find the visit closed and this customer already counted in
    // lost_.
    onCustomerLost.fire();
}

void MainScript::CustomerSuccessfullyServed() {
    if (!endVisit()) return;  // a visit ends once, served or lost
    cancelInvoke("Patience");
    CharacterWalk();
    replay(customerTween(1));
    MarketScroller* aisle = scroller();
    if (aisle) {
        aisle->isMovingForward = true;
        aisle->isMovingBack = false;
    }
    setActive(LeftRightBtns, false);
    if (aisle) aisle->counter = 0;
    OnBtns();
    if (aisle) aisle->ShowNextButton();
    // decideLevel compares this with the level's total, so it has to be raised before NextCustomer
    // runs for the last visit.
    ++Constants::ServedCustomersCount;
    log().info(std::to_string(Constants::ServedCustomersCount));
    invokeForVisit("NextCustomerOfVisit", 3.0);
    resetWall();
}

// Disables every wall button and rewinds the pulses as soon as a visit ends. The pulses themselves
// are switched off three seconds later, in NextCustomer.
void MainScript::resetWall() {
    for (int g = 0; g < kGoodsCount; ++g) {
        Items* item = good(g);
        if (!item) continue;
        if (TweenScale* pulse = nth<TweenScale>(item->itemsOnWall, 0)) pulse->ResetToBeginning();
        setInteractable(item->itemsOnWall, false);
    }
}

// The walk away has ended; nothing of the visit runs any more, and the cycle goes on once.
void MainScript::NextCustomerOfVisit(int visit) {
    if (visit == visit_ && !visitOpen_) NextCustomer();
}

// The one gate through which a visit ends: the first caller gets true and goes on, a later one
// gets false and must stop. This keeps a customer from being both served and lost, or counted
// twice.
bool MainScript::endVisit() {
    if (!visitOpen_) return false;
    visitOpen_ = false;
    landings_.clear();
    if (MarketScroller* aisle = scroller()) aisle->abandonMove();
    if (Calculator* till = miniCalculator.get()) till->clearSale();
    return true;
}

void MainScript::CoinsPaid() {
    // The reward follows the size of the last order: 15 coins for one good, 30 for two and 45 for
    // three. With no valid order it is 0 and the store is left alone.
    const int coins = currentOrder >= 0 && currentOrder <= 2 ? 15 * (currentOrder + 1) : 0;
    if (GamePlayerPrefs* store = GamePlayerPrefs::Instance.get(); store && coins > 0) {
        store->AddCash(coins);
        store->ShowCash();
    }
    if (CoinsParticles) CoinsParticles->Play();
}

// ---- Small lookups -------------------------------------------------------------------------

Customers MainScript::level() const {
    // Levels count from 1 and the table from 0, so level 1 reads entry 0. A level outside the
    // table is logged and gets a fallback entry, so callers need no check.
    const int index = Constants::LevelNumber - 1;
    if (index >= 0 && static_cast<std::size_t>(index) < levelsArray.size())
        return levelsArray[static_cast<std::size_t>(index)];
    log().error("MainScript: no customer table entry for level " +
                std::to_string(Constants::LevelNumber));
    return Customers{1, 10};
}

// Returns null both for an index out of range and for a wall set up with fewer goods than
// kGoodsCount. The pointer leads into itemsArray, so it must not be kept across a change of that
// array's size.
Items* MainScript::good(int index) {
    if (index < 0 || index >= kGoodsCount || static_cast<std::size_t>(index) >= itemsArray.size())
        return nullptr;
    return &itemsArray[static_cast<std::size_t>(index)];
}

Image* MainScript::patienceBar() const {
    if (!health || health->childCount() == 0) return nullptr;
    return health->child(0)->get<Image>();
}

SpriteAnimation* MainScript::animation(int index) const {
    if (index < 0) return nullptr;
    return nth<SpriteAnimation>(currentCustomer, static_cast<std::size_t>(index));
}

void MainScript::showOnCustomer(const SpritePtr& sprite) const {
    if (Image* figure = nth<Image>(currentCustomer, 0)) figure->show(sprite);
}

// Tween 0 brings the customer in, 1 takes them away at the end of a visit, and 2 leads them to the
// counter.
TweenPosition* MainScript::customerTween(int index) const {
    return nth<TweenPosition>(CustomerRoot, static_cast<std::size_t>(index));
}

MarketScroller* MainScript::scroller() const {
    return object().get<MarketScroller>();
}

// Shows the visits already finished, so it reads 0 while the first customer is in the shop.
void MainScript::showVisiting() {
    if (totalVisitingCustomersText)
        totalVisitingCustomersText->text = std::to_string(Constants::customerCount);
}

void MainScript::playOneShot(const ClipPtr& clip) const {
    if (audioSource) audioSource->playOneShot(clip);
}

// The visit number is taken now, when the step is scheduled, and not when it runs; that is how the
// step can later tell that another customer has come. The op has to be a registered method that
// takes this number.
void MainScript::invokeForVisit(std::string_view op, double delay) {
    invoke(op, delay, Arg{visit_});
}

}  // namespace tilltime
