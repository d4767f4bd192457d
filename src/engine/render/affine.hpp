#pragma once

#include <cmath>
#include <numbers>

#include "engine/render/view.hpp"
#include "engine/transform.hpp"

namespace tilltime {

class Object;

// A 2D affine map p' = [a b; c d] p + (tx, ty). Composes object transforms for drawing and
// hit rectangles without walking the parent chain for every point.
struct Affine {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    Vec2 apply(Vec2 p) const { return {a * p.x + b * p.y + tx, c * p.x + d * p.y + ty}; }
    float determinant() const { return a * d - b * c; }

    // this ∘ m: first m, then this.
    Affine operator*(const Affine& m) const {
        return {a * m.a + b * m.c, a * m.b + b * m.d,        c * m.a + d * m.c,
                c * m.b + d * m.d, a * m.tx + b * m.ty + tx, c * m.tx + d * m.ty + ty};
    }

    static Affine translation(Vec2 t) { return {1, 0, 0, 1, t.x, t.y}; }
    static Affine scaling(float sx, float sy) { return {sx, 0, 0, sy, 0, 0}; }
    // Translate, rotate (degrees, counter-clockwise), scale: the order of Object::toWorld.
    static Affine trs(Vec2 t, float degrees, Vec2 s) {
        if (degrees == 0) return {s.x, 0, 0, s.y, t.x, t.y};
        const float rad = degrees * std::numbers::pi_v<float> / 180.0f;
        const float cs = std::cos(rad), sn = std::sin(rad);
        return {cs * s.x, -sn * s.y, sn * s.x, cs * s.y, t.x, t.y};
    }
    static Affine local(const Transform& t) {
        return trs(t.position.xy(), t.euler.z, {t.scale.x, t.scale.y});
    }
};

// The map from an object's local space to the space of `ancestor` (nullptr: the world).
// An ancestor that is not above the object gives the world map.
Affine transformTo(const Object& object, const Object* ancestor);

// The axis-aligned box around a rectangle of local space mapped through m.
Rect mapBounds(const Affine& m, const Rect& local);

}  // namespace tilltime
