#pragma once

// What a player does on the game's screens, for tests and benchmarks that play them on.
#include <functional>

#include "engine/ui/button.hpp"
#include "engine/world.hpp"
#include "game/level/ui_helper.hpp"

namespace tilltime::test {

// Presses the button of the object of that name, if there is one.
inline void press(World& w, const char* name) {
    if (Object* o = w.find(name))
        if (Button* b = o->get<Button>()) b->onClick.fire();
}

// Into the level past its objective panel, then `then` on its screen.
inline std::function<void(World&)> inTheLevel(void (UIHelper::*then)()) {
    return [then](World&) {
        if (UIHelper* screen = UIHelper::Instance.get()) {
            screen->CloseObjectivePressed();
            (screen->*then)();
        }
    };
}

}  // namespace tilltime::test
