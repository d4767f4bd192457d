#pragma once

#include "engine/world.hpp"

namespace tilltime {

class MainMenuManager;

namespace main_menu {

// Two icon ads on the shop front, where they cover nothing the player needs; made before the
// menu's panels so that those open over them.
void addIconAds(Object& canvas);
// The menu's ad and analytics hooks: the test device and the play button's ad, the screen's
// start, its quits (play, and quit on the exit prompt) and the back key.
void addServices(Object& canvas, MainMenuManager& menu);

}  // namespace main_menu
}  // namespace tilltime
