// Lists that glide on their own to show there is more: a horizontal one from its right end to
// its left after a start delay, a vertical one from its bottom to its top at once.
#include <gtest/gtest.h>

#include "engine/pointer_fixtures.hpp"
#include "game/presentation/auto_scroll_rect_horizontal.hpp"
#include "game/presentation/auto_scroll_rect_vertical.hpp"

namespace tilltime::test {
namespace {

// Positions here are normalised: x runs from 0 at the left end to 1 at the right, y from 0 at the
// bottom to 1 at the top.
class AutoScroll : public ::testing::Test {
  protected:
    // A 400 x 300 view over 1200 x 900 content, resting at `rest` on both axes, with the
    // component made by `attach`.
    template <class Glide>
    Glide& build(Vec2 rest, float scrollTime, float startTime = 0) {
        Glide* glide = nullptr;
        loadScene(w, [&](World& world) {
            Image& view = addImage(addCanvas(world, "Canvas").object(), "View", {0, 0}, {400, 300});
            list = &view.object().add<ScrollRect>();
            list->viewportSize = {400, 300};
            // Content larger than the view on both axes leaves room to scroll, 800 across and 600
            // down, so a move on the wrong axis would show.
            list->contentSize = {1200, 900};
            list->content = &view.object().createChild("Content");
            list->setNormalizedPosition(rest);
            glide = &view.object().add<Glide>();
            glide->myScrollRect = list;
            glide->scrollTime = scrollTime;
            // Decided at compile time: a component with a StartTime field gets the delay, and for
            // one without it `startTime` is ignored, so one builder serves both kinds.
            if constexpr (requires { glide->StartTime; }) glide->StartTime = startTime;
        });
        return *glide;
    }
    // Rounds to the nearest whole frame, so that a quotient just under a whole number doesn't lose
    // a frame.
    void wait(double seconds) { stepFrames(w, static_cast<int>(std::lround(seconds / kFrame))); }
    float x() const { return list->horizontalNormalizedPosition(); }
    float y() const { return list->verticalNormalizedPosition(); }

    World w;
    // Null until build() has run, so x() and y() may be called only after it.
    ScrollRect* list = nullptr;
};

TEST_F(AutoScroll, AHorizontalListStandsStillForItsDelayAndPauseThenGlidesToItsLeftEnd) {
    build<AutoScrollRectHorizontal>({0.5f, 0.5f}, 2, 1);
    wait(1.3);
    EXPECT_FLOAT_EQ(x(), 0.5f) << "still for 1 s and the 0.3 s pause";
    wait(0.05);
    // Three frames of 1/60 s in a glide of 2 s cover at most 0.025, which leaves x at about 0.975.
    EXPECT_GT(x(), 0.97f) << "the first steps are just past the right end";
    wait(1);
    EXPECT_NEAR(x(), 0.5f, 0.04f);
    wait(1);
    EXPECT_NEAR(x(), 0, 1e-5f);
    EXPECT_NEAR(y(), 0.5f, 1e-5f) << "the other axis is left alone";
    // Moves the list by hand after the glide: a glide still running would overwrite the 0.7.
    list->setHorizontalNormalizedPosition(0.7f);
    wait(0.5);
    EXPECT_NEAR(x(), 0.7f, 1e-5f) << "the glide has ended";
}

TEST_F(AutoScroll, AVerticalListGlidesFromItsBottomToItsTopRightAfterThePause) {
    // The list already rests at the top, where the glide ends, so the jump to the bottom shows
    // that it has begun.
    build<AutoScrollRectVertical>({0.5f, 1}, 0.5f);
    wait(0.3);
    EXPECT_NEAR(y(), 1, 1e-5f) << "the start value is not written first";
    stepFrames(w, 1);
    // One frame of 1/60 s divided by the 0.5 s of scrollTime is 1/30.
    EXPECT_NEAR(y(), 1.0f / 30, 1e-4) << "the first step jumps to one frame past the bottom";
    wait(0.25);
    EXPECT_NEAR(y(), 0.5f, 0.04f);
    wait(0.25);
    EXPECT_NEAR(y(), 1, 1e-5f);
}

TEST_F(AutoScroll, AtTimeScaleZeroNeitherTheDelayNorThePauseNorTheGlideAdvances) {
    build<AutoScrollRectHorizontal>({0.5f, 0.5f}, 1, 0.5f);
    w.time().timeScale = 0;
    // Far longer than the 0.5 s delay, the 0.3 s pause and the 1 s glide together, so scaled time
    // alone can hold the list still.
    wait(3);
    EXPECT_NEAR(x(), 0.5f, 1e-5f);
    w.time().timeScale = 1;
    // Delay and pause use up 0.8 s, and the remaining 0.05 s takes the glide to about 0.95 before
    // the second freeze.
    wait(0.85);
    w.time().timeScale = 0;
    const float midway = x();
    EXPECT_GT(midway, 0.9f);
    wait(2);
    EXPECT_FLOAT_EQ(x(), midway);
    w.time().timeScale = 1;
    wait(1.1);
    EXPECT_NEAR(x(), 0, 1e-5f);
}

TEST_F(AutoScroll, ASecondGlideRunsBesideTheFirstAndANoLengthGlideJumpsToTheEnd) {
    AutoScrollRectVertical& glide = build<AutoScrollRectVertical>({0.5f, 0}, 0);
    // Just over the 0.3 s pause: with a scrollTime of 0 the first step already lands on the end.
    wait(0.32);
    EXPECT_NEAR(y(), 1, 1e-5f);
    // Set before the two calls, so both glides take 1 s. They run in step, and the list still
    // starts near the bottom and ends at the top.
    glide.scrollTime = 1;
    glide.AutoScroll();
    glide.AutoScroll();
    wait(0.32);
    EXPECT_LT(y(), 0.05f);
    wait(1);
    EXPECT_NEAR(y(), 1, 1e-5f);
}

}  // namespace
}  // namespace tilltime::test
