// Keys that press buttons as a tap would: down with the key, the click with its release, only
// what a tap at the same place would reach and only while it takes taps; the pointer's shape.
#include <gtest/gtest.h>

#include "engine/input/key_shortcut.hpp"
#include "engine/input/window_state.hpp"
#include "engine/pointer_fixtures.hpp"

namespace tilltime::test {
namespace {

using Lines = std::vector<std::string>;

// The journal is one static list shared by every test in the process, so the fixture empties it on
// both sides of a test. Lines left by another test would otherwise show up in the exact
// comparisons below.
class KeyShortcutTest : public ::testing::Test {
  protected:
    KeyShortcutTest() { journal().clear(); }
    ~KeyShortcutTest() override { journal().clear(); }

    // Puts the shortcut on the button's own object and sets no target, so the key presses that
    // same button. The result refers to the component in the scene, which lets a test lock or
    // deactivate it later.
    Button& keyed(Object& parent, const std::string& name, Vec2 at, std::vector<std::string> keys) {
        Button& b = addButton(parent, name, at, {100, 100});
        b.object().add<KeyShortcut>().keys = std::move(keys);
        return b;
    }
    // Both steps are needed: the first lets the button take the key going down, the second
    // delivers the release, and the click comes only with the release.
    void press(const std::string& key) {
        w.service<Input>().keyDown(key);
        w.step(kFrame);
        w.service<Input>().keyUp(key);
        w.step(kFrame);
    }
    World w;
};

TEST_F(KeyShortcutTest, TheKeyPressesDownAndItsReleaseClicks) {
    Button* b = nullptr;
    // loadScene runs the builder before it returns, so b is set by the time it is used below.
    loadScene(w, [&](World& w) {
        b = &keyed(addCanvas(w, "Canvas").object(), "A", {0, 0}, {"7"});
    });
    Input& input = w.service<Input>();
    input.keyDown("7");
    w.step(kFrame);
    EXPECT_TRUE(b->pressed());  // shows pressed while the key is down, as under a finger
    EXPECT_EQ(takeJournal(), Lines{});
    EXPECT_FALSE(input.keyPressed("7"));  // the button took it
    input.keyUp("7");
    w.step(kFrame);
    EXPECT_FALSE(b->pressed());
    EXPECT_EQ(takeJournal(), (Lines{"A.onClick"}));
}

// One row of the table: a change made to a scene with a single button, and the journal expected
// after one full key press. An empty list means that no click came.
struct ReachCase {
    const char* name;
    std::function<void(Object& canvas, Button& keyed)> change;
    Lines expected;
};

const ReachCase kReachCases[] = {
    {"a free button is pressed", [](Object&, Button&) {}, {"A.onClick"}},
    {"a button that is not interactable is not",
     [](Object&, Button& b) { b.interactable = false; },
     {}},
    {"a covered button is not",
     [](Object& c, Button&) {
         // Added after the button and far larger than its 100 by 100, the image covers it. It has
         // no click of its own and still keeps the key from the button.
         addImage(c, "Veil", {0, 0}, {1280, 720});
     },
     {}},
    {"an inactive button is not", [](Object&, Button& b) { b.object().setActive(false); }, {}},
    {"a button off the screen is not",
     [](Object&, Button& b) { b.object().transform.position.x = 900; },
     {}},
    {"a disabled shortcut does nothing",
     [](Object&, Button& b) { b.object().get<KeyShortcut>()->setEnabled(false); },
     {}},
};

// Each row gets a fresh fixture and so its own World, which keeps one row's change from reaching
// the next.
class ReachTest : public ::testing::TestWithParam<ReachCase> {
  protected:
    ReachTest() { journal().clear(); }
    ~ReachTest() override { journal().clear(); }
    World w;
};

TEST_P(ReachTest, AKeyReachesOnlyWhatATapWould) {
    loadScene(w, [](World& w) {
        Object& c = addCanvas(w, "Canvas").object();
        Button& b = addButton(c, "A", {0, 0}, {100, 100});
        b.object().add<KeyShortcut>().keys = {"Space"};
        // Runs while the scene is still being built, so the row's change is in place before the
        // first frame and before the key goes down.
        GetParam().change(c, b);
    });
    Input& input = w.service<Input>();
    input.keyDown("Space");
    w.step(kFrame);
    input.keyUp("Space");
    w.step(kFrame);
    EXPECT_EQ(takeJournal(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(KeyShortcut, ReachTest, ::testing::ValuesIn(kReachCases),
                         [](const auto& info) {
                             std::string name;
                             // Test names may hold only letters and digits here, so the rest is
                             // dropped: "a free button is pressed" becomes "afreebuttonispressed".
                             // Two rows that differ only in spaces or punctuation would clash. The
                             // cast is needed because isalnum is undefined for negative char
                             // values.
                             for (const char* p = info.param.name; *p; ++p)
                                 if (std::isalnum(static_cast<unsigned char>(*p))) name += *p;
                             return name;
                         });

// All three buttons list Return, yet each press gives a single click: the button that takes the
// key ends the search.
TEST_F(KeyShortcutTest, OfSeveralShortcutsTheFirstThatCanBePressedTakesTheKey) {
    Button* first = nullptr;
    loadScene(w, [&](World& w) {
        Object& c = addCanvas(w, "Canvas").object();
        first = &keyed(c, "First", {-200, 0}, {"Return"});
        keyed(c, "Second", {0, 0}, {"Return", "Space"});
        keyed(c, "Third", {200, 0}, {"Return"});
    });
    press("Return");
    EXPECT_EQ(takeJournal(), (Lines{"First.onClick"}));
    first->interactable = false;  // a locked one passes the key on
    press("Return");
    EXPECT_EQ(takeJournal(), (Lines{"Second.onClick"}));
    // A key that nothing can take is seen by the components that read the keyboard.
    first->object().setActive(false);
    Input& input = w.service<Input>();
    // No shortcut lists Escape, so it is still readable after the step, unlike the key a button
    // took in the first test.
    input.keyDown("Escape");
    w.step(kFrame);
    EXPECT_TRUE(input.keyPressed("Escape"));
}

TEST_F(KeyShortcutTest, AShortcutMayPressAnotherObject) {
    loadScene(w, [](World& w) {
        Object& c = addCanvas(w, "Canvas").object();
        Button& tile = addButton(c, "Tile", {0, 0}, {100, 100});
        Object& marker = tile.object().createChild("Marker");
        KeyShortcut& shortcut = marker.add<KeyShortcut>();
        shortcut.keys = {"Return"};
        // The marker has no button itself; the target sends the key to its parent, and the click
        // is noted under the tile's name.
        shortcut.target = &tile.object();
    });
    press("Return");
    EXPECT_EQ(takeJournal(), (Lines{"Tile.onClick"}));
    w.find("Marker")->setActive(false);  // the marker moved on: the key no longer reaches it
    press("Return");
    EXPECT_EQ(takeJournal(), Lines{});
}

TEST_F(KeyShortcutTest, AKeyPressLeavesThePointerAndItsPressAlone) {
    loadScene(w, [&](World& w) {
        Object& c = addCanvas(w, "Canvas").object();
        keyed(c, "Key", {-200, 0}, {"1"});
        addButton(c, "Held", {200, 0}, {100, 100});
    });
    Input& input = w.service<Input>();
    // Pointer input is given in screen coordinates, so the canvas position is converted first.
    const Vec2 held = canvasPointOnScreen({200, 0});
    input.pointerDown(held);
    w.step(kFrame);
    // A whole key press happens while the pointer is still held down on the other button. Key
    // clicks first because its release comes first, and Held still gets its click afterwards.
    press("1");
    input.pointerUp(held);
    w.step(kFrame);
    EXPECT_EQ(takeJournal(), (Lines{"Key.onClick", "Held.onClick"}));
    EXPECT_EQ(input.pointerPosition(), held);
}

TEST_F(KeyShortcutTest, ThePointerIsAHandOverWhatTakesTaps) {
    Button* b = nullptr;
    loadScene(w, [&](World& w) {
        Object& c = addCanvas(w, "Canvas").object();
        b = &addButton(c, "A", {0, 0}, {100, 100});
        // A plain image that takes no taps. It lies 300 away from the button and both are 100
        // wide, so the pointer is over one or the other, not both.
        addImage(c, "Picture", {300, 0}, {100, 100});
    });
    Input& input = w.service<Input>();
    WindowState& window = w.service<WindowState>();
    input.pointerMove(canvasPointOnScreen({0, 0}));
    w.step(kFrame);
    EXPECT_EQ(window.pointerShape(), PointerShape::Hand);
    input.pointerMove(canvasPointOnScreen({300, 0}));
    w.step(kFrame);
    EXPECT_EQ(window.pointerShape(), PointerShape::Arrow);
    input.pointerMove(canvasPointOnScreen({0, 0}));
    w.step(kFrame);
    b->interactable = false;  // locked under a still pointer: the arrow comes back soon after
    // Twenty frames of 1/60 s are a third of a second, which leaves room for a shape that is not
    // refreshed every frame while the pointer rests.
    stepFrames(w, 20);
    EXPECT_EQ(window.pointerShape(), PointerShape::Arrow);
}

}  // namespace
}  // namespace tilltime::test
