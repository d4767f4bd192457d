#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace tilltime {

class World;

// The scenes of the game, registered by name in build order, and loads of them. A load asked
// for during a frame takes effect in the frame's scene-load phase; a background load one frame
// later. Loading a scene that is not in the list logs an error and changes nothing.
class SceneManager {
  public:
    using Builder = std::function<void(World&)>;

    explicit SceneManager(World& world) : world_(world) {}

    void add(std::string name, Builder builder);
    int count() const { return static_cast<int>(scenes_.size()); }
    int indexOf(std::string_view name) const;
    const std::string& nameAt(int index) const {
        return scenes_.at(static_cast<std::size_t>(index)).name;
    }

    bool load(std::string_view name, bool background = false);
    bool load(int buildIndex, bool background = false);
    bool loadPending() const { return pending_ >= 0; }

    // The active scene ("" before the first load).
    const std::string& activeName() const;
    int activeIndex() const { return active_; }

    // Called by the world in its scene-load phase.
    void applyPending();

  private:
    struct Entry {
        std::string name;
        Builder builder;
    };
    World& world_;
    std::vector<Entry> scenes_;
    int active_ = -1;
    int pending_ = -1;
    int pendingDelay_ = 0;  // frames to wait before a background load is applied
};

}  // namespace tilltime
