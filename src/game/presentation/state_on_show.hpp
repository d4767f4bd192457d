#pragma once

#include <string>
#include <vector>

#include "engine/anim/animation.hpp"
#include "engine/handle.hpp"

namespace tilltime {

// Each time its object is shown, plays `state` of `machine` from its start and then shows the
// `show` objects: an offer whose countdown begins anew with its buttons back, every time it
// opens (leaving the state it was in may have run hooks that hid them).
class StateOnShow : public Behaviour<StateOnShow> {
  public:
    static constexpr std::string_view kType = "StateOnShow";

    Ref<Animator> machine;
    std::string state;
    std::vector<Ref<Object>> show;

    void onEnable() override;
};

}  // namespace tilltime
