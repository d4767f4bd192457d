// Cash: the drawer that slides out under the till with the change owed and the 1, 2 and 5
// coins, and the customer's wallet with the note they hand over.

#include "game/checkout/payment_sysrem_cash_register.hpp"
#include "game/presentation/show_hide.hpp"
#include "scenes/art/shop_art.hpp"
#include "scenes/common/ui_build.hpp"
#include "scenes/gameplay/gameplay_builders.hpp"

namespace tilltime::gameplay {
namespace {

using art::DrawerLayout;

constexpr Vec2 kDrawerTop{120, -118};  // the drawer hangs from the till's foot
constexpr float kDrawerScale = 0.8f;
constexpr Vec2 kWalletAt{-470, -200};  // on the desk in front of the customer

// A point of the drawer picture (640x220, from its top-left corner) around its centre, y up.
Vec2 onDrawer(float x, float y) {
    return {x - 320, 110 - y};
}

// The first scale tween opens, the second closes; once closed, the object goes.
TweenScale& openAndClose(Object& o, Vec3 closed, Vec3 opening, Ease openEase) {
    TweenScale& open = o.add<TweenScale>();
    open.from = opening;
    open.to = {1, 1, 1};
    open.duration = 0.35f;
    open.ease = openEase;
    open.setEnabled(false);
    TweenScale& close = o.add<TweenScale>();
    close.from = {1, 1, 1};
    close.to = closed;
    close.duration = 0.3f;
    close.ease = Ease::In;
    close.setEnabled(false);
    close.onFinished.add(o.add<ShowHide>(), "Hide");
    return close;
}

Object& addCoin(Scene& s, Object& tray, int dollars, float x, const char* pay) {
    const std::string name = "coin" + std::to_string(dollars);
    Button& coin = ui::button(tray, "Coin" + std::to_string(dollars), name,
                              onDrawer(x, DrawerLayout::kCompartmentY));
    Object& o = coin.object();
    caption(o, "Value", std::to_string(dollars), 44, {0, 2}, {80, 60}, ui::kInk);
    TweenScale& punch = o.add<TweenScale>();
    punch.from = {1.25f, 1.25f, 1};
    punch.to = {1, 1, 1};
    punch.duration = 0.25f;
    punch.ease = Ease::Out;
    punch.setEnabled(false);
    coin.onClick.add(*s.cash, pay);
    replayOn(coin.onClick, punch);
    coin.onClick.add(soundCue(o, "coin"), "Play");
    refuseTaps(o, "busy: coin " + std::to_string(dollars) + " on its way");
    o.setActive(false);
    return o;
}

void addDrawer(Scene& s, Object& counter) {
    Object& drawer = counter.createChild("Drawer");
    drawer.transform.position = {kDrawerTop.x, kDrawerTop.y, 0};
    openAndClose(drawer, {1, 0.02f, 1}, {1, 0.1f, 1}, Ease::Out);  // slides down, back up
    Image& tray = picture(drawer, "Tray", "drawer", {0, -110 * kDrawerScale});
    Object& t = tray.object();
    t.transform.scale = {kDrawerScale, kDrawerScale, 1};
    // The change still owed, on the note compartment.
    const Vec2 notes = onDrawer(DrawerLayout::kNoteX, DrawerLayout::kCompartmentY);
    caption(t, "ChangeLabel", "CHANGE", 26, notes + Vec2{0, 52}, {200, 36}, Color::hex(0xB8F2C2));
    Text& owed = caption(t, "Change", "", 76, notes + Vec2{0, -6}, {200, 90}, Color::white());
    owed.display = true;
    s.cash->CoinsDollars = {&addCoin(s, t, 1, DrawerLayout::kCoin1X, "PayOneDollar"),
                            &addCoin(s, t, 2, DrawerLayout::kCoin2X, "PayTwoDollars"),
                            &addCoin(s, t, 5, DrawerLayout::kCoin5X, "PayFiveDollars")};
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
    // The note they hand over, held out on top of the open wallet.
    Image& note = picture(wallet, "Note", "note10", {34, 58});
    note.object().transform.euler.z = 8;
    caption(note.object(), "Dollar", "$", 34, {-26, -2}, {30, 50}, ui::kInk);
    Text& paid = caption(note.object(), "Paid", "", 40, {12, -2}, {70, 56}, ui::kInk);
    paid.display = true;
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
