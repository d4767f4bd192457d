#pragma once

#include "engine/component.hpp"
#include "engine/transform.hpp"

namespace tilltime {

// Turns its object by `Vector3Values` degrees about its own axes every frame. The turn is per
// frame, not per second: it follows the frame rate and goes on while the time scale is 0.
class RotateWheel : public Behaviour<RotateWheel> {
  public:
    static constexpr std::string_view kType = "RotateWheel";

    Vec3 Vector3Values;

    void update() override;
};

}  // namespace tilltime
