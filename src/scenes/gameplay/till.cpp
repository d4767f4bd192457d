// The till: a keypad of "0"-"9", "Plus" and "Total" on the till's body, its display and the
// paper tape that echoes the keys. Locked keys are greyed; the one to press next is lit, with
// a hand under it while the player is learning.

#include "engine/input/key_shortcut.hpp"
#include "engine/render/assets.hpp"
#include "game/checkout/calculator.hpp"
#include "game/checkout/payment_choice.hpp"
#include "game/checkout/payment_sysrem_cash_register.hpp"
#include "game/gameplay/on_click_play_tween.hpp"
#include "game/presentation/lit_while_tappable.hpp"
#include "scenes/art/shop_art.hpp"
#include "scenes/common/ui_build.hpp"
#include "scenes/gameplay/gameplay_builders.hpp"

namespace tilltime::gameplay {
namespace {

using art::TillLayout;

constexpr Vec2 kTillAt{108, 68};
constexpr float kTillScale = 0.8f;
constexpr Color kDisplayInk = art::inkColor(art::ink::displayText);

// A point of the till picture (420x520, from its top-left corner) around its centre, y up.
Vec2 onTill(float x, float y) {
    return {x - 210, 260 - y};
}

struct Key {
    const char* name;
    const char* label;
    int fontSize;
    std::array<const char*, 2> keys;  // on the keyboard (nullptr for none)
};

// Three columns over four rows of the keypad plate.
constexpr std::array<std::array<Key, 3>, 4> kKeypad{{
    {{{"7", "7", 44, {"7"}}, {"8", "8", 44, {"8"}}, {"9", "9", 44, {"9"}}}},
    {{{"4", "4", 44, {"4"}}, {"5", "5", 44, {"5"}}, {"6", "6", 44, {"6"}}}},
    {{{"1", "1", 44, {"1"}}, {"2", "2", 44, {"2"}}, {"3", "3", 44, {"3"}}}},
    {{{"0", "0", 44, {"0"}}, {"Plus", "+", 56, {"Plus"}}, {"Total", "TOTAL", 24, {"Return", "T"}}}},
}};

Object& addKey(Scene& s, Object& till, const Key& key, Vec2 at) {
    Object& o = till.createChild(key.name);
    o.transform.position = {at.x, at.y, 0};
    Image& face = o.add<Image>();
    face.sprite = o.world().service<Assets>().sprite("till_key");
    face.setNativeSize();
    Button& button = o.add<Button>();
    button.interactable = false;
    button.disabledColor = Color::hex(0xC4C4CC);
    LitWhileTappable& glow = o.add<LitWhileTappable>();
    glow.lit = o.world().service<Assets>().sprite("till_key_lit");
    glow.unlit = face.sprite;
    Text& label = o.add<Text>();
    label.text = key.label;
    label.fontSize = key.fontSize;
    label.bold = true;
    label.size = {90, 64};
    label.color = ui::kInk;
    handHint(o, "Hand", 0.9f).setActive(false);  // the key's hint is its first child
    // Only the key the till has unlocked takes a press of these.
    KeyShortcut& shortcut = o.add<KeyShortcut>();
    for (const char* name : key.keys)
        if (name) shortcut.keys.emplace_back(name);

    button.onClick.add(*s.till, "InputFromCalculator", Arg{Ref<Object>(&o)});
    button.onClick.add(soundCue(o, "key", 0.8f), "Play");
    refuseTaps(o, "locked key " + std::string(key.name));
    return o;
}

void addScreens(Scene& s, Object& till) {
    // One line of the display: the tape of the keys pressed on the left, in small type, and
    // the price being entered (or the sale's total) big on the right.
    const Vec2 window = onTill(TillLayout::kDisplay.x + TillLayout::kDisplay.w / 2.0f,
                               TillLayout::kDisplay.y + TillLayout::kDisplay.h / 2.0f);
    const float width = TillLayout::kDisplay.w - 24.0f;
    Text& display = caption(till, "Display", "", 60, window + Vec2{0, -2},
                            {width, TillLayout::kDisplay.h - 6.0f}, kDisplayInk);
    ui::showAsFigures(display);
    display.align = TextAlign::Right;
    Text& tape = caption(till, "Tape", "", 26, window + Vec2{-width / 2 + 75, 0}, {150, 40},
                         kDisplayInk.withAlpha(0.75f));
    ui::showAsFigures(tape);
    tape.align = TextAlign::Left;
    s.till->ScreenText = &display;
    s.till->CalculatorScreen = &tape;
}

}  // namespace

void buildTill(Scene& s, Object& counter) {
    Image& body = picture(counter, "Calculator", "till_body", kTillAt);
    Object& till = body.object();
    till.transform.scale = {kTillScale, kTillScale, 1};
    s.till = &till.add<Calculator>();
    addScreens(s, till);

    constexpr float kPitchX = 114;
    constexpr float kPitchY = 80;
    const Vec2 first = onTill(TillLayout::kKeypad.x + 60.0f, TillLayout::kKeypad.y + 50.0f);
    // From the bottom-right key up, so that each key's hand, below and right of it, is drawn
    // over its neighbours there.
    for (std::size_t row = kKeypad.size(); row-- > 0;) {
        for (std::size_t column = 3; column-- > 0;) {
            const Vec2 at{first.x + kPitchX * static_cast<float>(column),
                          first.y - kPitchY * static_cast<float>(row)};
            addKey(s, till, kKeypad[row][column], at);
        }
    }
    s.cash->totalBillText = s.till->ScreenText;
    s.main->miniCalculator = s.till;
}

void wireTillKeys(Scene& s) {
    Object& till = s.till->object();
    // Plus: the customer hands over the next good a second later.
    Button& plus = *till.find("Plus")->get<Button>();
    plus.onClick.add(*s.counterTweens, "CheckOrderNumberThenActivateNextItem");
    // Total: the display shows the sale's total and the customer pays: in cash, where the
    // wallet and the drawer open, or at the terminal.
    Object& total = *till.find("Total");
    SceneEvent& press = total.get<Button>()->onClick;
    press.add(*s.payment, "TakePayment");
    press.add(soundCue(total, "cash_register"), "Play");
    SceneEvent& cash = s.payment->CashPayment;
    cash.add(*s.cash, "WalletOn");
    replayOn(cash, *s.cash->Wallet->getAll<TweenScale>()[0]);
    cash.add(*s.cash, "GenerateCash");
    for (Tweener* tween : s.noteIntoDrawer) replayOn(cash, *tween);
    s.till->ItemOnTray = s.priceTag;
}

}  // namespace tilltime::gameplay
