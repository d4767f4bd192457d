// Draggable objects: following the pointer through the main camera, with an offset, kept inside
// a rectangle of the parent's space, and still while their collider is off.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/engine_fixtures.hpp"
#include "engine/input/input.hpp"
#include "engine/physics/collider2d.hpp"
#include "engine/render/graphics.hpp"
#include "game/checkout/ui_drag_object.hpp"
#include "game/state/constants.hpp"
#include "support/case_name.hpp"

namespace tilltime::test {
namespace {

using Clamp = UIDragObject::ClampType;

void expectAt(const Object& o, Vec3 local) {
    EXPECT_NEAR(o.transform.position.x, local.x, 1e-4f);
    EXPECT_NEAR(o.transform.position.y, local.y, 1e-4f);
    EXPECT_NEAR(o.transform.position.z, local.z, 1e-4f);
}

class UIDragObjectTest : public ::testing::Test {
  protected:
    void SetUp() override { Constants::resetToInitialValues(); }

    // The main camera at z −10 (3.6 units half height: 100 screen pixels a unit, the origin at
    // the screen's centre), a "Counter" parent, and a draggable "Card" below it at local
    // (0, 0, 3) with a 1 × 1 box collider. The clamp rectangle is x −1..1, y −0.5..0.5.
    void open(Vec3 parentAt = {}, float parentScale = 1) {
        loadScene(w, [this, parentAt, parentScale](World& w) {
            Object& cameraObject = w.createObject("Main Camera");
            cameraObject.setTag("MainCamera");
            cameraObject.transform.position = {0, 0, -10};
            camera = &cameraObject.add<Camera>();
            camera->orthographicSize = 3.6f;

            Object& counter = w.createObject("Counter");
            counter.transform.position = parentAt;
            counter.transform.scale = {parentScale, parentScale, 1};
            card = &counter.createChild("Card");
            card->transform.position = {0, 0, 3};
            collider = &card->add<BoxCollider2D>();
            drag = &card->add<UIDragObject>();
            drag->Min_X = -1;
            drag->Max_X = 1;
            drag->Min_Y = -0.5f;
            drag->Max_Y = 0.5f;
        });
        w.step(kFrame);
    }

    Vec2 onScreen(Vec2 world) const { return camera->worldToScreen(world); }
    Input& input() { return w.service<Input>(); }

    // A press on the card, then the pointer moved to each world point in turn, a frame each.
    void press() {
        input().pointerDown(onScreen(card->worldPosition().xy()));
        w.step(kFrame);
    }
    void moveTo(Vec2 world) {
        input().pointerMove(onScreen(world));
        w.step(kFrame);
    }
    void release() {
        input().pointerUp(input().pointerPosition());
        w.step(kFrame);
    }

    World w;
    Camera* camera = nullptr;
    Object* card = nullptr;
    BoxCollider2D* collider = nullptr;
    UIDragObject* drag = nullptr;
};

// --- dragging, with and without clamping ---

struct Drag {
    const char* name;
    Vec3 parentAt;
    float parentScale;
    bool useOffset;
    Vec2 offset;
    bool clamped;
    int clampType;
    Vec2 pointer;  // world point the card is dragged to
    Vec3 local;    // where it ends, in its parent's space
};

class UIDragObjectDrag : public UIDragObjectTest, public ::testing::WithParamInterface<Drag> {};

TEST_P(UIDragObjectDrag, EndsWhereThePointerLeftItOrInsideTheRectangle) {
    const Drag& d = GetParam();
    open(d.parentAt, d.parentScale);
    drag->UseOffset = d.useOffset;
    drag->offset = d.offset;
    drag->isClamped = d.clamped;
    drag->clampType = static_cast<Clamp>(d.clampType);
    press();
    moveTo(d.pointer);
    expectAt(*card, d.local);
    release();
    stepFrames(w, 3);
    expectAt(*card, d.local);
}

const Vec3 kOrigin{0, 0, 0};
const Vec3 kShifted{2, 1, 5};  // a parent away from the origin, scaled by 2

INSTANTIATE_TEST_SUITE_P(
    Table, UIDragObjectDrag,
    ::testing::Values(
        Drag{"Free", kOrigin, 1, false, {}, false, 0, {2, 1}, {2, 1, 3}},
        Drag{"Offset", kOrigin, 1, true, {0.5f, -0.25f}, false, 0, {2, 1}, {2.5f, 0.75f, 3}},
        Drag{"OffsetNotUsed", kOrigin, 1, false, {0.5f, -0.25f}, false, 0, {2, 1}, {2, 1, 3}},
        Drag{"ClampX", kOrigin, 1, false, {}, true, 0, {2, 1}, {1, 1, 0}},
        Drag{"ClampY", kOrigin, 1, false, {}, true, 1, {2, 1}, {2, 0.5f, 0}},
        Drag{"ClampXY", kOrigin, 1, false, {}, true, 2, {2, 1}, {1, 0.5f, 0}},
        Drag{"ClampXYBelow", kOrigin, 1, false, {}, true, 2, {-3, -2}, {-1, -0.5f, 0}},
        Drag{"ClampInside", kOrigin, 1, false, {}, true, 2, {0.5f, 0.25f}, {0.5f, 0.25f, 0}},
        Drag{"OffsetThenClamp", kOrigin, 1, true, {0.5f, 0}, true, 0, {0.75f, 0}, {1, 0, 0}},
        Drag{"UnknownClampType", kOrigin, 1, false, {}, true, 3, {2, 1}, {2, 1, 3}},
        Drag{"FreeUnderParent", kShifted, 2, false, {}, false, 0, {7, 1}, {2.5f, 0, 3}},
        Drag{"OffsetInWorldUnits", kShifted, 2, true, {1, 0}, false, 0, {4, 1}, {1.5f, 0, 3}},
        Drag{"ClampInParentSpace", kShifted, 2, false, {}, true, 2, {6, 1.5f}, {1, 0.25f, 0}},
        Drag{"InsideInParentSpace", kShifted, 2, false, {}, true, 2, {3, 1.5f}, {0.5f, 0.25f, 0}}),
    NameEachCase());

TEST_F(UIDragObjectTest, FollowsEveryMoveOfTheDragAndStaysWhenReleased) {
    open();
    press();
    for (const Vec2 to : {Vec2{1, 0}, Vec2{1.5f, -2}, Vec2{-3, 0.25f}}) {
        moveTo(to);
        expectAt(*card, {to.x, to.y, 3});
    }
    release();
    input().pointerMove(onScreen({2, 2}));
    w.step(kFrame);
    expectAt(*card, {-3, 0.25f, 3});
}

TEST_F(UIDragObjectTest, TheClampPutsTheObjectBackEveryFrame) {
    open();
    drag->isClamped = true;
    drag->clampType = Clamp::XY;
    for (const Vec3 placed : {Vec3{4, -4, 2}, Vec3{-2, 0.25f, -1}}) {
        card->transform.position = placed;
        w.step(kFrame);
        expectAt(*card, {std::clamp(placed.x, -1.0f, 1.0f), std::clamp(placed.y, -0.5f, 0.5f), 0});
    }
}

// --- with the collider disabled ---

TEST_F(UIDragObjectTest, ADisabledColliderTakesNoDragButTheClampStillRuns) {
    open();
    drag->isClamped = true;
    drag->clampType = Clamp::X;
    collider->setEnabled(false);
    card->transform.position = {3, 0.25f, 2};
    w.step(kFrame);
    expectAt(*card, {1, 0.25f, 0});

    press();
    moveTo({-0.5f, 0});
    expectAt(*card, {1, 0.25f, 0});
    release();
    expectAt(*card, {1, 0.25f, 0});
}

TEST_F(UIDragObjectTest, DisablingTheColliderDuringADragStopsIt) {
    open();
    drag->isClamped = true;
    drag->clampType = Clamp::XY;
    press();
    moveTo({0.5f, 0.25f});
    expectAt(*card, {0.5f, 0.25f, 0});

    collider->setEnabled(false);
    moveTo({-0.5f, -0.25f});
    expectAt(*card, {0.5f, 0.25f, 0});
    card->transform.position = {3, 3, 2};
    w.step(kFrame);
    expectAt(*card, {1, 0.5f, 0});

    collider->setEnabled(true);  // the same drag goes on
    moveTo({-0.5f, -0.25f});
    expectAt(*card, {-0.5f, -0.25f, 0});
    release();
}

}  // namespace
}  // namespace tilltime::test
