/*
 * Plays tweens frame by frame and compares the values they write to their object with ones worked
 * out by hand. Slide holds the usual setting, where x changes by 1 a frame, so a position can be
 * read as frames played. Other tests build their own worlds for several tweens on one object,
 * calls by name, world space, scale and alpha. The Ease tests call applyEase directly, without a
 * world.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/motion_fixtures.hpp"
#include "engine/render/graphics.hpp"
#include "engine/tween/tweener.hpp"
#include "support/case_name.hpp"

namespace tilltime {
namespace {

using motion::Counter;
using motion::kStep;
using motion::loadScene;
using motion::run;

// A box with a position tween from x 0 to x 16 over 1 s (so x reads the elapsed sixteenths),
// and a counter the tween's finish event calls.
struct Slide {
    World w;
    Object* box = nullptr;
    TweenPosition* tween = nullptr;
    Counter* finished = nullptr;

    // setUp runs while the scene is being built, after the values above it are set, so a tween
    // disabled or delayed there has not played a frame yet. An empty function, the default, is
    // skipped, since calling one would throw.
    explicit Slide(const std::function<void(TweenPosition&)>& setUp = {}) {
        loadScene(w, [&](World& world) {
            box = &world.createObject("Box");
            tween = &box->add<TweenPosition>();
            tween->to = {16, 0, 0};
            finished = &box->add<Counter>();
            tween->onFinished.add(*finished, "Ping");
            if (setUp) setUp(*tween);
        });
    }
    float x() const { return box->transform.position.x; }
    std::size_t finishes() const { return finished->calls.size(); }
};

TEST(Tween, EnabledInItsSceneRunsFromItsStartAndFinishesOnce) {
    Slide s;
    s.box->transform.position.x = 7;  // where the scene left it: the tween starts from `from`
    run(s.w, 1);
    EXPECT_FLOAT_EQ(s.x(), 1);
    run(s.w, 7);
    EXPECT_FLOAT_EQ(s.x(), 8);
    EXPECT_EQ(s.finishes(), 0u);
    run(s.w, 8);
    EXPECT_FLOAT_EQ(s.x(), 16);
    EXPECT_FALSE(s.tween->enabled());
    EXPECT_EQ(s.finishes(), 1u);
    run(s.w, 20);
    EXPECT_EQ(s.finishes(), 1u);
    EXPECT_FLOAT_EQ(s.x(), 16);
}

TEST(Tween, FinishEventSeesTheEndValueAndTheTweenDisabled) {
    Slide s;
    float seenX = -1;
    bool seenEnabled = true;
    // This listener runs inside the finish event and records the state at that moment; checks made
    // after run() could not tell whether the tween was disabled before or after firing.
    s.tween->onFinished.add([&] {
        seenX = s.x();
        seenEnabled = s.tween->enabled();
    });
    run(s.w, 16);
    EXPECT_FLOAT_EQ(seenX, 16);
    EXPECT_FALSE(seenEnabled);
}

TEST(Tween, FinishEventCanSendTheTweenBack) {
    Slide s;
    s.tween->onFinished.add([&] {
        // The test of forward() matters: reaching the start fires the event as well, and without
        // it the tween would be reversed again there and not stay disabled. PlayReverse enables
        // the tween from inside the event, which lasts because the tween disabled itself before
        // firing.
        if (s.tween->forward()) s.tween->PlayReverse();
    });
    run(s.w, 16);
    run(s.w, 4);
    EXPECT_FLOAT_EQ(s.x(), 12);
    EXPECT_TRUE(s.tween->enabled());
    run(s.w, 12);
    EXPECT_FLOAT_EQ(s.x(), 0);
    EXPECT_FALSE(s.tween->enabled());
}

struct PlayCase {
    const char* name;
    bool forward;
    double timeScale;
    bool ignoreTimeScale;
    // Position right after the reset, before a frame has run: 0 forward, 16 in reverse.
    float shownAtReset;
    float afterFourFrames;
};

class TweenPlay : public ::testing::TestWithParam<PlayCase> {};

// The play-then-reset order restarts a tween whatever state it was in.
TEST_P(TweenPlay, ResetShowsTheStartAtOnceAndPlayMovesOnTheRightClock) {
    const PlayCase& c = GetParam();
    Slide s([&](TweenPosition& t) {
        t.setEnabled(false);
        t.ignoreTimeScale = c.ignoreTimeScale;
    });
    // The tween is disabled for these 3 frames; if they counted, they would show up in the value
    // after four frames.
    run(s.w, 3);
    s.w.time().timeScale = c.timeScale;
    // play() comes first because it sets the direction, and the reset then goes to the start of
    // that direction.
    s.tween->play(c.forward);
    s.tween->ResetToBeginning();
    EXPECT_FLOAT_EQ(s.x(), c.shownAtReset);
    run(s.w, 4);
    EXPECT_FLOAT_EQ(s.x(), c.afterFourFrames);
    EXPECT_TRUE(s.tween->enabled());
}

// Four frames at scale 0.5 are 2/16 s, so x is 2. At scale 0 nothing moves unless the tween
// ignores the scale, and then it goes the full 4, up from 0 or down from 16.
INSTANTIATE_TEST_SUITE_P(
    Cases, TweenPlay,
    ::testing::Values(PlayCase{"ForwardAtScale1", true, 1, false, 0, 4},
                      PlayCase{"ForwardAtScaleHalf", true, 0.5, false, 0, 2},
                      PlayCase{"ForwardAtScale0", true, 0, false, 0, 0},
                      PlayCase{"ForwardAtScale0OnRealTime", true, 0, true, 0, 4},
                      PlayCase{"ReverseAtScale1", false, 1, false, 16, 12},
                      PlayCase{"ReverseAtScale0", false, 0, false, 16, 16},
                      PlayCase{"ReverseAtScale0OnRealTime", false, 0, true, 16, 12}),
    test::NameEachCase());

TEST(Tween, ResetKeepsTheEnabledFlag) {
    Slide s;
    run(s.w, 8);
    s.tween->ResetToBeginning();
    EXPECT_FLOAT_EQ(s.x(), 0);
    EXPECT_TRUE(s.tween->enabled());

    s.tween->setEnabled(false);
    run(s.w, 2);
    // Moved away by hand, so that the reset can be seen to write the start value even on a
    // disabled tween.
    s.box->transform.position.x = 5;
    s.tween->ResetToBeginning();
    EXPECT_FLOAT_EQ(s.x(), 0);
    EXPECT_FALSE(s.tween->enabled());
    run(s.w, 4);
    EXPECT_FLOAT_EQ(s.x(), 0);
}

TEST(Tween, PlayReverseGoesBackFromWhereItIs) {
    Slide s;
    run(s.w, 8);
    // Turns round at x 8 without a jump; 4 frames later it is at 4, and after 4 more it finishes
    // at 0.
    s.tween->PlayReverse();
    run(s.w, 4);
    EXPECT_FLOAT_EQ(s.x(), 4);
    EXPECT_FALSE(s.tween->forward());
    run(s.w, 4);
    EXPECT_FLOAT_EQ(s.x(), 0);
    EXPECT_FALSE(s.tween->enabled());
    EXPECT_EQ(s.finishes(), 1u);
}

TEST(Tween, PlayForwardOnAFinishedTweenFinishesAgainAtOnce) {
    Slide s;
    run(s.w, 16);
    // PlayForward does not rewind: the tween is still at its end, so the next frame completes it
    // again. A restart needs ResetToBeginning as well.
    s.tween->PlayForward();
    run(s.w, 1);
    EXPECT_FLOAT_EQ(s.x(), 16);
    EXPECT_EQ(s.finishes(), 2u);
}

TEST(Tween, ReversingAnUnplayedTweenEndsAtItsStart) {
    Slide s([](TweenPosition& t) { t.setEnabled(false); });
    s.box->transform.position.x = 3;
    // An unplayed tween stands at its start, so going back takes one frame and writes `from` over
    // the 3.
    s.tween->PlayReverse();
    run(s.w, 1);
    EXPECT_FLOAT_EQ(s.x(), 0);
    EXPECT_FALSE(s.tween->enabled());
}

TEST(Tween, TimeWhileDisabledDoesNotCount) {
    Slide s;
    run(s.w, 4);
    s.tween->setEnabled(false);
    // Ten frames pass without effect; play then goes on from 4, giving 4 + 2 = 6.
    run(s.w, 10);
    EXPECT_FLOAT_EQ(s.x(), 4);
    s.tween->setEnabled(true);
    run(s.w, 2);
    EXPECT_FLOAT_EQ(s.x(), 6);
}

TEST(Tween, WaitsItsDelayAfterStartAndAfterEachReset) {
    Slide s([](TweenPosition& t) { t.delay = 0.25f; });
    // A delay of 0.25 s takes 4 frames, and the fifth is the first to move the box.
    run(s.w, 4);
    EXPECT_FLOAT_EQ(s.x(), 0);
    run(s.w, 1);
    EXPECT_FLOAT_EQ(s.x(), 1);
    run(s.w, 3);
    s.tween->ResetToBeginning();
    // The reset starts the 4 frames of delay afresh; the two frames after them give x 2.
    run(s.w, 4);
    EXPECT_FLOAT_EQ(s.x(), 0);
    run(s.w, 2);
    EXPECT_FLOAT_EQ(s.x(), 2);
    // Turning round does not wait again.
    s.tween->PlayReverse();
    run(s.w, 1);
    EXPECT_FLOAT_EQ(s.x(), 1);
}

TEST(Tween, DelayOfATweenStartedLaterCountsFromItsStart) {
    Slide s([](TweenPosition& t) {
        t.setEnabled(false);
        t.delay = 0.125f;
    });
    // More frames than the delay's 2 go by while the tween is disabled. Counted from loading, the
    // delay would be over and x would be 2 at the next check.
    run(s.w, 10);
    s.tween->PlayForward();
    run(s.w, 2);
    EXPECT_FLOAT_EQ(s.x(), 0);
    run(s.w, 1);
    EXPECT_FLOAT_EQ(s.x(), 1);
}

struct StyleCase {
    const char* name;
    TweenStyle style;
    bool forward;
    int frames;
    float x;
};

class TweenStyles : public ::testing::TestWithParam<StyleCase> {};

TEST_P(TweenStyles, RepeatingStylesWrapOrBounceAndNeverFinish) {
    const StyleCase& c = GetParam();
    Slide s([&](TweenPosition& t) {
        t.style = c.style;
        t.setEnabled(false);
    });
    s.tween->play(c.forward);
    s.tween->ResetToBeginning();
    run(s.w, c.frames);
    EXPECT_FLOAT_EQ(s.x(), c.x);
    EXPECT_TRUE(s.tween->enabled());
    // Each row reaches or passes an end of the tween, where the default style would have disabled
    // it and fired.
    EXPECT_EQ(s.finishes(), 0u);
}

// Loop drops whole passes of 16 frames: 20 leave 4 and 40 leave 8, and backwards x is 16 - 4 = 12.
// PingPong repeats after 32: frame 20 is 4 below the top at 12, and frame 36 is 4 into the second
// round. From the end it falls to 0 by frame 16 and is back up at 4 by frame 20.
INSTANTIATE_TEST_SUITE_P(
    Cases, TweenStyles,
    ::testing::Values(StyleCase{"LoopWraps", TweenStyle::Loop, true, 20, 4},
                      StyleCase{"LoopTwice", TweenStyle::Loop, true, 40, 8},
                      StyleCase{"LoopBackwards", TweenStyle::Loop, false, 20, 12},
                      StyleCase{"PingPongTurns", TweenStyle::PingPong, true, 20, 12},
                      StyleCase{"PingPongBackAtStart", TweenStyle::PingPong, true, 32, 0},
                      StyleCase{"PingPongSecondRound", TweenStyle::PingPong, true, 36, 4},
                      StyleCase{"PingPongFromTheEnd", TweenStyle::PingPong, false, 20, 4}),
    test::NameEachCase());

TEST(Tween, SeveralOnOneObjectAreAddressedInComponentOrder) {
    World w;
    Object* figure = nullptr;
    loadScene(w, [&](World& world) {
        figure = &world.createObject("Figure");
        auto& grow = figure->add<TweenScale>();
        grow.to = {2, 2, 1};
        figure->add<TweenPosition>().to = {5, 0, 0};
        auto& shrink = figure->add<TweenScale>();
        shrink.from = {2, 2, 1};
        shrink.to = {0.5f, 0.5f, 1};
        // getAll with the base type finds both kinds of tween, so none of the three plays until
        // the test starts it.
        for (Tweener* t : figure->getAll<Tweener>()) t->setEnabled(false);
    });
    const std::vector<TweenScale*> scales = figure->getAll<TweenScale>();
    ASSERT_EQ(scales.size(), 2u);
    EXPECT_FLOAT_EQ(scales[0]->to.x, 2);
    EXPECT_FLOAT_EQ(scales[1]->to.x, 0.5f);

    // The second scale tween alone moves the object; the others stay put.
    scales[1]->ResetToBeginning();
    scales[1]->PlayForward();
    run(w, 16);
    EXPECT_FLOAT_EQ(figure->transform.scale.x, 0.5f);
    EXPECT_FLOAT_EQ(figure->transform.position.x, 0);
    EXPECT_FALSE(scales[0]->enabled());

    // A call by name reaches the first component that has the operation: the first tween.
    ASSERT_EQ(figure->componentWithOp("PlayForward"), scales[0]);
    // The first scale tween's reset writes its start scale, 1, over the 0.5 left by the second,
    // which shows which of the two was reached.
    figure->componentWithOp("ResetToBeginning")->call("ResetToBeginning");
    EXPECT_FLOAT_EQ(figure->transform.scale.x, 1);
}

// Play forward, reset, play forward: the restart the scenes wire to a button.
TEST(Tween, SceneEventsCallTheOperationsByName) {
    World w;
    std::vector<Tweener*> tweens;
    loadScene(w, [&](World& world) {
        Object& box = world.createObject("Box");
        tweens = {&box.add<TweenPosition>(), &box.add<TweenScale>(), &box.add<TweenAlpha>()};
    });
    for (Tweener* t : tweens) {
        SCOPED_TRACE(std::string(t->typeName()));
        // Leaves the tween halfway, reversed and disabled, a state the restart has to undo.
        t->sample(0.5f);
        t->PlayReverse();
        t->setEnabled(false);
        SceneEvent restart;
        // The first PlayForward sets the direction so that the reset goes to factor 0; reset while
        // reversed, the tween would go to its far end. The last one leaves it playing forward.
        EXPECT_TRUE(restart.add(*t, "PlayForward"));
        EXPECT_TRUE(restart.add(*t, "ResetToBeginning"));
        EXPECT_TRUE(restart.add(*t, "PlayForward"));
        restart.fire();
        EXPECT_TRUE(t->enabled());
        EXPECT_TRUE(t->forward());
        EXPECT_FLOAT_EQ(t->factor(), 0);
    }
}

TEST(Tween, WorldSpacePositionIgnoresTheParent) {
    World w;
    Object* child = nullptr;
    loadScene(w, [&](World& world) {
        Object& parent = world.createObject("Parent");
        parent.transform.position = {10, 2, 0};
        child = &parent.createChild("Child");
        auto& t = child->add<TweenPosition>();
        t.worldSpace = true;
        t.to = {4, 2, 0};
    });
    run(w, 16);
    // The parent stands at 10, so world x 4 is local 4 - 10 = -6.
    EXPECT_FLOAT_EQ(child->worldPosition().x, 4);
    EXPECT_FLOAT_EQ(child->transform.position.x, -6);
}

TEST(Tween, ScaleTweenScalesAllAxes) {
    World w;
    Object* box = nullptr;
    loadScene(w, [&](World& world) {
        box = &world.createObject("Box");
        auto& t = box->add<TweenScale>();
        t.from = {0, 0, 0};
        t.to = {2, 4, 1};
    });
    run(w, 8);
    // Halfway after 8 of 16 frames, with each axis going from 0 to its own end.
    EXPECT_EQ(box->transform.scale, (Vec3{1, 2, 0.5f}));
}

struct AlphaCase {
    const char* name;
    std::function<Graphic&(Object&)> add;
};

class TweenAlphaOn : public ::testing::TestWithParam<AlphaCase> {};

TEST_P(TweenAlphaOn, FadesTheGraphicWithinZeroToOne) {
    World w;
    Graphic* graphic = nullptr;
    TweenAlpha* fade = nullptr;
    loadScene(w, [&](World& world) {
        Object& o = world.createObject("Faded");
        graphic = &GetParam().add(o);
        graphic->color = Color::hex(0x336699);
        fade = &o.add<TweenAlpha>();
        fade->from = 1;
        fade->to = 0;
    });
    run(w, 4);
    EXPECT_FLOAT_EQ(graphic->color.a, 0.75f);
    EXPECT_FLOAT_EQ(graphic->color.r, Color::hex(0x336699).r);  // only the alpha changes

    // BackOut overshoots past the end; the alpha does not go below 0.
    fade->ease = Ease::BackOut;
    fade->ResetToBeginning();
    float lowest = 1;
    for (int i = 0; i < 16; ++i) {
        // The overshoot comes before the end, so the alpha is looked at after every frame; the
        // last value alone would not show it.
        run(w, 1);
        lowest = std::min(lowest, graphic->color.a);
    }
    EXPECT_FLOAT_EQ(lowest, 0);
    EXPECT_FLOAT_EQ(graphic->color.a, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Graphics, TweenAlphaOn,
    ::testing::Values(AlphaCase{"Image", [](Object& o) -> Graphic& { return o.add<Image>(); }},
                      AlphaCase{"Text", [](Object& o) -> Graphic& { return o.add<Text>(); }},
                      AlphaCase{"SpriteRenderer",
                                [](Object& o) -> Graphic& { return o.add<SpriteRenderer>(); }}),
    test::NameEachCase());

TEST(Tween, ChangingToRealTimeMidwayDoesNotJump) {
    Slide s;
    run(s.w, 4);
    s.w.time().timeScale = 0;
    s.tween->ignoreTimeScale = true;
    run(s.w, 1);
    EXPECT_FLOAT_EQ(s.x(), 4);  // the frame of the change counts from then on
    run(s.w, 2);
    EXPECT_FLOAT_EQ(s.x(), 6);
}

TEST(Tween, NoDurationGoesStraightToTheEnd) {
    // With no length to divide the time by, the first frame must still end at 16 and fire once.
    Slide s([](TweenPosition& t) { t.duration = 0; });
    run(s.w, 1);
    EXPECT_FLOAT_EQ(s.x(), 16);
    EXPECT_EQ(s.finishes(), 1u);
}

TEST(Ease, EveryEaseStartsAtZeroAndEndsAtOne) {
    for (Ease e : {Ease::Linear, Ease::In, Ease::Out, Ease::InOut, Ease::BackOut, Ease::Bounce}) {
        SCOPED_TRACE(static_cast<int>(e));
        EXPECT_NEAR(Tweener::applyEase(e, 0), 0, 1e-6);
        EXPECT_NEAR(Tweener::applyEase(e, 1), 1, 1e-6);
    }
}

TEST(Ease, ShapesAtTheMiddle) {
    // The expected values are those of t * t for In, 1 - (1 - t) * (1 - t) for Out, and both
    // joined at the middle for InOut: 2 * 0.25 * 0.25 = 0.125 and 1 - 2 * 0.25 * 0.25 = 0.875.
    EXPECT_FLOAT_EQ(Tweener::applyEase(Ease::Linear, 0.5f), 0.5f);
    EXPECT_FLOAT_EQ(Tweener::applyEase(Ease::In, 0.5f), 0.25f);
    EXPECT_FLOAT_EQ(Tweener::applyEase(Ease::Out, 0.5f), 0.75f);
    EXPECT_FLOAT_EQ(Tweener::applyEase(Ease::InOut, 0.25f), 0.125f);
    EXPECT_FLOAT_EQ(Tweener::applyEase(Ease::InOut, 0.75f), 0.875f);
}

TEST(Ease, BackOutOvershootsAndBounceHopsBelowTheEnd) {
    float peak = 0;
    float bounceHigh = 0;
    int bounceDips = 0;
    float previous = 0;
    for (int i = 0; i <= 1000; ++i) {
        const float t = static_cast<float>(i) / 1000;
        peak = std::max(peak, Tweener::applyEase(Ease::BackOut, t));
        const float b = Tweener::applyEase(Ease::Bounce, t);
        bounceHigh = std::max(bounceHigh, b);
        // A fall is counted only beyond rounding error, so a flat stretch does not pass for a hop.
        if (b < previous - 1e-6f) ++bounceDips;
        previous = b;
        EXPECT_GE(b, 0);
    }
    EXPECT_GT(peak, 1.05f);
    EXPECT_LT(peak, 1.2f);
    EXPECT_LE(bounceHigh, 1.0f + 1e-6f);
    EXPECT_GT(bounceDips, 0);  // it comes down again after landing
}

}  // namespace
}  // namespace tilltime
