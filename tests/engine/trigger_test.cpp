// Trigger contacts between 2D colliders: begin once, end on separation, disabling,
// deactivation or destruction, with the other object's name and tag.
#include <gtest/gtest.h>

#include "engine/engine_fixtures.hpp"
#include "engine/physics/collider2d.hpp"
#include "support/case_name.hpp"

namespace tilltime::test {
namespace {

using Lines = std::vector<std::string>;

// Notes "name.enter:Other#Tag" and "name.exit:Other#Tag".
class ContactProbe : public Behaviour<ContactProbe> {
  public:
    static constexpr std::string_view kType = "ContactProbe";
    std::string name;
    void note(std::string_view what, Collider2D& other) {
        journal().push_back(name + "." + std::string(what) + ":" + other.object().name() + "#" +
                            other.object().tag());
    }
    void onTriggerEnter(Collider2D& other) override { note("enter", other); }
    void onTriggerExit(Collider2D& other) override { note("exit", other); }
};

// Two shapes, each with a probe: a 2 by 2 box at the origin, reaching x = 1, and a circle of
// radius 0.5 well to its right. The terminal is created first, and the expected lists name it
// first. The pointers lead into w, so they must not be used once their object is destroyed.
class TriggerTest : public ::testing::Test {
  protected:
    TriggerTest() {
        // The journal is shared between tests, so it is emptied before the scene can write to it
        // and again in the destructor.
        journal().clear();
        loadScene(w, [this](World& w) {
            terminal = &w.createObject("Terminal");
            terminal->setTag("Till");
            terminal->add<BoxCollider2D>().size = {2, 2};
            terminal->add<ContactProbe>().name = "terminal";
            card = &w.createObject("Card");
            card->setTag("Card");
            card->transform.position = {5, 0, 0};
            card->add<CircleCollider2D>().radius = 0.5f;
            card->add<ContactProbe>().name = "card";
        });
    }
    ~TriggerTest() override { journal().clear(); }

    // Writes the position directly; the contacts change when the world next steps.
    void moveCardTo(float x, float y) { card->transform.position = {x, y, 0}; }

    World w;
    Object* terminal = nullptr;
    Object* card = nullptr;
};

TEST_F(TriggerTest, ContactBeginsOnceAndEndsOnSeparation) {
    stepFrames(w, 2);
    EXPECT_EQ(takeJournal(), Lines{});
    moveCardTo(1.4f, 0);  // the circle's edge crosses the box's at x = 1
    stepFrames(w, 3);
    // Three frames of overlap give one enter for each side, not one per frame.
    EXPECT_EQ(takeJournal(), (Lines{"terminal.enter:Card#Card", "card.enter:Terminal#Till"}));
    moveCardTo(1.6f, 0);
    w.step(kFrame);
    EXPECT_EQ(takeJournal(), (Lines{"terminal.exit:Card#Card", "card.exit:Terminal#Till"}));
}

TEST_F(TriggerTest, ScaleCountsForBothShapes) {
    // The circle's left edge is at 2.2 - 0.5 = 1.7, short of the box's edge at 1.
    moveCardTo(2.2f, 0);
    w.step(kFrame);
    EXPECT_EQ(takeJournal(), Lines{});
    terminal->transform.scale = {1.5f, 1, 1};  // the box now reaches x = 1.5
    card->transform.scale = {0.5f, 1.5f, 1};   // the radius is scaled by the larger, 0.75
    // Now the circle reaches down to 2.2 - 0.75 = 1.45, inside the box's 1.5. Scaled by the
    // smaller factor it would stop at 1.95 and miss.
    w.step(kFrame);
    EXPECT_EQ(takeJournal(), (Lines{"terminal.enter:Card#Card", "card.enter:Terminal#Till"}));
}

struct Ending {
    const char* name;
    // A plain function pointer, so the lambdas in the table cannot capture and get both objects as
    // arguments.
    void (*end)(Object& terminal, Object& card);
    Lines expected;
};

// A disabled collider leaves its object active, so both sides hear the exit. An object that is
// deactivated or destroyed gets no exit itself; the last row checks the same rule from the
// terminal's side.
const Ending kEndings[] = {
    {"disabling a collider",
     [](Object&, Object& card) { card.get<Collider2D>()->setEnabled(false); },
     {"terminal.exit:Card#Card", "card.exit:Terminal#Till"}},
    {"deactivating an object tells only the other",
     [](Object&, Object& card) { card.setActive(false); },
     {"terminal.exit:Card#Card"}},
    {"destroying an object tells only the other",
     [](Object&, Object& card) { card.destroy(); },
     {"terminal.exit:Card#Card"}},
    {"deactivating the terminal tells the card",
     [](Object& terminal, Object&) { terminal.setActive(false); },
     {"card.exit:Terminal#Till"}},
};

class TriggerEndingTest : public TriggerTest, public ::testing::WithParamInterface<Ending> {};

TEST_P(TriggerEndingTest, EndsTheContact) {
    moveCardTo(0, 0);
    w.step(kFrame);
    // Drops the two enter lines so that just what the ending causes is compared.
    takeJournal();
    GetParam().end(*terminal, *card);
    stepFrames(w, 2);
    EXPECT_EQ(takeJournal(), GetParam().expected);
    // The pair must be gone from the physics records too, not just reported as ended.
    EXPECT_EQ(w.service<Physics2D>().contactCount(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Trigger, TriggerEndingTest, ::testing::ValuesIn(kEndings), NameEachCase());

TEST_F(TriggerTest, ReenablingBeginsANewContact) {
    moveCardTo(0, 0);
    w.step(kFrame);
    card->get<Collider2D>()->setEnabled(false);
    w.step(kFrame);
    // The shapes have overlapped all along, so this second enter comes from the enabling, not from
    // movement.
    card->get<Collider2D>()->setEnabled(true);
    w.step(kFrame);
    EXPECT_EQ(takeJournal(), (Lines{"terminal.enter:Card#Card", "card.enter:Terminal#Till",
                                    "terminal.exit:Card#Card", "card.exit:Terminal#Till",
                                    "terminal.enter:Card#Card", "card.enter:Terminal#Till"}));
}

// Takes one payment: switches its own trigger area off at the first contact.
class OneShotTerminal : public Behaviour<OneShotTerminal> {
  public:
    static constexpr std::string_view kType = "OneShotTerminal";
    void onTriggerEnter(Collider2D& other) override {
        journal().push_back("took " + other.object().name());
        getComponent<Collider2D>()->setEnabled(false);
    }
};

// Card and Phone both overlap the terminal in the first frame. Once the handler has disabled the
// collider on Card's contact, Phone's must not be delivered, in that frame or in the two after.
TEST(Trigger, AHandlerThatDisablesItsColliderTakesNoFurtherContactThatPhase) {
    journal().clear();
    World w;
    loadScene(w, [](World& w) {
        Object& terminal = w.createObject("Terminal");
        terminal.add<BoxCollider2D>().size = {2, 2};
        terminal.add<OneShotTerminal>();
        for (const char* name : {"Card", "Phone"}) w.createObject(name).add<BoxCollider2D>();
    });
    stepFrames(w, 3);
    EXPECT_EQ(takeJournal(), (Lines{"took Card"}));
}

TEST(Trigger, TwoSolidCollidersReportNothing) {
    journal().clear();
    World w;
    loadScene(w, [](World& w) {
        for (const char* name : {"A", "B"}) {
            Object& o = w.createObject(name);
            o.add<BoxCollider2D>().isTrigger = false;
            o.add<ContactProbe>().name = name;
        }
    });
    w.step(kFrame);
    EXPECT_EQ(takeJournal(), Lines{});
    // One trigger in the pair is enough for both sides to be told; A stays solid.
    w.find("B")->get<BoxCollider2D>()->isTrigger = true;
    w.step(kFrame);
    EXPECT_EQ(takeJournal(), (Lines{"A.enter:B#Untagged", "B.enter:A#Untagged"}));
}

TEST(Trigger, DisabledComponentsHearContactsToo) {
    journal().clear();
    World w;
    loadScene(w, [](World& w) {
        w.createObject("A").add<BoxCollider2D>();
        Object& b = w.createObject("B");
        b.add<BoxCollider2D>();
        ContactProbe& probe = b.add<ContactProbe>();
        probe.name = "B";
        // Switches off the component, not its object or collider, and the contact is still
        // delivered to it.
        probe.setEnabled(false);
    });
    w.step(kFrame);
    EXPECT_EQ(takeJournal(), (Lines{"B.enter:A#Untagged"}));
}

}  // namespace
}  // namespace tilltime::test
