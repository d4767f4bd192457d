/*
 * Compares the name of whatever crosses the trigger with Name; a mismatch on entering fires
 * TriggerEnterWrong only if CheckOthers is set.
 */
#include "game/checkout/my_events.hpp"

#include "engine/physics/collider2d.hpp"

namespace tilltime {

void MyEvents::onTriggerEnter(Collider2D& other) {
    if (other.object().name() == Name)
        TriggerEvent.fire();
    else if (CheckOthers)
        TriggerEnterWrong.fire();
}

void MyEvents::onTriggerExit(Collider2D& other) {
    if (other.object().name() == Name) TriggerExit.fire();
}

}  // namespace tilltime
