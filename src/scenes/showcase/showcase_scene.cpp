#include "scenes/showcase/showcase_scene.hpp"

#include <memory>

#include "engine/anim/animation.hpp"
#include "engine/anim/particles.hpp"
#include "engine/audio/audio.hpp"
#include "engine/render/assets.hpp"
#include "engine/tween/tweener.hpp"
#include "engine/ui/scroll_rect.hpp"
#include "game/presentation/sprite_animation.hpp"
#include "game/state/shop_facts.hpp"
#include "scenes/common/game_assets.hpp"
#include "scenes/common/motion_build.hpp"
#include "scenes/common/ui_build.hpp"

namespace tilltime {

namespace {

// A customer strolling to and fro across the floor, on a clip that loops: between the shelf
// and the hint, with their shadow clear of it.
void addStroller(Object& canvas, Assets& assets) {
    Object& walker = canvas.createChild("Stroller");
    walker.transform.position = {-300, -160, 0};
    walker.transform.scale = {0.78f, 0.78f, 1};
    Object& figure = walker.createChild("Figure");
    Image& image = figure.add<Image>();
    image.show(assets.sprite("customer0_walk0"));
    SpriteAnimation& walk = figure.add<SpriteAnimation>();
    for (int f = 0; f < 8; ++f)
        walk.frames.push_back(assets.sprite("customer0_walk" + std::to_string(f)));
    walk.setFramesPerSecond(12);

    auto clip = std::make_shared<AnimationClip>();
    clip->name = "Stroll";
    clip->length = 6;
    clip->loop = true;
    clip->tracks.push_back({"", Channel::PositionX, {{0, -260}, {3, 160}, {6, -260}}});
    clip->tracks.push_back(
        {"Figure", Channel::ScaleX, {{0, 1}, {2.99f, 1}, {3, -1}, {5.99f, -1}, {6, 1}}});
    Animation& animation = walker.add<Animation>();
    animation.clips.push_back(clip);
    animation.playAutomatically = true;
}

// The 41 goods in a row that the player can drag sideways.
void addGoodsShelf(Object& canvas) {
    Object& view = canvas.createChild("GoodsScroll");
    view.transform.position = {0, 60, 0};
    ui::rect(view, "Back", {0, 0}, {1000, 130}, art::inkColor(art::ink::teal));
    ScrollRect& scroll = view.add<ScrollRect>();
    scroll.viewportSize = {1000, 130};
    scroll.vertical = false;
    const float step = 120;
    scroll.contentSize = {step * kGoodsCount + 40, 130};
    Object& content = view.createChild("Content");
    for (int i = 0; i < kGoodsCount; ++i) {
        const float x = -scroll.contentSize.x / 2 + 80 + step * static_cast<float>(i);
        ui::image(content, std::string(kGoods[static_cast<std::size_t>(i)].name),
                  goodSprite(i, "wall"), {x, 0});
    }
    scroll.content = &content;
    scroll.setHorizontalNormalizedPosition(0);
}

}  // namespace

void buildShowcase(World& world) {
    loadGameAssets(world);
    loadGoodsPictures(world);
    Assets& assets = world.service<Assets>();

    Object& cameraObject = world.createObject("Main Camera");
    cameraObject.setTag("MainCamera");
    cameraObject.transform.position = {0, 0, -10};
    cameraObject.add<Camera>().background = ui::kCream;

    // A sprite in the world: the trolley, behind the interface.
    Object& trolley = world.createObject("Trolley");
    trolley.transform.position = {4.6f, -2.5f, 0};
    trolley.transform.scale = {0.7f, 0.7f, 1};
    trolley.add<SpriteRenderer>().sprite = assets.sprite("trolley");

    Object& canvasObject = world.createObject("Canvas");
    canvasObject.add<Canvas>();

    // The title on the badge's board (the board sits a little below the picture's middle).
    ui::image(canvasObject, "Badge", "logo_badge", {0, 262}, {420, 178});
    ui::label(canvasObject, "Title", "Till Time", 58, {0, 250}, {330, 72}, ui::kInk);
    ui::label(canvasObject, "Subtitle", "Everything the shop is made of", 28, {0, 160}, {600, 44},
              ui::kInk, false);

    addGoodsShelf(canvasObject);

    // An emoji that breathes, on a ping-pong scale tween.
    Image& apple = ui::image(canvasObject, "Apple", goodSprite(0, "counter"), {-520, -130});
    ui::tween<TweenScale>(
        apple.object(), {1, 1, 1}, {1.25f, 1.25f, 1},
        {.seconds = 0.6f, .ease = Ease::InOut, .style = TweenStyle::PingPong, .playing = true});

    addStroller(canvasObject, assets);

    // A button that throws coins up over itself, in front of it, all of them staying on screen
    // (they rise about 200 pixels and fall back past the button).
    Button& throwCoins = ui::button(canvasObject, "Burst", "button_primary", {420, -100}, "Coins!");
    Object& coins = canvasObject.createChild("Coins");
    coins.transform.position = {420, -80, 0};
    ParticleSystem& burst = ui::burst(coins, "coin5",
                                      {.burstCount = 28,
                                       .lifetime = 1.2f,
                                       .speedMin = 460,
                                       .speedMax = 640,
                                       .angleMin = 75,
                                       .angleMax = 105,
                                       .gravity = -1100,
                                       .size = 44,
                                       .playOnAwake = true});
    throwCoins.onClick.add(burst, "Play");
    AudioSource& sound = canvasObject.add<AudioSource>();
    sound.clip = world.service<Audio>().clip("coin");
    throwCoins.onClick.add([&sound] { sound.play(); });

    ui::label(canvasObject, "Hint", "Drag the shelf sideways, tap the button", 26, {0, -338},
              {900, 36}, ui::kInk, false);
}

}  // namespace tilltime
