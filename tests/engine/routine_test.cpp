// Waiting routines: what they wait on, and when they stop for good.
#include <gtest/gtest.h>

#include "engine/engine_fixtures.hpp"

namespace tilltime::test {
namespace {

using Lines = std::vector<std::string>;

// Runs coroutines that wait on scaled time, real time or frames, and checks from the journal on
// which frame each one resumes. Creating a routine runs none of its body; startRoutine runs it up
// to its first wait, and later frames resume it. Each note carries the frame count, so expected
// lines such as "s.resumed@13" fix the timing. The other tests end routines by deactivating,
// destroying or stopping, and check that no resumed line follows.
class Waiter : public Behaviour<Waiter> {
  public:
    static constexpr std::string_view kType = "Waiter";

    // The label is taken by value because the coroutine outlives the call: a reference to the
    // caller's temporary string would dangle after the first wait.
    Routine seconds(std::string label, double s) {
        note(label + ".begin");
        co_await WaitSeconds{s};
        note(label + ".resumed");
    }
    Routine realtime(std::string label, double s) {
        note(label + ".begin");
        co_await WaitRealtime{s};
        note(label + ".resumed");
    }
    Routine frames(std::string label, int n) {
        note(label + ".begin");
        co_await WaitFrames{n};
        note(label + ".resumed");
    }
    Routine twice(std::string label) {
        co_await WaitSeconds{0.03};
        note(label + ".one");
        co_await WaitFrames{1};
        note(label + ".two");
    }
    void note(const std::string& what) {
        journal().push_back(what + "@" + std::to_string(time().frameCount));
    }
};

// Starts a routine from inside the frame, at its first update.
class StartsInUpdate : public Behaviour<StartsInUpdate, Waiter> {
  public:
    static constexpr std::string_view kType = "StartsInUpdate";
    void update() override {
        // Without the flag each update would start another routine. The base Waiter supplies
        // frames.
        if (!started_) startRoutine(frames("u", 1));
        started_ = true;
    }

  private:
    bool started_ = false;
};

class RoutineTest : public ::testing::Test {
  protected:
    RoutineTest() {
        journal().clear();
        w.log().addSink(log.sink());
        // No frame is stepped here, so routines that a test starts at once note their begin at
        // frame 0.
        loadScene(w, [&](World& w) { waiter = &w.createObject("W").add<Waiter>(); });
    }
    ~RoutineTest() override { journal().clear(); }

    // Declared before the world and so destroyed after it, which keeps the capture alive while the
    // world that logs to it goes down.
    LogCapture log;
    World w;
    Waiter* waiter = nullptr;
};

TEST_F(RoutineTest, WaitSecondsResumesOnScaledTime) {
    w.time().timeScale = 0.5;
    waiter->startRoutine(waiter->seconds("s", 0.105));  // 12.6 frames at half speed
    stepFrames(w, 20);
    EXPECT_EQ(takeJournal(), (Lines{"s.begin@0", "s.resumed@13"}));
}

TEST_F(RoutineTest, WaitRealtimeRunsWhileTimeStandsStill) {
    w.time().timeScale = 0;
    waiter->startRoutine(waiter->seconds("scaled", 0.01));
    waiter->startRoutine(waiter->realtime("real", 0.105));
    stepFrames(w, 20);
    // 0.105 seconds is 6.3 frames of real time, so the wait ends on frame 7. The scaled wait makes
    // no progress at time scale 0.
    EXPECT_EQ(takeJournal(), (Lines{"scaled.begin@0", "real.begin@0", "real.resumed@7"}));
}

TEST_F(RoutineTest, ShortWaitStartedBetweenFramesEndsOnTheNextFrame) {
    waiter->startRoutine(waiter->seconds("s", 0.01));
    waiter->startRoutine(waiter->frames("f", 2));
    stepFrames(w, 4);
    EXPECT_EQ(takeJournal(), (Lines{"s.begin@0", "f.begin@0", "s.resumed@1", "f.resumed@2"}));
}

TEST_F(RoutineTest, WaitStartedInsideTheFrameEndsOnALaterFrame) {
    Object& o = w.createObject("U");
    o.add<StartsInUpdate>();
    stepFrames(w, 3);
    // The one-frame wait begins during frame 1, and that same frame does not count towards it.
    EXPECT_EQ(takeJournal(), (Lines{"u.begin@1", "u.resumed@2"}));
}

TEST_F(RoutineTest, RoutineWaitsOneThingAtATime) {
    waiter->startRoutine(waiter->twice("t"));
    stepFrames(w, 5);
    // 0.03 seconds is 1.8 frames, so the first wait ends on frame 2; the second starts counting
    // from there.
    EXPECT_EQ(takeJournal(), (Lines{"t.one@2", "t.two@3"}));
}

TEST_F(RoutineTest, DeactivationStopsRoutinesForGood) {
    waiter->startRoutine(waiter->seconds("s", 0.05));
    waiter->startRoutine(waiter->frames("f", 1));
    waiter->object().setActive(false);
    stepFrames(w, 2);
    waiter->object().setActive(true);
    // Long enough for both waits to have run out, 3 frames and 1 frame, had they been merely
    // paused.
    stepFrames(w, 10);
    EXPECT_EQ(takeJournal(), (Lines{"s.begin@0", "f.begin@0"}));

    // The component itself goes on: a routine started after reactivating runs.
    waiter->startRoutine(waiter->frames("again", 1));
    stepFrames(w, 2);
    // The frame count went on while the object was inactive: 2 + 10 steps make 12.
    EXPECT_EQ(takeJournal(), (Lines{"again.begin@12", "again.resumed@13"}));
}

TEST_F(RoutineTest, DeactivatingAParentStopsTheRoutinesBelowIt) {
    Object& parent = w.createObject("P");
    Waiter& child = parent.createChild("C").add<Waiter>();
    child.startRoutine(child.frames("c", 1));
    parent.setActive(false);
    // Switched back on with no frame between, so the routine must be stopped by setActive itself
    // and not by a check in the next frame.
    parent.setActive(true);
    stepFrames(w, 3);
    EXPECT_EQ(takeJournal(), (Lines{"c.begin@0"}));
}

TEST_F(RoutineTest, RoutineCannotStartOnAnInactiveObject) {
    waiter->object().setActive(false);
    waiter->startRoutine(waiter->frames("f", 1));
    stepFrames(w, 2);
    EXPECT_TRUE(takeJournal().empty()) << "not even the part before the first wait runs";
    EXPECT_EQ(log.count(LogLevel::Warning), 1);
}

TEST_F(RoutineTest, DestroyStopsRoutines) {
    waiter->startRoutine(waiter->seconds("s", 0.05));
    waiter->startRoutine(waiter->frames("f", 1));
    waiter->object().destroy();
    stepFrames(w, 10);
    EXPECT_EQ(takeJournal(), (Lines{"s.begin@0", "f.begin@0"}));
}

TEST_F(RoutineTest, StopAllRoutinesStopsTheOnesRunning) {
    waiter->startRoutine(waiter->frames("old", 2));
    waiter->stopAllRoutines();
    // Started right after the stop and with the same wait as the old one, so a stop that took
    // effect late would silence this one too.
    waiter->startRoutine(waiter->frames("new", 2));
    stepFrames(w, 4);
    EXPECT_EQ(takeJournal(), (Lines{"old.begin@0", "new.begin@0", "new.resumed@2"}));
}

}  // namespace
}  // namespace tilltime::test
