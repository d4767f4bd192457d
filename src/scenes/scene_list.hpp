#pragma once

namespace tilltime {

class SceneManager;

// Registers the game's scenes in build order; the first is the one the game opens with.
void registerScenes(SceneManager& scenes);

}  // namespace tilltime
