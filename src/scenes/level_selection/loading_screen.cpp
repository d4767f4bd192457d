// The loading screen on the way into a level: the logo over the shop's teal, the level being
// opened, a trolley of shopping rolling along a progress bar that fills as it goes, and a tip
// for the till. It covers the whole view, so nothing under it takes a tap while it is up.

#include "engine/tween/tweener.hpp"
#include "game/menus/level_number_text.hpp"
#include "scenes/art/shop_art.hpp"
#include "scenes/common/game_assets.hpp"
#include "scenes/common/motion_build.hpp"
#include "scenes/common/ui_build.hpp"
#include "scenes/level_selection/level_selection_art.hpp"
#include "scenes/level_selection/level_selection_builders.hpp"

namespace tilltime::level_selection {
namespace {

constexpr float kBarY = -112;
// The bar fills just before the level opens (3 s after the screen shows).
constexpr float kFillSeconds = 2.8f;
constexpr float kTrolleyScale = 0.46f;
constexpr Color kTeal = art::inkColor(art::ink::teal);

void addLogo(Object& canvas) {
    Image& badge = picture(canvas, "Logo", "logo_badge", {0, 206});
    badge.object().transform.scale = {0.8f, 0.8f, 1};
    Text& name = caption(badge.object(), "Name", "Till Time", 76, {0, -8}, {420, 96}, ui::kInk);
    name.outline = Color::white();
}

// The fill grows from the bar's left end: it hangs from a pivot there that is scaled.
void addBar(Object& canvas) {
    using L = art::LoadingBarLayout;
    Image& track = picture(canvas, "Bar", "loading_track", {0, kBarY});
    Object& pivot = track.object().createChild("Progress");
    pivot.transform.position = {-L::kFillW / 2.0f, 2, 0};
    picture(pivot, "Fill", "loading_fill", {L::kFillW / 2.0f, 0});
    ui::tween<TweenScale>(pivot, {0, 1, 1}, {1, 1, 1},
                          {.seconds = kFillSeconds, .ease = Ease::Out, .playing = true});
}

Object& wheel(Object& trolley, std::string name, Vec2 at, Color shade) {
    Image& w = picture(trolley, std::move(name), "trolley_wheel", at);
    w.color = shade;
    return w.object();
}

// A trolley with a little shopping in it, its front wheel at the fill's end all the way.
void addTrolley(Object& canvas) {
    using art::TrolleyLayout;
    using L = art::LoadingBarLayout;
    // The picture is 300x220 around its centre; y grows upwards here.
    const auto inPicture = [](float x, float y) { return Vec2{x - 150, 110 - y}; };
    const Vec2 rear = inPicture(TrolleyLayout::kRearWheelX, TrolleyLayout::kWheelY);
    const Vec2 front = inPicture(TrolleyLayout::kFrontWheelX, TrolleyLayout::kWheelY);
    const float floorY = kBarY + L::kTrackH / 2.0f;
    const float y = floorY + (24 - rear.y) * kTrolleyScale;  // wheels resting on the bar
    const float lead = front.x * kTrolleyScale;

    Object& trolley = canvas.createChild("Trolley");
    trolley.transform.scale = {kTrolleyScale, kTrolleyScale, 1};
    TweenPosition& roll = ui::tween<TweenPosition>(
        trolley, {-L::kFillW / 2.0f - lead, y, 0}, {L::kFillW / 2.0f - lead, y, 0},
        {.seconds = kFillSeconds, .ease = Ease::Out, .playing = true});
    trolley.transform.position = roll.from;

    const Vec2 far{12, 8};
    wheel(trolley, "WheelFarRear", rear + far, Color::hex(0xB0B0B8));
    wheel(trolley, "WheelFarFront", front + far, Color::hex(0xB0B0B8));
    Object& body = trolley.createChild("Body");
    // The basket rattles a little as it rolls.
    ui::tween<TweenPosition>(body, {0, 0, 0}, {0, 5, 0},
                             {.seconds = 0.16f, .style = TweenStyle::PingPong, .playing = true});
    struct Good {
        int index;
        Vec2 at;
        float tilt;
    };
    static constexpr Good kShopping[] = {
        {15, {-20, 128}, -24}, {19, {90, 134}, 10}, {0, {30, 112}, -6}, {1, {136, 110}, 18}};
    for (const Good& g : kShopping) {
        Image& good = picture(body, "Good" + std::to_string(g.index),
                              goodSprite(g.index, "trolley"), g.at, {136, 136});
        good.object().transform.euler.z = g.tilt;
    }
    picture(body, "Basket", "trolley", {0, 0});
    wheel(trolley, "WheelRear", rear, Color::white());
    wheel(trolley, "WheelFront", front, Color::white());
}

void addTip(Object& canvas) {
    Object& tip = canvas.createChild("Tip");
    tip.transform.position = {0, -236, 0};
    picture(tip, "Bulb", "emoji_bulb", {-322, 2}, {52, 52});
    Text& text = caption(tip, "Text", "The glowing key is the next one to press", 32, {28, 0},
                         {760, 56}, Color::white());
    text.wrap = false;
    text.outline = art::inkColor(art::ink::tealShade);
}

}  // namespace

void buildLoadingScreen(Object& canvas) {
    // Covers the grid and takes its taps; the shop shows faintly through.
    const Vec2 view{ReferenceView::kWidth, ReferenceView::kHeight};
    picture(canvas, "Shop", "counter_bg", {0, 0}, view);
    ui::rect(canvas, "Background", {0, 0}, view, kTeal.withAlpha(0.9f));
    addLogo(canvas);
    Text& level = caption(canvas, "Level", "Level", 54, {0, 84}, {500, 70}, Color::white());
    level.outline = ui::kInk;
    level.object().add<LevelNumberText>();
    addBar(canvas);
    addTrolley(canvas);
    caption(canvas, "Loading", "Loading…", 32, {0, kBarY - 58}, {400, 48}, Color::white());
    addTip(canvas);
}

}  // namespace tilltime::level_selection
