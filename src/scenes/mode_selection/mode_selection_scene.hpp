#pragma once

namespace tilltime {

class World;

// Builds the "ModeSelection" scene, opened from the level grid's mode button: two cards,
// Classic and Relaxed, the chosen one ticked; choosing one (a tap, or C or R) goes back to the
// grid, as do the back arrow and Escape.
void buildModeSelection(World& world);

}  // namespace tilltime
