#pragma once

namespace tilltime {

class World;

// Builds the "GamePlay" scene: one level of customers in the aisle and at the counter, its
// HUD and panels, for the level number in the game-wide state.
void buildGamePlay(World& world);

// How many levels the level table holds (level numbers 1 to this).
int levelCount();

}  // namespace tilltime
