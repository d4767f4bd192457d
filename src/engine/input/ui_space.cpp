/*
 * Converts points between the screen, a canvas's pixel space and the local space of objects under
 * it. toParent and fromParent each make one step in the object tree and undo each other:
 * localToCanvasSpace climbs with the first, canvasSpaceToLocal descends with the second.
 * screenToLocal joins the screen step to the descent.
 */
#include "engine/input/ui_space.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "engine/object.hpp"

namespace tilltime {

namespace {

float radians(float degrees) {
    return degrees * std::numbers::pi_v<float> / 180.0f;
}

// One step from an object's local space to its parent's.
Vec2 toParent(const Object& o, Vec2 p) {
    // Scale, then rotation, then translation. With scale 2, a turn of 90 degrees and position (10,
    // 0), the point (1, 0) becomes (2, 0), then (0, 2), then (10, 2).
    const float c = std::cos(radians(o.transform.euler.z)),
                s = std::sin(radians(o.transform.euler.z));
    const float x = p.x * o.transform.scale.x, y = p.y * o.transform.scale.y;
    return {x * c - y * s + o.transform.position.x, x * s + y * c + o.transform.position.y};
}

// Undoes toParent in reverse order: (10, 2) in that example gives (1, 0) again. An axis with zero
// scale cannot be undone and yields 0.
Vec2 fromParent(const Object& o, Vec2 p) {
    const float c = std::cos(radians(-o.transform.euler.z)),
                s = std::sin(radians(-o.transform.euler.z));
    const Vec2 d = p - o.transform.position.xy();
    const Vec2 r{d.x * c - d.y * s, d.x * s + d.y * c};
    return {o.transform.scale.x == 0 ? 0 : r.x / o.transform.scale.x,
            o.transform.scale.y == 0 ? 0 : r.y / o.transform.scale.y};
}

}  // namespace

std::optional<Vec2> screenToCanvasSpace(const Canvas& canvas, Vec2 screen) {
    if (canvas.renderMode == RenderMode::ScreenSpace) return ReferenceView::screenToCanvas(screen);
    const Camera* camera = Camera::main(canvas.world());
    if (!camera) return std::nullopt;
    return canvas.object().toLocal(camera->screenToWorld(screen));
}

std::optional<Vec2> canvasSpaceToScreen(const Canvas& canvas, Vec2 point) {
    if (canvas.renderMode == RenderMode::ScreenSpace) return ReferenceView::canvasToScreen(point);
    const Camera* camera = Camera::main(canvas.world());
    if (!camera) return std::nullopt;
    return camera->worldToScreen(canvas.object().toWorld(point));
}

Vec2 localToCanvasSpace(const Object& object, const Object& canvas, Vec2 local) {
    Vec2 p = local;
    // If the canvas is not an ancestor, the climb goes on through the root.
    for (const Object* o = &object; o && o != &canvas; o = o->parent()) p = toParent(*o, p);
    return p;
}

Vec2 canvasSpaceToLocal(const Object& object, const Object& canvas, Vec2 point) {
    std::vector<const Object*> chain;  // from the object up to just below the canvas
    for (const Object* o = &object; o && o != &canvas; o = o->parent()) chain.push_back(o);
    Vec2 p = point;
    // Outermost first, because each step needs the point in the space of that object's parent.
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) p = fromParent(**it, p);
    return p;
}

std::optional<Vec2> screenToLocal(const Object& object, Vec2 screen) {
    const Canvas* canvas = canvasOf(object);
    if (!canvas) return std::nullopt;
    const auto point = screenToCanvasSpace(*canvas, screen);
    if (!point) return std::nullopt;
    return canvasSpaceToLocal(object, canvas->object(), *point);
}

Rect canvasRectAround(const Object& object, const Object& canvas, Vec2 size) {
    const Vec2 h = size * 0.5f;
    Rect r{INFINITY, INFINITY, -INFINITY, -INFINITY};
    // Under rotation any corner can be the extreme one: a 10 by 10 square turned 45 degrees needs
    // a rectangle about 14.1 wide.
    for (const Vec2 corner : {Vec2{-h.x, -h.y}, Vec2{h.x, -h.y}, Vec2{-h.x, h.y}, Vec2{h.x, h.y}}) {
        const Vec2 p = localToCanvasSpace(object, canvas, corner);
        r = {std::min(r.x0, p.x), std::min(r.y0, p.y), std::max(r.x1, p.x), std::max(r.y1, p.y)};
    }
    return r;
}

}  // namespace tilltime
