// The customer: their figure with its eight flip-books, the patience bar over their head, and
// the trolley they push, with four wheels and a place in the basket for every good. Then the
// goods' copies that fly from the wall into that trolley.

#include "engine/render/assets.hpp"
#include "game/gameplay/market_scroller.hpp"
#include "game/presentation/fill_tint.hpp"
#include "game/presentation/mood_face.hpp"
#include "game/presentation/pop_in.hpp"
#include "game/presentation/show_hide.hpp"
#include "game/presentation/sprite_animation.hpp"
#include "game/presentation/step_up.hpp"
#include "game/presentation/tweens_on_show.hpp"
#include "game/presentation/upset_walk.hpp"
#include "game/state/shop_facts.hpp"
#include "scenes/art/customer_art.hpp"
#include "scenes/art/shop_art.hpp"
#include "scenes/common/game_assets.hpp"
#include "scenes/gameplay/gameplay_builders.hpp"

namespace tilltime::gameplay {
namespace {

constexpr float kWalkSeconds = 3.0f;
constexpr float kLeaveSeconds = 2.9f;  // done just before the next customer is brought
constexpr float kFlightSeconds = 1.1f;
constexpr int kWalkFramesPerSecond = 12;
constexpr int kFrontFramesPerSecond = 4;

std::string look(int l, const char* pose) {
    return "customer" + std::to_string(l) + "_" + pose;
}

TweenPosition& walk(Object& o, float fromX, float toX, float seconds) {
    return ui::tween<TweenPosition>(o, {fromX, kCustomerSpot.y, 0}, {toX, kCustomerSpot.y, 0},
                                    {.seconds = seconds});
}

// Frame animations 0-3 walk (looks 0-3), 4-7 stand facing front; all off until the customer
// loop switches one on.
void addFigure(Scene& s, Object& root) {
    Assets& assets = root.world().service<Assets>();
    Image& figure = picture(root, "Customer", look(0, "front0"), {0, art::kCustomerHeight / 2.0f});
    Object& o = figure.object();
    for (int pose = 0; pose < 2; ++pose) {
        for (int l = 0; l < art::kCustomerLooks; ++l) {
            SpriteAnimation& anim = o.add<SpriteAnimation>();
            const int frames = pose == 0 ? art::kWalkFrames : art::kFrontFrames;
            for (int f = 0; f < frames; ++f)
                anim.frames.push_back(
                    assets.sprite(look(l, pose == 0 ? "walk" : "front") + std::to_string(f)));
            anim.setFramesPerSecond(pose == 0 ? kWalkFramesPerSecond : kFrontFramesPerSecond);
            anim.ignoreTimeScale = false;  // a paused level freezes its customer too
            anim.setEnabled(false);
        }
    }
    for (int l = 0; l < art::kCustomerLooks; ++l) {
        s.main->customerStaticSidePose.push_back(assets.sprite(look(l, "side")));
        s.main->customerStaticFrontPose.push_back(assets.sprite(look(l, "front0")));
    }
    s.main->currentCustomer = &o;
    // The kid (look 2) stands on a step behind the counter, face over the desk like the others.
    StepUp& step = o.add<StepUp>();
    step.lift = {0, 0, 100, 0};
    step.elsewhere = {0, 0, 0, 0};
    step.restY = o.transform.position.y;
    s.stepUp = &step;
}

// The patience bar: a frame, and on its first child the fill that drains, coloured by level.
void addPatienceBar(Scene& s, Object& root) {
    Image& frame = picture(root, "Patience", "patience_frame", {22, 432});
    Object& bar = frame.object();
    bar.transform.scale = {0.8f, 0.8f, 1};
    Image& fill = picture(bar, "Fill", "patience_fill", {0, 0});
    fill.fillMethod = FillMethod::Horizontal;
    FillTint& tint = fill.object().add<FillTint>();
    tint.full = art::inkColor(art::ink::green);
    tint.half = Color::hex(0xFFB020);
    tint.low = Color::hex(0xFF4D4D);
    fill.color = tint.full;
    s.main->health = &bar;

    // Their face at the bar's left end: content, then impatient below half, upset below a
    // quarter and as they walk out.
    Assets& assets = root.world().service<Assets>();
    auto face = [&](const char* name, std::string_view emoji) {
        return assets.has(name) ? assets.sprite(name) : assets.addEmoji(name, emoji, 48);
    };
    const SpritePtr content = face("face_content", "🙂");
    Image& mood = picture(root, "Mood", "face_content", {-102, 432});
    MoodFace& faces = mood.object().add<MoodFace>();
    faces.bar = &fill;
    faces.content = content;
    faces.impatient = face("face_impatient", "😟");
    faces.upset = face("face_upset", "😠");
}

// Over the head of a customer who walks out: an anger mark that pops up, gone with the next
// customer.
void addAngerMark(Scene& s, Object& root) {
    Assets& assets = root.world().service<Assets>();
    if (!assets.has("anger_mark")) assets.addEmoji("anger_mark", "💢", 64);
    Image& mark = picture(root, "AngerMark", "anger_mark", {58, 372}, {64, 64});
    Object& o = mark.object();
    ui::tween<TweenScale>(o, {0.2f, 0.2f, 1}, {1, 1, 1}, {.seconds = 0.3f, .ease = Ease::BackOut});
    o.add<PopIn>();
    o.add<ShowHide>();
    // ... and the look's walk gets a frown for the way out.
    UpsetWalk& huff = o.add<UpsetWalk>();
    huff.figure = s.main->currentCustomer;
    for (int l = 0; l < art::kCustomerLooks; ++l) {
        std::vector<SpritePtr>& frames = huff.upset.emplace_back();
        for (int f = 0; f < art::kWalkFrames; ++f)
            frames.push_back(assets.sprite(look(l, "upset") + std::to_string(f)));
    }
    o.setActive(false);
    s.main->onCustomerLost.add(*o.get<ShowHide>(), "Show");
    s.main->ItemsToSetActiveFalse.push_back(&o);
}

Object& wheel(Object& trolley, std::string name, Vec2 at, Color shade) {
    Image& w = picture(trolley, std::move(name), "trolley_wheel", at);
    w.color = shade;
    return w.object();
}

void addTrolley(Scene& s, Object& root) {
    using art::TrolleyLayout;
    Object& trolley = root.createChild("Trolley");
    trolley.transform.position = {kTrolleyAt.x, kTrolleyAt.y, 0};
    trolley.transform.scale = {kTrolleyScale, kTrolleyScale, 1};
    // The picture is 300x220 around its centre; y grows upwards here.
    const auto inPicture = [](float x, float y) { return Vec2{x - 150, 110 - y}; };
    const Vec2 rear = inPicture(TrolleyLayout::kRearWheelX, TrolleyLayout::kWheelY);
    const Vec2 front = inPicture(TrolleyLayout::kFrontWheelX, TrolleyLayout::kWheelY);
    // The far pair peeks out behind the basket, a little up and to the right.
    const Vec2 far{12, 8};
    const Color shade = Color::hex(0xB0B0B8);
    Object& farRear = wheel(trolley, "WheelFarRear", rear + far, shade);
    Object& farFront = wheel(trolley, "WheelFarFront", front + far, shade);
    picture(trolley, "Body", "trolley", {0, 0});
    Object& goods = trolley.createChild("Goods");
    for (int i = 0; i < kGoodsCount; ++i) {
        Image& good = picture(goods, "InTrolley" + std::to_string(i), goodSprite(i, "trolley"),
                              trolleySpot(i));
        Object& o = good.object();
        o.transform.scale = {kTrolleyGoodScale, kTrolleyGoodScale, 1};
        o.transform.euler.z = trolleyTilt(i);
        o.setActive(false);
        s.main->itemsArray[static_cast<std::size_t>(i)].itemsOnTrolly = &o;
    }
    Object& nearRear = wheel(trolley, "WheelRear", rear, Color::white());
    Object& nearFront = wheel(trolley, "WheelFront", front, Color::white());
    s.aisle->Wheels = {&nearRear, &nearFront, &farRear, &farFront};
}

}  // namespace

Vec2 trolleySpot(int index) {
    return {-25.0f + static_cast<float>((index * 37) % 116),
            14.0f + static_cast<float>((index * 23) % 36)};
}

float trolleyTilt(int index) {
    return static_cast<float>((index * 53) % 25) - 12.0f;
}

void buildCustomer(Scene& s) {
    Object& root = s.playfield->createChild("CustomerRoot");
    root.transform.position = {kOffLeftX, kCustomerSpot.y, 0};
    // At the counter the customer steps up a little closer; each new customer starts back at
    // the aisle's size.
    TweenScale& closer = ui::tween<TweenScale>(root, {1, 1, 1}, {1.08f, 1.08f, 1},
                                               {.seconds = 0.4f, .ease = Ease::Out});
    TweenPosition& walkIn = walk(root, kOffLeftX, kCustomerSpot.x, kWalkSeconds);
    walkIn.onFinished.add(*s.aisle, "EnterInMarket");
    TweenPosition& walkAway = walk(root, kCustomerSpot.x, kOffRightX, kLeaveSeconds);
    walkAway.onFinished.add(*s.main, "ResetCustomerAfterLeavingCashCounter");
    TweenPosition& toCounter = walk(root, kOffLeftX, kCustomerSpot.x, kWalkSeconds);
    toCounter.onFinished.add(closer, "PlayForward");

    Image& feet = picture(root, "Shadow", "shadow", {0, 6});
    feet.object().transform.scale = {0.8f, 0.8f, 1};
    Image& wheels = picture(root, "TrolleyShadow", "shadow", {kTrolleyAt.x, 6});
    wheels.object().transform.scale = {1.2f, 0.7f, 1};
    addFigure(s, root);
    addTrolley(s, root);
    // The bar, the face and the anger mark hang over the customer's head: lower over the kid's
    // in the aisle; at the counter the kid steps up to everybody's height.
    Object& overHead = root.createChild("OverHead");
    StepUp& over = overHead.add<StepUp>();
    over.lift = {0, 0, 0, 0};
    over.elsewhere = {0, 0, -96, 0};
    s.overHead = &over;
    addPatienceBar(s, overHead);
    addAngerMark(s, overHead);
    s.main->CustomerRoot = &root;
}

void buildFlyingGoods(Scene& s) {
    Object& group = s.playfield->createChild("FlyingGoods");
    const float landedScale =
        GoodSizes::kTrolley * kTrolleyGoodScale * kTrolleyScale / GoodSizes::kWall;
    for (int i = 0; i < kGoodsCount; ++i) {
        Object& copy = group.createChild("Flying" + std::to_string(i));
        const Vec2 from = wallSpotInView(i);
        const Vec2 to = kCustomerSpot + kTrolleyAt + trolleySpot(i) * kTrolleyScale;
        copy.transform.position = {from.x, from.y, 0};
        copy.transform.euler.z = trolleyTilt(i);
        TweenPosition& flight =
            ui::tween<TweenPosition>(copy, {from.x, from.y, 0}, {to.x, to.y, 0},
                                     {.seconds = kFlightSeconds, .ease = Ease::Out});
        // Lifted off the shelf, it shrinks into the basket at the end of its flight...
        TweenScale& shrink = ui::tween<TweenScale>(copy, {1, 1, 1}, {landedScale, landedScale, 1},
                                                   {.seconds = kFlightSeconds, .ease = Ease::In});
        copy.add<TweensOnShow>().tweens = {&shrink};
        // ... and lands with a squash.
        Image& good = picture(copy, "Picture", goodSprite(i, "wall"), {0, 0});
        TweenScale& squash = ui::tween<TweenScale>(good.object(), {1.3f, 0.7f, 1}, {1, 1, 1},
                                                   {.seconds = 0.3f, .ease = Ease::BackOut});
        replayOn(flight.onFinished, squash);
        copy.setActive(false);
        s.main->itemsArray[static_cast<std::size_t>(i)].itemsOnWallTweenObjects = &copy;
    }
}

}  // namespace tilltime::gameplay
