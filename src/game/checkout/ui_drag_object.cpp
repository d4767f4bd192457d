/*
 * Moves an object with the pointer: onDrag sets its world position, while update limits its local
 * position, so the limits hold in the parent's space.
 */
#include "game/checkout/ui_drag_object.hpp"

#include "engine/physics/collider2d.hpp"
#include "engine/render/graphics.hpp"
#include "engine/world.hpp"

namespace tilltime {

namespace {
float clamp(float v, float lo, float hi) {
    if (v < lo) return lo;
    if (v > hi) return hi;
    return v;
}
}  // namespace

void UIDragObject::onDrag(const PointerEvent& e) {
    Collider2D* collider = object().get<Collider2D>();
    if (!collider || !collider->enabled()) return;
    Camera* camera = Camera::main(world());
    if (!camera) return;
    const Vec2 p = camera->screenToWorld(e.position);
    // The pointer gives only x and y, so the object keeps its own depth.
    Vec3 target{p.x, p.y, object().worldPosition().z};
    if (UseOffset) {
        target.x += offset.x;
        target.y += offset.y;
    }
    object().setWorldPosition(target);
}

void UIDragObject::update() {
    if (!isClamped) return;
    Vec3 local = object().transform.position;
    switch (clampType) {
        // With Min_X 0 and Max_X 100, a local x of 130 becomes 100 and y stays untouched.
        case ClampType::X:
            local.x = clamp(local.x, Min_X, Max_X);
            break;
        case ClampType::Y:
            local.y = clamp(local.y, Min_Y, Max_Y);
            break;
        case ClampType::XY:
            local.x = clamp(local.x, Min_X, Max_X);
            local.y = clamp(local.y, Min_Y, Max_Y);
            break;
        default:
            return;
    }
    // While clamping is on, the local z is set to 0 as well.
    object().transform.position = {local.x, local.y, 0};
}

}  // namespace tilltime
