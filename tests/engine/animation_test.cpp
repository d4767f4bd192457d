/*
 * Steps small scenes frame by frame, 1/16 s each, and checks what Animation and Animator have done
 * to them by then. loadScene runs a callback that builds the objects and gives the components
 * their clips or states; the test then plays something, advances with run, and reads the result.
 * Poses are read from the transforms, event calls from the Counter, and state changes from notes
 * left by exit hooks. Most times are multiples of 1/16 s, so frame numbers follow directly: 0.25 s
 * is frame 4.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/animation.hpp"
#include "engine/motion_fixtures.hpp"
#include "support/case_name.hpp"

namespace tilltime {
namespace {

using motion::Counter;
using motion::loadScene;
using motion::run;

// The aisle: "Market" with a shelf two levels down, and a clip that slides the shelf along x
// from 0 to 10, grows it on y to 2 by half-time and hides it from half-time on.
AnimationClipPtr slideClip(float length = 1) {
    auto clip = std::make_shared<AnimationClip>();
    clip->name = "Slide";
    clip->length = length;
    // Keys are {time, value}. Past its last key a track holds that value, so the scale stays at 2
    // after 0.5 s. The last track's path leads to no object in the scene, and the others must play
    // regardless.
    clip->tracks = {
        {"Aisle/Shelf", Channel::PositionX, {{0, 0}, {1, 10}}},
        {"Aisle/Shelf", Channel::ScaleY, {{0, 1}, {0.5f, 2}}},
        {"Aisle/Shelf", Channel::Active, {{0, 1}, {0.5f, 0}}},
        {"Aisle/Missing", Channel::PositionX, {{0, 5}}},
    };
    return clip;
}

// A loaded scene with shortcuts into it. The raw pointers refer to things the World holds, so they
// are good only while the Market lives.
struct Market {
    World w;
    Object* market = nullptr;
    Object* shelf = nullptr;
    Animation* anim = nullptr;
    Counter* counter = nullptr;

    explicit Market(std::vector<AnimationClipPtr> clips = {slideClip()}) {
        // The clips are handed over while the scene is being built. The Counter goes on the same
        // object as the Animation, where the clips' "Hit" events reach it.
        loadScene(w, [&](World& world) {
            market = &world.createObject("Market");
            shelf = &market->createChild("Aisle").createChild("Shelf");
            anim = &market->add<Animation>();
            anim->clips = std::move(clips);
            counter = &market->add<Counter>();
        });
    }
};

struct SampleCase {
    int frames;
    float x;
    float scaleY;
    bool active;
    bool playing;
};

// gtest needs names that are unique and made of letters, digits or underscores. The frame count
// differs in every row, so it is enough: "After4Frames".
std::string caseName(const SampleCase& c) {
    return "After" + std::to_string(c.frames) + "Frames";
}

class ClipTracks : public ::testing::TestWithParam<SampleCase> {};

TEST_P(ClipTracks, SampleAChildByPath) {
    const SampleCase& c = GetParam();
    Market m;
    // Start from a pose the clip never has, so the row with 0 frames passes only if Play itself
    // applies the clip's first pose.
    m.shelf->transform.position.x = 99;
    m.shelf->setActive(false);
    ASSERT_TRUE(m.anim->Play("Slide"));
    run(m.w, c.frames);
    EXPECT_FLOAT_EQ(m.shelf->transform.position.x, c.x);
    EXPECT_FLOAT_EQ(m.shelf->transform.scale.y, c.scaleY);
    EXPECT_EQ(m.shelf->activeSelf(), c.active);
    EXPECT_EQ(m.anim->isPlaying(), c.playing);
}

// After 4 frames, 0.25 s, x is 10 * 0.25 = 2.5 and the scale is halfway from 1 to 2. Frame 8
// reaches the key that hides the shelf. At frame 16 the clip ends: it no longer plays, but its
// last pose stays.
INSTANTIATE_TEST_SUITE_P(Frames, ClipTracks,
                         ::testing::Values(SampleCase{0, 0, 1, true, true},  // shown at Play
                                           SampleCase{4, 2.5f, 1.5f, true, true},
                                           SampleCase{8, 5, 2, false, true},
                                           SampleCase{12, 7.5f, 2, false, true},
                                           SampleCase{16, 10, 2, false, false},
                                           SampleCase{40, 10, 2, false, false}),
                         test::NameEachCase());

TEST(Animation, PlayRestartsAndStopKeepsThePose) {
    Market m;
    m.anim->Play("Slide");
    run(m.w, 4);
    // Playing the clip that is already playing rewinds it and shows its start at once, before
    // another frame runs.
    m.anim->Play("Slide");
    EXPECT_FLOAT_EQ(m.shelf->transform.position.x, 0);
    run(m.w, 4);
    EXPECT_TRUE(m.anim->isPlaying("Slide"));
    m.anim->Stop();
    EXPECT_FALSE(m.anim->isPlaying());
    run(m.w, 8);
    EXPECT_FLOAT_EQ(m.shelf->transform.position.x, 2.5f);
}

// A failed Play must leave the current clip running, not stop it first and then find nothing to
// play.
TEST(Animation, UnknownClipIsAnErrorAndChangesNothing) {
    Market m;
    LogCapture log;
    m.w.log().addSink(log.sink());
    m.anim->Play("Slide");
    run(m.w, 4);
    EXPECT_FALSE(m.anim->Play("Nope"));
    EXPECT_EQ(log.count(LogLevel::Error), 1);
    EXPECT_TRUE(m.anim->isPlaying("Slide"));
}

TEST(Animation, OperationsByName) {
    Market m;
    ASSERT_TRUE(m.anim->call("Play", std::string("Slide")));
    run(m.w, 4);
    ASSERT_TRUE(m.anim->call("Stop"));
    EXPECT_FALSE(m.anim->isPlaying());
}

TEST(Animation, PlaysItsFirstClipWhenItStartsIfAskedTo) {
    World w;
    Object* market = nullptr;
    Animation* anim = nullptr;
    loadScene(w, [&](World& world) {
        market = &world.createObject("Market");
        market->createChild("Aisle").createChild("Shelf");
        anim = &market->add<Animation>();
        anim->clips = {slideClip()};
        // Has to be set while the scene is built, before the component starts. The first frame
        // already advances the clip, so 4 frames give x = 2.5, as after an explicit Play.
        anim->playAutomatically = true;
    });
    run(w, 4);
    EXPECT_TRUE(anim->isPlaying("Slide"));
    EXPECT_FLOAT_EQ(market->find("Aisle/Shelf")->transform.position.x, 2.5f);
}

// A clip that calls Counter.Hit with the hundredths of its time.
AnimationClipPtr eventClip(std::vector<float> times, float length, bool loop = false) {
    auto clip = std::make_shared<AnimationClip>();
    clip->name = "Events";
    clip->length = length;
    clip->loop = loop;
    // Adding 0.5 before the cast rounds to the nearest whole number, so a product a hair under 90
    // does not become 89. The events keep the order of `times`; nothing is sorted here.
    for (float t : times) clip->events.push_back({t, "Hit", static_cast<int>(t * 100 + 0.5f)});
    return clip;
}

TEST(AnimationEvents, CallOperationsAtTheirTimeOnceEach) {
    // Out of order on purpose; 0.3 and 0.9 fall between frames (of 1/16 s).
    Market m({eventClip({0.9f, 0, 0.25f, 0.3f, 1}, 1)});
    m.anim->Play("Events");
    run(m.w, 30);
    // Each pair is {value, frame}. An event comes on the first frame that reaches its time: 0.3 *
    // 16 = 4.8 gives frame 5, and 0.9 * 16 = 14.4 gives frame 15. The one at 0 waits for the first
    // advance, and the one at the very end is not lost.
    const std::vector<Counter::Call> expected = {{0, 1}, {25, 4}, {30, 5}, {90, 15}, {100, 16}};
    EXPECT_EQ(m.counter->calls, expected);
}

TEST(AnimationEvents, AFrameJumpingOverSeveralCallsThemAllInOrder) {
    Market m({eventClip({0.03f, 0.01f, 0.02f}, 1)});
    m.anim->Play("Events");
    run(m.w, 1);
    // All three times lie within the first 0.0625 s; they are called by time, not in the order
    // listed.
    const std::vector<Counter::Call> expected = {{1, 1}, {2, 1}, {3, 1}};
    EXPECT_EQ(m.counter->calls, expected);
}

TEST(AnimationEvents, EventsBeyondTheEndAreCalledAtTheEnd) {
    Market m({eventClip({0.5f, 2}, 0.5f)});
    m.anim->Play("Events");
    run(m.w, 20);
    // The clip ends at frame 8, so the event set for 2 s is called there, after the one at 0.5 s.
    const std::vector<Counter::Call> expected = {{50, 8}, {200, 8}};
    EXPECT_EQ(m.counter->calls, expected);
}

TEST(AnimationEvents, ALoopingClipCallsThemOncePerPass) {
    Market m({eventClip({0.1f}, 0.25f, true)});
    m.anim->Play("Events");
    // A pass lasts 4 frames, and 0.1 s falls in the second of them: frames 2, 6, 10 and 14.
    run(m.w, 16);
    ASSERT_EQ(m.counter->calls.size(), 4u);
    EXPECT_EQ(m.counter->calls[0].frame, 2);
    EXPECT_EQ(m.counter->calls[3].frame, 14);
    EXPECT_TRUE(m.anim->isPlaying());
}

TEST(AnimationEvents, StopAndPlayEndTheCallsOfTheClipThatWasPlaying) {
    auto jump = std::make_shared<AnimationClip>();
    jump->name = "Jump";
    jump->length = 1;
    // Events with equal times run in the order listed. "Play" is an operation of the Animation
    // itself, so a clip can start another one in the middle of its own events.
    jump->events = {{0.25f, "Hit", 1}, {0.25f, "Play", std::string("Events")}, {0.25f, "Hit", 2}};
    Market m({jump, eventClip({0}, 1)});
    m.anim->Play("Jump");
    run(m.w, 8);
    // Hit 2 never comes: the event before it switched clips. The new clip's first event comes
    // with its first advance, on the next frame.
    const std::vector<Counter::Call> expected = {{1, 4}, {0, 5}};
    EXPECT_EQ(m.counter->calls, expected);
    EXPECT_TRUE(m.anim->isPlaying("Events"));

    m.anim->Stop();
    run(m.w, 30);
    EXPECT_EQ(m.counter->calls.size(), 2u);
}

TEST(AnimationEvents, MissingOperationIsAnErrorAndTheOthersGoOn) {
    auto clip = eventClip({0.5f}, 1);
    auto edited = std::make_shared<AnimationClip>(*clip);
    // Put at 0.25 s, ahead of the Hit at 0.5 s, so the Hit is counted only if the failed call did
    // not end the rest.
    edited->events.insert(edited->events.begin(), {0.25f, "NoSuchOp", {}});
    Market m({edited});
    LogCapture log;
    m.w.log().addSink(log.sink());
    m.anim->Play("Events");
    run(m.w, 16);
    EXPECT_EQ(log.count(LogLevel::Error), 1);
    EXPECT_EQ(m.counter->calls.size(), 1u);
}

// Notes each exit of the state it hangs on.
class ExitNote : public StateHook {
  public:
    ExitNote(std::vector<std::string>& notes, std::string state)
        : notes_(notes), state_(std::move(state)) {}
    // Leaves notes such as "Intro@8", the state and the frame in which it was left.
    void onStateExit(Animator& a) override {
        notes_.push_back(state_ + "@" + std::to_string(a.time().frameCount));
    }

  private:
    // Borrowed, not owned: the hooks of a Machine share one list, which therefore shows the order
    // of exits across states.
    std::vector<std::string>& notes_;
    std::string state_;
};

// x runs from 0 to `length` in `length` seconds, so the position read back is the time played.
AnimationClipPtr timedClip(std::string name, float length, bool loop = false) {
    auto clip = std::make_shared<AnimationClip>();
    clip->name = std::move(name);
    clip->length = length;
    clip->loop = loop;
    clip->tracks = {{"", Channel::PositionX, {{0, 0}, {length, length}}}};
    return clip;
}

// Intro lasts 8 frames and leads to Idle, which loops every 4. Wait has no clip, lasts 2 frames
// and leads to Outro, which leads nowhere. The state added first is the entry. Next states are
// given by name, so Intro can name Idle before it is added.
struct Machine {
    World w;
    Object* panel = nullptr;
    Animator* animator = nullptr;
    std::vector<std::string> exits;

    Machine() {
        loadScene(w, [&](World& world) {
            panel = &world.createObject("Panel");
            animator = &panel->add<Animator>();
            animator->addState("Intro", timedClip("Intro", 0.5f), "Idle");
            animator->addState("Idle", timedClip("Idle", 0.25f, true));
            animator->addState("Outro", timedClip("Outro", 0.25f));
            animator->addState("Wait", nullptr, "Outro").length = 0.125f;
            for (Animator::State& s : animator->states)
                s.hooks.push_back(std::make_unique<ExitNote>(exits, s.name));
        });
    }
};

TEST(Animator, StartsInItsEntryStateAndMovesOnAtTheEndOfTheClip) {
    Machine m;
    run(m.w, 7);
    EXPECT_EQ(m.animator->currentState(), "Intro");
    run(m.w, 1);
    EXPECT_EQ(m.animator->currentState(), "Idle");
    EXPECT_EQ(m.exits, std::vector<std::string>{"Intro@8"});
    // A looping state never ends by itself, and staying runs no hook.
    run(m.w, 40);
    EXPECT_EQ(m.animator->currentState(), "Idle");
    EXPECT_EQ(m.exits.size(), 1u);
}

TEST(Animator, LeavingByPlayRunsTheExitHooksOfTheStateLeft) {
    Machine m;
    run(m.w, 10);
    // play switches at once, without waiting for a frame: the exit hook notes frame 10, the last
    // one run, and the panel is already at the new state's start.
    m.animator->play("Outro");
    EXPECT_EQ(m.animator->currentState(), "Outro");
    EXPECT_FLOAT_EQ(m.panel->transform.position.x, 0);  // entered at its start
    EXPECT_EQ(m.exits, (std::vector<std::string>{"Intro@8", "Idle@10"}));
    // A state with no next stays at its last pose once its clip is over.
    run(m.w, 10);
    EXPECT_EQ(m.animator->currentState(), "Outro");
    EXPECT_FLOAT_EQ(m.panel->transform.position.x, 0.25f);
    EXPECT_EQ(m.exits.size(), 2u);
}

TEST(Animator, AStateWithoutAClipLastsItsLength) {
    Machine m;
    m.animator->play("Wait");
    run(m.w, 1);
    EXPECT_EQ(m.animator->currentState(), "Wait");
    run(m.w, 1);
    EXPECT_EQ(m.animator->currentState(), "Outro");
    // Intro leaves no note, since it was never entered: a state played before the first frame
    // takes the place of the entry state.
    EXPECT_EQ(m.exits, std::vector<std::string>{"Wait@2"});  // played before it started
}

// Plays another state from inside an exit hook.
class Divert : public StateHook {
  public:
    // Runs while the Animator is already on its way to the next state, so play is called from
    // within a change of state.
    void onStateExit(Animator& a) override { a.play("Wait"); }
};

TEST(Animator, AStatePlayedByAnExitHookWins) {
    Machine m;
    m.animator->states[0].hooks.push_back(std::make_unique<Divert>());
    run(m.w, 8);
    EXPECT_EQ(m.animator->currentState(), "Wait");
    // Wait replaces Idle, the next state of Intro. The single note shows that Intro's hooks did
    // not run a second time and that Idle was not entered and left on the way.
    EXPECT_EQ(m.exits, std::vector<std::string>{"Intro@8"});
}

TEST(Animator, UnknownStateIsAnErrorAndTheMachineStaysPut) {
    Machine m;
    LogCapture log;
    m.w.log().addSink(log.sink());
    run(m.w, 2);
    m.animator->play("Nope");
    EXPECT_EQ(log.count(LogLevel::Error), 1);
    EXPECT_EQ(m.animator->currentState(), "Intro");
    // The name is checked before anything is left: no exit hook has run, and the machine still
    // obeys the next play.
    EXPECT_TRUE(m.exits.empty());
    EXPECT_TRUE(m.animator->call("Play", std::string("Idle")));
    EXPECT_EQ(m.animator->currentState(), "Idle");
}

}  // namespace
}  // namespace tilltime
