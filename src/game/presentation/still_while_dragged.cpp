/*
 * The drag's end and hiding both lead to hold(false), which enables the target even if it was off
 * before the drag.
 */
#include "game/presentation/still_while_dragged.hpp"

namespace tilltime {

void StillWhileDragged::onBeginDrag(const PointerEvent& /*e*/) {
    hold(true);
}

void StillWhileDragged::onEndDrag(const PointerEvent& /*e*/) {
    hold(false);
}

void StillWhileDragged::onDisable() {
    hold(false);
}

void StillWhileDragged::hold(bool held) {
    if (Component* c = target.get()) c->setEnabled(!held);
}

}  // namespace tilltime
