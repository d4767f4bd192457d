#pragma once

#include "engine/handle.hpp"
#include "game/menus/level_selection_manager.hpp"

namespace tilltime {

// Points the player at the level to play next on the level grid: the first open level that has
// no stars yet. It shows that button's child 2 (the scene's marker, which pulses on its own);
// with every open level won, nothing is marked. Starts after the grid's manager has opened the
// buttons.
class NextLevelMarker : public Behaviour<NextLevelMarker> {
  public:
    static constexpr std::string_view kType = "NextLevelMarker";

    Ref<LevelSelectionManager> grid;

    void start() override;

    // The level marked, or 0 for none.
    int marked() const { return marked_; }

  private:
    int marked_ = 0;
};

}  // namespace tilltime
