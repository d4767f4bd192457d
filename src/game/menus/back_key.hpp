#pragma once

#include "engine/scene_event.hpp"

namespace tilltime {

// The device's back key (Escape on a computer) as a button: fires `onPressed` in every frame
// the key goes down, so a screen can go back with the key as with its back button.
class BackKey : public Behaviour<BackKey> {
  public:
    static constexpr std::string_view kType = "BackKey";

    SceneEvent onPressed;

    void update() override;
};

}  // namespace tilltime
