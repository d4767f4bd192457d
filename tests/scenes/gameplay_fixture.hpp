#pragma once

// The "GamePlay" scene as built for the game, opened headless and driven by taps through the
// real pointer routing and by time, for the whole-scene tests.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/anim/particles.hpp"
#include "engine/input/hit_test.hpp"
#include "engine/input/input.hpp"
#include "engine/render/graphics.hpp"
#include "engine/tween/tweener.hpp"
#include "engine/ui/button.hpp"
#include "engine/world.hpp"
#include "game/checkout/calculator.hpp"
#include "game/checkout/payment_sysrem_cash_register.hpp"
#include "game/gameplay/main_script.hpp"
#include "game/gameplay/market_scroller.hpp"
#include "game/level/ui_helper.hpp"
#include "game/menus/main_menu_manager.hpp"
#include "game/presentation/sprite_animation.hpp"
#include "game/state/constants.hpp"
#include "game/state/shop_facts.hpp"
#include "platform/ads/ad_service.hpp"
#include "scenes/gameplay/gameplay_builders.hpp"
#include "scenes/scene_list.hpp"

namespace tilltime::test {

inline constexpr double kFrame = 1.0 / 60.0;
inline constexpr float kBannerTop = -296;  // the ad banner covers the view below this (canvas y)

class GamePlayScene : public ::testing::Test {
  protected:
    // With the game-wide state of a fresh process, as each test runs in one.
    GamePlayScene() {
        Constants::resetToInitialValues();
        MainMenuManager::Once = 0;
        w.log().addSink([this](LogLevel level, const std::string& message) {
            if (level == LogLevel::Error) errors.push_back(message);
            logLines.push_back(message);
        });
        // The world outlives this class's fields and still sounds as it goes: the sink keeps
        // its own share of what it writes to.
        w.trace().addSink(
            [loads = sceneLoads_, heard = heard_](std::string_view kind, const Json& fields) {
                if (kind == "scene") ++*loads;
                if (kind == "sound") heard->push_back(fields.str());
            });
        registerScenes(w.scenes());
    }

    ~GamePlayScene() override { MainMenuManager::Once = 0; }

    // Loads a scene by name, as the game's scene loads do, and runs its first frame.
    void load(const std::string& scene) {
        ASSERT_TRUE(w.scenes().load(scene));
        w.scenes().applyPending();
        frames(1);
    }
    // A key pressed in one frame and let go in the next, as a player's press.
    void press(const std::string& key) {
        w.service<Input>().keyDown(key);
        frames(1);
        w.service<Input>().keyUp(key);
        frames(1);
    }

    // Opens level `level`; `draws` are queued for the game's random source (the first
    // customer's goods, then the prices, in the order the game draws them).
    void open(int level, const std::vector<int>& draws = {}) {
        Constants::LevelNumber = level;
        ASSERT_TRUE(w.scenes().load("GamePlay"));
        w.scenes().applyPending();
        for (int d : draws) w.random().queue(d);
        frames(1);
        main = MainScript::Instance.get();
        ASSERT_NE(main, nullptr);
        aisle = MarketScroller::Instance.get();
        screen = UIHelper::Instance.get();
        till = main->miniCalculator.get();
        cash = w.findComponent<PaymentSysremCashRegister>();
        ASSERT_NE(cash, nullptr);
    }

    void frames(int n) {
        for (int i = 0; i < n; ++i) w.step(kFrame);
    }
    void wait(double seconds) { frames(static_cast<int>(std::lround(seconds / kFrame))); }
    // Runs frames until `ready` holds, for at most `limit` seconds of game time: a test waits
    // for the state it needs, not for the length of the tweens on the way. A failure names
    // `what` when the state never comes.
    void waitUntil(const std::function<bool()>& ready, const std::string& what, double limit = 15) {
        for (double waited = 0; !ready(); waited += kFrame) {
            if (waited > limit) {
                ADD_FAILURE() << "still waiting after " << limit << " s for " << what;
                return;
            }
            frames(1);
        }
    }

    // The states a test waits for before it acts, each failing with the one that never came.
    void waitForScene(const std::string& name) {
        waitUntil([&] { return w.scenes().activeName() == name; }, "the " + name + " scene");
        frames(1);  // its components have started
    }
    // Scenes loaded so far, to wait for a scene that loads itself again: `name`, loaded after
    // the first `loads` loads.
    int scenesLoaded() const { return *sceneLoads_; }
    void waitForSceneLoadsPast(int loads, const std::string& name) {
        waitUntil([&] { return scenesLoaded() > loads && w.scenes().activeName() == name; },
                  "the " + name + " scene to load again");
        frames(1);
    }
    // The customer on stage stands at their spot in the aisle, where Next takes a tap.
    void waitForTheCustomer() {
        waitUntil(
            [&] {
                const float x = main->CustomerRoot->transform.position.x;
                return main->visitOngoing() && std::abs(x - gameplay::kCustomerSpot.x) < 1e-3f &&
                       !aisle->Image->activeInHierarchy() && tappable(*aisle->NextBtn);
            },
            "the customer at their spot in the aisle");
    }
    // The first good of the order, in slot `slot` of the counter panels, handed over.
    void waitForTheCounter(int slot = 0) {
        waitUntil([&] { return tappable(counterGood(slot)); },
                  "good slot " + std::to_string(slot) + " handed over at the counter");
    }
    // The price tag has dropped over the good being rung up.
    void waitForTheTag() {
        waitUntil(
            [&] {
                for (const TweenPosition* drop : main->TweenClick->getAll<TweenPosition>())
                    if (drop->enabled()) return false;
                return main->TweenClick->activeInHierarchy();
            },
            "the price tag to drop over the good");
    }
    // The wallet and the drawer open, the change's coins taking taps.
    void waitForTheChange() {
        waitUntil([&] { return tappable(coin(1)) || tappable(coin(2)) || tappable(coin(5)); },
                  "the change's coins");
    }
    // The aisle stands at a stop: the shelves still and a way on or back taking a tap.
    void waitForTheAisle() {
        waitUntil(
            [&] {
                return !aisle->Image->activeInHierarchy() &&
                       (tappable(*aisle->NextBtn) || tappable(*aisle->BackBtn));
            },
            "the aisle to stop");
    }
    // A panel (made by ui::panel) shown and done popping in, so its buttons take taps.
    bool panelUp(const std::string& path) {
        const TweenScale* pop = at(path + "/Card").get<TweenScale>();
        return active(path) && pop && !pop->enabled();
    }
    void waitForPanel(const std::string& path) {
        waitUntil([&] { return panelUp(path); }, "the panel " + path);
    }

    // How many of the sounds so far played `clip`.
    int soundsOf(const std::string& clip) const {
        int n = 0;
        for (const std::string& s : sounds) n += s.find("\"clip\":\"" + clip + "\"") != s.npos;
        return n;
    }

    Object& at(const std::string& path) {
        Object* o = w.findByPath(path);
        if (!o) ADD_FAILURE() << "no object " << path;
        return o ? *o : *w.roots().front();
    }

    // Where a tap on `o` lands, when a player can see it: on the screen and not covered.
    bool tappable(Object& o) {
        if (!o.activeInHierarchy()) return false;
        const auto centre = hitAreaCenter(o);
        if (!centre || !Rect{0, 0, ReferenceView::kWidth, ReferenceView::kHeight}.contains(*centre))
            return false;
        for (Object* hit = w.service<Input>().hitTest(*centre); hit; hit = hit->parent())
            if (hit == &o) return true;
        return false;
    }

    // A tap through the pointer routing, as a player's finger.
    void tap(Object& o) {
        ASSERT_TRUE(tappable(o)) << o.path() << " cannot be tapped";
        const Vec2 p = *hitAreaCenter(o);
        w.service<Input>().pointerDown(p);
        frames(1);
        w.service<Input>().pointerUp(p);
        frames(1);
    }
    void tap(const std::string& path) { tap(at(path)); }

    Object& wallGood(int index) {
        return at("/Playfield/Market/Shelves/Good" + std::to_string(index));
    }
    Object& key(const std::string& name) { return *till->object().find(name); }
    Object& coin(int dollars) {
        return at("/Playfield/ItemsCashCounterFront/Drawer/Tray/Coin" + std::to_string(dollars));
    }
    // The good the customer hands over at the counter: slot `slot` of the counter panels.
    Object& counterGood(int slot) { return main->ItemsInOrderListCounter[slot]->object(); }
    bool active(const std::string& path) { return at(path).activeInHierarchy(); }
    float shelvesX() { return at("/Playfield/Market/Shelves").transform.position.x; }
    std::vector<std::string> interactableKeys() {
        std::vector<std::string> out;
        for (const auto& child : till->object().children())
            if (const Button* b = child->get<Button>(); b && b->interactable)
                out.push_back(child->name());
        return out;
    }

    // Walks the customer to the stop of good `index` with Next, taps the good and waits until
    // the goods are on the counter.
    void pick(const std::vector<int>& goods) {
        for (int good : goods) {
            const int stop = kGoods[static_cast<std::size_t>(good)].stop;
            while (aisle->counter < stop) {
                tap(*aisle->NextBtn);
                waitForTheAisle();
            }
            tap(wallGood(good));
            waitUntil([&] { return main->LeftRightBtns->activeInHierarchy(); },
                      "the navigation buttons to come back after a pick");
        }
    }
    void keyIn(int price) {
        tap(key(std::to_string(price / 10)));
        tap(key(std::to_string(price % 10)));
    }
    // Counts the change out with the biggest coins that fit, each once the one before has
    // reached the customer's hand (a coin on its way takes no tap).
    void payChange(int change) {
        while (change > 0) {
            const int piece = change >= 5 ? 5 : change >= 2 ? 2 : 1;
            tap(coin(piece));
            change -= piece;
            if (change > 0)
                waitUntil([&] { return !coinFlying(); }, "the coin to reach the customer's hand");
        }
    }
    bool coinFlying() {
        for (int dollars : {1, 2, 5})
            if (active("/Playfield/ItemsCashCounterFront/FlyingCoin" + std::to_string(dollars)))
                return true;
        return false;
    }
    // Rings up the customer on stage, whose one-good order is `good` and price `price`, from
    // the aisle to the Total key.
    void ringUp(int good, int price) {
        pick({good});
        waitForTheCounter();
        tap(counterGood(0));
        keyIn(price);
        tap(key("Total"));
    }
    // And takes their note and counts out the change.
    void serveOne(int good, int price) {
        ringUp(good, price);
        waitForTheChange();
        payChange(10 - price % 10);
    }
    // A customer's one good and its price.
    struct Sale {
        int good;
        int price;
    };
    // Serves customers one after the other, each once they stand at their spot. The good and
    // price of each after the first are queued for the game's random source as the one before
    // leaves; the first customer's come with open().
    void serveInTurn(const std::vector<Sale>& sales) {
        for (std::size_t i = 0; i < sales.size(); ++i) {
            if (i > 0) {
                w.random().queue(sales[i].good);
                w.random().queue(sales[i].price);
            }
            waitForTheCustomer();
            serveOne(sales[i].good, sales[i].price);
        }
    }
    // The player watches the revive offer's rewarded video to its end, and the offer closes.
    void watchTheVideo() {
        tap(*screen->VideoBtn);
        ASSERT_TRUE(AdService::Instance()->rewardedVideoPlaying()) << "no video after the tap";
        waitUntil(
            [&] {
                return !AdService::Instance()->rewardedVideoPlaying() &&
                       !active("/Panels/RevivePanel");
            },
            "the video to end and the offer to close");
    }
    // The player closes the full-screen ad shown over the scene (at the first pause, as a
    // level ends), with its close button.
    void closeAd() {
        ASSERT_TRUE(AdService::Instance()->interstitialShown()) << "no ad is up";
        const std::string close = "/AdService/Interstitial/Card/Close";
        // A tap lands once the card has popped in: a button still growing moves from under
        // the finger between its press and its release. It has when it stands still a frame.
        std::optional<Vec2> before;
        waitUntil(
            [&] {
                const std::optional<Vec2> now = hitAreaCenter(at(close));
                const bool still = before && now && *now == *before;
                before = now;
                return still && tappable(at(close));
            },
            "the ad's close button to stand still");
        tap(close);
        waitUntil([&] { return !active("/AdService/Interstitial"); }, "the ad to close");
    }
    void closeObjective() {
        waitUntil([&] { return tappable(at("/Panels/ObjectivePanel/Card/Play")); },
                  "the objective panel");
        tap("/Panels/ObjectivePanel/Card/Play");
        waitUntil([&] { return !active("/Panels/ObjectivePanel"); }, "the objective to close");
    }

    World w;
    MainScript* main = nullptr;
    MarketScroller* aisle = nullptr;
    UIHelper* screen = nullptr;
    Calculator* till = nullptr;
    PaymentSysremCashRegister* cash = nullptr;
    std::vector<std::string> errors;
    std::vector<std::string> logLines;
    std::shared_ptr<int> sceneLoads_ = std::make_shared<int>(0);
    std::shared_ptr<std::vector<std::string>> heard_ = std::make_shared<std::vector<std::string>>();
    std::vector<std::string>& sounds = *heard_;  // the trace's sound lines, in order
};

}  // namespace tilltime::test
