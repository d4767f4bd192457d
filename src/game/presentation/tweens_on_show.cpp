/*
 * Rewinds each listed tween when enabled, skipping empty references, and starts it only with
 * `play`.
 */
#include "game/presentation/tweens_on_show.hpp"

namespace tilltime {

void TweensOnShow::onEnable() {
    for (const Ref<Tweener>& tween : tweens) {
        if (!tween) continue;
        tween->ResetToBeginning();
        if (play) tween->PlayForward();
    }
}

}  // namespace tilltime
