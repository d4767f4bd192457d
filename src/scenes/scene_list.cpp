#include "scenes/scene_list.hpp"

#include "engine/world.hpp"
#include "scenes/gameplay/gameplay_scene.hpp"
#include "scenes/level_selection/level_selection_scene.hpp"
#include "scenes/main_menu/main_menu_scene.hpp"
#include "scenes/mode_selection/mode_selection_scene.hpp"
#include "scenes/showcase/showcase_scene.hpp"
#include "scenes/splash/splash_scene.hpp"

namespace tilltime {

void registerScenes(SceneManager& scenes) {
    // In build order: the game opens on the first, and the splash goes on to the one after it.
    scenes.add("Splash", buildSplash);
    scenes.add("MainMenu", buildMainMenu);
    scenes.add("LevelSelection", buildLevelSelection);
    scenes.add("GamePlay", buildGamePlay);
    scenes.add("ModeSelection", buildModeSelection);
    // The engine's drawing at a glance, for checking a backend.
    scenes.add("Showcase", buildShowcase);
}

}  // namespace tilltime
