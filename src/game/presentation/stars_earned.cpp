#include "game/presentation/stars_earned.hpp"

#include "game/state/constants.hpp"

namespace tilltime {

void StarsEarned::onEnable() {
    if (vfxController* fx = effects.get()) fx->ChangedLevel(Constants::StarCount);
}

}  // namespace tilltime
