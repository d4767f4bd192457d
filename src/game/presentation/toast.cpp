/*
 * Show fills a countdown that update drains until it hides the object.
 */
#include "game/presentation/toast.hpp"

#include "engine/object.hpp"

namespace tilltime {

void Toast::describe(OpTable& t) {
    t.add<&Toast::Show>("Show");
}

void Toast::Show() {
    // Filled before the object goes up: left at 0, the first update would hide it at once.
    left_ = seconds;
    object().setActive(true);
}

bool Toast::showing() const {
    return object().activeInHierarchy();
}

void Toast::update() {
    left_ -= time().deltaTime;
    if (left_ <= 0) object().setActive(false);
}

}  // namespace tilltime
