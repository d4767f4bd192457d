// The trigger relay: its enable and disable events, and its trigger events for the object of
// one exact name (and, when asked, for any other object entering).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/engine_fixtures.hpp"
#include "engine/physics/collider2d.hpp"
#include "game/checkout/my_events.hpp"
#include "game/state/constants.hpp"
#include "support/case_name.hpp"

namespace tilltime::test {
namespace {

using Lines = std::vector<std::string>;

// One function-local static log serves the listener and the tests alike, so its entries stand in
// the order the relay made its calls. It outlives each World, which is why the fixture empties it
// both before and after a test.
Lines& heard() {
    static Lines lines;
    return lines;
}

// The operations the relay's events call in these scenes.
class Listener : public Behaviour<Listener> {
  public:
    static constexpr std::string_view kType = "Listener";
    // Events are wired by operation name, as in add(listener, "Entered"), so a name used by a test
    // below has to be in this table.
    static void describe(OpTable& t) {
        t.add<&Listener::Entered>("Entered");
        t.add<&Listener::Exited>("Exited");
        t.add<&Listener::Wrong>("Wrong");
        t.add<&Listener::Enabled>("Enabled");
        t.add<&Listener::Disabled>("Disabled");
        t.add<&Listener::Say>("Say");
    }
    void Entered() { heard().push_back("Entered"); }
    void Exited() { heard().push_back("Exited"); }
    void Wrong() { heard().push_back("Wrong"); }
    void Enabled() { heard().push_back("Enabled"); }
    void Disabled() { heard().push_back("Disabled"); }
    void Say(const std::string& what) { heard().push_back("Say " + what); }
};

// A test calls open before anything else: until then the pointers below are null. They point at
// objects inside w, so they must not be used beyond its life.
class MyEventsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Constants holds static state, which would otherwise carry over from a test run earlier
        // in the same process.
        Constants::resetToInitialValues();
        heard().clear();
    }
    void TearDown() override { heard().clear(); }

    // A relay waiting for "Card" on a 2 × 2 trigger area at the origin, below a "Counter"
    // object, each of its events calling the listener; and a visitor well away from it.
    void open(bool checkOthers) {
        loadScene(w, [this, checkOthers](World& w) {
            Listener& listener = w.createObject("Listener").add<Listener>();
            // The relay sits under a parent so that a test can take it out of play through the
            // parent as well as through its own object.
            counter = &w.createObject("Counter");
            Object& relayObject = counter->createChild("Relay");
            relayObject.add<BoxCollider2D>().size = {2, 2};
            relay = &relayObject.add<MyEvents>();
            // The visitor's name equals this one, so it is a match unless a test renames it.
            relay->Name = "Card";
            relay->CheckOthers = checkOthers;
            relay->Enable.add(listener, "Enabled");
            relay->Disable.add(listener, "Disabled");
            relay->TriggerEvent.add(listener, "Entered");
            relay->TriggerExit.add(listener, "Exited");
            relay->TriggerEnterWrong.add(listener, "Wrong");

            visitor = &w.createObject("Card");
            // The visitor spans 4.75 to 5.25 in x and the relay's area ends at 1, so no contact
            // begins while the scene loads.
            visitor->transform.position = {5, 0, 0};
            visitorArea = &visitor->add<BoxCollider2D>();
            visitorArea->size = {0.5f, 0.5f};
            visitorArea->isTrigger = false;
        });
        // Loading leaves an "Enabled" entry in the log. A test that is not about that entry calls
        // take() before it acts.
        w.step(kFrame);
    }

    // Hands over the entries and leaves the log empty, so each expectation sees only what happened
    // since the last take.
    static Lines take() { return std::exchange(heard(), {}); }
    void enter() {
        // At 0.5 the visitor spans 0.25 to 0.75, wholly inside the relay's -1 to 1, and one frame
        // is enough for the contact to be reported.
        visitor->transform.position = {0.5f, 0, 0};
        w.step(kFrame);
    }

    World w;
    Object* counter = nullptr;
    MyEvents* relay = nullptr;
    Object* visitor = nullptr;
    BoxCollider2D* visitorArea = nullptr;
};

// --- trigger contacts ---

struct Visit {
    // The name and tag are given to the visitor and also build the case's name, so two rows must
    // not agree in name, tag and checkOthers.
    const char* name;
    const char* tag;
    bool checkOthers;
    Lines onEnter;
    Lines onExit;
};

// "Card (1)" checking others -> Card1CheckingOthers; a lower-case name says so, as the names
// differ only in case.
std::string caseName(const Visit& v) {
    // The cast matters because islower is undefined for a negative char. The row "card" becomes
    // "lower case card tagged Untagged checking others".
    const bool lower = std::islower(static_cast<unsigned char>(v.name[0]));
    return std::string(lower ? "lower case " : "") + v.name + " tagged " + v.tag +
           (v.checkOthers ? " checking others" : " alone");
}

class MyEventsVisit : public MyEventsTest, public ::testing::WithParamInterface<Visit> {};

TEST_P(MyEventsVisit, MatchesTheExactNameOnly) {
    const Visit& v = GetParam();
    open(v.checkOthers);
    // The rename comes after the scene has run a frame, so the relay has to compare the name at
    // the time of the contact.
    visitor->setName(v.name);
    visitor->setTag(v.tag);
    take();
    enter();
    EXPECT_EQ(take(), v.onEnter);
    stepFrames(w, 5);
    EXPECT_EQ(take(), Lines{});  // a contact begins once
    visitor->transform.position = {5, 0, 0};
    w.step(kFrame);
    // Only the exact name is expected to log on leaving. A wrong object that logged "Wrong" on its
    // way in goes out silently.
    EXPECT_EQ(take(), v.onExit);
}

// The near misses are a longer name, a shorter one and one that differs in case.
INSTANTIATE_TEST_SUITE_P(
    Table, MyEventsVisit,
    ::testing::Values(Visit{"Card", "Untagged", false, {"Entered"}, {"Exited"}},
                      Visit{"Card", "Untagged", true, {"Entered"}, {"Exited"}},
                      Visit{"Card (1)", "Untagged", false, {}, {}},
                      Visit{"Card (1)", "Untagged", true, {"Wrong"}, {}},
                      Visit{"card", "Untagged", true, {"Wrong"}, {}},
                      Visit{"Car", "Untagged", true, {"Wrong"}, {}},
                      Visit{"Phone", "Card", false, {}, {}},  // by name, not by tag
                      Visit{"Phone", "Card", true, {"Wrong"}, {}}),
    NameEachCase());

struct Leaving {
    const char* name;
    // A plain function pointer is enough, since the lambdas in the table capture nothing and work
    // only on their arguments.
    void (*leave)(Object& visitor, BoxCollider2D& area);
};

class MyEventsLeaving : public MyEventsTest, public ::testing::WithParamInterface<Leaving> {};

// The exit event has to come even when the visitor does not move: hiding it or switching off its
// collider ends the contact too, and the next frame reports it.
TEST_P(MyEventsLeaving, TheNamedObjectLeavesTheArea) {
    open(false);
    take();
    enter();
    ASSERT_EQ(take(), Lines{"Entered"});
    GetParam().leave(*visitor, *visitorArea);
    w.step(kFrame);
    EXPECT_EQ(take(), Lines{"Exited"});
}

INSTANTIATE_TEST_SUITE_P(
    Ways, MyEventsLeaving,
    ::testing::Values(Leaving{"MovesAway",
                              [](Object& o, BoxCollider2D&) {
                                  // At y = 3 the visitor's lower edge is at 2.75, clear of the
                                  // relay's upper edge at 1.
                                  o.transform.position = {0, 3, 0};
                              }},
                      Leaving{"IsHidden", [](Object& o, BoxCollider2D&) { o.setActive(false); }},
                      Leaving{"LosesItsCollider",
                              [](Object&, BoxCollider2D& a) { a.setEnabled(false); }}),
    NameEachCase());

TEST_F(MyEventsTest, AnEventRunsItsCallsInListOrderWithTheirArguments) {
    open(false);
    // Drops the "Entered" call that open added, which would otherwise run ahead of the three
    // below.
    relay->TriggerEvent.clear();
    Listener& listener = *w.findComponent<Listener>();
    relay->TriggerEvent.add(listener, "Say", std::string("first"));
    relay->TriggerEvent.add(listener, "Entered");
    relay->TriggerEvent.add(listener, "Say", std::string("second"));
    take();
    enter();
    // The extra parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    EXPECT_EQ(take(), (Lines{"Say first", "Entered", "Say second"}));
}

// --- enabled and disabled ---

TEST_F(MyEventsTest, FiresEnableAndDisableAsItsObjectComesAndGoes) {
    open(false);
    EXPECT_EQ(take(), Lines{"Enabled"});  // active when the scene loads

    Object& relayObject = relay->object();
    // No frame is stepped in this test after open, so the events have to fire inside setActive and
    // setEnabled themselves.
    relayObject.setActive(false);
    EXPECT_EQ(take(), Lines{"Disabled"});
    relayObject.setActive(true);
    EXPECT_EQ(take(), Lines{"Enabled"});

    // Here the object stays active and only the component is switched off, which counts the same.
    relay->setEnabled(false);
    EXPECT_EQ(take(), Lines{"Disabled"});
    relay->setEnabled(true);
    EXPECT_EQ(take(), Lines{"Enabled"});

    counter->setActive(false);
    EXPECT_EQ(take(), Lines{"Disabled"});
    relayObject.setActive(false);  // already out of play: nothing more
    // The parent is back but the relay's own object is still switched off, so "Enabled" waits
    // until both are active.
    counter->setActive(true);
    EXPECT_EQ(take(), Lines{});
    relayObject.setActive(true);
    EXPECT_EQ(take(), Lines{"Enabled"});
}

}  // namespace
}  // namespace tilltime::test
