#include "scenes/scene_list.hpp"

#include "engine/world.hpp"
#include "scenes/showcase/showcase_scene.hpp"

namespace tilltime {

void registerScenes(SceneManager& scenes) {
    // A bare stage with a camera, until the game's own scenes are built.
    scenes.add("Empty", [](World& world) { world.createObject("Main Camera"); });
    scenes.add("Showcase", buildShowcase);
}

}  // namespace tilltime
