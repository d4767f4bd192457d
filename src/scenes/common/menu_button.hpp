#pragma once

#include <string>
#include <string_view>

#include "engine/ui/button.hpp"

namespace tilltime::ui {

// Makes a button answer a press the way every menu button does: it dips and springs back to
// its size (also each time it is shown), and with `clip` it also clicks (for buttons whose
// operation makes no sound of its own). Call it before wiring the button's own operations, so the
// feedback comes first.
void pressFeedback(Button& button, std::string_view clip = {});

// A menu button of a named sprite at `scale`, with a label, its press feedback and `op` of
// `target` wired to its click.
Button& menuButton(Object& parent, std::string name, std::string_view sprite, Vec2 position,
                   float scale, std::string text, int fontSize, Component& target,
                   std::string_view op);

}  // namespace tilltime::ui
