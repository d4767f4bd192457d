/*
 * Looks the manager up by name at each exit and calls its UIHelper, which must sit on that very
 * object.
 */
#include "game/presentation/my_state_tmer.hpp"

#include "engine/world.hpp"
#include "game/level/ui_helper.hpp"

namespace tilltime {

void MyStateTmer::onStateExit(Animator& animator) {
    Object* manager = animator.world().find("GamePlayManager");
    if (UIHelper* screen = manager ? manager->get<UIHelper>() : nullptr) screen->RewardedVideBtn();
}

}  // namespace tilltime
