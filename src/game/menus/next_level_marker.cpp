/*
 * Walks the grid's buttons in order and stops at the first open one without stars, where the level
 * is the child index plus one. With 5 levels open and stars on 1 to 3, it stops at index 3 and
 * marks level 4.
 */
#include "game/menus/next_level_marker.hpp"

#include "engine/world.hpp"

namespace tilltime {

namespace {
constexpr std::size_t kMarker = 2;
}

void NextLevelMarker::start() {
    LevelSelectionManager* manager = grid.get();
    Object* buttons = manager ? manager->levels.get() : nullptr;
    if (!buttons) return;
    const Prefs& prefs = world().prefs();
    const int open = manager->unlockedLevels();
    for (std::size_t i = 0; i < buttons->childCount() && static_cast<int>(i) < open; ++i) {
        const int level = static_cast<int>(i) + 1;
        if (prefs.get("Stars" + std::to_string(level)) > 0) continue;
        if (Object* marker = buttons->child(i)->child(kMarker)) marker->setActive(true);
        // Recorded even when the button has no marker child to show.
        marked_ = level;
        return;
    }
}

}  // namespace tilltime
