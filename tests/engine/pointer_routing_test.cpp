// Which object a press reaches: UI before colliders, topmost in drawing order first, covered
// and non-interactable buttons left alone, handlers found up the ancestors, masks clipping.
#include <gtest/gtest.h>

#include <functional>

#include "engine/input/hit_test.hpp"
#include "engine/pointer_fixtures.hpp"
#include "engine/ui/scroll_rect.hpp"
#include "support/case_name.hpp"

namespace tilltime::test {
namespace {

using Lines = std::vector<std::string>;

// One tap on one scene. The build function fills the scene, screen is the tapped point in screen
// pixels, and expected is the whole journal afterwards. An empty list therefore means that no
// handler was reached at all, not merely that one particular button stayed quiet.
struct RoutingCase {
    const char* name;
    std::function<void(World&)> build;
    Vec2 screen;
    Lines expected;
};

// A covers x from -100 to 100 and B from -50 to 150. At 25 both are under the pointer; at -90 only
// A is.
void twoSiblings(World& w) {
    Object& c = addCanvas(w, "Canvas").object();
    addButton(c, "A", {0, 0}, {200, 100});
    addButton(c, "B", {50, 0}, {200, 100});
}

const RoutingCase kRoutingCases[] = {
    {"the later sibling is on top", twoSiblings, canvasPointOnScreen({25, 0}), {"B.onClick"}},
    {"outside the later sibling the earlier one takes it",
     twoSiblings,
     canvasPointOnScreen({-90, 0}),
     {"A.onClick"}},
    {"a higher sorting order wins over later scene order",
     [](World& w) {
         // High is created first, so scene order alone would put Low on top.
         addButton(addCanvas(w, "High", 5).object(), "H", {0, 0}, {100, 100});
         addButton(addCanvas(w, "Low", 0).object(), "L", {0, 0}, {100, 100});
     },
     canvasPointOnScreen({0, 0}),
     {"H.onClick"}},
    {"a screen-space canvas is over a world-space one",
     [](World& w) {
         addMainCamera(w);
         // The sorting orders, -3 against 9, favour the world canvas on purpose, so the case
         // passes only if the render mode is compared before them.
         addButton(addCanvas(w, "Screen", -3).object(), "S", {0, 0}, {100, 100});
         Canvas& world = addCanvas(w, "World", 9, RenderMode::WorldSpace);
         // Scaled by 0.01, 100 canvas pixels make 1 world unit, which the camera shows as 100
         // screen pixels. Both buttons thus cover the same square.
         world.object().transform.scale = {0.01f, 0.01f, 1};
         addButton(world.object(), "W", {0, 0}, {100, 100});
     },
     canvasPointOnScreen({0, 0}),
     {"S.onClick"}},
    {"a raycast target over a button covers it even without a handler",
     [](World& w) {
         Object& c = addCanvas(w, "Canvas").object();
         addButton(c, "A", {0, 0}, {100, 100});
         // The cover has no handler, and the search for one goes up its ancestors only. A is a
         // sibling, so it gets nothing although it lies under the pointer.
         addImage(c, "Cover", {0, 0}, {300, 300});
     },
     canvasPointOnScreen({0, 0}),
     {}},
    {"an image that is not a raycast target does not cover",
     [](World& w) {
         Object& c = addCanvas(w, "Canvas").object();
         addButton(c, "A", {0, 0}, {100, 100});
         addImage(c, "Glass", {0, 0}, {300, 300}).raycastTarget = false;
     },
     canvasPointOnScreen({0, 0}),
     {"A.onClick"}},
    {"a non-interactable button does not fire",
     [](World& w) {
         addButton(addCanvas(w, "Canvas").object(), "A", {0, 0}, {100, 100}).interactable = false;
     },
     canvasPointOnScreen({0, 0}),
     {}},
    {"a disabled button lets the press go on to the handler above it",
     [](World& w) {
         Object& c = addCanvas(w, "Canvas").object();
         addButton(c, "Parent", {0, 0}, {400, 400});
         // Only the button component is disabled; its image is still the graphic that is hit. The
         // search passes the disabled button and Holder, and ends at Parent.
         addButton(c.child(0)->createChild("Holder"), "A", {0, 0}, {100, 100}).setEnabled(false);
     },
     canvasPointOnScreen({0, 0}),
     {"Parent.onClick"}},
    {"an inactive button is not hit",
     [](World& w) {
         Object& c = addCanvas(w, "Canvas").object();
         addButton(c, "Under", {0, 0}, {100, 100});
         // Here the whole object goes, image included, so the hit falls through to the sibling
         // underneath. Compare the disabled button above, whose image still takes the hit.
         addButton(c, "A", {0, 0}, {100, 100}).object().setActive(false);
     },
     canvasPointOnScreen({0, 0}),
     {"Under.onClick"}},
    {"the handler is found on an ancestor of the hit graphic",
     [](World& w) {
         Object& c = addCanvas(w, "Canvas").object();
         Button& b = addButton(c, "A", {0, 0}, {200, 100});
         // The icon is drawn over its parent and is hit first. It has no handler, so the click
         // climbs to A.
         addImage(b.object(), "Icon", {60, 0}, {40, 40});
     },
     canvasPointOnScreen({60, 0}),
     {"A.onClick"}},
    {"a mask clips the hit area of what is under it",
     [](World& w) {
         Object& c = addCanvas(w, "Canvas").object();
         addButton(c, "Under", {150, 0}, {100, 100});
         Object& mask = c.createChild("Mask");
         mask.add<RectMask>().size = {100, 100};
         // The mask covers x from -50 to 50, while this button spans 100 to 200 and is cut away
         // entirely. Without clipping it would win over Under, being later in the scene.
         addButton(mask, "Clipped", {150, 0}, {100, 100});
     },
     canvasPointOnScreen({150, 0}),
     {"Under.onClick"}},
    {"inside the mask the masked button takes it",
     [](World& w) {
         Object& c = addCanvas(w, "Canvas").object();
         Object& mask = c.createChild("Mask");
         mask.transform.position = {100, 0, 0};
         mask.add<RectMask>().size = {100, 100};
         // Positions are relative to the parent: the button's centre is at 100 + 40 = 140, so it
         // spans 90 to 190. The mask shows 50 to 150, and the tap at 120 is inside both.
         addButton(mask, "Inside", {40, 0}, {100, 100});
     },
     canvasPointOnScreen({120, 0}),
     {"Inside.onClick"}},
    {"a scroll view's viewport clips like a mask",
     [](World& w) {
         Object& c = addCanvas(w, "Canvas").object();
         addButton(c, "Under", {0, 200}, {100, 100});
         Object& view = c.createChild("View");
         view.add<ScrollRect>().viewportSize = {300, 300};
         // The viewport is 300 high and reaches 150 up from the centre, so the tap at 200 is
         // outside it and must not find the row.
         addButton(view, "Row", {0, 200}, {100, 100});
     },
     canvasPointOnScreen({0, 200}),
     {"Under.onClick"}},
    {"UI is over colliders",
     [](World& w) {
         addMainCamera(w);
         // The body lies under the tap as well; its probe would write to the journal if the press
         // got past the button.
         addBox(w, "Body", {0, 0}, {4, 4}).object().add<PlainProbe>().name = "Body";
         addButton(addCanvas(w, "Canvas").object(), "A", {0, 0}, {100, 100});
     },
     canvasPointOnScreen({0, 0}),
     {"A.onClick"}},
    {"beside the UI the collider's object takes every event",
     [](World& w) {
         addMainCamera(w);
         // The body spans 1 to 2 units, 100 to 200 pixels right of the centre, and the button ends
         // at 50, so they do not overlap.
         addBox(w, "Body", {1.5f, 0}, {1, 1}).object().add<PlainProbe>().name = "Body";
         addButton(addCanvas(w, "Canvas").object(), "A", {0, 0}, {100, 100});
     },
     worldPointOnScreen({1.5f, 0}),
     {"Body.down", "Body.up", "Body.click"}},
    {"a disabled collider is not hit",
     [](World& w) {
         addMainCamera(w);
         BoxCollider2D& box = addBox(w, "Body", {0, 0}, {1, 1});
         box.object().add<PlainProbe>().name = "Body";
         // The probe stays enabled. It is reached through the collider, so switching that off is
         // enough to silence it.
         box.setEnabled(false);
     },
     worldPointOnScreen({0, 0}),
     {}},
};

class RoutingTest : public ::testing::TestWithParam<RoutingCase> {
  protected:
    RoutingTest() { journal().clear(); }
    ~RoutingTest() override { journal().clear(); }
    World w;
};

TEST_P(RoutingTest, TapReachesTheExpectedHandler) {
    const RoutingCase& c = GetParam();
    loadScene(w, c.build);
    // Press and release get a frame each, so every case goes through the whole path from hit test
    // to click.
    tap(w, c.screen);
    EXPECT_EQ(takeJournal(), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Pointer, RoutingTest, ::testing::ValuesIn(kRoutingCases), NameEachCase());

class PointerTest : public ::testing::Test {
  protected:
    PointerTest() { journal().clear(); }
    ~PointerTest() override { journal().clear(); }
    World w;
};

// The hit test returns the graphic itself, here the icon, even though a click on it would go to
// the button. Where no graphic lies, it returns null.
TEST_F(PointerTest, HitTestNamesTheCoveringObjectBeforeBubbling) {
    loadScene(w, [](World& w) {
        Object& c = addCanvas(w, "Canvas").object();
        Button& b = addButton(c, "A", {0, 0}, {200, 100});
        addImage(b.object(), "Icon", {60, 0}, {40, 40});
    });
    Input& input = w.service<Input>();
    EXPECT_EQ(input.hitTest(canvasPointOnScreen({60, 0})), w.find("Icon"));
    EXPECT_EQ(input.hitTest(canvasPointOnScreen({-60, 0})), w.find("A"));
    EXPECT_EQ(input.hitTest(canvasPointOnScreen({0, 200})), nullptr);
}

// The camera and the canvas are moved by the same amount, so the canvas stays in the middle of the
// screen. The button is 150 × 0.01 = 1.5 units to its right, 150 pixels. If the camera's position
// were ignored, it would be looked for at 1090,260 instead.
TEST_F(PointerTest, WorldSpaceCanvasIsHitThroughAMovedCamera) {
    loadScene(w, [](World& w) {
        addMainCamera(w).object().transform.position = {3, 1, -10};
        Canvas& canvas = addCanvas(w, "World", 0, RenderMode::WorldSpace);
        canvas.object().transform.position = {3, 1, 0};
        canvas.object().transform.scale = {0.01f, 0.01f, 1};
        addButton(canvas.object(), "Far", {150, 0}, {100, 100});  // 1.5 units right
    });
    tap(w, {640 + 150, 360});
    EXPECT_EQ(takeJournal(), (Lines{"Far.onClick"}));
    tap(w, {640, 360});
    EXPECT_EQ(takeJournal(), Lines{});
}

TEST_F(PointerTest, TopmostColliderIsTheHigherSortingOrderThenTheLaterOne) {
    loadScene(w, [](World& w) {
        addMainCamera(w);
        // Spelling out the first pair gives the list its element type, which the bare braces after
        // it take on. All three boxes share one place, so only the order can decide.
        for (const auto& [name, order] : {std::pair{"Front", 2}, {"Back", 0}, {"Later", 0}}) {
            BoxCollider2D& box = addBox(w, name, {0, 0}, {2, 2});
            // A collider has no sorting order of its own here; the one on the sprite renderer
            // beside it is what ranks it.
            box.object().add<SpriteRenderer>().sortingOrder = order;
            box.object().add<PlainProbe>().name = name;
        }
    });
    Input& input = w.service<Input>();
    EXPECT_EQ(input.hitTest(worldPointOnScreen({0, 0})), w.find("Front"));
    // With Front gone, Back and Later tie at 0 and the one created later wins.
    w.find("Front")->setActive(false);
    EXPECT_EQ(input.hitTest(worldPointOnScreen({0, 0})), w.find("Later"));
}

// Both probes sit on the hit image, but PlainProbe does not derive from PointerTarget and hears
// nothing. On a collider's object the same probe receives every hook.
TEST_F(PointerTest, UiHitsDeliverOnlyToPointerTargets) {
    loadScene(w, [](World& w) {
        Image& image = addImage(addCanvas(w, "Canvas").object(), "Panel", {0, 0}, {100, 100});
        image.object().add<PlainProbe>().name = "plain";
        image.object().add<PointerProbe>().name = "target";
    });
    tap(w, canvasPointOnScreen({10, 0}));
    EXPECT_EQ(takeJournal(),
              (Lines{"target.down@650,360", "target.up@650,360", "target.click@650,360"}));
}

TEST_F(PointerTest, ReleasingOffThePressedButtonIsNoClick) {
    loadScene(w, [](World& w) {
        Object& c = addCanvas(w, "Canvas").object();
        // A and B meet at x = 0, and both end at y = 50. The two gestures, -2 to 2 and 48 to 52,
        // are only 4 pixels long but each crosses one of those edges.
        addButton(c, "A", {-50, 0}, {100, 100});
        addButton(c, "B", {50, 0}, {100, 100});
    });
    Input& input = w.service<Input>();
    // Each release is within the drag threshold of its press, so neither is a drag.
    input.pointerDown(canvasPointOnScreen({-2, 0}));
    input.pointerUp(canvasPointOnScreen({2, 0}));  // up on the other button
    input.pointerDown(canvasPointOnScreen({-2, 48}));
    input.pointerUp(canvasPointOnScreen({-2, 52}));  // up on nothing
    w.step(kFrame);
    EXPECT_EQ(takeJournal(), Lines{});
    // The same starting point does click A when the release stays on it, so the silence above came
    // from where the pointer was released.
    tap(w, canvasPointOnScreen({-2, 48}));
    EXPECT_EQ(takeJournal(), (Lines{"A.onClick"}));
}

// The tint is multiplied into the colour the image had before the button touched it. The button
// must therefore keep that colour, and not multiply the already tinted one again on the next frame
// or state change.
TEST_F(PointerTest, ButtonTintFollowsItsStateOverTheGraphicsOwnColour) {
    Button* b = nullptr;
    loadScene(w, [&](World& w) {
        b = &addButton(addCanvas(w, "Canvas").object(), "A", {0, 0}, {100, 100});
    });
    Image& image = *b->object().get<Image>();
    const Color own = Color::hex(0x3366CC);
    image.color = own;
    Input& input = w.service<Input>();

    w.step(kFrame);
    EXPECT_EQ(image.color, own);  // normal white leaves it be
    input.pointerDown(canvasPointOnScreen({0, 0}));
    w.step(kFrame);
    EXPECT_EQ(image.color, own * b->pressedColor);
    input.pointerUp(canvasPointOnScreen({0, 0}));
    w.step(kFrame);
    EXPECT_EQ(image.color, own);

    b->interactable = false;
    w.step(kFrame);
    EXPECT_EQ(image.color, own * b->disabledColor);
    const Color repainted = Color::hex(0xFF0000);
    image.color = repainted;  // someone else paints it while disabled
    w.step(kFrame);
    // The button has to notice that the colour is no longer the one it set, and take the new one
    // as its base. Otherwise it would leave the red untinted here, or bring back the old blue once
    // it is enabled again below.
    EXPECT_EQ(image.color, repainted * b->disabledColor);
    b->interactable = true;
    w.step(kFrame);
    EXPECT_EQ(image.color, repainted);
}

// Keys wait until the next step and then count as pressed for that one frame. No release is sent
// here, so the press has to lapse by itself in the second step.
TEST_F(PointerTest, KeyIsPressedOnlyInTheFrameItWentDownAndBackIsEscape) {
    loadScene(w, [](World&) {});
    Input& input = w.service<Input>();
    input.keyDown("Back");
    input.keyDown("5");
    EXPECT_FALSE(input.keyPressed("Escape"));  // not before the frame routes it
    w.step(kFrame);
    EXPECT_TRUE(input.keyPressed("Escape"));
    EXPECT_TRUE(input.keyPressed("5"));
    EXPECT_FALSE(input.keyPressed("6"));
    w.step(kFrame);
    EXPECT_FALSE(input.keyPressed("Escape"));
    EXPECT_FALSE(input.keyPressed("5"));
}

TEST(KeyNames, KnownNamesOnly) {
    for (const char* name : {"Escape", "Back", "F11", "Return", "Space", "Plus", "0", "9", "A", "Z",
                             "Left", "Backspace"})
        EXPECT_TRUE(Input::isKeyName(name)) << name;
    // Near misses: names are case-sensitive, are not abbreviated, and stand for a single digit or
    // letter.
    for (const char* name : {"", "a", "Esc", "F12", "10", "AB"})
        EXPECT_FALSE(Input::isKeyName(name)) << name;
}

}  // namespace
}  // namespace tilltime::test
