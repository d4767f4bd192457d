// The terminal side of the counter, for the customers who pay without cash (the last customer
// of every level from 4 on): the terminal on the desk right of the till, which is a card reader
// or, for an eye scan, an eye scanner; what its scanning steps show; the make-payment button
// under it; the player's prompts across the top of the view; the success toast; and the payment
// objects that the customer puts on the counter in front of them and the player drags onto the
// terminal: the bank card, the phone, and the customer's face in a round frame.
//
// The terminal object carries the PaymentMethod, its trigger area and the relays that beep as a
// payment object touches it; everything of a payment is its child, so that closing it closes
// all. Positions are local to the terminal (unscaled), unless a comment says otherwise.

#include "engine/physics/collider2d.hpp"
#include "engine/render/assets.hpp"
#include "game/checkout/calculator.hpp"
#include "game/checkout/my_events.hpp"
#include "game/checkout/payment_choice.hpp"
#include "game/checkout/payment_method.hpp"
#include "game/checkout/ui_drag_object.hpp"
#include "game/presentation/camera_focus.hpp"
#include "game/presentation/echo_text.hpp"
#include "game/presentation/pop_in.hpp"
#include "game/presentation/show_hide.hpp"
#include "game/presentation/sound_cue.hpp"
#include "game/presentation/still_while_dragged.hpp"
#include "game/presentation/tool_controller.hpp"
#include "scenes/art/customer_art.hpp"
#include "scenes/art/shop_art.hpp"
#include "scenes/common/ui_build.hpp"
#include "scenes/gameplay/gameplay_builders.hpp"

namespace tilltime::gameplay {
namespace {

using Method = PaymentChoice::Method;

// On the counter's desk, right of the till, its foot on the desk's top (counter space).
constexpr Vec2 kTerminalAt{436, 6};
constexpr float kDeviceScale = 0.64f;
constexpr Vec2 kReaderSize{300 * kDeviceScale, 420 * kDeviceScale};
constexpr float kFootY = -kReaderSize.y / 2;
// The reader's green screen (its picture has it at 48,44 to 252,148 of 300x420).
constexpr Vec2 kScreen{0, (210 - 96) * kDeviceScale};
constexpr Vec2 kScreenSize{196 * kDeviceScale, 96 * kDeviceScale};
// The eye scanner stands on the same foot; its lens (150,130 of 300x300) and lens radius.
constexpr float kScannerY = kFootY + 150 * kDeviceScale;
constexpr Vec2 kLens{0, kScannerY + 20 * kDeviceScale};
constexpr float kLensRadius = 64 * kDeviceScale;
// Where a payment object goes: on the reader over its contactless mark, or into the lens.
constexpr Vec2 kTapSpot{36, -34};
// The make-payment button on the desk's front, under the terminal.
constexpr Vec2 kButtonAt{0, -191};
// The prompts across the top of the view, left of the HUD, and the toast over the middle of
// the counter.
constexpr Vec2 kPromptAt{-20 - kTerminalAt.x, 308};
constexpr Vec2 kToastAt{-kTerminalAt.x, 40};
// The payment objects, in counter space: where the customer puts them down in front of them,
// and the part of the counter a dragged one stays in.
constexpr Vec2 kPayerAt{-392, -182};
constexpr float kCounterLeft = -560, kCounterRight = 560;
constexpr float kCounterBottom = -220, kCounterTop = 210;

constexpr Color kScreenInk = art::inkColor(art::ink::displayText);

// The close-up of a paid terminal: its centre (between the terminal and the toast), the
// camera's orthographic size there (3.6 shows the whole view), and how long it lasts before
// the glide back (the level's end shows 5 s after the payment).
constexpr Vec2 kFocusAt{-260, 40};
constexpr float kFocusSize = 2.9f;
constexpr float kFocusHold = 3.0f;

// The head of each customer look in its front picture (200x400, from the top left), for the
// face in its frame.
constexpr std::array<Vec2, art::kCustomerLooks> kHeads{
    {{103, 116}, {100, 104}, {100, 214}, {100, 124}}};

Text& outlined(Object& parent, std::string name, std::string text, int fontSize, Vec2 at,
               Vec2 size) {
    Text& t = caption(parent, std::move(name), std::move(text), fontSize, at, size, Color::white());
    t.outline = ui::kInk;
    return t;
}

Text& onScreen(Object& parent, std::string name, std::string text, int fontSize) {
    Text& t = caption(parent, std::move(name), std::move(text), fontSize, kScreen, kScreenSize,
                      kScreenInk);
    ui::showAsFigures(t);
    return t;
}

TweenPosition& sweep(Object& o, Vec2 from, Vec2 to, float seconds, TweenStyle style) {
    return ui::tween<TweenPosition>(
        o, {from.x, from.y, 0}, {to.x, to.y, 0},
        {.seconds = seconds, .ease = Ease::InOut, .style = style, .playing = true});
}

// Pops in with an overshoot each time it is shown.
void popsIn(Object& o, float from = 0.6f) {
    ui::tween<TweenScale>(o, {from, from, 1}, o.transform.scale,
                          {.seconds = 0.3f, .ease = Ease::BackOut, .playing = true});
    o.add<PopIn>();
}

Object& hidden(Object& parent, std::string name) {
    Object& o = parent.createChild(std::move(name));
    o.setActive(false);
    return o;
}

// The devices, by method: the reader for the card and the phone, the scanner for the eye.
std::array<Ref<Object>, 3> addDevices(Scene& s, Object& body) {
    Image& reader = picture(body, "Reader", "terminal", {0, 0});
    reader.object().transform.scale = {kDeviceScale, kDeviceScale, 1};
    // Its screen, in the picture's own pixels: the amount to pay (the till's total) while it
    // waits for a card or a phone, and "PAID" once the payment is made.
    Text& ready =
        caption(reader.object(), "PayHere", "PAY HERE", 40, {0, 114}, {196, 96}, kScreenInk);
    ui::showAsFigures(ready);
    ready.object().add<ShowHide>();
    EchoText& amount = ready.object().add<EchoText>();
    amount.source = s.till->ScreenText;
    amount.prefix = "$";
    amount.whenEmpty = "PAY HERE";
    Text& paid = caption(reader.object(), "Paid", "PAID", 40, {0, 114}, {196, 96}, kScreenInk);
    ui::showAsFigures(paid);
    paid.object().add<ShowHide>();
    paid.object().setActive(false);
    Image& scanner = picture(body, "EyeScanner", "eye_scanner", {0, kScannerY});
    scanner.object().transform.scale = {kDeviceScale, kDeviceScale, 1};
    return {&reader.object(), &reader.object(), &scanner.object()};
}

void addCardReading(Object& terminal, PaymentMethod& pay) {
    Object& reading = hidden(terminal, "ScanningCard");
    Image& card = picture(reading, "Card", "card", kTapSpot);
    card.object().transform.scale = {0.62f, 0.62f, 1};
    card.object().transform.euler.z = -10;
    sweep(card.object(), kTapSpot + Vec2{0, 10}, kTapSpot, 0.35f, TweenStyle::PingPong);
    onScreen(reading, "Reading", "Reading...", 22);
    pay.ScanningCard = &reading;
}

void addPhoneSteps(Object& terminal, PaymentMethod& pay) {
    Assets& assets = terminal.world().service<Assets>();
    // The phone laid on the reader, its screen lit; turned over a second later.
    Image& front = picture(terminal, "PhoneFrontSide", "phone", kTapSpot + Vec2{4, 6});
    Object& phone = front.object();
    phone.transform.scale = {0.56f, 0.56f, 1};
    phone.transform.euler.z = -8;
    Image& glow =
        ui::rect(phone, "ScreenGlow", {-2, 2}, {122, 236}, Color::white().withAlpha(0.3f));
    glow.raycastTarget = false;
    ui::tween<TweenAlpha>(glow.object(), 0.05f, 0.35f,
                          {.seconds = 0.5f, .style = TweenStyle::PingPong, .playing = true});
    phone.setActive(false);
    pay.PhoneFrontSide = &phone;
    pay.PhoneBackSide = assets.sprite("phone_back");

    Object& scanning = hidden(terminal, "ScanningMobile");
    Image& beam = picture(scanning, "Beam", "scan_beam", kTapSpot);
    beam.object().transform.scale = {0.42f, 0.6f, 1};
    sweep(beam.object(), kTapSpot + Vec2{4, 70}, kTapSpot + Vec2{4, -70}, 0.6f,
          TweenStyle::PingPong);
    onScreen(scanning, "Scanning", "Scanning...", 22);
    pay.ScanningMobile = &scanning;

    // The code the reader has read, on its screen: the phone's own code, framed by a mask.
    Object& code = hidden(terminal, "QRScanningOnScreen");
    code.transform.position = {kScreen.x, kScreen.y, 0};
    code.add<RectMask>().size = {56, 56};
    Image& qr = picture(code, "Code", "phone", {1, -7.75f});
    qr.object().transform.scale = {0.5f, 0.5f, 1};
    pay.QRScanningOnScreen = &code;
}

void addEyeScanning(Object& terminal, PaymentMethod& pay) {
    Object& scanning = hidden(terminal, "EyeScanning");
    Image& beam = picture(scanning, "Beam", "scan_beam", kLens);
    beam.object().transform.scale = {0.52f, 0.7f, 1};
    sweep(beam.object(), kLens + Vec2{0, kLensRadius}, kLens - Vec2{0, kLensRadius}, 0.7f,
          TweenStyle::PingPong);
    outlined(scanning, "Scanning", "Scanning...", 28, {0, kScannerY + 118}, {220, 44});
    pay.EyeScanning = &scanning;
}

// The make-payment button with a hand on it, and "Tap to pay" across the top.
void addPaymentButton(Scene& s, Object& terminal, PaymentMethod& pay) {
    Button& button =
        ui::button(terminal, "MakePaymentBtn", "button_primary", kButtonAt, "Pay now", 44);
    Object& o = button.object();
    o.transform.scale = {0.66f, 0.66f, 1};
    popsIn(o);
    handHint(o, "Hand", 0.9f);
    button.onClick.add(*s.payment, "MakePayment");
    button.onClick.add(soundCue(o, "click"), "Play");
    o.setActive(false);
    pay.MakePaymentBtn = &o;

    Image& prompt = picture(terminal, "PaymentText", "prompt_pill", kPromptAt);
    // With the amount, for the reader's screen gives way to the card, the phone or the scan.
    Text& tapToPay = outlined(prompt.object(), "Label", "Tap to pay", 36, {0, 2}, {580, 56});
    EchoText& amount = tapToPay.object().add<EchoText>();
    amount.source = s.till->ScreenText;
    amount.prefix = "Tap to pay $";
    amount.whenEmpty = "Tap to pay";
    popsIn(prompt.object(), 0.85f);
    prompt.object().setActive(false);
    pay.PaymentText = &prompt.object();
    // The button pops up with a sound; once pressed it goes, and its prompt with it.
    MyEvents& relay = o.add<MyEvents>();
    relay.Enable.add(soundCue(o, "popup", 0.8f), "Play");
    relay.Disable.add(prompt.object().add<ShowHide>(), "Hide");
}

void addSuccess(Object& terminal, PaymentMethod& pay, CameraFocus& focus) {
    Image& tick = picture(terminal, "SuccessLine", "tick_badge", {0, 0});
    Object& line = tick.object();
    popsIn(line, 0.3f);
    soundCue(line, "cash_register");
    MyEvents& made = line.add<MyEvents>();
    made.Enable.add(*line.get<SoundCue>(), "Play");
    made.Enable.add(*terminal.find("Devices/Reader/Paid")->get<ShowHide>(), "Show");
    made.Enable.add(focus, "Focus");  // the camera closes in on the paid terminal
    line.setActive(false);
    pay.SuccessLine = &line;

    Image& toast = picture(terminal, "PaymentSuccessFul", "toast_card", kToastAt);
    Object& panel = toast.object();
    picture(panel, "Tick", "tick_badge", {-252, 0}).object().transform.scale = {0.8f, 0.8f, 1};
    caption(panel, "Title", "Payment successful!", 40, {62, 18}, {470, 56}, ui::kInk);
    caption(panel, "Thanks", "Thank you, come again!", 28, {62, -30}, {470, 44},
            ui::kInk.withAlpha(0.7f));
    popsIn(panel);
    panel.setActive(false);
    pay.PaymentSuccessFul = &panel;
}

// A hand that shows the drag, from where the payment object lies to the terminal, over and
// over while the prompt is up.
void dragHint(Object& prompt, Vec2 to) {
    const Vec2 tip{art::HandLayout::kTipX - 60.0f, 70.0f - art::HandLayout::kTipY};
    constexpr float kScale = 0.8f;
    const Vec2 from = kPayerAt - kTerminalAt - kPromptAt;
    const Vec2 lift = tip * -kScale;
    Image& hand = picture(prompt, "Hand", "hand", from + lift);
    Object& o = hand.object();
    o.transform.scale = {kScale, kScale, 1};
    sweep(o, from + lift, to - kPromptAt + lift, 1.6f, TweenStyle::Loop);
}

std::array<Ref<Object>, 3> addPrompts(Object& terminal) {
    struct Prompt {
        const char* name;
        const char* text;
        const char* more;  // a second, smaller line
        Vec2 to;
    };
    const Prompt prompts[] = {
        {"CardPrompt", "Drag the card onto the terminal", "", kTapSpot},
        {"PhonePrompt", "Drag the phone onto the terminal", "", kTapSpot},
        {"EyePrompt", "Look into the scanner", "Drag the face onto it", kLens},
    };
    std::array<Ref<Object>, 3> out;
    for (std::size_t i = 0; i < 3; ++i) {
        const Prompt& p = prompts[i];
        Image& pill = picture(terminal, p.name, "prompt_pill", kPromptAt);
        Object& o = pill.object();
        const bool twoLines = *p.more != '\0';
        outlined(o, "Label", p.text, 34, {0, twoLines ? 14.0f : 2.0f}, {580, 48});
        if (twoLines)
            caption(o, "More", p.more, 24, {0, -22}, {580, 34},
                    art::inkColor(art::ink::sunflowerLight));
        o.add<ShowHide>();
        popsIn(o, 0.85f);
        dragHint(o, p.to);
        o.setActive(false);
        out[i] = &o;
    }
    return out;
}

// The terminal's relays: each payment object that touches it, by name, makes it beep and
// nudges the device.
void addRelays(Object& terminal, Object& devices) {
    TweenScale& nudge = ui::tween<TweenScale>(devices, {1.06f, 1.06f, 1}, {1, 1, 1},
                                              {.seconds = 0.25f, .ease = Ease::Out});
    Component& beep = soundCue(terminal, "scan");
    ShowHide& ready = *devices.find("Reader/PayHere")->get<ShowHide>();
    ShowHide& paid = *devices.find("Reader/Paid")->get<ShowHide>();
    for (const char* name : {"BankCard", "Phone", "Face"}) {
        MyEvents& relay = terminal.add<MyEvents>();
        relay.Name = name;
        relay.TriggerEvent.add(beep, "Play");
        replayOn(relay.TriggerEvent, nudge);
        relay.TriggerEvent.add(ready, "Hide");
    }
    // Each time it opens, the reader's screen says where to pay.
    MyEvents& opened = terminal.add<MyEvents>();
    opened.Enable.add(ready, "Show");
    opened.Enable.add(paid, "Hide");
}

// A payment object lying on the counter, dragged by the player within the counter's area; it
// pops in with a sound and takes its prompt away when the terminal takes it.
Object& payer(Object& group, std::string name, std::string_view sprite, std::string tag,
              float scale, Object& prompt) {
    Image& image = ui::image(group, std::move(name), sprite, kPayerAt);
    Object& o = image.object();
    o.setTag(std::move(tag));
    o.transform.scale = {scale, scale, 1};
    BoxCollider2D& box = o.add<BoxCollider2D>();
    box.size = image.size;
    box.isTrigger = false;  // the terminal's area is the trigger
    UIDragObject& drag = o.add<UIDragObject>();
    drag.isClamped = true;
    drag.clampType = UIDragObject::ClampType::XY;
    drag.Min_X = kCounterLeft;
    drag.Max_X = kCounterRight;
    drag.Min_Y = kCounterBottom;
    drag.Max_Y = kCounterTop;
    popsIn(o);
    // Dropped anywhere but on the terminal, it glides back to where it was picked up; while
    // it is held in the hand nothing pulls at it.
    ToolController& home = o.add<ToolController>();
    o.add<StillWhileDragged>().target = &home;
    MyEvents& cue = o.add<MyEvents>();
    cue.Enable.add(soundCue(o, "popup"), "Play");
    cue.Disable.add(*prompt.get<ShowHide>(), "Hide");
    o.setActive(false);
    return o;
}

// The customer's face for the eye scan: one frame, with the head of each look in it.
Object& addFace(Scene& s, Object& group, Object& prompt) {
    Object& face = payer(group, "Face", "face_frame", "Girl", 0.86f, prompt);
    Object& head = face.createChild("Head");
    head.transform.position = {0, 8, 0};
    head.add<RectMask>().size = {132, 128};
    for (int look = 0; look < art::kCustomerLooks; ++look) {
        const Vec2 h = kHeads[static_cast<std::size_t>(look)];
        const Vec2 at{100 - h.x, h.y - 200 - 2};
        Image& figure = picture(head, "Look" + std::to_string(look),
                                "customer" + std::to_string(look) + "_front0", at);
        figure.object().setActive(false);
        s.payment->FaceLooks[static_cast<std::size_t>(look)] = &figure.object();
    }
    return face;
}

// A paid terminal draws the camera in for a moment, onto the terminal and the toast beside it,
// and lets it go again before the level's end shows. The HUD and the panels stay on the screen.
CameraFocus& addFocus(Object& checkout, Object& terminal) {
    Object& point = terminal.createChild("FocusPoint");
    point.transform.position = {kFocusAt.x, kFocusAt.y, 0};
    CameraFocus& focus = checkout.add<CameraFocus>();
    focus.target = &point;
    focus.size = kFocusSize;
    focus.holdSeconds = kFocusHold;
    return focus;
}

}  // namespace

void buildTerminal(Scene& s, Object& counter) {
    loadTerminalArt(*s.world);
    Object& checkout = s.world->createObject("Checkout");
    PaymentChoice& choice = checkout.add<PaymentChoice>();
    s.payment = &choice;

    Object& terminal = counter.createChild("Terminal");
    terminal.transform.position = {kTerminalAt.x, kTerminalAt.y, 0};
    PaymentMethod& pay = terminal.add<PaymentMethod>();
    BoxCollider2D& area = terminal.add<BoxCollider2D>();
    area.size = kReaderSize;
    Object& devices = terminal.createChild("Devices");
    choice.Devices = addDevices(s, devices);
    addRelays(terminal, devices);
    addCardReading(terminal, pay);
    addPhoneSteps(terminal, pay);
    addEyeScanning(terminal, pay);
    addSuccess(terminal, pay, addFocus(checkout, terminal));
    choice.Prompts = addPrompts(terminal);
    addPaymentButton(s, terminal, pay);
    popsIn(terminal, 0.8f);
    terminal.setActive(false);
    choice.Terminal = &pay;
    s.main->ItemsToSetActiveFalse.push_back(&terminal);
}

void buildPaymentObjects(Scene& s, Object& counter) {
    PaymentChoice& choice = *s.payment;
    Object& group = counter.createChild("PaymentObjects");
    auto prompt = [&](Method m) -> Object& { return *choice.Prompts[static_cast<std::size_t>(m)]; };
    choice.Card = &payer(group, "BankCard", "card", "Card", 0.6f, prompt(Method::Card));
    choice.Phone = &payer(group, "Phone", "phone", "Mobile", 0.52f, prompt(Method::Phone));
    choice.Face = &addFace(s, group, prompt(Method::EyeScan));
    for (const Ref<Object>* o : {&choice.Card, &choice.Phone, &choice.Face})
        s.main->ItemsToSetActiveFalse.push_back(*o);
}

}  // namespace tilltime::gameplay
