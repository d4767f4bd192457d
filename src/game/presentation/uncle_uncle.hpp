#pragma once

#include "engine/component.hpp"
#include "engine/handle.hpp"

namespace tilltime {

// Puts its object at the world position of `toFollow` every frame (rotation and scale are its
// own): something that must go with a moving object but is drawn elsewhere in the scene.
class UncleUncle : public Behaviour<UncleUncle> {
  public:
    static constexpr std::string_view kType = "UncleUncle";

    Ref<Object> toFollow;

    void update() override;
};

}  // namespace tilltime
