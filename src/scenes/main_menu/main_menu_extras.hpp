#pragma once

#include "engine/world.hpp"

namespace tilltime {

class MainMenuManager;

namespace main_menu {

// The credits: a round button at the top left of the shop front and the panel it opens, where
// the list of who and what made the game glides by on its own.
void addCredits(Object& canvas, MainMenuManager& menu);
// A passer-by answers a tap: tinted while pressed, a "Hi!" over their head once let go.
void greetOnTap(Object& passerBy, Object& figure);

}  // namespace main_menu
}  // namespace tilltime
