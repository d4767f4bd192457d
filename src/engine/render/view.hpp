#pragma once

#include "engine/transform.hpp"

namespace tilltime {

// The reference view every layout is made for; the window letterboxes it.
// Screen points are in reference pixels from the top-left corner, y down.
// Screen-space canvases lay out in reference pixels from the centre, y up.
// The world is in units of 100 reference pixels, seen through the main camera.
struct ReferenceView {
    static constexpr int kWidth = 1280;
    static constexpr int kHeight = 720;
    static constexpr float kPixelsPerUnit = 100.0f;

    static Vec2 screenToCanvas(Vec2 screen) {
        return {screen.x - kWidth / 2.0f, kHeight / 2.0f - screen.y};
    }
    static Vec2 canvasToScreen(Vec2 canvas) {
        return {canvas.x + kWidth / 2.0f, kHeight / 2.0f - canvas.y};
    }
};

// An axis-aligned rectangle by its corners.
struct Rect {
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    friend bool operator==(const Rect&, const Rect&) = default;
    bool contains(Vec2 p) const { return p.x >= x0 && p.x <= x1 && p.y >= y0 && p.y <= y1; }
    float width() const { return x1 - x0; }
    float height() const { return y1 - y0; }
    Vec2 center() const { return {(x0 + x1) / 2, (y0 + y1) / 2}; }
    static Rect around(Vec2 c, Vec2 size) {
        return {c.x - size.x / 2, c.y - size.y / 2, c.x + size.x / 2, c.y + size.y / 2};
    }
};

}  // namespace tilltime
