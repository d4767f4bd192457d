#include "scenes/scene_list.hpp"

#include "engine/world.hpp"
#include "scenes/gameplay/gameplay_scene.hpp"
#include "scenes/level_selection/level_selection_scene.hpp"
#include "scenes/showcase/showcase_scene.hpp"

namespace tilltime {

void registerScenes(SceneManager& scenes) {
    // In build order. The splash and "MainMenu" are not built yet: until they are, the game
    // opens on the level grid, and the buttons that lead to the menu log an error and leave
    // the player where they are.
    scenes.add("LevelSelection", buildLevelSelection);
    scenes.add("GamePlay", buildGamePlay);
    // The engine's drawing at a glance, for checking a backend.
    scenes.add("Showcase", buildShowcase);
}

}  // namespace tilltime
