#pragma once

#include <optional>

#include "engine/transform.hpp"

namespace tilltime {

class World;
class Object;

// What the pointer hits at a screen point: the topmost raycast-target UI graphic (screen-space
// canvases by sorting order, then world-space canvases, later in tree order on top, clipped by
// the RectMasks and ScrollRect viewports above it), else the topmost 2D collider under the
// main camera (higher sprite sorting order on top, then later in scene order).
struct PointerHit {
    Object* object = nullptr;  // the graphic's or the collider's object
    bool collider = false;
};
PointerHit raycast(World& world, Vec2 screen);

// The screen point at the centre of an object's own hit area (a raycast-target graphic or a
// 2D collider, enabled, on an active object); nullopt when it has none.
std::optional<Vec2> hitAreaCenter(const Object& object);

}  // namespace tilltime
