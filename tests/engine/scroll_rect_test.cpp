// Scroll views: normalised positions against content positions, and dragging the content
// within its bounds.
#include <gtest/gtest.h>

#include "engine/pointer_fixtures.hpp"
#include "engine/ui/scroll_rect.hpp"

namespace tilltime::test {
namespace {

class ScrollRectTest : public ::testing::Test {
  protected:
    // A 400×300 view at the screen's centre (under a holder of `scale`) over 1200×900 content:
    // the content's centre may move 400 pixels across and 300 up and down.
    void build(float scale = 1) {
        loadScene(w, [this, scale](World& w) {
            Object& holder = addCanvas(w, "Canvas").object().createChild("Holder");
            holder.transform.scale = {scale, scale, 1};
            Image& view = addImage(holder, "View", {0, 0}, {400, 300});
            scroll = &view.object().add<ScrollRect>();
            scroll->viewportSize = {400, 300};
            scroll->contentSize = {1200, 900};
            content = &view.object().createChild("Content");
            scroll->content = content;
        });
    }
    Vec2 contentAt() const { return content->transform.position.xy(); }

    void drag(Vec2 from, Vec2 to) {
        Input& input = w.service<Input>();
        input.pointerDown(from);
        input.pointerMove(to);
        input.pointerUp(to);
        w.step(kFrame);
    }

    World w;
    ScrollRect* scroll = nullptr;
    Object* content = nullptr;
};

struct Placement {
    Vec2 normalized;
    Vec2 content;
};

TEST_F(ScrollRectTest, NormalizedPositionsPlaceTheContentAndReadBack) {
    build();
    const Placement table[] = {
        {{0, 0}, {400, 300}},    // left and bottom edges showing
        {{1, 1}, {-400, -300}},  // right and top edges showing
        {{0.5f, 0.5f}, {0, 0}},
        {{0.25f, 0.75f}, {200, -150}},
    };
    for (const Placement& p : table) {
        scroll->setNormalizedPosition(p.normalized);
        EXPECT_EQ(contentAt(), p.content) << p.normalized.x << "," << p.normalized.y;
        EXPECT_FLOAT_EQ(scroll->horizontalNormalizedPosition(), p.normalized.x);
        EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), p.normalized.y);
    }
}

TEST_F(ScrollRectTest, SettingOneAxisLeavesTheOtherAndOutOfRangeIsClamped) {
    build();
    scroll->setNormalizedPosition({0.5f, 0.5f});
    scroll->setHorizontalNormalizedPosition(1.7f);
    EXPECT_EQ(contentAt(), (Vec2{-400, 0}));
    scroll->setVerticalNormalizedPosition(-2);
    EXPECT_EQ(contentAt(), (Vec2{-400, 300}));
    EXPECT_EQ(scroll->normalizedPosition(), (Vec2{1, 0}));
}

TEST_F(ScrollRectTest, DraggingMovesTheContentWithThePointerWithinItsBounds) {
    build();
    scroll->setNormalizedPosition({0.5f, 0.5f});
    drag({640, 360}, {540, 420});  // 100 left, 60 down on the screen
    EXPECT_EQ(contentAt(), (Vec2{-100, -60}));
    drag({640, 360}, {1240, 100});  // far right and up: held at the left and bottom edges
    EXPECT_EQ(contentAt(), (Vec2{400, 200}));
    drag({640, 360}, {640, 0});
    EXPECT_EQ(contentAt(), (Vec2{400, 300}));
    EXPECT_EQ(scroll->normalizedPosition(), (Vec2{0, 0}));
}

TEST_F(ScrollRectTest, DraggingHonoursTheAxesAndTheViewsScale) {
    build(2);
    scroll->setNormalizedPosition({0.5f, 0.5f});
    scroll->vertical = false;
    drag({640, 360}, {740, 460});  // 100 screen pixels are 50 of the view's own
    EXPECT_EQ(contentAt(), (Vec2{50, 0}));
}

TEST_F(ScrollRectTest, ContentMovedOutOfBoundsIsBroughtBackEachFrame) {
    build();
    content->transform.position = {900, -900, 0};
    w.step(kFrame);
    EXPECT_EQ(contentAt(), (Vec2{400, -300}));
}

TEST_F(ScrollRectTest, SmallContentSitsAtTheLeftAndTopEdges) {
    build();
    scroll->contentSize = {200, 100};
    scroll->setNormalizedPosition({0.7f, 0.2f});
    EXPECT_EQ(contentAt(), (Vec2{-100, 100}));  // left edge at -200, top edge at 150
    content->transform.position = {0, 0, 0};
    w.step(kFrame);
    EXPECT_EQ(contentAt(), (Vec2{-100, 100}));
}

}  // namespace
}  // namespace tilltime::test
