// The aisle: a wall of shelves three screens wide that slides between its stops, the 41 goods
// on it, the customer's order in a speech bubble, and the Next and Back buttons.
//
// `Market` itself stays put and carries everything that belongs to the aisle view, so that the
// whole view goes when the customer walks to the counter; its child "Shelves" is what the
// clips slide (stop k in view at x = 1280 - 1280k).

#include <memory>

#include "engine/anim/animation.hpp"
#include "engine/render/assets.hpp"
#include "game/gameplay/market_scroller.hpp"
#include "game/level/ui_helper.hpp"
#include "game/presentation/sprite_mirror.hpp"
#include "game/presentation/stop_name.hpp"
#include "game/presentation/tweens_on_show.hpp"
#include "game/state/shop_facts.hpp"
#include "scenes/art/shop_art.hpp"
#include "scenes/common/game_assets.hpp"
#include "scenes/common/ui_build.hpp"
#include "scenes/gameplay/gameplay_builders.hpp"

namespace tilltime::gameplay {
namespace {

using art::AisleLayout;

constexpr float kWallWidth = AisleLayout::kStopWidth * AisleLayout::kStops;
constexpr float kWallHeight = 720;
constexpr int kColumns = 5;
// The bottom shelf keeps its first place free: the trolley stands in front of it.
constexpr int kBottomRowFirstColumn = 1;
constexpr Vec2 kBubbleAt{-504, 260};  // the order bubble, over the customer's head

// A point of the wall picture (pixels from its top-left corner) in the space of "Shelves".
Vec2 onWall(float x, float y) {
    return {x - kWallWidth / 2, kWallHeight / 2 - y};
}

// Where the good that comes `place`-th on its stop's wall stands: two full shelves, then the
// bottom one, left to right, on the price labels of the shelf boards.
Vec2 wallSpot(int stop, int place) {
    int row = place / kColumns;
    int column = place % kColumns;
    if (row >= 2) {
        row = 2;
        column = kBottomRowFirstColumn + (place - 2 * kColumns);
    }
    const float span = AisleLayout::kGoodsRight - AisleLayout::kGoodsLeft;
    const float x = stop * AisleLayout::kStopWidth + AisleLayout::kGoodsLeft +
                    span * (2 * column + 1) / (2 * kColumns);
    const float bottom = AisleLayout::kShelfTop[row] + 2.0f;
    return onWall(x, bottom - GoodSizes::kWall / 2.0f);
}

// An eased slide of the shelves from one stop to the next, after a short hold, so that the
// clip's first pose (the one ResetMarket keeps) is exactly the stop it leaves.
AnimationClipPtr slide(std::string name, int fromStop, int toStop) {
    constexpr float kHold = 0.15f;
    constexpr float kMove = 4.0f;
    constexpr int kSteps = 16;
    auto clip = std::make_shared<AnimationClip>();
    clip->name = std::move(name);
    clip->length = kHold + kMove;
    Track track{"Shelves", Channel::PositionX, {}};
    const float a = shelvesX(fromStop);
    const float b = shelvesX(toStop);
    track.keys.push_back({0, a});
    for (int i = 0; i <= kSteps; ++i) {
        const float t = static_cast<float>(i) / kSteps;
        track.keys.push_back({kHold + kMove * t, a + (b - a) * Tweener::applyEase(Ease::InOut, t)});
    }
    clip->tracks.push_back(std::move(track));
    return clip;
}

void addSigns(Object& shelves) {
    for (int stop = 0; stop < AisleLayout::kStops; ++stop) {
        const Vec2 at = onWall(
            stop * AisleLayout::kStopWidth + AisleLayout::kSign.x + AisleLayout::kSign.w / 2.0f,
            AisleLayout::kSign.y + AisleLayout::kSign.h / 2.0f);
        caption(shelves, "Sign" + std::to_string(stop),
                std::string(kStopNames[static_cast<std::size_t>(stop)]), 36, at,
                {AisleLayout::kSign.w - 20.0f, AisleLayout::kSign.h - 8.0f}, ui::kInk);
    }
}

// The good on the wall: a button that picks it (while it is wanted) and pulses meanwhile.
void addWallGood(Scene& s, Object& shelves, int index, Vec2 at) {
    Button& button =
        ui::button(shelves, "Good" + std::to_string(index), goodSprite(index, "wall"), at);
    button.interactable = false;
    button.disabledColor = Color::white();  // a good that is not wanted looks just as tasty
    button.onClick.add(*s.main, "OnClickItemTweenOnWallToTray", Arg{index});
    Object& good = button.object();
    TweenScale& pulse = ui::tween<TweenScale>(
        good, {1, 1, 1}, {1.18f, 1.18f, 1},
        {.seconds = 0.45f, .ease = Ease::InOut, .style = TweenStyle::PingPong});
    button.onClick.add(pulse, "ResetToBeginning");  // once picked it stands still, at rest
    ui::keys(good, {"Space", "Return"});            // the first wanted good in view
    refuseTaps(good, "not wanted: " + std::string(kGoods[static_cast<std::size_t>(index)].name));
    s.main->itemsArray[static_cast<std::size_t>(index)].itemsOnWall = &good;
}

void addShelves(Scene& s, Object& market) {
    Object& shelves = market.createChild("Shelves");
    shelves.transform.position = {shelvesX(0), 0, 0};
    // Whenever the aisle comes back (a new customer), it shows the entrance at once.
    TweenPosition& entrance = shelves.add<TweenPosition>();
    entrance.from = entrance.to = shelves.transform.position;
    entrance.setEnabled(false);
    TweensOnShow& back = shelves.add<TweensOnShow>();
    back.tweens = {&entrance};
    back.play = false;
    picture(shelves, "Wall", "aisle_wall", {0, 0});
    addSigns(shelves);
    std::array<int, AisleLayout::kStops> placed{};
    for (int i = 0; i < kGoodsCount; ++i) {
        const int stop = kGoods[static_cast<std::size_t>(i)].stop;
        addWallGood(s, shelves, i, wallSpot(stop, placed[static_cast<std::size_t>(stop)]++));
    }
}

// The customer's order in a speech bubble: one panel for each order size, with its slots.
Object& orderBubble(Object& parent, std::string name, Vec2 at, std::array<Image*, 6>& slots,
                    std::array<Object*, 3>& panels) {
    Image& bubble = picture(parent, std::move(name), "speech_bubble", at);
    Object& box = bubble.object();
    const Vec2 centre{0, 15};  // the inside of the bubble, above its tail
    constexpr float kGap = 76;
    const std::array<std::vector<float>, 3> columns{{{0}, {-kGap / 2, kGap / 2}, {-kGap, 0, kGap}}};
    std::size_t slot = 0;
    for (std::size_t size = 0; size < 3; ++size) {
        Object& panel = box.createChild("Order" + std::to_string(size + 1));
        for (float x : columns[size]) {
            slots[slot] = &picture(panel, "Slot" + std::to_string(slot), goodSprite(0, "order"),
                                   {centre.x + x, centre.y});
            ++slot;
        }
        panel.setActive(false);
        panels[size] = &panel;
    }
    return box;
}

// Up while the aisle moves: dims the shelves a touch, says where the customer is on the way to,
// keeps a copy of their order in sight (the bubble itself is down during a move), and takes
// the taps meant for goods sliding past.
Object& addMoveOverlay(Scene& s, Object& market) {
    Image& veil =
        ui::rect(market, "MoveOverlay", {0, 0}, {ReferenceView::kWidth, ReferenceView::kHeight},
                 ui::kInk.withAlpha(0.08f));
    Object& overlay = veil.object();
    for (float side : {-1.0f, 1.0f}) {
        Image& edge = ui::rect(overlay, side < 0 ? "EdgeLeft" : "EdgeRight", {side * 600, 0},
                               {80, ReferenceView::kHeight}, ui::kInk.withAlpha(0.12f));
        edge.raycastTarget = false;
    }
    Image& pill = picture(overlay, "Walking", "prompt_pill", {0, -250});
    pill.object().transform.scale = {0.72f, 0.72f, 1};
    picture(pill.object(), "Cart", "emoji_cart", {-250, 0}, {64, 64});
    Text& where =
        caption(pill.object(), "Label", "On the way...", 38, {34, 2}, {500, 70}, Color::white());
    StopName& name = pill.object().add<StopName>();
    name.label = &where;
    name.prefix = "To ";
    for (std::string_view stop : kStopNames) name.names.emplace_back(stop);
    refuseTaps(overlay, "busy: the aisle is moving", &pill.object());

    std::array<Image*, 6> copies{};
    std::array<Object*, 3> panels{};
    orderBubble(overlay, "OrderCopy", kBubbleAt, copies, panels);
    SpriteMirror& mirror = overlay.add<SpriteMirror>();
    for (std::size_t i = 0; i < copies.size(); ++i) {
        mirror.sources.push_back(s.main->ItemsInOrderList[i]);
        mirror.copies.push_back(copies[i]);
    }
    for (Object* panel : panels) panel->setActive(true);  // the mirror shows the right slots
    overlay.setActive(false);
    return overlay;
}

// The customer's order, in a speech bubble over their head.
Object& addOrderBox(Scene& s, Object& market) {
    std::array<Image*, 6> slots{};
    std::array<Object*, 3> panels{};
    Object& box = orderBubble(market, "OrderBox", kBubbleAt, slots, panels);
    for (std::size_t i = 0; i < slots.size(); ++i) s.main->ItemsInOrderList[i] = slots[i];
    for (std::size_t i = 0; i < panels.size(); ++i) s.main->orderType[i] = panels[i];
    box.setActive(false);  // it comes up when the customer reaches the aisle
    return box;
}

// Next and Back, together in the bottom-right corner, clear of the shelves and the banner.
Object& addNavigation(Scene& s, Object& market) {
    Object& group = market.createChild("LeftRightBtns");
    auto arrow = [&](const char* name, const char* sprite, Vec2 at, const char* op,
                     const char* key) -> Object& {
        Button& b = ui::button(group, name, sprite, at);
        ui::keys(b.object(), {key});
        b.object().transform.scale = {0.75f, 0.75f, 1};
        b.onClick.add(*s.screen, "playButtonSounds");
        b.onClick.add(*s.aisle, op);
        return b.object();
    };
    s.aisle->BackBtn = &arrow("Back", "icon_back_arrow", {448, -246}, "Back", "Left");
    s.aisle->NextBtn = &arrow("Next", "icon_next_arrow", {568, -246}, "Next", "Right");
    return group;
}

}  // namespace

void buildAisle(Scene& s) {
    loadTerminalArt(*s.world);  // the pills it shares with the terminal
    Object& market = s.playfield->createChild("Market");
    Animation& moves = market.add<Animation>();
    moves.clips = {slide("Anim1", 0, 1), slide("Anim2", 1, 2), slide("Anim3", 2, 1),
                   slide("Anim4", 1, 0)};
    addShelves(s, market);
    Object& orderBox = addOrderBox(s, market);
    s.aisle->Image = &addMoveOverlay(s, market);
    Object& navigation = addNavigation(s, market);

    s.aisle->Anim = &moves;
    s.aisle->OrderBox = &orderBox;
    s.main->Market = &market;
    s.main->OrderBox = &orderBox;
    s.main->LeftRightBtns = &navigation;
    s.main->itemDone = market.world().service<Assets>().sprite("order_tick");
    for (int i = 0; i < kGoodsCount; ++i)
        s.main->itemsArray[static_cast<std::size_t>(i)].itemsOnOrderListSprites =
            market.world().service<Assets>().sprite(goodSprite(i, "order"));
}

// The wall spot of a good on the playfield when its own stop is in view (its flight starts
// there).
Vec2 wallSpotInView(int index) {
    int place = 0;
    const int stop = kGoods[static_cast<std::size_t>(index)].stop;
    for (int i = 0; i < index; ++i)
        if (kGoods[static_cast<std::size_t>(i)].stop == stop) ++place;
    const Vec2 local = wallSpot(stop, place);
    return {local.x + shelvesX(stop), local.y};
}

}  // namespace tilltime::gameplay
