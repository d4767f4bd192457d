// Sprite buttons tinted while pressed, and objects that spring back to their resting place.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/pointer_fixtures.hpp"
#include "game/presentation/sprite_button.hpp"
#include "game/presentation/still_while_dragged.hpp"
#include "game/presentation/tool_controller.hpp"

namespace tilltime::test {
namespace {

// Neither colour is white, because white as a press or release colour leaves the tint as it is.
constexpr Color kPressed = Color::hex(0xC0C0C0);
constexpr Color kReleased = Color::hex(0xFFE38A);

// Each call makes a new sprite, so the tests can tell the normal and pressed looks apart by
// pointer.
SpritePtr picture(std::string name) {
    auto s = std::make_shared<Sprite>();
    s->name = std::move(name);
    s->width = s->height = 100;
    return s;
}

class SpriteButtonTest : public ::testing::Test {
  protected:
    SpriteButtonTest() {
        w.log().addSink([this](LogLevel, const std::string& m) { lines.push_back(m); });
    }
    // A 200 x 200 UI image at the screen's centre with a sprite button counting its clicks.
    SpriteButton& build(bool hovers, Color press = kPressed, Color release = kReleased) {
        // The button gets its sprite, colours and click target while the scene loads; the single
        // frame stepped afterwards lets it start before a test sends input.
        loadScene(w, [&](World& world) {
            image = &addImage(addCanvas(world, "Canvas").object(), "Button", {0, 0}, {200, 200});
            image->sprite = normal;
            button = &image->object().add<SpriteButton>();
            button->onPress = press;
            button->onRelease = release;
            button->SpriteHovers = hovers;
            button->onPressSprite = pressedLook;
            probe = &image->object().add<Probe>();
            button->onClick.add(*probe, "Ping");
        });
        stepFrames(w, 1);
        return *button;
    }
    Input& input() { return w.service<Input>(); }
    static Vec2 centre() { return canvasPointOnScreen({0, 0}); }
    // Counts over the whole journal, which is why the tests that use it call takeJournal() before
    // they build the button.
    int clicks() const {
        int n = 0;
        for (const std::string& line : journal()) n += line == "probe.Ping";
        return n;
    }

    World w;
    SpritePtr normal = picture("normal"), pressedLook = picture("pressed");
    Image* image = nullptr;
    SpriteButton* button = nullptr;
    Probe* probe = nullptr;
    std::vector<std::string> lines;
};

TEST_F(SpriteButtonTest, PressingTintsAndSwapsTheSpriteAndReleasingGivesTheReleaseLookBack) {
    takeJournal();
    build(true);
    EXPECT_EQ(button->mode(), SpriteButton::RendererMode::UIImage);
    input().pointerDown(centre());
    stepFrames(w, 1);
    EXPECT_EQ(image->color, kPressed);
    EXPECT_EQ(image->sprite, pressedLook);
    input().pointerUp(centre());
    stepFrames(w, 1);
    // The tint goes to the release colour, not back to the one the image had before the press; the
    // sprite does return to its earlier one.
    EXPECT_EQ(image->color, kReleased);
    EXPECT_EQ(image->sprite, normal);
    EXPECT_EQ(clicks(), 1);
}

// The pressed sprite is still assigned here, so its absence shows that SpriteHovers alone holds
// back the swap.
TEST_F(SpriteButtonTest, WithoutSpriteHoversOnlyTheColoursChangeAndWhiteShowsNoChange) {
    build(false, Color::white(), Color::white());
    const Color own = image->color;
    input().pointerDown(centre());
    stepFrames(w, 1);
    EXPECT_EQ(image->color, own);
    EXPECT_EQ(image->sprite, normal);
    input().pointerUp(centre());
    stepFrames(w, 1);
    EXPECT_EQ(image->color, own);
    EXPECT_EQ(image->sprite, normal);
}

TEST_F(SpriteButtonTest, OnlyAClickFiresTheEventOncePerClick) {
    takeJournal();
    build(false);
    input().pointerDown(centre());
    stepFrames(w, 1);
    // The image reaches 100 units to each side of the centre, so a release at 400 is well clear of
    // it.
    input().pointerUp(canvasPointOnScreen({400, 0}));  // let go off the button: no click
    stepFrames(w, 1);
    EXPECT_EQ(clicks(), 0);
    EXPECT_EQ(image->color, kReleased) << "the release still restores its look";
    for (int i = 0; i < 2; ++i) tap(w, centre());
    EXPECT_EQ(clicks(), 2);
}

TEST_F(SpriteButtonTest, AWorldSpriteIsTheButtonWhenThereIsOneAndTraceItsClicks) {
    SpriteRenderer* sprite = nullptr;
    loadScene(w, [&](World& world) {
        Object& o = world.createObject("Sprite");
        sprite = &o.add<SpriteRenderer>();
        sprite->sprite = normal;
        o.add<Image>();  // the sprite renderer wins
        button = &o.add<SpriteButton>();
        button->onPress = kPressed;
        button->SpriteHovers = true;
        button->onPressSprite = pressedLook;
    });
    stepFrames(w, 1);
    EXPECT_EQ(button->mode(), SpriteButton::RendererMode::SpriteRenderer);
    // The handlers are called directly, so no pointer or hit test takes part and only the choice
    // of renderer and its look are checked.
    button->onPointerDown({});
    EXPECT_EQ(sprite->color, kPressed);
    EXPECT_EQ(sprite->sprite, pressedLook);
    button->onPointerUp({});
    EXPECT_EQ(sprite->sprite, normal);
    button->TestClick();
    // The sink has gathered messages since the fixture was made, so this exact match also fails if
    // anything else logs during the test.
    EXPECT_EQ(lines, (std::vector<std::string>{"Coming here", "Sprite is Showing Click Debug"}));
}

// The tool starts at (10, 20, 5) under a parent scaled by two. The distances the tests expect are
// in the units of transform.position and must not be affected by that scale.
class SpringBack : public ::testing::Test {
  protected:
    ToolController& build(bool delayed = false, float delay = 0) {
        loadScene(w, [&](World& world) {
            Object& parent = world.createObject("Parent");
            parent.transform.scale = {2, 2, 1};
            object = &parent.createChild("Tool");
            object->transform.position = {10, 20, 5};
            tool = &object->add<ToolController>();
            tool->Delayed_Position = delayed;
            tool->Delay_Timer = delay;
        });
        stepFrames(w, 1);
        return *tool;
    }
    World w;
    Object* object = nullptr;
    ToolController* tool = nullptr;
};

// Each frame keeps 92 percent of the remaining distance, so a gap of 100 is 92 after one frame and
// 100 * 0.92^75, about 0.19, after 75. The object nears home without a fixed arrival time, hence
// the tolerances.
TEST_F(SpringBack, ADisplacedObjectCoversEightPercentOfTheWayHomeEachFrame) {
    build();
    object->transform.position = {110, 20, 7};
    stepFrames(w, 1);
    EXPECT_NEAR(object->transform.position.x - 10, 92, 1e-3);
    stepFrames(w, 74);
    EXPECT_NEAR(object->transform.position.x - 10, 100 * std::pow(0.92f, 75), 1e-3);
    EXPECT_NEAR(object->transform.position.x - 10, 0.19f, 0.01f);
    EXPECT_FLOAT_EQ(object->transform.position.y, 20);
    EXPECT_FLOAT_EQ(object->transform.position.z, 7) << "z is never pulled";
    w.time().timeScale = 0;  // per frame: also in a frozen game
    object->transform.position.x = 60;
    stepFrames(w, 1);
    // The gap was 50, and 8 percent of it is 4, so x goes from 60 to 56.
    EXPECT_NEAR(object->transform.position.x, 56, 1e-3);
}

// The resting place is taken when the delay ends, not at the start: the tool is moved to (50, 50,
// 5) during the delay, and that becomes home instead of (10, 20, 5).
TEST_F(SpringBack, ADelayedOneRestsWhereverItIsForTheDelayThenReturnsToWhereItWasThen) {
    build(true, 1);
    object->transform.position = {50, 50, 5};
    stepFrames(w, 30);
    EXPECT_EQ(object->transform.position, (Vec3{50, 50, 5}));
    EXPECT_FALSE(tool->returning());
    stepFrames(w, 31);
    EXPECT_TRUE(tool->returning());
    EXPECT_EQ(tool->restingPlace(), (Vec3{50, 50, 5}));
    object->transform.position = {150, 50, 5};
    // A gap of 100 shrinks to about 0.02 in 100 frames, inside the tolerance.
    stepFrames(w, 100);
    EXPECT_NEAR(object->transform.position.x, 50, 0.1f);
}

TEST_F(SpringBack, AnObjectHeldInADragStaysInTheHandAndSpringsBackWhenDropped) {
    Object* card = nullptr;
    loadScene(w, [&](World& world) {
        addMainCamera(world);
        BoxCollider2D& box = addBox(world, "Card", {0, 0}, {1, 1});
        card = &box.object();
        tool = &card->add<ToolController>();
        // The link through target is what lets the drag switch the pull off; without it the card
        // would creep home while held.
        card->add<StillWhileDragged>().target = tool;
    });
    stepFrames(w, 1);
    Input& input = w.service<Input>();
    input.pointerDown(worldPointOnScreen({0, 0}));
    input.pointerMove(worldPointOnScreen({0.5f, 0}));
    stepFrames(w, 1);
    card->transform.position = {3, 1, 0};  // carried to here, and held still
    // With the pull on, 30 frames would bring x from 3 down to about 0.25, so an exact match
    // proves that it is off.
    stepFrames(w, 30);
    EXPECT_EQ(card->transform.position, (Vec3{3, 1, 0}));
    input.pointerUp(worldPointOnScreen({0.5f, 0}));
    // From x = 3, 80 frames leave about 0.004. The next press depends on this too, since it aims
    // at the origin and must find the card there.
    stepFrames(w, 80);
    EXPECT_NEAR(card->transform.position.x, 0, 0.01f);
    EXPECT_NEAR(card->transform.position.y, 0, 0.01f);
    // Hidden in the middle of a drag (taken by the terminal), it gets its pull back.
    input.pointerDown(worldPointOnScreen({0, 0}));
    input.pointerMove(worldPointOnScreen({0.5f, 0}));
    stepFrames(w, 1);
    // Confirms that the drag has really switched the pull off; otherwise the last check would pass
    // without showing anything.
    ASSERT_FALSE(tool->enabled());
    // No frame is stepped after this, so the pull has to be restored by the hiding itself, not by
    // a later update or pointer release.
    card->setActive(false);
    EXPECT_TRUE(tool->enabled());
}

}  // namespace
}  // namespace tilltime::test
