// Telling a click from a drag, and what the drag hooks see.
#include <gtest/gtest.h>

#include "engine/pointer_fixtures.hpp"
#include "support/case_name.hpp"

namespace tilltime::test {
namespace {

using Lines = std::vector<std::string>;

// A press at `press`, moves by the offsets, release at the last point, each a frame apart.
struct Gesture {
    // Becomes part of the test's name through NameEachCase.
    const char* name;
    std::vector<Vec2> moves;  // offsets from the press
    // The whole journal in order, so an extra hook fails the case just as a missing one does.
    Lines expected;
};

// The offsets bracket the drag threshold: {4, 4} is still a click, {7, 0} is a drag. The move that
// crosses it gives beginDrag and a first drag at the same point, 647,360. Screen y grows
// downwards, so the offset {0, 5} ends at 365.
const Gesture kGestures[] = {
    {"a still press is a click", {}, {"p.down@640,360", "p.up@640,360", "p.click@640,360"}},
    {"a wobble within the threshold is still a click",
     {{3, 0}, {4, 4}, {0, 5}},
     {"p.down@640,360", "p.up@640,365", "p.click@640,365"}},
    {"a move past the threshold begins a drag, and the drag is no click",
     {{7, 0}, {20, 0}, {20, 10}},
     {"p.down@640,360", "p.beginDrag@647,360", "p.drag@647,360", "p.drag@660,360", "p.drag@660,370",
      "p.up@660,370", "p.endDrag@660,370"}},
    {"a drag that comes back over the press point is still no click",
     {{30, 0}, {0, 0}},
     {"p.down@640,360", "p.beginDrag@670,360", "p.drag@670,360", "p.drag@640,360", "p.up@640,360",
      "p.endDrag@640,360"}},
};

class GestureTest : public ::testing::TestWithParam<Gesture> {
  protected:
    // The journal is not part of the world, so it is emptied on both sides of a test to keep lines
    // from passing between tests.
    GestureTest() { journal().clear(); }
    ~GestureTest() override { journal().clear(); }
    World w;
};

TEST_P(GestureTest, HooksInOrder) {
    loadScene(w, [](World& w) {
        Image& panel = addImage(addCanvas(w, "Canvas").object(), "Panel", {0, 0}, {400, 400});
        PointerProbe& p = panel.object().add<PointerProbe>();
        p.name = "p";
        p.drags = true;
    });
    const Vec2 press{640, 360};
    Input& input = w.service<Input>();
    input.pointerDown(press);
    w.step(kFrame);
    // Stays at the press when there are no moves, so the release then lands on the same point.
    Vec2 at = press;
    for (Vec2 offset : GetParam().moves) {
        at = press + offset;
        input.pointerMove(at);
        w.step(kFrame);
    }
    input.pointerUp(at);
    w.step(kFrame);
    EXPECT_EQ(takeJournal(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Pointer, GestureTest, ::testing::ValuesIn(kGestures), NameEachCase());

// Keeps the events it was given.
class DragRecorder : public Behaviour<DragRecorder> {
  public:
    static constexpr std::string_view kType = "DragRecorder";
    std::vector<PointerEvent> drags;
    int begins = 0, ends = 0;
    void onBeginDrag(const PointerEvent&) override { ++begins; }
    void onDrag(const PointerEvent& e) override { drags.push_back(e); }
    void onEndDrag(const PointerEvent&) override { ++ends; }
};

class DragTest : public ::testing::Test {
  protected:
    DragTest() { journal().clear(); }
    ~DragTest() override { journal().clear(); }
    World w;
};

// The card is 1 world unit, 100 pixels, across and centred on 640,360, so its right edge is at x =
// 690. The last move to 700 is off the card as well as after its collider is disabled, and must
// still reach both components.
TEST_F(DragTest, ColliderDragsReachEveryComponentWithPositionsAndDeltas) {
    DragRecorder* recorder = nullptr;
    loadScene(w, [&](World& w) {
        addMainCamera(w);
        BoxCollider2D& box = addBox(w, "Card", {0, 0}, {1, 1});
        recorder = &box.object().add<DragRecorder>();
        box.object().add<PlainProbe>().name = "plain";
    });
    Input& input = w.service<Input>();
    // The press and both moves wait for one step. They must come out as two separate drags, not
    // merged into the latest position.
    input.pointerDown({640, 360});
    input.pointerMove({650, 360});
    input.pointerMove({650, 380});
    w.step(kFrame);
    // The collider is switched off mid-drag: the drag still belongs to its object.
    w.find("Card")->get<BoxCollider2D>()->setEnabled(false);
    input.pointerMove({700, 380});
    input.pointerUp({700, 380});
    w.step(kFrame);

    ASSERT_EQ(recorder->drags.size(), 3u);
    EXPECT_EQ(recorder->begins, 1);
    EXPECT_EQ(recorder->ends, 1);
    const Vec2 expectedAt[] = {{650, 360}, {650, 380}, {700, 380}};
    // Each delta is measured from the move before it, the first from the press: 650 - 640 = 10,
    // and after the switch-off 700 - 650 = 50.
    const Vec2 expectedDelta[] = {{10, 0}, {0, 20}, {50, 0}};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(recorder->drags[i].position, expectedAt[i]) << i;
        EXPECT_EQ(recorder->drags[i].delta, expectedDelta[i]) << i;
        EXPECT_EQ(recorder->drags[i].pressPosition, (Vec2{640, 360})) << i;
    }
    EXPECT_EQ(takeJournal(), (Lines{"plain.down", "plain.beginDrag", "plain.drag", "plain.drag",
                                    "plain.drag", "plain.up", "plain.endDrag"}));
}

// The button takes the press, so the list notes no down or up. The drag looks further up for a
// component that takes drags, which passes over the button and the clicksOnly probe and finds the
// list's first probe.
TEST_F(DragTest, DragOnAButtonGoesToTheListAboveItAndTheButtonDoesNotFire) {
    loadScene(w, [](World& w) {
        Image& list = addImage(addCanvas(w, "Canvas").object(), "List", {0, 0}, {400, 400});
        PointerProbe& p = list.object().add<PointerProbe>();
        p.name = "list";
        p.drags = true;
        list.object().add<PointerProbe>().name = "clicksOnly";  // takes no drags
        addButton(list.object(), "Row", {0, 0}, {300, 50});
    });
    Button& row = *w.find("Row")->get<Button>();
    Input& input = w.service<Input>();
    input.pointerDown({640, 360});
    w.step(kFrame);
    EXPECT_TRUE(row.pressed());
    // 60 pixels above the press, well past the threshold. The button must let go of its pressed
    // state without firing, though the release arrives in the same frame.
    input.pointerMove({640, 300});
    input.pointerUp({640, 300});
    w.step(kFrame);
    EXPECT_FALSE(row.pressed());
    EXPECT_EQ(takeJournal(),
              (Lines{"list.beginDrag@640,300", "list.drag@640,300", "list.endDrag@640,300"}));
}

TEST_F(DragTest, AnotherPressBeforeTheReleaseEndsTheFirstOne) {
    loadScene(w, [](World& w) {
        Image& panel = addImage(addCanvas(w, "Canvas").object(), "Panel", {0, 0}, {400, 400});
        panel.object().add<PointerProbe>().name = "p";
    });
    Input& input = w.service<Input>();
    input.pointerDown({640, 360});
    // No release came for the first press, so it is closed where it was, at 640,360, and counts as
    // a click. The jump of 60 pixels to the new press is not a move and starts no drag.
    input.pointerDown({700, 360});
    w.step(kFrame);
    // The second press is still down after the first was ended.
    EXPECT_TRUE(input.pointerHeld());
    EXPECT_EQ(takeJournal(),
              (Lines{"p.down@640,360", "p.up@640,360", "p.click@640,360", "p.down@700,360"}));
}

}  // namespace
}  // namespace tilltime::test
