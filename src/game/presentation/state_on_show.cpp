/*
 * Starts the state first and shows the objects second, skipping whichever references are empty.
 */
#include "game/presentation/state_on_show.hpp"

#include "engine/object.hpp"

namespace tilltime {

void StateOnShow::onEnable() {
    if (Animator* m = machine.get()) m->play(state);
    for (const Ref<Object>& o : show)
        if (o) o->setActive(true);
}

}  // namespace tilltime
