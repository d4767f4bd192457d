#pragma once

#include <optional>

#include "engine/render/graphics.hpp"

namespace tilltime {

// Conversions between reference screen pixels (top-left origin, y down), the pixel space of a
// canvas (y up, around the canvas object) and the local space of an object under a canvas.
// A screen-space canvas's pixel space is the reference view around its centre; a world-space
// canvas's is the local space of the canvas object, seen through the main camera. The canvas
// object's own transform is not part of the chain from a child to its canvas (canvasOf, the
// outermost one).

// Nullopt for a world-space canvas when there is no camera.
std::optional<Vec2> screenToCanvasSpace(const Canvas& canvas, Vec2 screen);
std::optional<Vec2> canvasSpaceToScreen(const Canvas& canvas, Vec2 point);

// A point of `object`'s local space in the space of the canvas object `canvas`, and back.
Vec2 localToCanvasSpace(const Object& object, const Object& canvas, Vec2 local);
Vec2 canvasSpaceToLocal(const Object& object, const Object& canvas, Vec2 point);

// A screen point in the local space of an object under a canvas; nullopt when the object is
// on no canvas (or its world-space canvas has no camera).
std::optional<Vec2> screenToLocal(const Object& object, Vec2 screen);

// The rectangle of `size` local pixels around `object`, in its canvas's space.
Rect canvasRectAround(const Object& object, const Object& canvas, Vec2 size);

}  // namespace tilltime
