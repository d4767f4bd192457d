#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <string_view>
#include <vector>

#include "engine/anim/particles.hpp"
#include "engine/audio/audio.hpp"
#include "engine/handle.hpp"
#include "engine/render/graphics.hpp"
#include "engine/scene_event.hpp"

namespace tilltime {

class Calculator;
class MarketScroller;
class SpriteAnimation;
class TweenPosition;

// One level of the customer table.
struct Customers {
    std::int32_t totalCustomer = 0;         // customers the level brings
    std::int32_t patienceDividerValue = 1;  // larger drains the patience bar more slowly
};

// One of the 41 goods of the shop.
struct Items {
    SpritePtr itemsOnOrderListSprites;  // its picture in the order slots
    Ref<Object> itemsOnWall;  // wall good: a Button and a TweenScale (pulses while wanted)
    Ref<Object> itemsOnWallTweenObjects;  // flying copy: a TweenPosition into the trolley
    Ref<Object> itemsOnTrolly;            // the good lying in the trolley
};

// The customer loop of the gameplay scene: brings the level's customers one after another,
// gives each an order, lets the player pick it into the trolley, walks the customer to the
// counter, prices the goods for the till, drains the patience bar and decides the level at the
// end. Every scene reference below is set by the gameplay scene.
//
// `levelsArray` holds one entry per playable level, indexed with LevelNumber - 1; the scene
// fills it (`main.levelsArray = {{3, 10}, {4, 10}, ...}`). Levels 4 and up order three goods.
//
// Each customer's stay is a visit, numbered from 1. Delayed calls that belong to a visit carry
// its number and do nothing once that visit has ended (served or lost), so nothing of one
// customer leaks into the next.
class MainScript : public Behaviour<MainScript> {
  public:
    static constexpr std::string_view kType = "MainScript";
    static void describe(OpTable& t);

    static inline Ref<MainScript> Instance;

    std::vector<Customers> levelsArray;
    Ref<Object> health;  // its first child's Image fill amount shows the patience left
    std::int32_t patienceDivider = 1;
    // A TweenScale and three TweenPositions: walk in, walk away, walk to the counter.
    Ref<Object> CustomerRoot;
    // An Image and eight SpriteAnimations: walking looks 0..3, then front-facing looks 0..3.
    Ref<Object> currentCustomer;
    std::int32_t customerNumber = -1;
    std::vector<SpritePtr> customerStaticFrontPose;
    std::vector<SpritePtr> customerStaticSidePose;  // one per look
    Ref<Text> totalCustomersText;
    Ref<Text> totalVisitingCustomersText;
    Ref<Object> Wallet;
    std::vector<Ref<Object>> CoinsArray;
    Ref<Object> LeftRightBtns;
    std::array<Ref<Object>, 3> orderType;         // aisle order panels for 1, 2, 3 goods
    std::array<Ref<Object>, 3> orderTypeCounter;  // the same panels at the counter
    std::int32_t currentOrder = 0;                // 0, 1, 2: one, two, three goods
    // Slots: 0 on the one-good panel, 1-2 on the two-good panel, 3-5 on the three-good panel.
    std::array<Ref<Image>, 6> ItemsInOrderList;
    std::array<Ref<Image>, 6> ItemsInOrderListCounter;
    Ref<Object> OrdersOnCounter;  // its first three children carry TweenPositions
    Ref<Object> Balance;
    Ref<Object> OrderOnBalance;
    std::vector<Items> itemsArray;  // 41 goods
    Ref<Object> OrderBox;
    SpritePtr itemDone;                 // tick put into a slot once its good is in the trolley
    Ref<Object> ItemsCashCounterBg;     // carries a TweenScale
    Ref<Object> ItemsCashCounterFront;  // carries a TweenScale
    Ref<Object> Market;                 // carries an Animation with the clip "Anim1"
    bool isOneTimePressed = false;      // a price was drawn for the good on the till
    Ref<ParticleSystem> CoinsParticles;
    Ref<Object> Hand;
    std::int32_t itemPrice = 0;
    Ref<Text> itemPriceText;
    Ref<Calculator> miniCalculator;
    Ref<AudioSource> audioSource;
    ClipPtr ButtonClick;
    ClipPtr ItemDoneSound;
    Ref<Object> TweenClick;  // carries the OnClickPlayTween of the counter
    std::vector<Ref<Object>> ItemsToSetActiveFalse;
    // Fired the moment a customer runs out of patience and walks out, for the scene to make
    // it seen and heard.
    SceneEvent onCustomerLost;

    // The customer cycle.
    void BringCustomer();
    void NextCustomer();
    void ResetMarket();
    void AnimStop();
    void CharacterWalk();
    void CharacterFrontStatic();
    void CharacterSideStatic();
    void ResetCustomerAfterLeavingCashCounter();

    // The order.
    void GenerateOrder();

    // Picking goods into the trolley.
    void OnClickItemTweenOnWallToTray(int ItemID);
    void ItemDelivered();
    void ItemInTrollyWallButtonsDisabled();
    void OnBtns();
    void OnTrollyItems();

    // The counter.
    void CashCounter();
    void StopCharacterAtCounter();
    void PutItemsOnCounter();
    void ItemPrice();
    void setMyBool();

    // Patience and the outcome of a visit.
    void Patience();
    void CustomerSuccessfullyServed();
    void CoinsPaid();

    // Customers of this level who walked out unserved, and the customers the level brings.
    int lostCustomers() const { return lost_; }
    int levelCustomers() const { return level().totalCustomer; }

    // The visit on stage: its number and whether it is still going on.
    int visitNumber() const { return visit_; }
    bool visitOngoing() const { return visitOpen_; }
    bool visitOpen(int visit) const { return visitOpen_ && visit == visit_; }

    void start() override;

  private:
    // The per-visit forms of the delayed calls: each runs only while its visit is going on.
    void OnTrollyItemsOfVisit(int visit);
    void OnBtnsOfVisit(int visit);
    void StopCharacterAtCounterOfVisit(int visit);
    void PutItemsOnCounterOfVisit(int visit);
    void NextCustomerOfVisit(int visit);
    void invokeForVisit(std::string_view op, double delay);

    // Ends the visit on stage; false when it had already ended.
    bool endVisit();
    Customers level() const;  // this level's entry of levelsArray
    Items* good(int index);
    Image* patienceBar() const;
    SpriteAnimation* animation(int index) const;
    void showOnCustomer(const SpritePtr& sprite) const;
    TweenPosition* customerTween(int index) const;
    MarketScroller* scroller() const;
    void showGood(int good, int slot);
    void unlockGood(int good);
    void lockGood(int good);
    void markSlot(int slot);
    void landInTrolley(int good);
    void goToCounter();
    void loseCustomer();
    void resetWall();
    void decideLevel();
    void showVisiting();
    void playOneShot(const ClipPtr& clip) const;

    int lastTappedGood_ = 0;          // the wall good tapped last
    bool lostStarAtHalf_ = false;     // the patience bar fell below half: a star went
    bool lostStarAtQuarter_ = false;  // and below a quarter: another went
    int landedOfTwo_ = 0;             // goods of a two-good order in the trolley so far
    int landedOfThree_ = 0;           // and of a three-good order

    int visit_ = 0;
    bool visitOpen_ = false;
    int lost_ = 0;
    std::deque<int> landings_;  // goods in flight to the trolley, in the order they were tapped
};

}  // namespace tilltime
