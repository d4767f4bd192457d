/*
 * Switches the object's active state through two methods that describe registers by name for scene
 * events.
 */
#include "game/presentation/show_hide.hpp"

#include "engine/object.hpp"

namespace tilltime {

void ShowHide::describe(OpTable& t) {
    t.add<&ShowHide::Show>("Show");
    t.add<&ShowHide::Hide>("Hide");
}

void ShowHide::Show() {
    object().setActive(true);
}

void ShowHide::Hide() {
    object().setActive(false);
}

}  // namespace tilltime
