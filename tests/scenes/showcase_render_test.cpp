// The showcase drawn offscreen: its sprite, text and emoji come out where the scene put them.
#include <SDL.h>
#include <gtest/gtest.h>

#include "backends/backend_fixtures.hpp"
#include "backends/sdl/font_book.hpp"
#include "backends/sdl/offscreen.hpp"
#include "backends/sdl/surface_source.hpp"
#include "engine/anim/particles.hpp"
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

// What a person sees at a glance: the title on its sign, nothing over the captions, and the
// coins of the burst on screen for their whole flight.
TEST_F(ShowcaseRender, TheTitleSitsInItsSignAndNothingCoversACaption) {
    const auto inside = [](const Rect& in, const Rect& out) {
        return in.x0 >= out.x0 && in.x1 <= out.x1 && in.y0 >= out.y0 && in.y1 <= out.y1;
    };
    const auto overlap = [](const Rect& a, const Rect& b) {
        return a.x0 < b.x1 && b.x0 < a.x1 && a.y0 < b.y1 && b.y0 < a.y1;
    };
    const Rect badge = world.findByPath("/Canvas/Badge")->get<Image>()->bounds();
    // The board of the badge picture: (50, 76) to (470, 170) of 520 x 220.
    const float sx = badge.width() / 520, sy = badge.height() / 220;
    const Rect board{badge.x0 + 50 * sx, badge.y1 - 170 * sy, badge.x0 + 470 * sx,
                     badge.y1 - 76 * sy};
    const Text& title = *world.findByPath("/Canvas/Title")->get<Text>();
    const float width = world.service<TextMetrics>().width(title.text, title);
    const Vec3 at = title.object().worldPosition();
    const Rect words{at.x - width / 2, at.y - title.fontSize * 0.5f, at.x + width / 2,
                     at.y + title.fontSize * 0.5f};
    EXPECT_TRUE(inside(words, board)) << "the title is on the sign's board";

    for (const char* caption : {"/Canvas/Hint", "/Canvas/Subtitle"}) {
        const Rect text = world.findByPath(caption)->get<Text>()->bounds();
        for (int frame = 0; frame < 6 * 60; frame += 15) {  // the stroll's whole loop
            const Rect walker = world.findByPath("/Canvas/Stroller/Figure")->get<Image>()->bounds();
            EXPECT_FALSE(overlap(walker, text)) << caption << " at frame " << frame;
            for (int i = 0; i < 15; ++i) world.step(1.0 / 60);
        }
    }

    const ParticleSystem& burst = *world.findByPath("/Canvas/Coins")->get<ParticleSystem>();
    world.findByPath("/Canvas/Coins")->get<ParticleSystem>()->Play();
    const Vec3 from = burst.object().worldPosition();
    const Rect view{-ReferenceView::kWidth / 2.0f, -ReferenceView::kHeight / 2.0f,
                    ReferenceView::kWidth / 2.0f, ReferenceView::kHeight / 2.0f};
    int seen = 0;
    for (int frame = 0; frame < 84 && burst.isPlaying(); ++frame) {
        for (const ParticleSystem::Particle& p : burst.particles()) {
            const Vec2 c{from.x + p.position.x, from.y + p.position.y};
            EXPECT_TRUE(view.contains(c)) << "a coin off screen at frame " << frame;
            ++seen;
        }
        world.step(1.0 / 60);
    }
    EXPECT_GT(seen, 0);
}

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
