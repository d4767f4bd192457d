/*
 * Checks how a sprite animation moves through its frames: at what pace, in which direction, once
 * or looping, and after a pause, a rewind or a spell switched off. Figure builds a world with one
 * animated object from an Options value; the tests step that world, usually by a 60th of a second,
 * and read back which sprite the renderer or image holds. No sprite is shown before the first
 * step, so several tests take that step on its own before they record changes. The parameterised
 * suites run one rule each over a table of cases.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/motion_fixtures.hpp"
#include "engine/render/graphics.hpp"
#include "game/presentation/sprite_animation.hpp"
#include "support/case_name.hpp"

namespace tilltime {
namespace {

using motion::loadScene;
using motion::run;

constexpr double k60 = 1.0 / 60.0;

enum class Holder { Renderer, ImageOnly, Nothing };

// The cases fill this with designated initialisers, which C++ accepts only in declaration order,
// so moving a field breaks them. A field left out keeps the default here, for instance three
// frames and a loop on real time.
struct Options {
    int framerate = 20;
    bool loop = true;
    bool ignoreTimeScale = true;
    int frameCount = 3;
    Holder holder = Holder::Renderer;
};

// A customer figure with a frame animation of `frameCount` plain sprites.
struct Figure {
    World w;
    // The world owns the object and its components, so these pointers last as long as w. At most
    // one of renderer and image is set; with Holder::Nothing both stay null.
    Object* figure = nullptr;
    SpriteRenderer* renderer = nullptr;
    Image* image = nullptr;
    SpriteAnimation* anim = nullptr;
    // Also the key by which shown() turns a sprite back into an index, so each entry has to be a
    // sprite of its own.
    std::vector<SpritePtr> frames;

    explicit Figure(const Options& o = {}) {
        for (int i = 0; i < o.frameCount; ++i) {
            auto s = std::make_shared<Sprite>();
            s->name = "walk" + std::to_string(i);
            frames.push_back(s);
        }
        // The settings are made while the scene loads, before any step, so the animation already
        // has them when it starts.
        loadScene(w, [&](World& world) {
            figure = &world.createObject("Customer");
            if (o.holder == Holder::Renderer) renderer = &figure->add<SpriteRenderer>();
            if (o.holder == Holder::ImageOnly) image = &figure->add<Image>();
            anim = &figure->add<SpriteAnimation>();
            anim->setFramesPerSecond(o.framerate);
            anim->loop = o.loop;
            anim->ignoreTimeScale = o.ignoreTimeScale;
            anim->frames = frames;
        });
    }

    // The index of the frame on the renderer or image; -1 for none of them.
    int shown() const {
        // Needs a figure with a renderer or an image; it reads through the image pointer whenever
        // there is no renderer.
        const SpritePtr& s = renderer ? renderer->sprite : image->sprite;
        const auto at = std::find(frames.begin(), frames.end(), s);
        return at == frames.end() ? -1 : static_cast<int>(at - frames.begin());
    }

    // The indices shown, each time the shown frame changes, over `count` frames at 60 fps.
    std::vector<int> changes(int count) {
        // The list opens with what is shown before the first step, so it is never empty, and a
        // figure that has not been stepped yet would put -1 in front.
        std::vector<int> seen{shown()};
        for (int i = 0; i < count; ++i) {
            w.step(k60);
            if (shown() != seen.back()) seen.push_back(shown());
        }
        return seen;
    }
};

TEST(SpriteAnimation, ShowsTheFirstFrameWhenItStarts) {
    Figure f;
    EXPECT_EQ(f.shown(), -1);
    f.w.step(k60);
    EXPECT_EQ(f.shown(), 0);
    EXPECT_TRUE(f.anim->isPlaying());
}

// At 20 a second a frame lasts 0.05 s, exactly three engine frames, so rounding may push a step to
// the fourth. The 200 sprites keep the index from wrapping, which the last + 1 check relies on.
TEST(SpriteAnimation, At20FramesASecondItStepsEveryThirdOrFourthEngineFrame) {
    Figure f({.framerate = 20, .frameCount = 200});
    std::vector<int> stepFrames;
    int last = -1;
    for (int frame = 1; frame <= 240; ++frame) {
        f.w.step(k60);
        const int now = f.shown();
        if (last >= 0 && now != last) {
            EXPECT_EQ(now, last + 1) << "at frame " << frame;  // one step, never two
            stepFrames.push_back(frame);
        }
        last = now;
    }
    // The 240 engine frames allow 80 steps at a gap of three and 59 full gaps at a gap of four.
    ASSERT_GE(stepFrames.size(), 59u);
    ASSERT_LE(stepFrames.size(), 80u);
    for (std::size_t i = 1; i < stepFrames.size(); ++i) {
        const int gap = stepFrames[i] - stepFrames[i - 1];
        EXPECT_TRUE(gap == 3 || gap == 4) << "gap " << gap << " before frame " << stepFrames[i];
    }
}

// The time left over from a long frame is dropped: 0.1 s at 100 a second is worth ten sprites, yet
// the index goes up by one.
TEST(SpriteAnimation, ALongFrameStepsOnceAndDoesNotCatchUp) {
    Figure f({.framerate = 100, .frameCount = 10});
    f.w.step(0.1);
    std::vector<int> seen{f.shown()};
    for (int i = 0; i < 4; ++i) {
        f.w.step(0.1);  // ten frames' worth each time
        seen.push_back(f.shown());
    }
    EXPECT_EQ(seen, (std::vector<int>{0, 1, 2, 3, 4}));
}

struct RunCase {
    const char* name;
    Options options;
    int engineFrames;
    std::vector<int> shownInOrder;
    bool playingAfter;
};

class SpriteAnimationRuns : public ::testing::TestWithParam<RunCase> {};

TEST_P(SpriteAnimationRuns, ShowsTheFramesInOrder) {
    const RunCase& c = GetParam();
    Figure f(c.options);
    f.w.step(k60);
    // The step before this has put sprite 0 up, so each expected list starts with 0 and not -1.
    EXPECT_EQ(f.changes(c.engineFrames), c.shownInOrder);
    EXPECT_EQ(f.anim->isPlaying(), c.playingAfter);
}

// At 10 a second a sprite lasts six or seven engine frames, and 29 of them hold four steps either
// way, hence five entries. Running backwards from 0, a loop wraps to 2, while a one-shot has
// nowhere to go and stops. A rate of zero or a single looping sprite changes nothing on screen but
// still counts as playing.
INSTANTIATE_TEST_SUITE_P(
    Cases, SpriteAnimationRuns,
    ::testing::Values(
        RunCase{"BackwardsLooping", {.framerate = -10, .loop = true}, 29, {0, 2, 1, 0, 2}, true},
        RunCase{"ForwardLooping", {.framerate = 10, .loop = true}, 29, {0, 1, 2, 0, 1}, true},
        RunCase{"OnceForward", {.framerate = 10, .loop = false}, 60, {0, 1, 2}, false},
        RunCase{"OnceBackwardsStopsAtOnce", {.framerate = -10, .loop = false}, 60, {0}, false},
        RunCase{"Frozen", {.framerate = 0}, 60, {0}, true},
        RunCase{"OneFrame", {.framerate = 10, .frameCount = 1}, 60, {0}, true}),
    test::NameEachCase());

struct ReplayCase {
    const char* name;
    int framerate;
    int lastShown;
    int restartsAt;
};

class SpriteAnimationReplay : public ::testing::TestWithParam<ReplayCase> {};

TEST_P(SpriteAnimationReplay, PlayRewindsAFinishedOneShot) {
    const ReplayCase& c = GetParam();
    Figure f({.framerate = c.framerate, .loop = false});
    f.w.step(k60);
    // Puts a backwards run on its last sprite, 2, so that it has a course to play. From sprite 0
    // it would stop at once.
    f.anim->ResetToBeginning();
    f.changes(60);
    ASSERT_FALSE(f.anim->isPlaying());
    EXPECT_EQ(f.shown(), c.lastShown);
    // Play on a finished one-shot goes back to the start for its direction: 0 forwards, 2
    // backwards.
    f.anim->Play();
    EXPECT_EQ(f.shown(), c.restartsAt);
    EXPECT_TRUE(f.anim->isPlaying());
}

INSTANTIATE_TEST_SUITE_P(Cases, SpriteAnimationReplay,
                         ::testing::Values(ReplayCase{"Forward", 10, 2, 0},
                                           ReplayCase{"Backwards", -10, 0, 2}),
                         test::NameEachCase());

// Unlike a finished one-shot, a paused one is not rewound by Play. Eight engine frames are one to
// show sprite 0 and seven more, enough for one step but not for two.
TEST(SpriteAnimation, PlayOnAPausedOneShotResumesWhereItWas) {
    Figure f({.framerate = 10, .loop = false});
    f.changes(8);  // on frame 1 by now
    f.anim->Pause();
    EXPECT_FALSE(f.anim->isPlaying());
    f.changes(60);
    EXPECT_EQ(f.shown(), 1);
    f.anim->Play();
    EXPECT_EQ(f.shown(), 1);
}

struct ClockCase {
    const char* name;
    bool ignoreTimeScale;
    double timeScale;
    bool moves;
};

class SpriteAnimationClock : public ::testing::TestWithParam<ClockCase> {};

TEST_P(SpriteAnimationClock, RunsOnRealOrGameTime) {
    const ClockCase& c = GetParam();
    Figure f({.framerate = 10, .ignoreTimeScale = c.ignoreTimeScale});
    f.w.time().timeScale = c.timeScale;
    f.w.step(k60);
    // Half a second is worth about five steps at 10 a second, so a list of one entry means that
    // the clock stood still.
    const std::vector<int> seen = f.changes(30);
    EXPECT_EQ(seen.size() > 1, c.moves);
}

INSTANTIATE_TEST_SUITE_P(Cases, SpriteAnimationClock,
                         ::testing::Values(ClockCase{"RealTimeWhilePaused", true, 0, true},
                                           ClockCase{"GameTimeWhilePaused", false, 0, false},
                                           ClockCase{"GameTimeRunning", false, 1, true}),
                         test::NameEachCase());

TEST(SpriteAnimation, AnObjectWithOnlyAnImagePlaysOnTheImage) {
    Figure f({.framerate = 10, .holder = Holder::ImageOnly});
    f.w.step(k60);
    // Two steps take 12 to 14 engine frames and a third at least 18, so 15 ends on sprite 2.
    EXPECT_EQ(f.changes(15), (std::vector<int>{0, 1, 2}));
}

struct DisableCase {
    const char* name;
    Holder holder;
    int frameCount;
};

class SpriteAnimationGivesUp : public ::testing::TestWithParam<DisableCase> {};

// With nothing to draw on or nothing to draw, the animation stops on its first step and Play does
// not revive it. The check leaves shown() alone, as one case has neither renderer nor image.
TEST_P(SpriteAnimationGivesUp, DisablesItself) {
    const DisableCase& c = GetParam();
    Figure f({.frameCount = c.frameCount, .holder = c.holder});
    f.w.step(k60);
    EXPECT_FALSE(f.anim->isPlaying());
    f.anim->Play();
    EXPECT_FALSE(f.anim->isPlaying());
}

INSTANTIATE_TEST_SUITE_P(Cases, SpriteAnimationGivesUp,
                         ::testing::Values(DisableCase{"NoRendererNorImage", Holder::Nothing, 3},
                                           DisableCase{"NoFrames", Holder::Renderer, 0}),
                         test::NameEachCase());

TEST(SpriteAnimation, ResetToBeginningKeepsThePlayingState) {
    Figure f({.framerate = 10});
    f.changes(10);
    ASSERT_EQ(f.shown(), 1);
    f.anim->Pause();
    f.anim->ResetToBeginning();
    EXPECT_EQ(f.shown(), 0);
    EXPECT_FALSE(f.anim->isPlaying());

    // The sign of the rate decides which end is the beginning, so the same call now lands on the
    // last of the three sprites.
    f.anim->setFramesPerSecond(-10);
    f.anim->ResetToBeginning();
    EXPECT_EQ(f.shown(), 2);
    EXPECT_EQ(f.anim->framesPerSecond(), -10);
}

// The second spent switched off counts as elapsed time, so the sprite is overdue on return, but by
// the one-step rule it moves from 0 to 1 and not ten places on.
TEST(SpriteAnimation, SwitchedOnAfterALongPauseStepsOnTheFirstFrame) {
    Figure f({.framerate = 10});
    f.w.step(k60);
    f.anim->setEnabled(false);
    f.changes(60);
    f.anim->setEnabled(true);
    f.w.step(k60);
    EXPECT_EQ(f.shown(), 1);
}

// Each name has to be accepted by call(), and the first two must also have their effect, so
// renaming an operation has to keep its string working.
TEST(SpriteAnimation, OperationsByName) {
    Figure f;
    f.w.step(k60);
    ASSERT_TRUE(f.anim->call("Pause"));
    EXPECT_FALSE(f.anim->isPlaying());
    ASSERT_TRUE(f.anim->call("Play"));
    EXPECT_TRUE(f.anim->isPlaying());
    ASSERT_TRUE(f.anim->call("ResetToBeginning"));
}

struct RepeatCase {
    int val, max, expected;
};

// A max of zero or less gives 0. Negative values count back from the end: -4 % 3 is -1 in C++, and
// adding 3 gives the expected 2, so a bare remainder would not do.
TEST(SpriteAnimation, RepeatIndexWrapsIntoRange) {
    const RepeatCase cases[] = {{0, 0, 0},  {5, 0, 0},  {-3, -1, 0}, {0, 3, 0},
                                {2, 3, 2},  {3, 3, 0},  {7, 3, 1},   {-1, 3, 2},
                                {-4, 3, 2}, {-7, 3, 2}, {-9, 3, 0},  {4, 1, 0}};
    for (const RepeatCase& c : cases)
        EXPECT_EQ(SpriteAnimation::RepeatIndex(c.val, c.max), c.expected)
            << "RepeatIndex(" << c.val << ", " << c.max << ")";
}

}  // namespace
}  // namespace tilltime
