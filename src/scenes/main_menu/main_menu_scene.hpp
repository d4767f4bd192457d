#pragma once

namespace tilltime {

class World;

// Builds the "MainMenu" scene: the shop front with the title on a hanging sign, the Play
// button, more games and privacy, the exit prompt on the back key, and the menu music.
void buildMainMenu(World& world);

}  // namespace tilltime
