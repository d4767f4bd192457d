// The draw list: drawing order, placement through the camera and canvases, fills, clipping.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/anim/particles.hpp"
#include "engine/engine_fixtures.hpp"
#include "engine/render/draw_list.hpp"
#include "engine/render/renderer.hpp"
#include "engine/ui/scroll_rect.hpp"

namespace tilltime::test {
namespace {

// A sprite whose texture id names it in the draw list.
SpritePtr sprite(int id, int width = 100, int height = 100) {
    // Built by hand, without the picture store. At 100 pixels to the unit, the default size is one
    // world unit square.
    auto s = std::make_shared<Sprite>();
    s->name = "s" + std::to_string(id);
    s->texture = id;
    s->width = width;
    s->height = height;
    return s;
}

// The size is half the height of the view in world units. On the 720 pixel high screen 3.6 gives
// 100 pixels to the unit, which keeps the expected numbers in these tests simple.
Object& camera(World& w, Vec2 at = {}, float size = 3.6f) {
    Object& o = w.createObject("Main Camera");
    o.setTag("MainCamera");
    o.transform.position = {at.x, at.y, -10};
    o.add<Camera>().orthographicSize = size;
    return o;
}

SpriteRenderer& worldSprite(Object& o, int id, int order = 0) {
    auto& r = o.add<SpriteRenderer>();
    r.sprite = sprite(id);
    r.sortingOrder = order;
    return r;
}

Object& canvas(World& w, RenderMode mode, int order, std::string name = "Canvas") {
    Object& o = w.createObject(std::move(name));
    auto& c = o.add<Canvas>();
    c.renderMode = mode;
    c.sortingOrder = order;
    return o;
}

// The position is relative to the parent, with y upwards, and the size is in the parent's pixels.
// The id is used for both the object's name and the texture, as the tests tell images apart by
// texture.
Image& image(Object& parent, int id, Vec2 at = {}, Vec2 size = {100, 100}) {
    Object& o = parent.createChild("Image" + std::to_string(id));
    o.transform.position = {at.x, at.y, 0};
    auto& i = o.add<Image>();
    i.sprite = sprite(id);
    i.size = size;
    return i;
}

// Reduces a list to its texture ids in drawing order. What comes later is painted over what comes
// earlier.
std::vector<int> textures(const DrawList& list) {
    std::vector<int> out;
    for (const DrawCommand& c : list.commands) out.push_back(c.texture);
    return out;
}

// Positions go through several float steps, so a thousandth of a pixel is allowed for.
void expectNear(Vec2 actual, Vec2 expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-3) << what;
}

TEST(DrawList, WorldSpritesGoBySortingOrderThenTreeOrder) {
    World w;
    camera(w);
    Object& a = w.createObject("A");
    worldSprite(a, 1, 0);
    worldSprite(a.createChild("C"), 3, 0);
    worldSprite(w.createObject("B"), 2, -1);
    worldSprite(w.createObject("D"), 4, 5);
    worldSprite(w.createObject("E"), 5, 0);
    // Order -1 comes first and order 5 last. Between them three sprites share order 0 and follow
    // the tree: A, then its child C, then E.
    EXPECT_EQ(textures(buildDrawList(w)), (std::vector<int>{2, 1, 3, 5, 4}));
}

TEST(DrawList, CanvasesDrawOverTheWorldInTheirOwnOrder) {
    World w;
    camera(w);
    // A sorting order of 100 does not lift a sprite above any canvas: orders are compared only
    // among things of the same layer.
    worldSprite(w.createObject("Floor"), 1, 100);
    Object& front = canvas(w, RenderMode::ScreenSpace, 1, "Front");
    image(front, 10);
    Object& panel = image(front, 11).object();
    image(panel, 14);  // a child draws over its parent, under the parent's later siblings
    image(front, 12);
    Object& nested = front.createChild("Nested");
    nested.add<Canvas>().sortingOrder = -100;  // part of the outer canvas's tree
    image(nested, 13);
    image(canvas(w, RenderMode::ScreenSpace, 0, "Back"), 20);
    Object& board = canvas(w, RenderMode::WorldSpace, 5, "Board");
    // Canvas children measure in pixels, so this scale makes a hundred of them one world unit.
    board.transform.scale = {0.01f, 0.01f, 1};
    image(board, 30);

    // The layers go world sprites, then world canvases, then screen canvases. That is why 30, on a
    // canvas of order 5, still comes before 20, on a screen canvas of order 0. Within Front the
    // tree decides, so 13 stays last.
    EXPECT_EQ(textures(buildDrawList(w)), (std::vector<int>{1, 30, 20, 10, 11, 14, 12, 13}));
}

TEST(DrawList, ListsOnlyWhatCanBeSeen) {
    World w;
    camera(w);
    worldSprite(w.createObject("Shown"), 1);
    Object& hidden = w.createObject("Hidden");
    // The sprite sits on a child that is itself active, so it is the inactive parent that must
    // hide it.
    worldSprite(hidden.createChild("Child"), 2);
    hidden.setActive(false);
    worldSprite(w.createObject("Disabled"), 3).setEnabled(false);
    Object& away = w.createObject("Away");
    // The view reaches 6.4 units to either side of the camera, half of 1280 pixels at 100 to the
    // unit.
    away.transform.position = {20, 0, 0};  // far right of the view
    worldSprite(away, 4);
    worldSprite(w.createObject("Clear"), 5).color = Color::clear();
    image(w.createObject("NoCanvas"), 6);  // a UI image outside any canvas
    Object& off = canvas(w, RenderMode::ScreenSpace, 0, "Off");
    off.get<Canvas>()->setEnabled(false);
    image(off, 7);
    Object& on = canvas(w, RenderMode::ScreenSpace, 0, "On");
    image(on, 8).fillMethod = FillMethod::Horizontal;
    // The first child of On is the image added just above. An image with a fill method and an
    // amount of 0 has no area and is left out.
    on.child(0)->get<Image>()->fillAmount = 0;  // nothing left of it
    image(on, 9);

    EXPECT_EQ(textures(buildDrawList(w)), (std::vector<int>{1, 9}));
}

// World sprites and world canvases need a camera to be placed, so they are left out without one.
// Screen canvases do not, and the background is then black.
TEST(DrawList, WithoutACameraOnlyScreenCanvasesAreDrawn) {
    World w;
    worldSprite(w.createObject("Sprite"), 1);
    Object& board = canvas(w, RenderMode::WorldSpace, 0, "Board");
    board.transform.scale = {0.01f, 0.01f, 1};
    image(board, 2);
    image(canvas(w, RenderMode::ScreenSpace, 0), 3);
    const DrawList list = buildDrawList(w);
    EXPECT_EQ(textures(list), (std::vector<int>{3}));
    EXPECT_EQ(list.background, Color::black());
}

// The middle of the 1280 by 720 screen is (640, 360) and screen y runs downwards. In the second
// case the sprite is one unit right of and above the camera, hence (740, 260). In the third, size
// 7.2 halves the scale to 50 pixels a unit: 2 right is 100 pixels, 1 down is 50, and the picture
// shrinks to 50 by 25.
TEST(DrawList, PlacesSpritesThroughTheCamera) {
    struct Case {
        Vec2 cameraAt;
        float size;
        Vec2 spriteAt;
        Vec2 center, extent;
    } cases[] = {
        {{0, 0}, 3.6f, {0, 0}, {640, 360}, {100, 50}},
        {{1, 0.5f}, 3.6f, {2, 1.5f}, {740, 260}, {100, 50}},
        {{0, 0}, 7.2f, {2, -1}, {740, 410}, {50, 25}},
        {{-3, 0}, 1.8f, {-3, 1}, {640, 160}, {200, 100}},
    };
    for (const Case& c : cases) {
        World w;
        camera(w, c.cameraAt, c.size).get<Camera>()->background = Color::hex(0x123456);
        Object& o = w.createObject("Sprite");
        o.transform.position = {c.spriteAt.x, c.spriteAt.y, 0};
        o.add<SpriteRenderer>().sprite = sprite(1, 100, 50);
        const DrawList list = buildDrawList(w);
        ASSERT_EQ(list.size(), 1u);
        expectNear(list.commands[0].center, c.center, "center");
        expectNear(list.commands[0].size, c.extent, "size");
        EXPECT_EQ(list.background, Color::hex(0x123456));
    }
}

// Screen angles run the other way from world angles, because y points down, so 30 becomes -30. A
// turn past a quarter is written as a smaller one with both mirrors: -120 becomes 120, and taking
// half a turn off leaves -60. A negative x scale and flipX each mirror once, so together they
// cancel out.
TEST(DrawList, TurnsAndMirrorsAsTheObjectDoes) {
    struct Case {
        float rotation, scaleX;
        bool flipX;
        float angle;
        bool wantFlipX, wantFlipY;
    } cases[] = {
        {30, 1, false, -30, false, false},  // anticlockwise in the world, on screen too
        {0, 1, true, 0, true, false},
        {0, -1, false, 0, true, false},
        {0, -1, true, 0, false, false},
        {180, 1, false, 0, true, true},  // half a turn is both mirrors
        {-120, 1, false, -60, true, true},
    };
    for (const Case& c : cases) {
        World w;
        camera(w);
        Object& o = w.createObject("Sprite");
        o.transform.euler.z = c.rotation;
        o.transform.scale.x = c.scaleX;
        worldSprite(o, 1).flipX = c.flipX;
        const DrawList list = buildDrawList(w);
        ASSERT_EQ(list.size(), 1u);
        const DrawCommand& cmd = list.commands[0];
        EXPECT_NEAR(cmd.angle, c.angle, 1e-3) << c.rotation;
        EXPECT_EQ(cmd.flipX, c.wantFlipX) << c.rotation << " " << c.scaleX;
        EXPECT_EQ(cmd.flipY, c.wantFlipY) << c.rotation << " " << c.scaleX;
        expectNear(cmd.size, {100, 100}, "size");
    }
}

// The image covers x 540 to 740 and y 310 to 410. A quarter from the left keeps 540 to 590, whose
// centre is 565; from the right it keeps 690 to 740, centre 715. Origin 0 of a vertical fill is
// the bottom: the lower half is centred on 385 and shows the source from 0.5 to 1, as source y
// runs downwards. An amount above 1 counts as full, and without a method the amount is ignored.
TEST(DrawList, ImageFillShowsThePartOfThePictureItAmountsTo) {
    struct Case {
        FillMethod method;
        int origin;
        float amount;
        Vec2 center, size;
        Rect source;
    } cases[] = {
        {FillMethod::None, 0, 0.5f, {640, 360}, {200, 100}, {0, 0, 1, 1}},
        {FillMethod::Horizontal, 0, 0.25f, {565, 360}, {50, 100}, {0, 0, 0.25f, 1}},
        {FillMethod::Horizontal, 1, 0.25f, {715, 360}, {50, 100}, {0.75f, 0, 1, 1}},
        {FillMethod::Horizontal, 0, 1.5f, {640, 360}, {200, 100}, {0, 0, 1, 1}},
        {FillMethod::Vertical, 0, 0.5f, {640, 385}, {200, 50}, {0, 0.5f, 1, 1}},
        {FillMethod::Vertical, 1, 0.5f, {640, 335}, {200, 50}, {0, 0, 1, 0.5f}},
    };
    for (const Case& c : cases) {
        World w;
        Image& i = image(canvas(w, RenderMode::ScreenSpace, 0), 1, {}, {200, 100});
        i.fillMethod = c.method;
        i.fillOrigin = c.origin;
        i.fillAmount = c.amount;
        i.color = Color::hex(0x5CD65C, 0.5f);
        const DrawList list = buildDrawList(w);
        ASSERT_EQ(list.size(), 1u);
        const DrawCommand& cmd = list.commands[0];
        expectNear(cmd.center, c.center, "center");
        expectNear(cmd.size, c.size, "size");
        // The source is given in fractions of the picture, so it needs a finer tolerance than the
        // pixels do.
        EXPECT_NEAR(cmd.source.x0, c.source.x0, 1e-5);
        EXPECT_NEAR(cmd.source.y0, c.source.y0, 1e-5);
        EXPECT_NEAR(cmd.source.x1, c.source.x1, 1e-5);
        EXPECT_NEAR(cmd.source.y1, c.source.y1, 1e-5);
        EXPECT_EQ(cmd.color, Color::hex(0x5CD65C, 0.5f));  // the tint
    }
}

TEST(DrawList, ImageWithoutASpriteIsAPlainRectangle) {
    World w;
    Image& i = image(canvas(w, RenderMode::ScreenSpace, 0), 1, {-540, 260}, {200, 100});
    i.sprite = nullptr;
    i.color = Color::hex(0xFF6B5B);
    const DrawList list = buildDrawList(w);
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list.commands[0].texture, -1);
    // The offset (-540, 260) from the centre of the screen gives 640 - 540 and 360 - 260.
    expectNear(list.commands[0].center, {100, 100}, "center");
    EXPECT_EQ(list.commands[0].color, Color::hex(0xFF6B5B));
}

TEST(DrawList, ImageTakesItsSpritesNativeSize) {
    World w;
    Image& i = image(canvas(w, RenderMode::ScreenSpace, 0), 1, {}, {10, 10});
    i.setNativeSize();
    EXPECT_EQ(i.size, (Vec2{100, 100}));
    // show() sets both the sprite and the size, where assigning the sprite alone would leave the
    // size as it was.
    i.show(sprite(2, 64, 48));
    EXPECT_EQ(i.size, (Vec2{64, 48}));
    EXPECT_EQ(i.sprite->texture, 2);
    i.sprite = nullptr;
    i.setNativeSize();  // nothing to measure: the size stays
    EXPECT_EQ(i.size, (Vec2{64, 48}));

    // Keeping the aspect fits the picture inside the box.
    i.sprite = sprite(3, 200, 100);
    i.size = {100, 100};
    i.preserveAspect = true;
    const DrawList list = buildDrawList(w);
    ASSERT_EQ(list.size(), 1u);
    // A 200 by 100 picture in a 100 by 100 box is scaled by a half, so its width fills the box and
    // its height does not.
    expectNear(list.commands[0].size, {100, 50}, "fitted");
}

TEST(DrawList, CanvasChildrenAreInCanvasPixels) {
    World w;
    camera(w, {1, 0});
    Object& screen = canvas(w, RenderMode::ScreenSpace, 0);
    screen.transform.position = {5, 5, 0};  // a screen canvas is the screen, wherever it is
    Object& group = screen.createChild("Group");
    group.transform.position = {100, 50, 0};
    // A parent's scale applies to both the offset and the size of its children: x is 100 + 2 * 10
    // = 120, and the 30 by 20 image is drawn as 60 by 40.
    group.transform.scale = {2, 2, 1};
    image(group, 1, {10, 0}, {30, 20});
    Object& board = canvas(w, RenderMode::WorldSpace, 0, "Board");
    board.transform.position = {2, 1, 0};
    board.transform.scale = {0.01f, 0.01f, 1};
    image(board, 2, {50, 0}, {40, 40});

    const DrawList list = buildDrawList(w);
    ASSERT_EQ(list.size(), 2u);
    // The image's offset of 50 canvas pixels is half a unit, so it lies at x 2.5, which is 1.5
    // right of the camera: 640 + 150. The board comes first in the list because world canvases
    // draw before screen ones.
    expectNear(list.commands[0].center, {790, 260}, "board: world (2.5, 1) seen from x 1");
    expectNear(list.commands[0].size, {40, 40}, "board size");
    expectNear(list.commands[1].center, {760, 310}, "screen: (120, 50) from the centre");
    expectNear(list.commands[1].size, {60, 40}, "screen size");
}

// Text is laid out at the size it has on the screen rather than being stretched afterwards. The
// scale of 2 turns a font size of 30 into 60 pixels and the 200 by 40 box into 400 by 80.
TEST(DrawList, TextsKeepTheirStyleAtScreenSize) {
    World w;
    Object& c = canvas(w, RenderMode::ScreenSpace, 0);
    Object& big = c.createChild("Big");
    big.transform.scale = {2, 2, 1};
    Text& t = big.add<Text>();
    t.text = "Total 12.50";
    t.fontSize = 30;
    t.bold = true;
    t.align = TextAlign::Right;
    t.size = {200, 40};
    t.color = Color::hex(0x15311C);
    Text& plain = c.createChild("Plain").add<Text>();
    plain.text = "Hello";
    plain.wrap = false;
    plain.outline = Color::hex(0x2D2A32);
    c.createChild("Empty").add<Text>();  // no words, nothing drawn

    const DrawList list = buildDrawList(w);
    ASSERT_EQ(list.size(), 2u);
    ASSERT_EQ(list.texts.size(), 2u);
    const DrawCommand& first = list.commands[0];
    EXPECT_EQ(first.kind, DrawKind::Text);
    expectNear(first.size, {400, 80}, "box");
    EXPECT_EQ(first.color, Color::hex(0x15311C));
    // A text command holds an index into the list's texts, where the words and their style are
    // kept.
    const TextRun& run = list.texts[static_cast<std::size_t>(first.text)];
    EXPECT_EQ(run.text, "Total 12.50");
    EXPECT_EQ(run.pixelSize, 60);
    EXPECT_TRUE(run.bold);
    EXPECT_EQ(run.align, TextAlign::Right);
    // The wrap width is the box's width on the screen. The second text, with wrapping off, has 0
    // here, which means no limit.
    EXPECT_EQ(run.wrapWidth, 400);
    // Zero stands for no outline, so a text has one only if its colour was set.
    EXPECT_EQ(run.outlineWidth, 0);
    const TextRun& second = list.texts[static_cast<std::size_t>(list.commands[1].text)];
    EXPECT_EQ(second.wrapWidth, 0);
    EXPECT_GT(second.outlineWidth, 0);
    EXPECT_EQ(second.outline, Color::hex(0x2D2A32));
}

// A mask limits what lies below its object in the tree, and nested masks narrow each other. An
// image wholly outside its clip is dropped, as 3 is, while one partly inside is listed whole with
// its clip beside it.
TEST(DrawList, MasksClipTheirDescendants) {
    World w;
    Object& c = canvas(w, RenderMode::ScreenSpace, 0);
    Object& viewport = image(c, 1, {100, 0}, {200, 100}).object();
    viewport.add<RectMask>().size = {200, 100};
    image(viewport, 2, {0, 0}, {50, 50});
    image(viewport, 3, {500, 0}, {50, 50});  // wholly outside the mask
    Object& inner = image(viewport, 4, {90, 0}, {40, 40}).object();
    inner.add<RectMask>().size = {40, 40};
    image(inner, 5, {0, 0}, {100, 100});
    Object& list = c.createChild("List");
    list.transform.position = {-300, 0, 0};
    // A ScrollRect clips to its viewport without a RectMask of its own.
    list.add<ScrollRect>().viewportSize = {100, 300};
    image(list, 6, {0, 100}, {80, 80});
    image(c, 7);  // after the mask: not clipped

    const DrawList out = buildDrawList(w);
    EXPECT_EQ(textures(out), (std::vector<int>{1, 2, 4, 5, 6, 7}));
    // Finds the clip rectangle of the image with the given texture. An unclipped image gives an
    // empty Rect, so clipped() is there to tell whether there was a clip at all.
    auto clipOf = [&](int texture) -> Rect {
        for (const DrawCommand& cmd : out.commands)
            if (cmd.texture == texture && cmd.clip >= 0)
                return out.clips[static_cast<std::size_t>(cmd.clip)];
        return {};
    };
    auto clipped = [&](int texture) {
        // A command's clip is an index into the list's clips and is negative when nothing clips
        // it.
        for (const DrawCommand& cmd : out.commands)
            if (cmd.texture == texture) return cmd.clip >= 0;
        return false;
    };
    EXPECT_FALSE(clipped(1));  // a mask does not clip its own picture
    EXPECT_FALSE(clipped(7));
    // The viewport's centre is at x 640 + 100 and it is 200 by 100, hence 640 to 840 and 310 to
    // 410.
    const Rect mask = clipOf(2);
    EXPECT_FLOAT_EQ(mask.x0, 640);
    EXPECT_FLOAT_EQ(mask.y0, 310);
    EXPECT_FLOAT_EQ(mask.x1, 840);
    EXPECT_FLOAT_EQ(mask.y1, 410);
    EXPECT_TRUE(clipped(4));
    // The inner mask is centred at 100 + 90 = 190 from the middle, that is 830, so on its own it
    // would reach from 810 to 850. The outer one ends at 840 and cuts it there. Its height lies
    // within the outer mask and stays 40.
    const Rect both = clipOf(5);  // the inner mask, cut by the outer one
    EXPECT_FLOAT_EQ(both.x0, 810);
    EXPECT_FLOAT_EQ(both.x1, 840);
    EXPECT_FLOAT_EQ(both.y0, 340);
    EXPECT_FLOAT_EQ(both.y1, 380);
    // The list is centred on x 340 and y 360 with a viewport of 100 by 300. The clip belongs to
    // the viewport and does not depend on where the image in it lies.
    const Rect scroll = clipOf(6);
    EXPECT_FLOAT_EQ(scroll.x0, 290);
    EXPECT_FLOAT_EQ(scroll.x1, 390);
    EXPECT_FLOAT_EQ(scroll.y0, 210);
    EXPECT_FLOAT_EQ(scroll.y1, 510);
}

TEST(DrawList, ParticlesFadeOverTheirLife) {
    World w;
    loadScene(w, [](World& w) {
        camera(w);
        auto& p = w.createObject("Sparks").add<ParticleSystem>();
        p.sprite = sprite(9, 50, 50);
        p.burstCount = 5;
        p.lifetime = 1;
        p.size = 0.5f;
        // Equal bounds give all the particles the same speed.
        p.speedMin = p.speedMax = 1;
        p.color = Color::hex(0xFFC83D, 0.8f);
    });
    auto* system = w.findComponent<ParticleSystem>();
    system->Play();
    stepFrames(w, 30);  // half a second
    const DrawList list = buildDrawList(w);
    // Each particle has one command, in the same order, which lets the loop compare them by index.
    ASSERT_EQ(list.size(), system->particles().size());
    ASSERT_EQ(list.size(), 5u);
    for (std::size_t i = 0; i < list.size(); ++i) {
        const DrawCommand& cmd = list.commands[i];
        EXPECT_EQ(cmd.texture, 9);
        EXPECT_NEAR(cmd.color.a, 0.8f * system->lifeLeft(system->particles()[i]), 1e-4);
        // The line above would also hold if lifeLeft stayed at 1. This one makes sure that the
        // particles have really faded: with half their life gone, about 0.4 is left of the 0.8.
        EXPECT_LT(cmd.color.a, 0.8f * 0.6f);
        expectNear(cmd.size, {50, 50}, "size");
        const Vec2 p = system->particles()[i].position;
        // Particles move in world units with y upwards, so y is subtracted on the screen.
        expectNear(cmd.center, {640 + p.x * 100, 360 - p.y * 100}, "position");
    }
}

TEST(Bounds, AreInWorldUnitsForSpritesAndCanvasPixelsForUi) {
    World w;
    Object& s = w.createObject("Sprite");
    s.transform.position = {1, 2, 0};
    s.transform.scale = {2, 1, 1};
    s.add<SpriteRenderer>().sprite = sprite(1, 100, 50);
    const Rect sb = s.get<SpriteRenderer>()->bounds();
    EXPECT_FLOAT_EQ(sb.x0, 0);
    EXPECT_FLOAT_EQ(sb.x1, 2);
    EXPECT_FLOAT_EQ(sb.y0, 1.75f);
    EXPECT_FLOAT_EQ(sb.y1, 2.25f);

    Object& c = canvas(w, RenderMode::ScreenSpace, 0);
    c.transform.position = {7, 7, 0};  // not part of the chain
    Object& g = c.createChild("Group");
    g.transform.position = {100, 0, 0};
    Image& i = image(g, 2, {0, 50}, {40, 20});
    const Rect ib = i.bounds();
    // The group's 100 and the image's own 0 put the centre at x 100, and half the width of 40 lies
    // on either side.
    EXPECT_FLOAT_EQ(ib.x0, 80);
    EXPECT_FLOAT_EQ(ib.x1, 120);
    EXPECT_FLOAT_EQ(ib.y0, 40);
    EXPECT_FLOAT_EQ(ib.y1, 60);
    // The image is two levels below the canvas, so canvasOf has to climb past the group to find
    // it.
    EXPECT_EQ(canvasOf(i.object()), c.get<Canvas>());
    Text& t = g.add<Text>();
    t.size = {300, 60};
    // The text sits on the group itself, centred at x 100 and 300 wide, so it starts at -50.
    EXPECT_FLOAT_EQ(t.bounds().x0, -50);
    EXPECT_FLOAT_EQ(t.bounds().y1, 30);
}

TEST(Camera, ScreenAndWorldPointsRoundTrip) {
    struct Case {
        Vec2 at;
        float size;
        Vec2 screen, world;
    } cases[] = {
        {{0, 0}, 3.6f, {640, 360}, {0, 0}},         {{0, 0}, 3.6f, {0, 0}, {-6.4f, 3.6f}},
        {{0, 0}, 3.6f, {1280, 720}, {6.4f, -3.6f}}, {{2, -1}, 3.6f, {740, 460}, {3, -2}},
        {{0, 0}, 7.2f, {1280, 360}, {12.8f, 0}},
    };
    for (const Case& c : cases) {
        World w;
        const Camera& cam = *camera(w, c.at, c.size).get<Camera>();
        // 360 is half the height of the screen in pixels, and the size is half the height of the
        // view in units.
        EXPECT_FLOAT_EQ(cam.pixelsPerUnit(), 360 / c.size);
        const Vec2 world = cam.screenToWorld(c.screen);
        EXPECT_NEAR(world.x, c.world.x, 1e-4);
        EXPECT_NEAR(world.y, c.world.y, 1e-4);
        // Goes back from the computed point, not the table's, so the two conversions are tested as
        // each other's inverse. For the camera at (2, -1), the screen point (740, 460) is one unit
        // right and one down, that is (3, -2).
        const Vec2 back = cam.worldToScreen(world);
        EXPECT_NEAR(back.x, c.screen.x, 1e-3);
        EXPECT_NEAR(back.y, c.screen.y, 1e-3);
    }
}

// The tagged camera wins although it was made later. Once it is inactive the search falls back to
// the first one, and a disabled camera does not count, so in the end there is none. Callers must
// expect null.
TEST(Camera, MainIsTheTaggedActiveOneElseTheFirstActive) {
    World w;
    EXPECT_EQ(Camera::main(w), nullptr);
    Object& plain = w.createObject("Plain");
    Camera& first = plain.add<Camera>();
    EXPECT_EQ(Camera::main(w), &first);
    Object& tagged = camera(w);
    EXPECT_EQ(Camera::main(w), tagged.get<Camera>());
    tagged.setActive(false);
    EXPECT_EQ(Camera::main(w), &first);
    first.setEnabled(false);
    EXPECT_EQ(Camera::main(w), nullptr);
}

// Counts the lists it is given.
struct CountingPainter : Painter {
    std::vector<std::size_t> sizes;
    // Notes one entry for each paint, so the length of sizes is the number of paints and each
    // entry is how much was drawn.
    void paint(const DrawList& list) override { sizes.push_back(list.size()); }
};

TEST(Renderer, PaintsEachFrameOnlyWithAPainter) {
    World w;
    camera(w);
    worldSprite(w.createObject("One"), 1);
    Renderer& r = w.service<Renderer>();
    stepFrames(w, 2);
    EXPECT_EQ(r.lastList().size(), 0u);  // nothing built without a painter

    CountingPainter painter;
    r.setPainter(&painter);
    stepFrames(w, 1);
    worldSprite(w.createObject("Two"), 2);
    stepFrames(w, 1);
    // The two frames before the painter was set left no entry, and the list is built afresh each
    // frame, so the second sprite shows up in the very next one.
    EXPECT_EQ(painter.sizes, (std::vector<std::size_t>{1, 2}));
    EXPECT_EQ(textures(r.lastList()), (std::vector<int>{1, 2}));
    // The renderer keeps only a pointer, and the painter, declared after the world, is destroyed
    // before it. Taking it off first keeps the renderer from being left with a dangling pointer.
    r.setPainter(nullptr);
}

}  // namespace
}  // namespace tilltime::test
