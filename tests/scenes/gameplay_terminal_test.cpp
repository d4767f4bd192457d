// The payment terminal in the "GamePlay" scene: from level 4 on, the last customer of the level
// pays by card, phone or eye scan (levels 4, 5 and 6), by a real drag of the payment object onto
// the terminal and a tap on the make-payment button, up to the level's completion; everyone
// else pays cash. The level has one result: a customer lost during a terminal payment and a
// level already failed do not change it.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "game/checkout/payment_choice.hpp"
#include "game/checkout/payment_method.hpp"
#include "game/checkout/ui_drag_object.hpp"
#include "game/level/count_down.hpp"
#include "game/presentation/camera_zoom.hpp"
#include "scenes/gameplay_fixture.hpp"
#include "support/case_name.hpp"

namespace tilltime::test {
namespace {

// The order and prices of the customer the tests ring up: tomato, lemon and corn, all at the
// entrance, for 12, 14 and 19 (45 for three goods, 26 for two); as many as the level orders.
const std::vector<int> kGoodsOrdered{5, 9, 12};
const std::vector<int> kPrices{12, 14, 19};
constexpr int kCoinsOfThreeGoods = 45;

// The draws of an order of `goods` goods: the goods, then their prices.
std::vector<int> orderOf(int goods) {
    std::vector<int> draws(kGoodsOrdered.begin(), kGoodsOrdered.begin() + goods);
    draws.insert(draws.end(), kPrices.begin(), kPrices.begin() + goods);
    return draws;
}

// Goods per order of a level (1 on level 1, 2 on levels 2 and 3, 3 from level 4 on).
int goodsOfLevel(int level) {
    return level == 1 ? 1 : level <= 3 ? 2 : 3;
}

class GamePlayTerminal : public GamePlayScene {
  protected:
    GamePlayTerminal() {
        // The terminal logs "Here" at the contact of a payment object.
        logSink = w.log().addSink([this](LogLevel, const std::string& message) {
            if (message == "Here") contactAt = w.time().time;
        });
    }
    // The world outlives what this sink fills: it still logs as it goes.
    ~GamePlayTerminal() override { w.log().removeSink(logSink); }

    int customers() const { return main->levelsArray[Constants::LevelNumber - 1].totalCustomer; }

    // Opens level `level` and serves every customer before the last at once, as their cash
    // sales would, or lets the first one run out of patience; the last one then walks in with
    // an order of kGoodsOrdered.
    void toTheLastCustomer(int level, bool loseTheFirst = false) {
        open(level);
        choice = w.findComponent<PaymentChoice>();
        ASSERT_NE(choice, nullptr);
        terminal = choice->Terminal.get();
        ASSERT_NE(terminal, nullptr);
        closeObjective();
        for (int visit = 1; visit < customers(); ++visit) {
            const int before = main->visitNumber();
            if (visit == 1 && loseTheFirst)
                patienceBar().fillAmount = 0.001f;  // empty at the next step
            else
                main->CustomerSuccessfullyServed();
            if (visit + 1 == customers())
                for (int d : orderOf(goodsOfLevel(level))) w.random().queue(d);
            for (int guard = 0; main->visitNumber() == before && guard < 10 * 60; ++guard)
                frames(1);
        }
        waitForTheCustomer();
    }

    // Picks the order of the customer on stage, rings it up and presses Total.
    void ringUpTheOrder() {
        const int goods = main->currentOrder + 1;
        pick(std::vector<int>(kGoodsOrdered.begin(), kGoodsOrdered.begin() + goods));
        const int firstSlot = goods == 1 ? 0 : goods == 2 ? 1 : 3;
        for (int i = 0; i < goods; ++i) {
            if (i > 0) tap(key("Plus"));
            waitForTheCounter(firstSlot + i);
            tap(counterGood(firstSlot + i));
            keyIn(kPrices[static_cast<std::size_t>(i)]);
        }
        tap(key("Total"));
        waitUntil(
            [&] {
                if (tappable(coin(1)) || tappable(coin(2)) || tappable(coin(5))) return true;
                for (const auto& payer :
                     at("/Playfield/ItemsCashCounterFront/PaymentObjects").children())
                    if (tappable(*payer)) return true;
                return false;
            },
            "the change's coins or a payment object on the counter");
    }
    // The terminal has read what was dragged onto it: its pay button takes a tap.
    void waitToPay() {
        waitUntil([&] { return tappable(*terminal->MakePaymentBtn); }, "the terminal's pay button");
    }

    // A drag through the pointer routing: pressed on `o`, moved to `to` (reference screen
    // pixels) in 8 steps a frame apart, released there.
    void drag(Object& o, Vec2 to) {
        ASSERT_TRUE(tappable(o)) << o.path() << " cannot be dragged";
        const Vec2 from = *hitAreaCenter(o);
        Input& input = w.service<Input>();
        input.pointerDown(from);
        frames(1);
        for (int i = 1; i <= 8; ++i) {
            input.pointerMove(from + (to - from) * (static_cast<float>(i) / 8));
            frames(1);
        }
        input.pointerUp(to);
        frames(1);
    }
    Vec2 onTerminal() { return *hitAreaCenter(terminal->object()); }
    using GamePlayScene::waitUntil;
    void waitUntil(double at) {
        while (w.time().time < at - 1e-6) frames(1);
    }

    Object& part(const std::string& path) { return *terminal->object().find(path); }
    Image& patienceBar() { return *main->health->child(0)->get<Image>(); }

    PaymentChoice* choice = nullptr;
    PaymentMethod* terminal = nullptr;
    double contactAt = -1;
    int logSink = 0;
};

// --- each method, from the Total key to the end of the level ---

struct Way {
    const char* name;
    int level;
    const char* payer;   // the payment object on the counter
    const char* tag;     // what the terminal knows it by
    const char* device;  // what stands at the terminal
    const char* otherDevice;
    const char* prompt;
    const char* scanning;  // shown at the contact, or a second later for the phone
    double buttonAfter;    // seconds from the contact to the make-payment button
};

void PrintTo(const Way& way, std::ostream* os) {
    *os << way.name;
}

const Way kWays[] = {
    {"Card", 4, "BankCard", "Card", "Devices/Reader", "Devices/EyeScanner", "CardPrompt",
     "ScanningCard", 1.0},
    {"Phone", 5, "Phone", "Mobile", "Devices/Reader", "Devices/EyeScanner", "PhonePrompt",
     "PhoneFrontSide", 2.5},
    {"EyeScan", 6, "Face", "Girl", "Devices/EyeScanner", "Devices/Reader", "EyePrompt",
     "EyeScanning", 3.0},
};

class GamePlayTerminalWay : public GamePlayTerminal, public ::testing::WithParamInterface<Way> {};

TEST_P(GamePlayTerminalWay, TheLastCustomerPaysByDraggingOntoTheTerminal) {
    const Way& way = GetParam();
    toTheLastCustomer(way.level);
    ASSERT_EQ(Constants::customerCount + 1, customers());
    const int before = w.prefs().get("Cash");
    ringUpTheOrder();

    // Total opens the terminal, not the wallet and the drawer.
    EXPECT_FALSE(cash->Wallet->activeInHierarchy());
    EXPECT_FALSE(cash->Drawer->activeInHierarchy());
    ASSERT_TRUE(terminal->object().activeInHierarchy());
    EXPECT_TRUE(part(way.device).activeInHierarchy());
    EXPECT_FALSE(part(way.otherDevice).activeInHierarchy());
    EXPECT_TRUE(part(way.prompt).activeInHierarchy());
    Object& payer = at("/Playfield/ItemsCashCounterFront/PaymentObjects/" + std::string(way.payer));
    ASSERT_TRUE(tappable(payer)) << "the payment object lies on the counter";
    EXPECT_EQ(payer.tag(), way.tag);
    EXPECT_EQ(soundsOf("scan"), 0);
    const bool reader = std::string(way.device) == "Devices/Reader";
    if (reader) {
        EXPECT_EQ(part("Devices/Reader/PayHere").get<Text>()->text, "$" + till->ScreenText->text)
            << "the reader shows the amount to pay";
        EXPECT_FALSE(part("Devices/Reader/Paid").activeInHierarchy());
    }

    drag(payer, onTerminal());
    ASSERT_GE(contactAt, 0) << "no contact";
    EXPECT_FALSE(payer.activeInHierarchy()) << "the terminal takes it";
    EXPECT_FALSE(part(way.prompt).activeInHierarchy()) << "its prompt goes with it";
    EXPECT_EQ(soundsOf("scan"), 1) << "the terminal's relay beeps at the payment object";
    EXPECT_EQ(choice->method(), static_cast<PaymentChoice::Method>(way.level - 4));
    EXPECT_TRUE(part(way.scanning).activeInHierarchy());

    Object& button = *terminal->MakePaymentBtn;
    waitUntil(contactAt + way.buttonAfter - 0.1);
    EXPECT_FALSE(button.activeInHierarchy());
    waitUntil(contactAt + way.buttonAfter + 0.1);
    ASSERT_TRUE(tappable(button)) << "the make-payment button is up " << way.buttonAfter
                                  << " s after the contact";
    EXPECT_TRUE(terminal->PaymentText->activeInHierarchy());
    EXPECT_EQ(terminal->PaymentText->find("Label")->get<Text>()->text,
              "Tap to pay $" + till->ScreenText->text);
    EXPECT_EQ(Constants::ServedCustomersCount, customers() - 1);

    tap(button);
    const double press = w.time().time;
    EXPECT_TRUE(choice->paid());
    EXPECT_TRUE(terminal->SuccessLine->activeInHierarchy());
    if (reader) {
        EXPECT_TRUE(part("Devices/Reader/Paid").activeInHierarchy()) << "then PAID";
    }
    EXPECT_FALSE(terminal->PaymentText->activeInHierarchy()) << "the prompt goes with the button";
    EXPECT_EQ(Constants::ServedCustomersCount, customers()) << "the customer counts as served";
    EXPECT_EQ(w.prefs().get("Cash"), before + kCoinsOfThreeGoods);
    EXPECT_FALSE(CountDown::Instance->enabled()) << "the clock stops at the payment";
    waitUntil(press + 1.1);
    EXPECT_TRUE(terminal->PaymentSuccessFul->activeInHierarchy());
    // The camera has closed in on the paid terminal, and the HUD has stayed where it was.
    Camera& camera = *Camera::main(w);
    waitUntil(press + 1.3);
    EXPECT_NEAR(camera.orthographicSize, 2.9f, 1e-3f);
    const Vec3 focus = terminal->object().find("FocusPoint")->worldPosition();
    EXPECT_NEAR(camera.object().transform.position.x, focus.x, 1e-3f);
    EXPECT_NEAR(camera.object().transform.position.y, focus.y, 1e-3f);
    EXPECT_TRUE(tappable(at("/HUD/Pause")));
    // ... and goes back to the whole view before the level's end shows.
    waitUntil(press + 4.5);
    EXPECT_FLOAT_EQ(camera.orthographicSize, 3.6f);
    EXPECT_NEAR(camera.object().transform.position.x, 0, 1e-4f);
    EXPECT_NEAR(camera.object().transform.position.y, 0, 1e-4f);
    EXPECT_EQ(camera.object().get<CameraZoom>(), nullptr);
    waitUntil(press + 4.9);
    EXPECT_FALSE(Constants::isLevelCompleted);
    waitUntil(press + 5.1);
    ASSERT_TRUE(Constants::isLevelCompleted);
    EXPECT_TRUE(active("/Panels/SuccessPanel"));
    EXPECT_EQ(at("/Panels/SuccessPanel/Card/Served").get<Text>()->text,
              std::to_string(customers()));
    EXPECT_EQ(w.prefs().get("Cash"), before + kCoinsOfThreeGoods) << "paid once";
    EXPECT_EQ(at("/Panels/SuccessPanel/Card/Coins").get<Text>()->text,
              std::to_string(before + kCoinsOfThreeGoods));
    EXPECT_EQ(w.prefs().get("Stars" + std::to_string(way.level)), Constants::StarCount);
    EXPECT_FALSE(Constants::isLevelFailed);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

INSTANTIATE_TEST_SUITE_P(Ways, GamePlayTerminalWay, ::testing::ValuesIn(kWays), NameEachCase());

// --- the face for an eye scan is the customer's own ---

struct Look {
    int level;  // an eye-scan level
    int look;   // of its last customer
    const char* tag;
};

std::string caseName(const Look& l) {
    return "level " + std::to_string(l.level);
}

void PrintTo(const Look& l, std::ostream* os) {
    *os << "level " << l.level;
}

class GamePlayTerminalFace : public GamePlayTerminal, public ::testing::WithParamInterface<Look> {};

TEST_P(GamePlayTerminalFace, ShowsTheLastCustomersHeadAndIsTaggedByTheirLook) {
    const Look& l = GetParam();
    toTheLastCustomer(l.level);
    ASSERT_EQ(main->customerNumber, l.look);
    ringUpTheOrder();
    Object& face = *choice->Face;
    ASSERT_TRUE(tappable(face));
    EXPECT_EQ(face.tag(), l.tag);
    for (int look = 0; look < 4; ++look)
        EXPECT_EQ(choice->FaceLooks[look]->activeInHierarchy(), look == l.look) << "look " << look;
    drag(face, onTerminal());
    EXPECT_EQ(std::count(logLines.begin(), logLines.end(), l.tag), 1) << "the terminal reads it";
    waitToPay();
}

INSTANTIATE_TEST_SUITE_P(Looks, GamePlayTerminalFace,
                         ::testing::Values(Look{6, 0, "Girl"}, Look{9, 1, "Boy"},
                                           Look{15, 2, "Kid"}, Look{18, 3, "Girl"}),
                         NameEachCase());

// --- dragging stays on the counter ---

TEST_F(GamePlayTerminal, ADraggedCardStaysOnTheCounterAndSpringsBackWhenDroppedOffTheTerminal) {
    toTheLastCustomer(4);
    ringUpTheOrder();
    Object& card = *choice->Card;
    const Vec3 pickedUp = card.transform.position;
    const UIDragObject& dragged = *card.get<UIDragObject>();
    // Held down in the banner's corner, it stays on the counter, in the hand.
    const Vec2 from = *hitAreaCenter(card);
    Input& input = w.service<Input>();
    input.pointerDown(from);
    frames(1);
    for (int i = 1; i <= 8; ++i) {
        input.pointerMove(from + (Vec2{20, 715} - from) * (static_cast<float>(i) / 8));
        frames(1);
    }
    wait(1);
    EXPECT_FLOAT_EQ(card.transform.position.x, dragged.Min_X);
    EXPECT_FLOAT_EQ(card.transform.position.y, dragged.Min_Y);
    EXPECT_GT(card.get<Image>()->bounds().y0, kBannerTop);
    // Let go there, it glides back to where it was picked up.
    input.pointerUp({20, 715});
    frames(1);
    EXPECT_GT(card.transform.position.x, dragged.Min_X);
    wait(1.5);
    ASSERT_TRUE(card.activeInHierarchy()) << "it never reached the terminal";
    EXPECT_NEAR(card.transform.position.x, pickedUp.x, 0.5f);
    EXPECT_NEAR(card.transform.position.y, pickedUp.y, 0.5f);
    EXPECT_TRUE(tappable(card));
    drag(card, onTerminal());  // and from there onto the terminal
    EXPECT_FALSE(card.activeInHierarchy());
}

// --- cash for everyone else ---

struct CashCase {
    const char* name;
    int level;
    bool lastCustomer;
};

void PrintTo(const CashCase& c, std::ostream* os) {
    *os << c.name;
}

class GamePlayTerminalCash : public GamePlayTerminal,
                             public ::testing::WithParamInterface<CashCase> {};

TEST_P(GamePlayTerminalCash, TotalOpensTheWalletAndTheDrawer) {
    const CashCase& c = GetParam();
    if (c.lastCustomer) {
        toTheLastCustomer(c.level);
    } else {
        open(c.level, orderOf(goodsOfLevel(c.level)));
        choice = w.findComponent<PaymentChoice>();
        terminal = choice->Terminal.get();
        closeObjective();
        waitForTheCustomer();
    }
    ringUpTheOrder();
    EXPECT_TRUE(cash->Wallet->activeInHierarchy());
    EXPECT_TRUE(cash->Drawer->activeInHierarchy());
    const int change = goodsOfLevel(c.level) == 3 ? 5 : 4;  // of 45 or of 26
    EXPECT_EQ(cash->RemainingBalanceText->text, std::to_string(change));
    EXPECT_FALSE(terminal->object().activeInHierarchy());
    EXPECT_EQ(choice->method(), PaymentChoice::Method::Cash);
    payChange(change);
    EXPECT_EQ(Constants::ServedCustomersCount, Constants::customerCount + 1);
}

INSTANTIATE_TEST_SUITE_P(Customers, GamePlayTerminalCash,
                         ::testing::Values(CashCase{"FirstOfLevel4", 4, false},
                                           CashCase{"FirstOfLevel6", 6, false},
                                           CashCase{"LastOfLevel3", 3, true}),
                         NameEachCase());

// --- one result per level ---

TEST_F(GamePlayTerminal, ACustomerOutOfPatienceAfterPayingLeavesTheLevelCompleted) {
    toTheLastCustomer(4);
    ringUpTheOrder();
    drag(*choice->Card, onTerminal());
    waitToPay();
    tap(*terminal->MakePaymentBtn);
    patienceBar().fillAmount = 0.001f;  // would empty at the next step
    wait(6);
    EXPECT_GT(patienceBar().fillAmount, 0) << "a paid customer's patience has stopped";
    EXPECT_TRUE(main->visitOngoing());
    EXPECT_TRUE(Constants::isLevelCompleted);
    EXPECT_FALSE(Constants::isLevelFailed);
    EXPECT_FALSE(Constants::isLevelRevivePanel);
    EXPECT_TRUE(active("/Panels/SuccessPanel"));
    EXPECT_FALSE(active("/Panels/RevivePanel"));
    EXPECT_EQ(Constants::ServedCustomersCount, customers());
    wait(10);  // nothing of the customer loop comes back to decide again
    EXPECT_EQ(Constants::LevelCompleteCounter, 1);
    EXPECT_FALSE(active("/Panels/FailPanel"));
}

TEST_F(GamePlayTerminal, ACustomerOutOfPatienceBeforePayingClosesTheTerminal) {
    toTheLastCustomer(4);
    ringUpTheOrder();
    drag(*choice->Card, onTerminal());
    patienceBar().fillAmount = 0.001f;
    wait(0.5);
    ASSERT_FALSE(main->visitOngoing()) << "out of patience, they walk out";
    EXPECT_FALSE(terminal->object().activeInHierarchy()) << "the terminal closes";
    EXPECT_EQ(choice->method(), PaymentChoice::Method::Cash);
    wait(1);
    EXPECT_FALSE(terminal->MakePaymentBtn->activeInHierarchy());
    choice->MakePayment();  // as a late press would
    EXPECT_EQ(Constants::ServedCustomersCount, customers() - 1);
    EXPECT_EQ(w.prefs().get("Cash"), 0);
    waitForPanel("/Panels/RevivePanel");  // one customer lost: the revive offer
    wait(6);
    EXPECT_FALSE(Constants::isLevelCompleted);
    EXPECT_EQ(Constants::LevelCompleteCounter, 0);
}

TEST_F(GamePlayTerminal, WithACustomerLostEarlierThePaymentLeavesTheLevelToTheCustomerLoop) {
    toTheLastCustomer(4, true);
    ASSERT_EQ(Constants::ServedCustomersCount, customers() - 2);
    ringUpTheOrder();
    drag(*choice->Card, onTerminal());
    waitToPay();
    tap(*terminal->MakePaymentBtn);
    EXPECT_EQ(Constants::ServedCustomersCount, customers() - 1) << "served, as in cash";
    EXPECT_FALSE(main->visitOngoing()) << "and on their way out";
    EXPECT_EQ(w.prefs().get("Cash"), 0) << "no reward for a level not won";
    waitForPanel("/Panels/RevivePanel");  // one customer lost: the revive offer
    wait(3);
    EXPECT_FALSE(Constants::isLevelCompleted) << "the terminal does not win the level";
    EXPECT_EQ(Constants::LevelCompleteCounter, 0);

    // The video brings one more customer, who pays cash, and with them the level is won.
    for (int d : orderOf(3)) w.random().queue(d);
    watchTheVideo();
    waitForTheCustomer();
    ringUpTheOrder();
    EXPECT_EQ(choice->method(), PaymentChoice::Method::Cash);
    EXPECT_TRUE(cash->Drawer->activeInHierarchy());
    EXPECT_FALSE(terminal->object().activeInHierarchy());
    payChange(5);
    waitForPanel("/Panels/SuccessPanel");
    EXPECT_TRUE(Constants::isLevelCompleted);
    EXPECT_EQ(Constants::ServedCustomersCount, customers());
    EXPECT_EQ(w.prefs().get("Cash"), kCoinsOfThreeGoods);
    EXPECT_EQ(Constants::LevelCompleteCounter, 1);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

struct FailedFirst {
    const char* name;
    bool pressedFirst;  // the button was pressed before the level failed
    int servedLess;     // customers short of the level's count at the end
};

void PrintTo(const FailedFirst& f, std::ostream* os) {
    *os << f.name;
}

class GamePlayTerminalFailed : public GamePlayTerminal,
                               public ::testing::WithParamInterface<FailedFirst> {};

TEST_P(GamePlayTerminalFailed, IsNotCompletedByTheTerminal) {
    const FailedFirst& f = GetParam();
    toTheLastCustomer(4);
    ringUpTheOrder();
    drag(*choice->Card, onTerminal());
    waitToPay();
    if (f.pressedFirst) tap(*terminal->MakePaymentBtn);
    screen->levelFailFunction();
    ASSERT_TRUE(active("/Panels/FailPanel"));
    if (!f.pressedFirst) {
        EXPECT_FALSE(tappable(*terminal->MakePaymentBtn)) << "under the fail panel";
        choice->MakePayment();  // as a press that got through would
        EXPECT_EQ(w.prefs().get("Cash"), 0);
    }
    wait(6);
    EXPECT_FALSE(Constants::isLevelCompleted);
    EXPECT_FALSE(active("/Panels/SuccessPanel"));
    EXPECT_TRUE(active("/Panels/FailPanel"));
    EXPECT_EQ(Constants::ServedCustomersCount, customers() - f.servedLess);
}

INSTANTIATE_TEST_SUITE_P(Orders, GamePlayTerminalFailed,
                         ::testing::Values(FailedFirst{"BeforeThePress", false, 1},
                                           FailedFirst{"BetweenThePressAndTheEnd", true, 0}),
                         NameEachCase());

}  // namespace
}  // namespace tilltime::test
