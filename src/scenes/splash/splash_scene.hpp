#pragma once

namespace tilltime {

class World;

// Builds the "Splash" scene, the first of the game: the consent panel on the first launch, then
// the "Till Time" logo popping in on a warm backdrop, and on to the next scene.
void buildSplash(World& world);

}  // namespace tilltime
