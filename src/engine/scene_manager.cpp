/*
 * Keeps the scene list and changes scenes in two steps. load only checks the request and records
 * an index; applyPending later unloads the old scene and runs the new builder. There is a single
 * pending slot, so a later valid load replaces an earlier one.
 */
#include "engine/scene_manager.hpp"

#include "engine/world.hpp"

namespace tilltime {

void SceneManager::add(std::string name, Builder builder) {
    scenes_.push_back({std::move(name), std::move(builder)});
}

int SceneManager::indexOf(std::string_view name) const {
    // With duplicate names the first one registered wins; the others can be loaded only by index.
    for (std::size_t i = 0; i < scenes_.size(); ++i)
        if (scenes_[i].name == name) return static_cast<int>(i);
    return -1;
}

bool SceneManager::load(std::string_view name, bool background) {
    const int index = indexOf(name);
    if (index < 0) {
        world_.log().error("Scene '" + std::string(name) +
                           "' couldn't be loaded because it is not in the build list");
        return false;
    }
    return load(index, background);
}

bool SceneManager::load(int buildIndex, bool background) {
    if (buildIndex < 0 || buildIndex >= count()) {
        world_.log().error("Scene at build position " + std::to_string(buildIndex) +
                           " couldn't be loaded because the build list has " +
                           std::to_string(count()) + " scenes");
        return false;
    }
    pending_ = buildIndex;
    pendingDelay_ = background ? 1 : 0;
    return true;
}

const std::string& SceneManager::activeName() const {
    static const std::string none;
    return active_ < 0 ? none : scenes_[static_cast<std::size_t>(active_)].name;
}

void SceneManager::applyPending() {
    if (pending_ < 0) return;
    // A background load starts with a delay of 1: the first call lowers it to 0 and returns, the
    // next one loads.
    if (pendingDelay_ > 0) {
        --pendingDelay_;
        return;
    }
    const int index = pending_;
    // Cleared before the unload and the build, so a load requested during either stays pending for
    // the next call.
    pending_ = -1;
    world_.unloadScene();
    active_ = index;
    const Entry& scene = scenes_[static_cast<std::size_t>(index)];
    world_.trace().emit("scene", Json().field("name", scene.name).field("index", index));
    world_.buildScene(scene.builder);
}

}  // namespace tilltime
