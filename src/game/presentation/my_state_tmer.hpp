#pragma once

#include "engine/anim/animation.hpp"

namespace tilltime {

// A hook on a state of an Animator: when the machine leaves that state, the revive offer's
// video button goes (UIHelper::RewardedVideBtn of "GamePlayManager"), so that once its
// countdown has run out only the close button is left. Nothing happens without that object.
class MyStateTmer : public StateHook {
  public:
    void onStateExit(Animator& animator) override;
};

}  // namespace tilltime
