// Operations by name: calls now with each kind of argument, and delayed and repeating calls
// through the scheduler.
#include <gtest/gtest.h>

#include <sstream>

#include "engine/engine_fixtures.hpp"

namespace tilltime::test {
namespace {

using Lines = std::vector<std::string>;

// Notes what its operations received, and on which frame.
class Receiver : public Behaviour<Receiver> {
  public:
    static constexpr std::string_view kType = "Receiver";
    // Lists the operations that can be reached by name. A name missing from this table, such as
    // Jump in a test below, is refused.
    static void describe(OpTable& t) {
        t.add<&Receiver::Tick>("Tick");
        t.add<&Receiver::SetInt>("SetInt");
        t.add<&Receiver::SetFloat>("SetFloat");
        t.add<&Receiver::Note>("Note");
        t.add<&Receiver::SetTarget>("SetTarget");
        t.add<&Receiver::Chain>("Chain");
        t.add<&Receiver::StopTicks>("StopTicks");
    }

    std::string seen;  // the last call's argument, "int:5"

    void Tick() { record("tick"); }
    void SetInt(int v) { record("int:" + std::to_string(v)); }
    void SetFloat(float v) {
        // A stream writes 2.5 as 2.5 and 3 as 3, where std::to_string would add zeros up to six
        // decimals.
        std::ostringstream s;
        s << "float:" << v;
        record(s.str());
    }
    void Note(const std::string& text) { record(text); }
    // A null object is a valid argument and has to be handled here.
    void SetTarget(Object* o) { record("object:" + (o ? o->name() : std::string("null"))); }
    // Schedules a call due at once, from inside the scheduler's pass.
    void Chain() {
        record("chain");
        // With a delay of zero the call is due at once, yet the pass that is running must not pick
        // it up.
        invoke("Note", 0.0, std::string("chained"));
    }

    // Cancels its own ticks from inside the pass.
    void StopTicks() {
        record("stop");
        cancelInvoke("Tick");
    }

  private:
    void record(std::string what) {
        // seen keeps the bare text for calls made directly. The journal adds the frame, so note@7
        // means that note ran on frame 7.
        seen = what;
        journal().push_back(what + "@" + std::to_string(time().frameCount));
    }
};

class CallsTest : public ::testing::Test {
  protected:
    CallsTest() {
        // The journal is shared by the tests, not owned by the fixture, so it is emptied before
        // and after each one to keep lines from leaking across.
        journal().clear();
        w.log().addSink(log.sink());
        loadScene(w, [&](World& w) {
            // Two receivers of the same type on two objects, so a test can show that something
            // done to one leaves the other alone.
            r = &w.createObject("R").add<Receiver>();
            other = &w.createObject("Other").add<Receiver>();
        });
    }
    ~CallsTest() override { journal().clear(); }

    LogCapture log;
    World w;
    Receiver* r = nullptr;
    Receiver* other = nullptr;
};

// Arguments are converted only when nothing is lost: 5.0 passes for an int but 2.5 does not, and
// an int passes for a float. Text is never turned into a number, nor a number into text. An
// operation without a parameter ignores what it is given.
TEST_F(CallsTest, CallByNamePassesTheArgumentOrRefusesIt) {
    struct Case {
        const char* what;
        const char* op;
        Arg arg;
        const char* seen;  // nullptr: refused
    };
    const Case cases[] = {
        {"nothing", "Tick", {}, "tick"},
        {"nothing, an extra argument is ignored", "Tick", 3, "tick"},
        {"an int", "SetInt", 5, "int:5"},
        {"a whole float for an int", "SetInt", 5.0f, "int:5"},
        {"a fractional float for an int", "SetInt", 2.5f, nullptr},
        {"a string for an int", "SetInt", std::string("5"), nullptr},
        {"no argument for an int", "SetInt", {}, nullptr},
        {"a float", "SetFloat", 2.5f, "float:2.5"},
        {"an int for a float", "SetFloat", 3, "float:3"},
        {"a string for a float", "SetFloat", std::string("2.5"), nullptr},
        {"a string", "Note", std::string("hi there "), "hi there "},
        {"an int for a string", "Note", 7, nullptr},
        {"an object", "SetTarget", Ref<Object>(&other->object()), "object:Other"},
        {"an int for an object", "SetTarget", 1, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // One receiver and one log serve every case, so both are emptied first. Otherwise an
        // earlier call could pass for this one.
        r->seen.clear();
        log.lines.clear();
        const bool accepted = r->call(c.op, c.arg);
        if (c.seen) {
            EXPECT_TRUE(accepted);
            EXPECT_EQ(r->seen, c.seen);
            EXPECT_EQ(log.count(LogLevel::Error), 0);
        } else {
            EXPECT_FALSE(accepted);
            EXPECT_EQ(r->seen, "") << "the operation must not run";
            // Fatal, because the next line reads the first log line. The message must name the
            // operation, so that a bad call can be found.
            ASSERT_EQ(log.count(LogLevel::Error), 1);
            EXPECT_NE(log.lines[0].message.find(c.op), std::string::npos) << log.lines[0].message;
        }
    }
}

TEST_F(CallsTest, ObjectArgumentReadsAsNullOnceItsObjectIsGone) {
    const Arg target = Ref<Object>(&other->object());
    other->object().destroy();
    // The object is gone only once a frame has passed after destroy(). The argument was made
    // before that and must notice it by itself.
    w.step(kFrame);
    // A reference to a lost object is still of the right type, so the call is accepted and
    // receives null, unlike an argument of the wrong type.
    EXPECT_TRUE(r->call("SetTarget", target));
    EXPECT_EQ(r->seen, "object:null");
}

TEST_F(CallsTest, UnknownOperationIsAnErrorAndNothingIsScheduled) {
    EXPECT_FALSE(r->call("Jump"));
    r->invoke("Jump", 0.5);
    r->invokeRepeating("Jump", 0.5, 1.0);
    // One error for each of the three ways to ask.
    EXPECT_EQ(log.count(LogLevel::Error), 3);
    for (const auto& line : log.lines)
        EXPECT_NE(line.message.find("'Jump'"), std::string::npos) << line.message;
    EXPECT_EQ(w.scheduler().size(), 0u);
}

// The argument is checked when the call is scheduled, where the mistake was made, and not when it
// falls due. A refused call leaves nothing in the scheduler.
TEST_F(CallsTest, DelayedCallWithAnArgumentThatDoesNotFitIsRefusedWhenScheduled) {
    r->invoke("SetInt", 0.1, std::string("five"));
    EXPECT_EQ(log.count(LogLevel::Error), 1);
    EXPECT_EQ(w.scheduler().size(), 0u);

    r->invoke("SetInt", 0.1, 5);
    // A delay of 0.1 seconds is six frames. Ten leave some room.
    stepFrames(w, 10);
    EXPECT_EQ(r->seen, "int:5");
}

// A period of zero or less gives no next time to come due, so the whole request is refused, its
// first call included.
TEST_F(CallsTest, RepeatingWithoutAPositivePeriodIsRefused) {
    r->invokeRepeating("Tick", 0.1, 0.0);
    r->invokeRepeating("Tick", 0.1, -1.0);
    EXPECT_EQ(log.count(LogLevel::Error), 2);
    EXPECT_FALSE(r->isInvoking("Tick"));
}

TEST_F(CallsTest, DelayedCallFiresOnTheFirstFrameAtOrPastItsTime) {
    r->invoke("Note", 0.105, std::string("late"));  // 6.3 frames
    EXPECT_TRUE(r->isInvoking("Note"));
    // Running well past frame 7 also shows that the call fires once.
    stepFrames(w, 12);
    EXPECT_EQ(takeJournal(), (Lines{"late@7"}));
    EXPECT_FALSE(r->isInvoking("Note"));
}

TEST_F(CallsTest, RepeatingCallFiresEveryPeriodUntilCancelled) {
    r->invokeRepeating("Tick", 0.055, 0.1);
    stepFrames(w, 20);
    // The times due are 0.055, 0.155 and 0.255 seconds, or 3.3, 9.3 and 15.3 frames, each rounded
    // up to the next frame. The fourth, at 21.3 frames, lies beyond the 20 that were run.
    EXPECT_EQ(takeJournal(), (Lines{"tick@4", "tick@10", "tick@16"}));
    EXPECT_TRUE(r->isInvoking("Tick"));
    r->cancelInvoke("Tick");
    stepFrames(w, 20);
    EXPECT_TRUE(takeJournal().empty());
}

// Delays count scaled time, but the frame counter goes on while the time scale is zero. The
// hundred still frames therefore shift the numbers and not the delays: 0.02 seconds is 1.2 frames,
// so it fires on the second moving frame, 102.
TEST_F(CallsTest, NothingFiresWhileTimeStandsStill) {
    w.time().timeScale = 0;
    r->invoke("Note", 0.02, std::string("once"));
    r->invokeRepeating("Tick", 0.055, 0.1);
    stepFrames(w, 100);
    EXPECT_TRUE(takeJournal().empty());

    w.time().timeScale = 1;
    stepFrames(w, 10);
    EXPECT_EQ(takeJournal(), (Lines{"once@102", "tick@104", "tick@110"}));
}

TEST_F(CallsTest, DueCallsRunInDueOrderThenInSchedulingOrder) {
    r->invoke("Note", 0.02, std::string("due-last"));
    r->invoke("Note", 0.01, std::string("first"));
    other->invoke("Note", 0.01, std::string("second"));
    r->invoke("Note", 0.01, std::string("third"));
    // One step of a thirtieth of a second passes both 0.01 and 0.02, so all four calls are due in
    // the same pass and only their order is tested. Calls due at the same time keep the order they
    // were scheduled in, even across components.
    w.step(1.0 / 30);
    EXPECT_EQ(takeJournal(), (Lines{"first@1", "second@1", "third@1", "due-last@1"}));
}

// If a pass also ran the calls scheduled within it, an operation that schedules itself without
// delay would never let the frame end.
TEST_F(CallsTest, CallScheduledDuringThePassWaitsForTheNextFrame) {
    r->invoke("Chain", 0.01);
    w.step(kFrame);
    EXPECT_EQ(takeJournal(), (Lines{"chain@1"}));
    w.step(kFrame);
    EXPECT_EQ(takeJournal(), (Lines{"chained@2"}));
}

TEST_F(CallsTest, ARepeatRescheduledDuringThePassDoesNotHoldBackCallsAlreadyDue) {
    // A repeat shorter than the frame comes due again at once; the call behind it was due
    // this frame all along.
    r->invokeRepeating("Tick", 0.001, 0.001);
    other->invoke("Note", 0.01, std::string("due"));
    w.step(kFrame);
    // A frame holds about sixteen periods of 0.001 seconds, yet the repeat fires once in a pass.
    EXPECT_EQ(takeJournal(), (Lines{"tick@1", "due@1"}));
}

// Tick is due at 0.005 and fires first, which schedules its next round within the same pass.
// StopTicks, due at 0.01, must find that fresh entry too, or ticks would go on in frames 2 and 3.
TEST_F(CallsTest, CancelDuringThePassReachesCallsScheduledInIt) {
    r->invokeRepeating("Tick", 0.005, 0.001);
    r->invoke("StopTicks", 0.01);
    stepFrames(w, 3);
    EXPECT_EQ(takeJournal(), (Lines{"tick@1", "stop@1"}));
    EXPECT_FALSE(r->isInvoking("Tick"));
}

TEST_F(CallsTest, CancelByNameLeavesOtherOperationsAndOtherComponents) {
    r->invoke("Tick", 0.045);
    r->invokeRepeating("Tick", 0.045, 0.05);
    r->invoke("Note", 0.045, std::string("kept"));
    other->invoke("Tick", 0.045);
    // One cancel takes away both the single and the repeating Tick of this component.
    r->cancelInvoke("Tick");
    EXPECT_FALSE(r->isInvoking("Tick"));
    EXPECT_TRUE(r->isInvoking("Note"));
    EXPECT_TRUE(other->isInvoking("Tick"));
    stepFrames(w, 6);
    // A delay of 0.045 seconds is 2.7 frames, so both remaining calls fire on frame 3, in the
    // order they were scheduled.
    EXPECT_EQ(takeJournal(), (Lines{"kept@3", "tick@3"}));

    r->invoke("Note", 0.045, std::string("gone"));
    r->invokeRepeating("Tick", 0.045, 0.05);
    // Without a name, all the pending calls of this component go.
    r->cancelInvoke();
    stepFrames(w, 6);
    EXPECT_TRUE(takeJournal().empty());
}

// The object is inactive for frames 1 to 8 and the component disabled for 9 to 16. The tick on 4
// falls in the first stretch, those on 10 and 16 in the second, so neither state holds calls back.
TEST_F(CallsTest, CallsKeepFiringWhileTheObjectIsInactiveOrTheComponentDisabled) {
    r->invokeRepeating("Tick", 0.055, 0.1);
    r->object().setActive(false);
    stepFrames(w, 8);
    r->object().setActive(true);
    r->setEnabled(false);
    stepFrames(w, 8);
    EXPECT_EQ(takeJournal(), (Lines{"tick@4", "tick@10", "tick@16"}));
}

TEST_F(CallsTest, CallsVanishWithTheirComponent) {
    r->invoke("Tick", 0.1);
    r->invokeRepeating("Tick", 0.05, 0.05);
    other->invoke("Note", 0.105, std::string("survivor"));
    // Destroying the object drops both its single and its repeating call. Frame 7 for the survivor
    // comes from 0.105 seconds, or 6.3 frames.
    r->object().destroy();
    stepFrames(w, 20);
    EXPECT_EQ(takeJournal(), (Lines{"survivor@7"}));
}

}  // namespace
}  // namespace tilltime::test
