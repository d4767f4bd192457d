// The showcase drawn offscreen: its sprite, text and emoji come out where the scene put them.
#include <SDL.h>
#include <gtest/gtest.h>

#include "backends/backend_fixtures.hpp"
#include "backends/sdl/font_book.hpp"
#include "backends/sdl/offscreen.hpp"
#include "backends/sdl/surface_source.hpp"
#include "engine/render/assets.hpp"
#include "engine/render/renderer.hpp"
#include "engine/ui/text_layout.hpp"
#include "scenes/showcase/showcase_scene.hpp"

namespace tilltime {
namespace {

struct ShowcaseRender : ::testing::Test {
    World world;
    sdl::FontBook fonts{world.log()};
    sdl::SurfaceSource source{fonts, world.log()};

    void SetUp() override {
        world.service<Assets>().setSource(&source);
        sdl::connectTextMetrics(world.service<TextMetrics>(), fonts);
        world.scenes().add("Showcase", buildShowcase);
        world.scenes().load("Showcase");
        world.scenes().applyPending();
        for (int i = 0; i < 30; ++i) world.step(1.0 / 60);
    }
    void TearDown() override {
        world.service<TextMetrics>().setMeasure({});
        world.service<TextMetrics>().setLineHeight({});
        world.service<Assets>().setSource(nullptr);
    }

    // The screen rectangle of an object's graphic, in reference pixels from the top left.
    static SDL_Rect screenRect(Object& o) {
        Rect r = o.getInChildren<Graphic>()->bounds();
        if (!canvasOf(o)) {  // a world sprite: through the camera
            const Camera* cam = Camera::main(o.world());
            const Vec2 a = cam->worldToScreen({r.x0, r.y1}), b = cam->worldToScreen({r.x1, r.y0});
            return {int(a.x), int(a.y), int(b.x - a.x), int(b.y - a.y)};
        }
        const Vec2 a = ReferenceView::canvasToScreen({r.x0, r.y1});
        return {int(a.x), int(a.y), int(r.width()), int(r.height())};
    }
};

TEST_F(ShowcaseRender, SpriteTextAndEmojiAreDrawnWhereTheSceneSaysTheyAre) {
    sdl::Offscreen picture(source);
    ASSERT_TRUE(picture.ok()) << picture.error();
    SDL_Surface* s = picture.draw(world.service<Renderer>().build());
    const Color background = Camera::main(world)->background;

    struct Case {
        const char* object;
        int minDiffering;  // pixels unlike the background
        int minColourful;  // clearly coloured ones
    };
    // The trolley is grey metal; the subtitle is ink on the bare wall; the apple is a red emoji.
    for (const Case& c :
         {Case{"Trolley", 2000, 0}, Case{"Subtitle", 1500, 0}, Case{"Apple", 3000, 2000}}) {
        Object* o = world.find(c.object);
        ASSERT_NE(o, nullptr) << c.object;
        const SDL_Rect r = screenRect(*o);
        const auto n = test::countPixels(s, r.x, r.y, r.x + r.w, r.y + r.h, background);
        EXPECT_GE(n.differing, c.minDiffering) << c.object;
        EXPECT_GE(n.colourful, c.minColourful) << c.object;
    }

    // And an empty corner of the floor stays the background.
    const auto corner = test::countPixels(s, 0, 640, 60, 700, background);
    EXPECT_EQ(corner.differing, 0);
}

}  // namespace
}  // namespace tilltime
