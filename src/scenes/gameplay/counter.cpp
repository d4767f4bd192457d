// The counter view: the shop's back wall behind the customer, and in front of them the desk
// with the goods they hand over, the price tag, the till, the cash drawer and their wallet.
//
// The road at the counter: the customer lays the first good of the order down in front of
// them (at kHandOver); a tap on it draws its price and moves it into its bay on the counter
// top (kBay[k], one bay a good, from the till outwards), where the price tag drops over it;
// the till then asks for the price key by key, and once it is keyed the tag leaves. After Plus
// the next good is handed over a second later, and so on; after Total the drawer and the
// wallet open for the change, or the terminal for a card, a phone or an eye scan.

#include "game/checkout/calculator.hpp"
#include "game/checkout/payment_sysrem_cash_register.hpp"
#include "game/gameplay/on_click_play_tween.hpp"
#include "game/presentation/pop_in.hpp"
#include "game/presentation/show_hide.hpp"
#include "game/presentation/step_up.hpp"
#include "game/presentation/tap_once.hpp"
#include "game/presentation/tweens_on_show.hpp"
#include "scenes/common/game_assets.hpp"
#include "scenes/common/ui_build.hpp"
#include "scenes/gameplay/gameplay_builders.hpp"

namespace tilltime::gameplay {
namespace {

constexpr Vec2 kHandOver{-340, -72};
// The bays of the first, second and third good of the sale, from the till outwards: far enough
// apart that goods never overlap (a good is about 90 pixels wide); the third is where the
// customer hands goods over.
constexpr std::array<Vec2, 3> kBay{{{-126, -72}, {-233, -72}, {-340, -72}}};
constexpr Vec2 kTagAbove{0, 92};  // the price tag hangs over the good it prices
constexpr float kCounterGoodScale = 1.4f;

// The zoom that settles the counter view as it comes up.
void settleOnShow(Object& view) {
    ui::tween<TweenScale>(view, {1.04f, 1.04f, 1}, {1, 1, 1}, {.seconds = 0.4f, .ease = Ease::Out});
    view.add<PopIn>();
}

// The price tag, which is also the counter's tween object: its three drops are the tag going
// to the first, second and third good rung up.
Object& addPriceTag(Scene& s, Object& front) {
    const Vec2 rest = kBay[0] + kTagAbove;
    Image& tag = picture(front, "PriceTag", "price_tag", rest);
    Object& o = tag.object();
    o.transform.scale = {0.8f, 0.8f, 1};
    caption(o, "Dollar", "$", 36, {-34, -6}, {40, 56}, ui::kInk);
    Text& price = caption(o, "Price", "", 42, {14, -6}, {90, 60}, ui::kInk);
    ui::showAsFigures(price);
    OnClickPlayTween& tweens = o.add<OnClickPlayTween>();
    tweens.Drawer = s.cash->Drawer;
    for (const Vec2& good : kBay) {
        const Vec2 at = good + kTagAbove;
        ui::tween<TweenPosition>(o, {at.x, at.y + 80, 0}, {at.x, at.y, 0},
                                 {.seconds = 0.35f, .ease = Ease::BackOut});
    }
    o.add<ShowHide>();
    // Once its good's price is keyed, the tag shrinks away; it is back at its size when shown.
    TweenScale& leave = ui::tween<TweenScale>(o, o.transform.scale, {0, 0, 1},
                                              {.seconds = 0.25f, .ease = Ease::In});
    leave.onFinished.add(*o.get<ShowHide>(), "Hide");
    TweensOnShow& whole = o.add<TweensOnShow>();
    whole.tweens = {&leave};
    whole.play = false;
    replayOn(s.till->onPriceKeyed, leave);
    o.setActive(false);
    s.main->itemPriceText = &price;
    s.main->TweenClick = &o;
    s.counterTweens = &tweens;
    s.priceTag = &o;
    return o;
}

// One good on the counter, handed over at kHandOver; `place` is its turn in the sale.
Object& addCounterGood(Scene& s, Object& panel, int slot, int place) {
    Image& image = ui::image(panel, "Good" + std::to_string(slot), goodSprite(0, "order"), {0, 0});
    Object& good = image.object();
    good.transform.scale = {kCounterGoodScale, kCounterGoodScale, 1};
    Button& button = good.add<Button>();
    button.disabledColor = Color::hex(0xE2E2E2);  // rung up
    const Vec2 rung = kBay[static_cast<std::size_t>(place)] - kHandOver;
    // From the panel's origin, where it is handed over, to its place in the bay.
    TweenPosition& toTill = ui::tween<TweenPosition>(good, {0, 0, 0}, {rung.x, rung.y, 0},
                                                     {.seconds = 0.5f, .ease = Ease::Out});
    ui::tween<TweenScale>(good, {0.5f, 0.5f, 1}, {kCounterGoodScale, kCounterGoodScale, 1},
                          {.seconds = 0.3f, .ease = Ease::BackOut});
    good.add<PopIn>();
    TweensOnShow& back = good.add<TweensOnShow>();  // each sale starts with it handed over
    back.tweens = {&toTill};
    back.play = false;
    TapOnce& once = good.add<TapOnce>();
    once.hint = handHint(good, "Hint", 0.55f).get<Image>();

    SceneEvent& tap = button.onClick;
    Object& tag = *s.priceTag;
    if (place == 1) tap.add(*s.counterTweens, "PlayTween1");
    if (place == 2) tap.add(*s.counterTweens, "PlayTween2");
    tap.add(*s.main, "ItemPrice");
    replayOn(tap, toTill);
    tap.add(*tag.get<ShowHide>(), "Show");
    if (place == 0) replayOn(tap, *tag.getAll<TweenPosition>()[0]);
    tap.add(once, "Taken");
    tap.add(soundCue(good, "item_tap"), "Play");
    refuseTaps(good, "already rung up");
    ui::keys(good, {"Space", "Return"});
    s.main->ItemsInOrderListCounter[static_cast<std::size_t>(slot)] = &image;
    return good;
}

// The goods the customer lays on the counter: one panel per order size, each sliding in from
// the customer's hands. Goods after the first are handed over one by one as the sale goes on.
void addGoodsOnCounter(Scene& s, Object& orders) {
    int slot = 0;
    for (int size = 1; size <= 3; ++size) {
        Object& panel = orders.createChild("CounterOrder" + std::to_string(size));
        panel.transform.position = {kHandOver.x, kHandOver.y, 0};
        TweenPosition& layDown = ui::tween<TweenPosition>(
            panel, {kHandOver.x - 90, kHandOver.y + 70, 0}, {kHandOver.x, kHandOver.y, 0},
            {.seconds = 0.45f, .ease = Ease::Out});
        panel.add<TweensOnShow>().tweens = {&layDown};
        for (int place = 0; place < size; ++place) {
            Object& good = addCounterGood(s, panel, slot++, place);
            if (place > 0) s.main->ItemsToSetActiveFalse.push_back(&good);
        }
        panel.setActive(false);
        s.main->orderTypeCounter[static_cast<std::size_t>(size - 1)] = &panel;
        s.main->ItemsToSetActiveFalse.push_back(&panel);
    }
    orders.setActive(false);
    // Handed over after Plus: the second good of a two-good sale, the second and third of a
    // three-good sale.
    s.counterTweens->ItemsOnCounter = {s.main->ItemsInOrderListCounter[2]->object(),
                                       s.main->ItemsInOrderListCounter[4]->object(),
                                       s.main->ItemsInOrderListCounter[5]->object()};
}

}  // namespace

void buildCounterBack(Scene& s) {
    Image& wall = picture(*s.playfield, "ItemsCashCounterBg", "counter_bg", {0, 0});
    settleOnShow(wall.object());
    wall.object().setActive(false);
    s.main->ItemsCashCounterBg = &wall.object();
}

void buildCounterFront(Scene& s) {
    Object& front = s.playfield->createChild("ItemsCashCounterFront");
    settleOnShow(front);
    picture(front, "Desk", "counter_desk", {0, -230});
    // Back to front: the goods on the desk, the wallet and the drawer, the till, the tag, the
    // terminal, and the payment objects the player drags over all of them.
    for (std::size_t bay = 0; bay < kBay.size(); ++bay)
        picture(front, "Bay" + std::to_string(bay), "counter_bay", kBay[bay] + Vec2{0, -40});
    Object& orders = front.createChild("OrdersOnCounter");
    orders.add<ShowHide>();
    s.main->OrdersOnCounter = &orders;
    buildCash(s, front);
    buildTill(s, front);
    addPriceTag(s, front);
    addGoodsOnCounter(s, orders);  // their taps drive the tag, so it comes first
    buildTerminal(s, front);
    buildPaymentObjects(s, front);
    wireTillKeys(s);
    // When the wallet has closed, the price tag goes too.
    s.cash->Wallet->getAll<TweenScale>()[1]->onFinished.add(*s.priceTag->get<ShowHide>(), "Hide");
    s.main->ItemsToSetActiveFalse.push_back(s.priceTag);
    front.setActive(false);
    s.main->ItemsCashCounterFront = &front;
    s.stepUp->at = &front;
    s.overHead->at = &front;
}

}  // namespace tilltime::gameplay
