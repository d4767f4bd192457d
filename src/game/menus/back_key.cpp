/*
 * Asks the input service once per update whether Escape went down and fires the event if so.
 */
#include "game/menus/back_key.hpp"

#include "engine/input/input.hpp"
#include "engine/world.hpp"

namespace tilltime {

void BackKey::update() {
    if (world().service<Input>().keyPressed("Escape")) onPressed.fire();
}

}  // namespace tilltime
