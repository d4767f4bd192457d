// The small animators scenes wire their objects with: the conversation timers, the per-frame
// wheel, the follower, the alternating and the restarted scale tweens, and the hook that takes
// the revive offer's video button away when its countdown state ends.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "engine/anim/animation.hpp"
#include "engine/pointer_fixtures.hpp"
#include "engine/tween/tweener.hpp"
#include "game/level/ui_helper.hpp"
#include "game/presentation/conversation_character.hpp"
#include "game/presentation/conversation_mother.hpp"
#include "game/presentation/my_state_tmer.hpp"
#include "game/presentation/rotate_wheel.hpp"
#include "game/presentation/tester.hpp"
#include "game/presentation/tongue_tween.hpp"
#include "game/presentation/uncle_uncle.hpp"
#include "support/case_name.hpp"

namespace tilltime::test {
namespace {

class TimedShowHide : public ::testing::Test {
  protected:
    // Rounds to the nearest whole frame, because the quotient can fall just under an integer and a
    // plain cast would then drop a frame. Tests stop a little before and after a deadline, such as
    // 2.95 s and 3.05 s, rather than exactly on it.
    void wait(double seconds) { stepFrames(w, static_cast<int>(std::lround(seconds / kFrame))); }
    World w;
};

// The scenes give the same component two names: the tests run on each, through its two calls.
struct Speaker {
    Object* object = nullptr;
    std::function<void(Object*)> show;  // ObjectActiveTrue
    std::function<void(Object*)> hide;  // ObjectActiveFalse
};

// Hides the component's type behind two callables, so one test body serves both classes. They
// refer to the component by reference and must not be called once its object has gone.
template <class Conversation>
Speaker addSpeaker(Object& o) {
    Conversation& c = o.add<Conversation>();
    return {&o, [&c](Object* x) { c.ObjectActiveTrue(x); },
            [&c](Object* x) { c.ObjectActiveFalse(x); }};
}

struct NamedConversation {
    std::string_view name;
    // A function rather than a ready speaker, since the component can be added only once the
    // test's scene is being built.
    Speaker (*add)(Object&);
};

const NamedConversation kConversations[] = {
    {ConversationCharacter::kType, &addSpeaker<ConversationCharacter>},
    {ConversationMother::kType, &addSpeaker<ConversationMother>},
};

class ConversationTest : public TimedShowHide,
                         public ::testing::WithParamInterface<NamedConversation> {
  protected:
    void SetUp() override {
        loadScene(w, [this](World& world) {
            speaker = GetParam().add(world.createObject("Speaker"));
            a = &world.createObject("A");
            b = &world.createObject("B");
            a->setActive(false);
            b->setActive(false);
        });
    }
    Speaker speaker;
    Object* a = nullptr;
    Object* b = nullptr;
};

INSTANTIATE_TEST_SUITE_P(EitherName, ConversationTest, ::testing::ValuesIn(kConversations),
                         NameEachCase());

// Both calls write the same field, and each wait reads it only on ending. The wait begun at 0 s
// therefore shows B at 4 s, and the one begun at 1 s shows B again at 5 s.
TEST_P(ConversationTest, EachShowWaitActsOnTheObjectTheFieldHoldsWhenItEnds) {
    speaker.show(a);
    wait(1);
    speaker.show(b);
    wait(3.05);  // 4 s after the first call
    EXPECT_FALSE(a->activeSelf()) << "A was replaced before any wait ended";
    EXPECT_TRUE(b->activeSelf());
    // Hidden again by hand, so that the second wait has something visible to do. The checks fall
    // at 4.95 s and 5.05 s.
    b->setActive(false);
    wait(0.9);
    EXPECT_FALSE(b->activeSelf());
    wait(0.1);  // 4 s after the second call
    EXPECT_TRUE(b->activeSelf());
}

// Hiding and showing keep their objects apart: the later `show(b)` does not redirect the hide of
// A, which still happens at 3 s.
TEST_P(ConversationTest, AHideWaitsThreeSecondsAndShowsWaitFour) {
    a->setActive(true);
    speaker.hide(a);
    speaker.show(b);
    wait(2.95);
    EXPECT_TRUE(a->activeSelf());
    wait(0.1);
    EXPECT_FALSE(a->activeSelf());
    EXPECT_FALSE(b->activeSelf());
    wait(1);
    EXPECT_TRUE(b->activeSelf());
}

// Only scaled time counts: 2 s before the pause and 1.95 s after it make 3.95 s, just short of the
// four. The ten seconds in between add nothing.
TEST_P(ConversationTest, WaitsStandStillAtTimeScaleZeroAndFinishAfterPlayResumes) {
    speaker.show(a);
    wait(2);
    w.time().timeScale = 0;
    wait(10);
    EXPECT_FALSE(a->activeSelf());
    w.time().timeScale = 1;
    wait(1.95);
    EXPECT_FALSE(a->activeSelf());
    wait(0.1);
    EXPECT_TRUE(a->activeSelf());
}

TEST_P(ConversationTest, AWaitEndsWithoutActingWhenTheSpeakerIsHiddenOrTheObjectHasGone) {
    speaker.show(a);
    speaker.show(b);  // both waits now show B
    wait(1);
    // B goes at 1 s, while both waits are pending, and the test then runs to 4.5 s, past the end
    // of each of them.
    b->destroy();
    wait(3.5);  // B gone: the waits end on nothing, and no crash
    speaker.show(a);
    wait(1);
    // The speaker is hidden one second into the wait. By 4.5 s the wait would have shown A, so A
    // still being hidden means that it was dropped.
    speaker.object->setActive(false);
    wait(3.5);
    EXPECT_FALSE(a->activeSelf());
}

struct FrameRate {
    const char* name;
    int fps;
    float degreesASecond;
};

void PrintTo(const FrameRate& r, std::ostream* os) {
    *os << r.name;
}

class RotateWheelTest : public TimedShowHide, public ::testing::WithParamInterface<FrameRate> {};

// The wheel turns 2 degrees in each frame whatever the frame's length, so one second gives 60 × 2
// = 120 degrees at 60 frames a second and 30 × 2 = 60 at 30.
TEST_P(RotateWheelTest, TurnsByItsAnglesEveryFrameSoTheSpeedFollowsTheFrameRate) {
    RotateWheel* wheel = nullptr;
    loadScene(w, [&](World& world) {
        wheel = &world.createObject("Wheel").add<RotateWheel>();
        wheel->Vector3Values = {0, 0, 2};
    });
    const FrameRate& rate = GetParam();
    for (int i = 0; i < rate.fps; ++i) w.step(1.0 / rate.fps);
    EXPECT_FLOAT_EQ(wheel->object().transform.euler.z, rate.degreesASecond);
    w.time().timeScale = 0;  // a frozen game does not stop it
    // A second run of the same length at time scale zero doubles the angle, for example from 120
    // to 240 degrees.
    for (int i = 0; i < rate.fps; ++i) w.step(1.0 / rate.fps);
    EXPECT_FLOAT_EQ(wheel->object().transform.euler.z, 2 * rate.degreesASecond);
}

INSTANTIATE_TEST_SUITE_P(Rates, RotateWheelTest,
                         ::testing::Values(FrameRate{"At60Fps", 60, 120},
                                           FrameRate{"At30Fps", 30, 60}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TimedShowHide, TheFollowerTakesTheWorldPositionOfItsLeaderAcrossDifferentParents) {
    Object* leader = nullptr;
    UncleUncle* follower = nullptr;
    loadScene(w, [&](World& world) {
        Object& big = world.createObject("Big");
        big.transform.scale = {0.01f, 0.01f, 1};
        big.transform.position = {1, 0, 0};
        leader = &big.createChild("Leader");
        Object& other = world.createObject("Other");
        other.transform.position = {-2, 3, 0};
        follower = &other.createChild("Follower").add<UncleUncle>();
        follower->object().transform.scale = {2, 2, 1};
        follower->toFollow = leader;
    });
    // In the world the leader is at 1 + 0.01 × 300 = 4 and 0.01 × −100 = −1. Copying its local
    // position would put the follower far away, as the two parents differ in place and scale.
    leader->transform.position = {300, -100, 0};
    stepFrames(w, 1);
    EXPECT_NEAR(follower->object().worldPosition().x, 4, 1e-4);
    EXPECT_NEAR(follower->object().worldPosition().y, -1, 1e-4);
    EXPECT_EQ(follower->object().transform.scale, (Vec3{2, 2, 1})) << "scale is its own";
    leader->destroy();
    stepFrames(w, 2);  // a leader that has gone leaves it where it was
    EXPECT_NEAR(follower->object().worldPosition().x, 4, 1e-4);
}

class ScaleTweens : public TimedShowHide {
  protected:
    void SetUp() override {
        loadScene(w, [this](World& world) {
            Object& o = world.createObject("Cue");
            // Two tweens drive the scale of one object, from 1 up to 2 and from 1 down to 0.5, so
            // the end value tells which one played. They start disabled, so the scale stays at 1
            // until a test starts one.
            for (float to : {2.0f, 0.5f}) {
                TweenScale& t = o.add<TweenScale>();
                t.from = {1, 1, 1};
                t.to = {to, to, 1};
                t.duration = 1;
                t.setEnabled(false);
                tweens.push_back(&t);
            }
            tongue = &o.add<TongueTween>();
            tester = &world.createObject("Tester").add<Tester>();
            cue = &o;
        });
        stepFrames(w, 1);
    }
    float scale() const { return cue->transform.scale.x; }

    Object* cue = nullptr;
    std::vector<TweenScale*> tweens;
    TongueTween* tongue = nullptr;
    Tester* tester = nullptr;
};

TEST_F(ScaleTweens, EachOperationLeavesOnlyItsTweenOnPlayingFromTheBeginning) {
    // The fixture never fills this list. The component has both tweens in it by the time the first
    // frame has run.
    ASSERT_EQ(tongue->scaleTweens.size(), 2u);
    tongue->TweenOne();
    wait(0.5);
    // Half of the one-second tween from 1 to 2 gives 1.5. The tolerance covers about one frame's
    // progress, 1/60 ≈ 0.017.
    EXPECT_NEAR(scale(), 1.5f, 0.02f);
    tongue->TweenOne();  // again: from the beginning
    EXPECT_TRUE(tweens[0]->enabled());
    EXPECT_FALSE(tweens[1]->enabled());
    // The restart writes the starting scale at once, with no frame stepped in between.
    // `currentTween` counts from 1, unlike the indexes of `tweens`.
    EXPECT_FLOAT_EQ(scale(), 1);
    EXPECT_EQ(tongue->currentTween, 1);
    tongue->TweenTwo();
    EXPECT_FALSE(tweens[0]->enabled());
    EXPECT_TRUE(tweens[1]->enabled());
    EXPECT_EQ(tongue->currentTween, 2);
    wait(1.1);
    EXPECT_FLOAT_EQ(scale(), 0.5f);
}

TEST_F(ScaleTweens, ResetScaleRestartsTheTweenFromItsStartWhateverItWasDoing) {
    tweens[0]->PlayReverse();  // heading back towards 1 from wherever it is
    wait(0.3);
    // Of the two tweens on the object it is the first that restarts: the scale later ends at 2,
    // not at 0.5. It also turns forward again after having been played in reverse.
    tester->ResetScale(cue);
    EXPECT_FLOAT_EQ(scale(), 1);
    EXPECT_TRUE(tweens[0]->forward());
    wait(1.1);
    EXPECT_FLOAT_EQ(scale(), 2);
    tester->ResetScale(cue);  // a finished one plays again
    EXPECT_FLOAT_EQ(scale(), 1);
    tester->ResetScale(nullptr);  // nothing to restart: nothing happens
}

TEST_F(TimedShowHide, LeavingTheHookedStateTakesTheVideoButtonAway) {
    Animator* machine = nullptr;
    Object* video = nullptr;
    loadScene(w, [&](World& world) {
        Object& manager = world.createObject("GamePlayManager");
        video = &world.createObject("Video");
        manager.add<UIHelper>().VideoBtn = video;
        machine = &world.createObject("Offer").add<Animator>();
        machine->addState("Counting", nullptr, "Over").length = 2;
        machine->addState("Over", nullptr);
        // The hook belongs to the first state, Counting, which lasts 2 s and then passes to Over.
        // The checks at 1.9 s and 2.1 s lie on either side of that change.
        machine->states[0].hooks.push_back(std::make_unique<MyStateTmer>());
    });
    wait(1.9);
    EXPECT_TRUE(video->activeSelf()) << "entering and staying in the state do nothing";
    wait(0.2);
    EXPECT_FALSE(video->activeSelf());
}

// No object named GamePlayManager exists here, so the hook has no button to hide. The machine must
// still leave Counting after 0.5 s and settle in Over.
TEST_F(TimedShowHide, TheHookDoesNothingWithoutTheGameplayManager) {
    Animator* machine = nullptr;
    loadScene(w, [&](World& world) {
        machine = &world.createObject("Offer").add<Animator>();
        machine->addState("Counting", nullptr, "Over").length = 0.5f;
        machine->addState("Over", nullptr);
        machine->states[0].hooks.push_back(std::make_unique<MyStateTmer>());
    });
    wait(1);
    EXPECT_EQ(machine->currentState(), "Over");
}

}  // namespace
}  // namespace tilltime::test
