#pragma once

#include "engine/component.hpp"
#include "engine/render/sprite.hpp"

namespace tilltime {

// Shows `lit` on the Image of its object while the Button there can be pressed, and `unlit`
// otherwise: a keypad whose one live key glows.
class LitWhileTappable : public Behaviour<LitWhileTappable> {
  public:
    static constexpr std::string_view kType = "LitWhileTappable";

    SpritePtr lit;
    SpritePtr unlit;

    void lateUpdate() override;
};

}  // namespace tilltime
