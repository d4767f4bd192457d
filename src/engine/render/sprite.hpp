#pragma once

#include <memory>
#include <string>

#include "engine/transform.hpp"

namespace tilltime {

// A picture: a texture of the backend and its size in pixels. 100 pixels make a world unit.
struct Sprite {
    std::string name;
    int texture = -1;  // backend texture id; -1 when the picture could not be made
    int width = 0;     // pixels
    int height = 0;
    float pixelsPerUnit = 100.0f;

    // Size in world units (the sprite's bounds, centred on its object).
    Vec2 unitSize() const { return {width / pixelsPerUnit, height / pixelsPerUnit}; }
};

using SpritePtr = std::shared_ptr<const Sprite>;

}  // namespace tilltime
