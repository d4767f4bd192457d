#pragma once

#include <vector>

#include "engine/handle.hpp"
#include "engine/tween/tweener.hpp"

namespace tilltime {

// Each time its object is shown, puts the listed tweens back at their beginning and, with
// `play`, plays them forward: things that slide or pop in whenever they appear, or that must
// stand at their starting place again when they come back.
class TweensOnShow : public Behaviour<TweensOnShow> {
  public:
    static constexpr std::string_view kType = "TweensOnShow";

    std::vector<Ref<Tweener>> tweens;
    bool play = true;

    void onEnable() override;
};

}  // namespace tilltime
