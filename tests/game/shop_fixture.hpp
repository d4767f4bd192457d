/*
 * Builds a complete shop scene in code and gives tests the means to play it by tapping buttons and
 * letting time pass. ShopTest::open() resets the shared game state, registers buildShop() as a
 * scene and loads it; the builder creates the objects, wires the components to one another and
 * records in Shop the ones that tests inspect. The helpers in detail depend on their order, since
 * later ones use what earlier ones stored in Shop or MainScript. After that, tests act through tap
 * helpers and waits, whose lengths are matched to the tween durations set here, and read the
 * outcome from Shop, Constants and the collected log lines.
 */
#pragma once

// The smallest gameplay scene in which the customer loop and the till run: every object the
// customer loop, the aisle, the counter, the till and the cash drawer refer to, with blank
// sprites, and the gameplay screen controller and currency store they call at the end of a
// level. Shared by the game tests of the customer loop and the checkout.

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/animation.hpp"
#include "engine/anim/particles.hpp"
#include "engine/audio/audio.hpp"
#include "engine/render/graphics.hpp"
#include "engine/tween/tweener.hpp"
#include "engine/ui/button.hpp"
#include "engine/world.hpp"
#include "game/checkout/calculator.hpp"
#include "game/checkout/payment_sysrem_cash_register.hpp"
#include "game/game_world_fixture.hpp"
#include "game/gameplay/main_script.hpp"
#include "game/gameplay/market_scroller.hpp"
#include "game/gameplay/on_click_play_tween.hpp"
#include "game/level/ui_helper.hpp"
#include "game/menus/game_player_prefs.hpp"
#include "game/presentation/sprite_animation.hpp"
#include "game/state/constants.hpp"
#include "game/state/shop_facts.hpp"

namespace tilltime::test {

// A sprite with a name and a size but no picture. Tests tell sprites apart by pointer, and the
// name helps when reading a failure.
inline SpritePtr blank(std::string name, int width = 64, int height = 64) {
    auto sprite = std::make_shared<Sprite>();
    sprite->name = std::move(name);
    sprite->width = width;
    sprite->height = height;
    return sprite;
}

// What the tests look at, besides the components themselves.
struct Shop {
    // These raw pointers own nothing. They are null until open() has run the scene builder, and
    // they point into the world that the scene was built in.
    MainScript* main = nullptr;
    MarketScroller* aisle = nullptr;
    OnClickPlayTween* counter = nullptr;
    Calculator* till = nullptr;
    PaymentSysremCashRegister* cash = nullptr;
    UIHelper* screen = nullptr;
    GamePlayerPrefs* store = nullptr;

    Object* customer = nullptr;  // the figure: an Image and eight SpriteAnimations
    Image* bar = nullptr;        // the patience bar
    Object* leftRightBtns = nullptr;
    Object* nextBtn = nullptr;
    Object* backBtn = nullptr;
    Object* overlay = nullptr;  // the aisle's Image overlay
    Object* orderBox = nullptr;
    Object* market = nullptr;
    Object* counterFront = nullptr;
    Object* ordersOnCounter = nullptr;
    std::array<Object*, 4> wheels{};
    std::array<Object*, 3> itemsOnCounter{};
    std::array<Object*, 3> coins{};  // 1, 2 and 5 dollars
    Text* itemPriceText = nullptr;
    Text* tape = nullptr;     // the till's CalculatorScreen
    Text* display = nullptr;  // the till's ScreenText
    Text* paidText = nullptr;
    Text* changeText = nullptr;
    Text* visitingText = nullptr;
    Text* totalText = nullptr;
    Text* cashText = nullptr;
    // Indexed by good number, as is MainScript::itemsArray.
    std::vector<SpritePtr> goodSprites;
    SpritePtr done;
    std::vector<SpritePtr> sidePoses;

    // Keys are found by object name: a single digit, "Plus" or "Total".
    Object* key(std::string_view name) const { return till->object().find(name); }
};

namespace detail {

inline Text& text(Object& parent, std::string name) {
    return parent.createChild(std::move(name)).add<Text>();
}

// The last argument is the starting state. Till keys and goods on the wall start locked and wait
// for the game to unlock them; coins and the aisle arrows start tappable.
inline Object& button(Object& parent, std::string name, bool interactable) {
    Object& o = parent.createChild(std::move(name));
    o.add<Image>();
    o.add<Button>().interactable = interactable;
    return o;
}

// The distance is a token one unit along x; the tests rely on the duration. The tween starts
// disabled so that it runs only once something enables it.
inline TweenPosition& move(Object& o, float seconds) {
    auto& tween = o.add<TweenPosition>();
    tween.duration = seconds;
    tween.to = {1, 0, 0};
    tween.setEnabled(false);
    return tween;
}

inline TweenScale& scale(Object& o) {
    auto& tween = o.add<TweenScale>();
    tween.from = {1, 1, 1};
    tween.to = {1.1f, 1.1f, 1};
    tween.duration = 0.5f;
    tween.setEnabled(false);
    return tween;
}

inline AnimationClipPtr clip(std::string name) {
    auto c = std::make_shared<AnimationClip>();
    c->name = std::move(name);
    c->length = 4.5f;
    return c;
}

// The eight animations: walking looks 0..3, then front-facing looks 0..3; two frames each.
inline void addCustomer(Shop& s, Object& root) {
    Object& figure = root.createChild("Customer");
    figure.add<Image>();
    // The order of adding is the index that playing() reports: i = 1 is "walk1" and i = 5 is
    // "front1", the same look from the front. They start disabled, so playing() lists just what
    // the game has switched on.
    for (int i = 0; i < 8; ++i) {
        auto& anim = figure.add<SpriteAnimation>();
        const std::string pose = (i < 4 ? "walk" : "front") + std::to_string(i % 4);
        anim.frames = {blank(pose + "a"), blank(pose + "b")};
        anim.setEnabled(false);
    }
    for (int look = 0; look < 4; ++look)
        s.sidePoses.push_back(blank("side" + std::to_string(look)));
    s.customer = &figure;
}

inline void addTill(Shop& s, World& w) {
    Object& till = w.createObject("Till");
    Calculator& calc = till.add<Calculator>();
    for (const char* name : {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "Plus", "Total"}) {
        Object& key = button(till, name, false);
        // The hand must stay the first child of its key, because keysWhere() reads child(0) as the
        // hint.
        key.createChild("Hand").setActive(false);
        // The key is passed as the argument, so one handler serves all twelve keys and can tell
        // which was pressed.
        key.get<Button>()->onClick.add(calc, "InputFromCalculator", Ref<Object>(&key));
    }
    // The display and the tape are not keys, so they sit below a child of their own.
    Object& screens = till.createChild("Screens");
    calc.ScreenText = &text(screens, "ScreenText");
    calc.CalculatorScreen = &text(screens, "CalculatorScreen");
    s.till = &calc;
    s.display = calc.ScreenText.get();
    s.tape = calc.CalculatorScreen.get();
}

// Must run after addTill(), because the bill text is the till's own display, taken from Shop.
inline void addCashRegister(Shop& s, World& w) {
    Object& root = w.createObject("CashRegister");
    auto& cash = root.add<PaymentSysremCashRegister>();
    Object& wallet = root.createChild("Wallet");
    scale(wallet);
    scale(wallet);
    wallet.setActive(false);
    Object& drawer = root.createChild("Drawer");
    scale(drawer);
    scale(drawer);
    drawer.setActive(false);
    cash.Wallet = &wallet;
    cash.Drawer = &drawer;
    const char* ops[] = {"PayOneDollar", "PayTwoDollars", "PayFiveDollars"};
    // The position in ops, in CoinsDollars and in Shop::coins is the same, so index 1 is the
    // two-dollar coin everywhere.
    for (int i = 0; i < 3; ++i) {
        Object& coin = button(drawer, std::string("Coin") + std::to_string(i), true);
        coin.get<Button>()->onClick.add(cash, ops[i]);
        // Each coin is hidden inside a drawer that is hidden too. tap() asks for
        // activeInHierarchy(), so a coin answers only when both have been shown.
        coin.setActive(false);
        cash.CoinsDollars.push_back(&coin);
        s.coins[static_cast<std::size_t>(i)] = &coin;
    }
    cash.totalBillText = s.display;
    cash.CustomerPaidCashText = &text(root, "Paid");
    cash.RemainingBalanceText = &text(root, "Change");
    s.paidText = cash.CustomerPaidCashText.get();
    s.changeText = cash.RemainingBalanceText.get();
    s.cash = &cash;
}

inline void addCounter(Shop& s, World& w, MainScript& main) {
    Object& counterFront = w.createObject("ItemsCashCounterFront");
    scale(counterFront);
    counterFront.setActive(false);
    Object& counterBg = w.createObject("ItemsCashCounterBg");
    scale(counterBg);
    counterBg.setActive(false);
    main.ItemsCashCounterFront = &counterFront;
    main.ItemsCashCounterBg = &counterBg;
    s.counterFront = &counterFront;

    // Hidden on its own account as well as through its parent, so showing the counter does not yet
    // show the goods laid out on it. The tests check that delay.
    Object& orders = counterFront.createChild("OrdersOnCounter");
    for (int i = 0; i < 3; ++i) move(orders.createChild("Laid" + std::to_string(i)), 0.5f);
    orders.setActive(false);
    main.OrdersOnCounter = &orders;
    s.ordersOnCounter = &orders;

    Object& tweenClick = counterFront.createChild("TweenClick");
    tweenClick.add<Button>();
    auto& tweens = tweenClick.add<OnClickPlayTween>();
    // The three tweens sit on the same object as OnClickPlayTween, so they are told apart by the
    // order of adding.
    for (int i = 0; i < 3; ++i) move(tweenClick, 0.5f);
    for (int i = 0; i < 3; ++i) {
        Object& good = counterFront.createChild("Forward" + std::to_string(i));
        good.setActive(false);
        // The same object is registered in three places: the click component, Shop, and the list
        // of things that MainScript sets inactive.
        tweens.ItemsOnCounter[static_cast<std::size_t>(i)] = &good;
        s.itemsOnCounter[static_cast<std::size_t>(i)] = &good;
        main.ItemsToSetActiveFalse.push_back(&good);
    }
    Object& drawer = counterFront.createChild("CounterDrawer");
    scale(drawer);
    scale(drawer);
    tweens.Drawer = &drawer;
    main.TweenClick = &tweenClick;
    s.counter = &tweens;
    s.itemPriceText = &text(counterFront, "Price");
    main.itemPriceText = s.itemPriceText;
}

// Fills three pairs of panels, one in the aisle and one at the counter, for orders of one, two and
// three goods. Both lists of six images use the same slot number for the same good.
inline void addOrderPanels(Shop& s, Object& root, MainScript& main) {
    Object& box = root.createChild("OrderBox");
    main.OrderBox = &box;
    s.orderBox = &box;
    // Counts on across the panels and is not reset: panel 0 gets slot 0, panel 1 gets slots 1 and
    // 2, panel 2 gets slots 3 to 5. The first slot of panel p is thus p * (p + 1) / 2.
    int slot = 0;
    for (int panel = 0; panel < 3; ++panel) {
        Object& aisle = box.createChild("Order" + std::to_string(panel + 1));
        Object& counter = root.createChild("CounterOrder" + std::to_string(panel + 1));
        aisle.setActive(false);
        counter.setActive(false);
        main.orderType[static_cast<std::size_t>(panel)] = &aisle;
        main.orderTypeCounter[static_cast<std::size_t>(panel)] = &counter;
        main.ItemsToSetActiveFalse.push_back(&counter);
        for (int k = 0; k <= panel; ++k, ++slot) {
            const auto i = static_cast<std::size_t>(slot);
            main.ItemsInOrderList[i] =
                &aisle.createChild("Slot" + std::to_string(slot)).add<Image>();
            main.ItemsInOrderListCounter[i] =
                &counter.createChild("Slot" + std::to_string(slot)).add<Image>();
        }
    }
}

// Gives each good its three appearances: the button on the wall, the object that flies, and the
// one lying in the trolley. The last two start hidden.
inline void addGoods(Shop& s, Object& root, MainScript& main) {
    Object& wall = root.createChild("Wall");
    Object& flights = root.createChild("Flights");
    Object& trolley = root.createChild("Trolley");
    for (int g = 0; g < kGoodsCount; ++g) {
        const std::string n = std::to_string(g);
        Items item;
        item.itemsOnOrderListSprites = blank("good" + n);
        s.goodSprites.push_back(item.itemsOnOrderListSprites);
        Object& onWall = button(wall, "Good" + n, false);
        // This pulse is the second half of what wanted() checks: a good is wanted when its button
        // is unlocked and this tween is enabled.
        auto& pulse = scale(onWall);
        pulse.style = TweenStyle::PingPong;
        // The good's number is bound to the click, so it must equal the good's index in
        // itemsArray.
        onWall.get<Button>()->onClick.add(main, "OnClickItemTweenOnWallToTray", g);
        item.itemsOnWall = &onWall;
        Object& flight = flights.createChild("Flight" + n);
        move(flight, 1.5f);
        flight.setActive(false);
        item.itemsOnWallTweenObjects = &flight;
        Object& lying = trolley.createChild("InTrolley" + n);
        lying.setActive(false);
        item.itemsOnTrolly = &lying;
        // push_back copies the item, so its fields have to be filled before this line. Adding in
        // loop order makes the index equal to the good number.
        main.itemsArray.push_back(item);
    }
}

inline void addAisle(Shop& s, Object& shop, Object& root, MainScript& main) {
    Object& market = root.createChild("Market");
    auto& clips = market.add<Animation>();
    for (const char* name : {"Anim1", "Anim2", "Anim3", "Anim4"}) clips.clips.push_back(clip(name));
    main.Market = &market;
    s.market = &market;

    // The scroller goes on the same object as MainScript, not on the market it scrolls.
    auto& aisle = shop.add<MarketScroller>();
    aisle.Anim = &clips;
    Object& buttons = root.createChild("LeftRightBtns");
    Object& next = button(buttons, "Next", true);
    Object& back = button(buttons, "Back", true);
    next.get<Button>()->onClick.add(aisle, "Next");
    back.get<Button>()->onClick.add(aisle, "Back");
    aisle.NextBtn = &next;
    aisle.BackBtn = &back;
    main.LeftRightBtns = &buttons;
    for (std::size_t i = 0; i < 4; ++i) {
        Object& wheel = root.createChild("Wheel" + std::to_string(i));
        aisle.Wheels[i] = &wheel;
        s.wheels[i] = &wheel;
    }
    Object& overlay = root.createChild("Overlay");
    overlay.setActive(false);
    aisle.Image = &overlay;
    // Takes the box that addOrderPanels() stored in MainScript, so that helper has to run first.
    aisle.OrderBox = main.OrderBox;
    s.aisle = &aisle;
    s.leftRightBtns = &buttons;
    s.nextBtn = &next;
    s.backBtn = &back;
    s.overlay = &overlay;
}

inline void addScreen(Shop& s, World& w) {
    Object& manager = w.createObject("GamePlayManager");
    s.screen = &manager.add<UIHelper>();
    s.store = &addCurrencyStore(w);
    s.cashText = s.store->m_Cash.get();
}

}  // namespace detail

// Builds the scene into `w` (call it from a scene builder).
inline void buildShop(Shop& s, World& w, std::vector<Customers> levels) {
    using namespace detail;
    // The screen and the till come first: miniCalculator below and the cash register later both
    // read what addTill() leaves in Shop.
    addScreen(s, w);
    addTill(s, w);

    Object& root = w.createObject("Shop");
    Object& shop = root.createChild("Customers");
    auto& main = shop.add<MainScript>();
    main.levelsArray = std::move(levels);
    s.main = &main;
    main.miniCalculator = s.till;

    Object& customerRoot = root.createChild("CustomerRoot");
    // The scale tween does not shift the walk indices, because getAll<TweenPosition>() looks at
    // one type: walk in is 0, walk away is 1 and walk to the counter is 2. Adding another
    // TweenPosition before these would break the tests and the EnterInMarket hook below.
    scale(customerRoot);
    move(customerRoot, 2.0f);  // walk in
    move(customerRoot, 3.0f);  // walk away
    move(customerRoot, 3.0f);  // walk to the counter
    main.CustomerRoot = &customerRoot;
    // Sets s.customer and s.sidePoses, which the next two lines hand to MainScript.
    addCustomer(s, customerRoot);
    main.currentCustomer = s.customer;
    main.customerStaticSidePose = s.sidePoses;

    Object& health = customerRoot.createChild("Health");
    s.bar = &health.createChild("Bar").add<Image>();
    s.bar->fillMethod = FillMethod::Horizontal;
    main.health = &health;

    main.totalCustomersText = &text(root, "TotalCustomers");
    main.totalVisitingCustomersText = &text(root, "VisitingCustomers");
    s.totalText = main.totalCustomersText.get();
    s.visitingText = main.totalVisitingCustomersText.get();

    // Panels before aisle, since the aisle needs OrderBox. The counter appends to
    // ItemsToSetActiveFalse after the three counter panels added here.
    addOrderPanels(s, root, main);
    addGoods(s, root, main);
    addAisle(s, shop, root, main);
    addCounter(s, w, main);
    addCashRegister(s, w);
    // The walk in ends in the aisle, as the gameplay scene wires it.
    customerRoot.getAll<TweenPosition>()[0]->onFinished.add(*s.aisle, "EnterInMarket");

    s.done = blank("done");
    main.itemDone = s.done;
    main.CoinsParticles = &root.createChild("Coins").add<ParticleSystem>();
    main.audioSource = &shop.add<AudioSource>();
    main.ButtonClick = silentClip("click", 0.01);
    main.ItemDoneSound = silentClip("itemDone", 0.01);
}

// A level of `customers` customers whose bar drains by 0.05 / `divider` a step.
inline std::vector<Customers> levelsOf(int customers, int divider = 10) {
    // Twenty equal entries, so a test may open different levels without changing the number of
    // customers or the divider.
    return std::vector<Customers>(20, Customers{customers, divider});
}

// Runs the fixture scene with the game-wide state of a fresh process.
class ShopTest : public GameWorldTest {
  protected:
    // Collects the log from the start; countStarting() reads these lines.
    ShopTest() { w.log().addSink(logs.sink()); }
    World& world() override { return w; }

    // Opens level `level` and runs its first frame (the components start).
    void open(int level, std::vector<Customers> levels = levelsOf(3)) {
        // The reset comes before LevelNumber is set, so that it cannot undo the choice of level.
        // Constants is shared by the whole process and would otherwise carry values over from an
        // earlier test.
        Constants::resetToInitialValues();
        Constants::LevelNumber = level;
        // levels is captured by value because the builder is stored and runs later, when the
        // pending load is applied. s is reached through this and filled at that point.
        w.scenes().add("GamePlay", [this, levels](World& world) { buildShop(s, world, levels); });
        // Index 0 is the scene just added as long as open() is called once per test.
        w.scenes().load(0);
        w.scenes().applyPending();
        frames(1);
    }

    // A tap on a button, as the pointer would: a locked button does nothing.
    void tap(Object* o) {
        // A failed ASSERT leaves this helper but not the test that called it, so the test goes on
        // after the failure is recorded.
        ASSERT_NE(o, nullptr);
        Button* b = o->get<Button>();
        ASSERT_NE(b, nullptr);
        // Both conditions matter: an unlocked button under a hidden parent must not fire either.
        if (b->interactable && o->activeInHierarchy()) b->onClick.fire();
    }
    void tapGood(int g) { tap(wallGood(g)); }
    void tapKey(std::string_view name) { tap(s.key(name)); }

    Object* wallGood(int g) const {
        return s.main->itemsArray[static_cast<std::size_t>(g)].itemsOnWall.get();
    }
    bool wanted(int g) const {
        Object* o = wallGood(g);
        return o->get<Button>()->interactable && o->get<TweenScale>()->enabled();
    }
    bool inTrolley(int g) const {
        return s.main->itemsArray[static_cast<std::size_t>(g)].itemsOnTrolly->activeSelf();
    }
    // The goods of the current order, in order.
    std::vector<int> order() const {
        // currentOrder counts from zero, so 2 means three goods. The list starts with all three
        // drawn numbers and is cut to n, so an order of one keeps randomNumber0 alone. n must not
        // exceed 3, or resize() would pad the list with good 0.
        const int n = s.main->currentOrder + 1;
        std::vector<int> goods{Constants::randomNumber0, Constants::randomNumber1,
                               Constants::randomNumber2};
        goods.resize(static_cast<std::size_t>(n));
        return goods;
    }
    // Indices of the customer's enabled animations.
    std::vector<int> playing() const {
        std::vector<int> on;
        const auto all = s.customer->getAll<SpriteAnimation>();
        for (std::size_t i = 0; i < all.size(); ++i)
            if (all[i]->enabled()) on.push_back(static_cast<int>(i));
        return on;
    }
    const SpritePtr& shownOnCustomer() const { return s.customer->get<Image>()->sprite; }
    int countStarting(std::string_view prefix) const {
        int n = 0;
        for (const auto& l : logs.lines) n += l.message.starts_with(prefix);
        return n;
    }
    // Picks every good of the order and lets the last one land (the customer sets off).
    void pickOrder() {
        // The goods are tapped in the same instant, with no time passing between them, so they fly
        // together and one wait covers the whole order.
        for (int g : order()) tapGood(g);
        wait(2.1);
    }
    // Walks to the counter and lays out the goods.
    void reachCounter() {
        pickOrder();
        // The customer sets off about 2 s after the taps, so this ends about 4.3 s into the trip:
        // past the 3 s walk and the moment the goods are laid out.
        wait(4.2);
    }

    // Ends the visit on stage with an empty patience bar at the next patience step, and
    // waits for the walk away.
    void loseCustomer() {
        // A sliver is left instead of zero so that a patience step is what empties the bar.
        s.bar->fillAmount = 0.001f;
        wait(2.4);
        // Just longer than the 3.0 s walk away; the wait above covers the patience step.
        wait(3.1);
    }
    void serveCustomer() {
        // Ends the visit directly, without picking, till or cash, for tests that care only about
        // what follows. The wait outlasts the 3.0 s walk away.
        s.main->CustomerSuccessfullyServed();
        wait(3.1);
    }
    // Keys of the till a tap would press now.
    std::vector<std::string> unlockedKeys() const { return keysWhere(false); }
    std::vector<std::string> hintedKeys() const { return keysWhere(true); }
    std::vector<std::string> keysWhere(bool hint) const {
        std::vector<std::string> keys;
        for (const auto& child : s.till->object().children()) {
            const Button* b = child->get<Button>();
            // Skips the Screens child, which has no button. Names come back in the order the keys
            // were created: digits 0 to 9, Plus, Total.
            if (!b) continue;
            // With hint set, a key counts when its Hand is shown, even if the key itself is
            // locked; otherwise the button's lock decides.
            const bool on = hint ? child->child(0)->activeSelf() : b->interactable;
            if (on) keys.push_back(child->name());
        }
        return keys;
    }

    World w;
    Shop s;
};

}  // namespace tilltime::test
