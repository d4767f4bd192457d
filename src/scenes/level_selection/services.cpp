// The level grid's analytics and icon ads: the screen's start, a quit from every way out of it
// (the back arrow, the back key, a level chosen), and two icon ads in the margins beside the
// board, where they cover nothing the player needs.

#include "game/menus/back_key.hpp"
#include "game/menus/level_selection_manager.hpp"
#include "game/services/level_selection_analytics.hpp"
#include "scenes/common/service_hooks.hpp"
#include "scenes/level_selection/level_selection_builders.hpp"

namespace tilltime::level_selection {

namespace {
constexpr Vec2 kLeftMargin{-543, -30};  // between the board's edge and the view's
constexpr Vec2 kRightMargin{543, -30};
}  // namespace

void addServices(Object& screen, LevelSelectionManager& manager) {
    Object& o = manager.object();
    LevelSelectionAnalytics& analytics = o.add<LevelSelectionAnalytics>();
    if (BackKey* key = o.get<BackKey>()) key->onPressed.add(analytics, "LevelQuit");
    ui::onClickOf(screen, "Back", analytics, "LevelQuit");
    for (const auto& tile : manager.levels->children())
        ui::onClickOf(*tile, "", analytics, "LevelQuit");

    ui::addIconAds(screen, {{PositionLocation::CenterLeft, kLeftMargin, 2},
                            {PositionLocation::CenterRight, kRightMargin, 3}});
}

}  // namespace tilltime::level_selection
