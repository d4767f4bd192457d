// The game's own screens, played on frame by frame and drawn by the software painter only where
// they change, against the same frames drawn whole: whatever the painter leaves undrawn (what
// did not change, what a card hides, a kept veiled beginning, all of a turning picture's box
// beyond its disc), the pixels are those of drawing everything.
#include <SDL.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "backends/backend_fixtures.hpp"
#include "backends/sdl/font_book.hpp"
#include "backends/sdl/offscreen.hpp"
#include "backends/sdl/surface_source.hpp"
#include "engine/render/assets.hpp"
#include "engine/render/renderer.hpp"
#include "engine/ui/text_layout.hpp"
#include "engine/world.hpp"
#include "game/level/ui_helper.hpp"
#include "game/state/constants.hpp"
#include "scenes/scene_list.hpp"
#include "support/case_name.hpp"
#include "support/screen_steps.hpp"

namespace tilltime {
namespace {

constexpr double kFrame = 1.0 / 60;

struct Moment {
    const char* name;
    const char* scene;
    double settle;                          // seconds played before the frames are compared
    std::function<void(World&)> then = {};  // what the player does once it has settled
    double after = 0;                       // and the seconds played after that
};

class SceneDamage : public ::testing::TestWithParam<Moment> {
  protected:
    void SetUp() override {
        SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");  // as the game's window asks
        world.service<Assets>().setSource(&source);
        sdl::connectTextMetrics(world.service<TextMetrics>(), fonts);
        registerScenes(world.scenes());
        Constants::resetToInitialValues();
        Constants::LevelNumber = 5;
        world.prefs().set("TermsShown", 1);
        world.prefs().set("userConsent", 1);
    }
    void TearDown() override {
        world.service<Assets>().setSource(nullptr);
        world.service<TextMetrics>().setMeasure({});
        world.service<TextMetrics>().setLineHeight({});
        Constants::resetToInitialValues();
    }
    void play(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds / kFrame + 0.5); ++i) world.step(kFrame);
    }

    World world;
    sdl::FontBook fonts{world.log()};
    sdl::SurfaceSource source{fonts, world.log()};
};

TEST_P(SceneDamage, FramesDrawnWhereTheyChangeLeaveThePixelsOfWholeFrames) {
    const Moment& m = GetParam();
    sdl::Offscreen changed(source), whole(source);
    ASSERT_TRUE(changed.ok() && whole.ok());
    ASSERT_TRUE(world.scenes().load(m.scene));
    world.scenes().applyPending();
    world.random().seed(7);
    Renderer& renderer = world.service<Renderer>();
    // The painter drawing where frames change sees every frame. The one drawing them whole
    // joins a few frames before they are compared: what it draws depends on the last frame
    // alone. While pictures pop in, one that was not drawn again last frame may be drawn
    // straight by one painter and from its copy by the other, a pixel apart: so frames are
    // compared once the moment has settled.
    const auto play = [&](int frames, bool drawnWhole, bool compare) {
        for (int f = 0; f < frames; ++f) {
            world.step(kFrame);
            const DrawList& list = renderer.build();
            SDL_Surface* got = changed.draw(list);
            if (!drawnWhole) continue;
            whole.invalidate();
            SDL_Surface* want = whole.draw(list);
            if (compare) {
                ASSERT_EQ(test::rowsDiffering(got, want), 0) << "frame " << f;
            }
        }
    };
    play(static_cast<int>(m.settle / kFrame), false, false);
    if (m.then) {
        m.then(world);
        play(static_cast<int>(m.after / kFrame), false, false);
    }
    ASSERT_EQ(world.scenes().activeName(), m.scene);
    play(5, true, false);
    play(90, true, true);
}

INSTANTIATE_TEST_SUITE_P(
    Screens, SceneDamage,
    ::testing::Values(Moment{"MainMenu", "MainMenu", 2.0},
                      Moment{"MainMenuCredits", "MainMenu", 1.0,
                             [](World& w) { test::press(w, "Credits"); }, 0.5},
                      Moment{"LevelPanel", "GamePlay", 1.0},
                      Moment{"LevelWonUnderTheInterstitial", "GamePlay", 0.5,
                             test::inTheLevel(&UIHelper::levelCompleteFunction), 1.0}),
    test::NameEachCase());

}  // namespace
}  // namespace tilltime
