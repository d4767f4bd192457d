/*
 * Restarts the object's TweenScale, if it has one, whenever the component is enabled.
 */
#include "game/presentation/pop_in.hpp"

#include "engine/world.hpp"

namespace tilltime {

void PopIn::onEnable() {
    if (TweenScale* tween = object().get<TweenScale>()) {
        tween->PlayForward();
        tween->ResetToBeginning();
    }
}

}  // namespace tilltime
