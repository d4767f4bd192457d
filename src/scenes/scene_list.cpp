#include "scenes/scene_list.hpp"

#include "engine/world.hpp"

namespace tilltime {

void registerScenes(SceneManager& scenes) {
    // A bare stage with a camera, until the game's own scenes are built.
    scenes.add("Empty", [](World& world) { world.createObject("Main Camera"); });
}

}  // namespace tilltime
