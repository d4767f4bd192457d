/*
 * Chains delayed steps, runs a small world and compares which step ran at which frame. Splash
 * loads one object with a Counter; the steps made by note() report to it while run() moves the
 * world on, and calls() reads the record back.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/timed_sequence.hpp"
#include "engine/motion_fixtures.hpp"

namespace tilltime {
namespace {

using motion::Counter;
using motion::loadScene;
using motion::run;

// A splash owner and a note of which step ran at which frame (frames of 1/16 s).
struct Splash {
    World w;
    Object* owner = nullptr;
    Counter* counter = nullptr;

    Splash() {
        loadScene(w, [&](World& world) {
            owner = &world.createObject("Splash");
            counter = &owner->add<Counter>();
        });
    }
    std::function<void()> note(int step) {
        return [this, step] { counter->Hit(step); };
    }
    std::vector<Counter::Call> calls() const { return counter->calls; }
};

TEST(TimedSequence, RunsEachStepAtTheSumOfTheWaitsSoFar) {
    Splash s;
    TimedSequence().then(0.25, s.note(1)).then(0.5, s.note(2)).then(0, s.note(3)).start(*s.counter);
    run(s.w, 3);
    EXPECT_TRUE(s.calls().empty());
    run(s.w, 20);
    // 0.25 s is frame 4 and 0.25 + 0.5 s is frame 12; a wait of 0 puts step 3 in the same frame,
    // after step 2.
    const std::vector<Counter::Call> expected = {{1, 4}, {2, 12}, {3, 12}};
    EXPECT_EQ(s.calls(), expected);
}

TEST(TimedSequence, ALateStepDoesNotPushTheNextOnesBack) {
    Splash s;
    // Step 1 is due at 0.07 s and runs on the frame at 0.125 s; step 2 stays due at 0.2 s.
    TimedSequence().then(0.07, s.note(1)).then(0.13, s.note(2)).start(*s.counter);
    run(s.w, 6);
    const std::vector<Counter::Call> expected = {{1, 2}, {2, 4}};
    EXPECT_EQ(s.calls(), expected);
}

TEST(TimedSequence, WaitsOnGameTime) {
    Splash s;
    TimedSequence().then(0.25, s.note(1)).start(*s.counter);
    run(s.w, 2);
    s.w.time().timeScale = 0;
    run(s.w, 30);
    EXPECT_TRUE(s.calls().empty());
    s.w.time().timeScale = 1;
    run(s.w, 2);
    // Two frames before the stop and two after make up the 0.25 s; the 30 frozen ones still count
    // as frames, hence 34.
    EXPECT_EQ(s.calls(), (std::vector<Counter::Call>{{1, 34}}));
}

TEST(TimedSequence, StopsForGoodWhenItsOwnerIsDeactivated) {
    Splash s;
    TimedSequence().then(0.25, s.note(1)).then(0.25, s.note(2)).start(*s.counter);
    run(s.w, 5);
    s.owner->setActive(false);
    run(s.w, 2);
    s.owner->setActive(true);
    run(s.w, 20);
    // Step 2 was due at frame 8, when the object is active again, so a merely paused chain would
    // have run it.
    EXPECT_EQ(s.calls(), (std::vector<Counter::Call>{{1, 4}}));
}

TEST(TimedSequence, OneSequenceCanBeStartedTwiceAndDroppedAfter) {
    Splash s;
    {
        TimedSequence twice;
        twice.then(0.125, s.note(1));
        EXPECT_EQ(twice.size(), 1u);
        twice.start(*s.counter);
        run(s.w, 1);
        twice.start(*s.counter);
    }
    run(s.w, 10);
    // Started at frames 0 and 1, the two runs keep separate clocks and outlive the sequence
    // object.
    EXPECT_EQ(s.calls(), (std::vector<Counter::Call>{{1, 2}, {1, 3}}));
}

}  // namespace
}  // namespace tilltime
