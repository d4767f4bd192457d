// Cash: the drawer that slides out under the till with the change owed and the 1, 2 and 5
// coins, and the customer's wallet with the note they hand over. The note goes into the
// drawer, and each coin tapped flies from the drawer to the customer's hand (their wallet);
// while it flies, that coin takes no tap.

#include "game/checkout/payment_sysrem_cash_register.hpp"
#include "game/presentation/show_hide.hpp"
#include "game/presentation/tap_once.hpp"
#include "game/presentation/tweens_on_show.hpp"
#include "scenes/art/shop_art.hpp"
#include "scenes/common/ui_build.hpp"
#include "scenes/gameplay/gameplay_builders.hpp"

namespace tilltime::gameplay {
namespace {

using art::DrawerLayout;

constexpr Vec2 kDrawerTop{120, -118};  // the drawer hangs from the till's foot
constexpr float kDrawerScale = 0.8f;
constexpr Vec2 kTrayAt{0, -110 * kDrawerScale};  // the tray in the drawer
// On the desk beside the customer, low enough that even the kid is seen over it.
constexpr Vec2 kWalletAt{-318, -222};
constexpr Vec2 kNoteOnWallet{34, 58};
constexpr Vec2 kHand{kWalletAt.x, kWalletAt.y + 36};  // where the change goes
constexpr float kCoinFlightSeconds = 0.45f;

// A point of the drawer picture (640x220, from its top-left corner) around its centre, y up.
Vec2 onDrawer(float x, float y) {
    return {x - 320, 110 - y};
}

// The same point on the counter, with the drawer open.
Vec2 onCounter(Vec2 inDrawer) {
    return kDrawerTop + kTrayAt + inDrawer * kDrawerScale;
}

// The coin's copy that flies to the customer's hand when the coin is tapped; the coin waits
// for it to land before it takes another tap.
void addCoinFlight(Object& counter, Object& coin, int dollars, Vec2 from) {
    Image& copy = picture(counter, "Flying" + coin.name(), "coin" + std::to_string(dollars), from);
    Object& o = copy.object();
    o.transform.scale = {kDrawerScale, kDrawerScale, 1};
    caption(o, "Value", std::to_string(dollars), 44, {0, 2}, {80, 60}, ui::kInk);
    TweenPosition& flight =
        ui::tween<TweenPosition>(o, {from.x, from.y, 0}, {kHand.x, kHand.y, 0},
                                 {.seconds = kCoinFlightSeconds, .ease = Ease::Out});
    TweenScale& shrink = ui::tween<TweenScale>(o, o.transform.scale, {0.45f, 0.45f, 1},
                                               {.seconds = kCoinFlightSeconds, .ease = Ease::In});
    ShowHide& shown = o.add<ShowHide>();
    flight.onFinished.add(shown, "Hide");
    o.setActive(false);

    TapOnce& busy = coin.add<TapOnce>();
    SceneEvent& tap = coin.get<Button>()->onClick;
    tap.add(shown, "Show");
    replayOn(tap, flight);
    replayOn(tap, shrink);
    tap.add(busy, "Taken");
    flight.onFinished.add(busy, "Again");
}

// The first scale tween opens, the second closes; once closed, the object goes.
TweenScale& openAndClose(Object& o, Vec3 closed, Vec3 opening, Ease openEase) {
    ui::tween<TweenScale>(o, opening, {1, 1, 1}, {.seconds = 0.35f, .ease = openEase});
    TweenScale& close =
        ui::tween<TweenScale>(o, {1, 1, 1}, closed, {.seconds = 0.3f, .ease = Ease::In});
    close.onFinished.add(o.add<ShowHide>(), "Hide");
    return close;
}

Object& addCoin(Scene& s, Object& counter, Object& tray, int dollars, float x, const char* pay) {
    const std::string name = "coin" + std::to_string(dollars);
    Button& coin = ui::button(tray, "Coin" + std::to_string(dollars), name,
                              onDrawer(x, DrawerLayout::kCompartmentY));
    Object& o = coin.object();
    caption(o, "Value", std::to_string(dollars), 44, {0, 2}, {80, 60}, ui::kInk);
    TweenScale& punch = ui::tween<TweenScale>(o, {1.25f, 1.25f, 1}, {1, 1, 1},
                                              {.seconds = 0.25f, .ease = Ease::Out});
    coin.onClick.add(*s.cash, pay);
    replayOn(coin.onClick, punch);
    coin.onClick.add(soundCue(o, "coin"), "Play");
    refuseTaps(o, "busy: coin " + std::to_string(dollars) + " on its way");
    addCoinFlight(counter, o, dollars, onCounter(onDrawer(x, DrawerLayout::kCompartmentY)));
    ui::keys(o, {dollars == 1 ? "1" : dollars == 2 ? "2" : "5"});
    o.setActive(false);
    return o;
}

void addDrawer(Scene& s, Object& counter) {
    Object& drawer = counter.createChild("Drawer");
    drawer.transform.position = {kDrawerTop.x, kDrawerTop.y, 0};
    openAndClose(drawer, {1, 0.02f, 1}, {1, 0.1f, 1}, Ease::Out);  // slides down, back up
    Image& tray = picture(drawer, "Tray", "drawer", kTrayAt);
    Object& t = tray.object();
    t.transform.scale = {kDrawerScale, kDrawerScale, 1};
    // The change still owed, on the note compartment.
    const Vec2 notes = onDrawer(DrawerLayout::kNoteX, DrawerLayout::kCompartmentY);
    caption(t, "ChangeLabel", "CHANGE", 26, notes + Vec2{0, 52}, {200, 36},
            art::inkColor(art::ink::display));
    Text& owed = caption(t, "Change", "", 76, notes + Vec2{0, -6}, {200, 90}, Color::white());
    ui::showAsFigures(owed);
    s.cash->CoinsDollars = {&addCoin(s, counter, t, 1, DrawerLayout::kCoinX[0], "PayOneDollar"),
                            &addCoin(s, counter, t, 2, DrawerLayout::kCoinX[1], "PayTwoDollars"),
                            &addCoin(s, counter, t, 5, DrawerLayout::kCoinX[2], "PayFiveDollars")};
    s.cash->RemainingBalanceText = &owed;
    s.cash->Drawer = &drawer;
    drawer.setActive(false);
}

void addWallet(Scene& s, Object& counter) {
    Object& wallet = counter.createChild("Wallet");
    wallet.transform.position = {kWalletAt.x, kWalletAt.y, 0};
    TweenScale& closed = openAndClose(wallet, {0.01f, 0.01f, 1}, {0.3f, 0.3f, 1}, Ease::BackOut);
    // The sale is over: the goods and their price tag go with the customer.
    closed.onFinished.add(*s.main->OrdersOnCounter->get<ShowHide>(), "Hide");
    Image& purse = picture(wallet, "Purse", "wallet", {0, 0});
    purse.object().transform.scale = {0.85f, 0.85f, 1};
    // The note they hand over, held out on top of the open wallet; half a second later it
    // goes into the drawer's note tray (under the drawer, so it is seen going in).
    Image& note = picture(wallet, "Note", "note10", kNoteOnWallet);
    note.object().transform.euler.z = 8;
    const Vec2 tray = onCounter(onDrawer(DrawerLayout::kNoteX, DrawerLayout::kCompartmentY));
    TweenPosition& intoDrawer =
        ui::tween<TweenPosition>(note.object(), {kNoteOnWallet.x, kNoteOnWallet.y, 0},
                                 {tray.x - kWalletAt.x, tray.y - kWalletAt.y, 0},
                                 {.seconds = 0.5f, .ease = Ease::InOut, .delay = 0.6f});
    TweenScale& away = ui::tween<TweenScale>(note.object(), {1, 1, 1}, {0, 0, 1},
                                             {.seconds = 0.3f, .ease = Ease::In, .delay = 0.8f});
    TweensOnShow& back = note.object().add<TweensOnShow>();  // on the wallet again next time
    back.tweens = {&intoDrawer, &away};
    back.play = false;
    s.noteIntoDrawer = {&intoDrawer, &away};
    caption(note.object(), "Dollar", "$", 34, {-26, -2}, {30, 50}, ui::kInk);
    Text& paid = caption(note.object(), "Paid", "", 40, {12, -2}, {70, 56}, ui::kInk);
    ui::showAsFigures(paid);
    s.cash->CustomerPaidCashText = &paid;
    s.cash->Wallet = &wallet;
    s.main->Wallet = &wallet;
    wallet.setActive(false);
}

}  // namespace

void buildCash(Scene& s, Object& counter) {
    Object& register_ = counter.createChild("CashRegister");
    s.cash = &register_.add<PaymentSysremCashRegister>();
    addWallet(s, counter);
    addDrawer(s, counter);
    for (const Ref<Object>& coin : s.cash->CoinsDollars) s.main->CoinsArray.push_back(coin);
    s.main->ItemsToSetActiveFalse.push_back(s.cash->Wallet);
    s.main->ItemsToSetActiveFalse.push_back(s.cash->Drawer);
}

}  // namespace tilltime::gameplay
