#pragma once

namespace tilltime {

class World;

// Builds the "LevelSelection" scene: the grid of the game's levels (open ones with their best
// stars, the next one to play glowing, the others locked), a back arrow to the main menu, and
// the loading screen shown on the way into a level.
void buildLevelSelection(World& world);

}  // namespace tilltime
