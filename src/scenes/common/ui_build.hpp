#pragma once

#include <string>
#include <string_view>

#include "ui_kit/builders.hpp"

namespace tilltime::ui {

// The scenes build with the UI kit's builders (ui_kit/builders.hpp) and with these, which
// know the game.

// Prices, totals, the till's and the terminal's screens and the level clock: the shop's
// figures show in the bold face (wide and easy to read at a glance).
inline void showAsFigures(Text& text) {
    text.bold = true;
}

// A pop-in panel: a veil over the whole view, a card of `sprite` with a title in its bar.
// Returns the card, whose parent (the panel root, inactive) is what the game shows and hides.
Object& panel(Object& parent, std::string name, std::string_view sprite, std::string title);

}  // namespace tilltime::ui
