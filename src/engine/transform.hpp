#pragma once

#include <cmath>

namespace tilltime {

struct Vec2 {
    float x = 0, y = 0;
    friend Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
    friend Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
    friend Vec2 operator*(Vec2 a, float s) { return {a.x * s, a.y * s}; }
    friend bool operator==(Vec2 a, Vec2 b) = default;
};

struct Vec3 {
    float x = 0, y = 0, z = 0;
    friend Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
    friend Vec3 operator-(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
    friend Vec3 operator*(Vec3 a, float s) { return {a.x * s, a.y * s, a.z * s}; }
    friend bool operator==(Vec3 a, Vec3 b) = default;
    Vec2 xy() const { return {x, y}; }
};

inline Vec3 lerp(Vec3 a, Vec3 b, float s) {
    if (s < 0) s = 0;
    if (s > 1) s = 1;
    return a + (b - a) * s;
}

// Local placement of an object relative to its parent. Only the rotation about z turns
// children: the game is flat.
struct Transform {
    Vec3 position;        // local position (world units, or pixels under a canvas)
    Vec3 scale{1, 1, 1};  // local scale
    Vec3 euler;           // rotation in degrees
};

}  // namespace tilltime
