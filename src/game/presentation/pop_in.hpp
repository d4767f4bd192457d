#pragma once

#include "engine/tween/tweener.hpp"

namespace tilltime {

// Replays the first scale tween of its object from the beginning every time the object is
// shown, so panels and badges pop in with a little overshoot.
class PopIn : public Behaviour<PopIn> {
  public:
    static constexpr std::string_view kType = "PopIn";
    void onEnable() override;
};

}  // namespace tilltime
