#pragma once

#include "engine/component.hpp"
#include "engine/input/input.hpp"
#include "engine/transform.hpp"

namespace tilltime {

// Makes its object follow the pointer while dragged (through the main camera, with an optional
// offset), and can keep it inside a rectangle of its parent's space every frame. The object
// needs a 2D collider: drags reach it through that collider, and a disabled collider stops them.
class UIDragObject : public Behaviour<UIDragObject>, public PointerTarget {
  public:
    static constexpr std::string_view kType = "UIDragObject";

    enum class ClampType { X = 0, Y = 1, XY = 2 };

    bool UseOffset = false;
    Vec2 offset;
    bool isClamped = false;
    ClampType clampType = ClampType::X;
    float Min_X = 0, Max_X = 0, Min_Y = 0, Max_Y = 0;

    // Also when the object shows a UI picture: a drag on it is this object's, not a list's.
    bool takesDrags() const override { return true; }
    void onDrag(const PointerEvent& e) override;
    void update() override;
};

}  // namespace tilltime
