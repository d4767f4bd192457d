/*
 * Lays two icon ads over the shop front's windows, and adds an ad component and an analytics
 * component to the menu manager's own object, tied to clicks on the Play and Quit buttons. The
 * buttons are named by their path under the canvas, so the scene adds these hooks last.
 */
#include "scenes/main_menu/main_menu_services.hpp"

#include "game/menus/main_menu_manager.hpp"
#include "game/services/main_menu_ads.hpp"
#include "game/services/main_menu_analytics.hpp"
#include "scenes/common/service_hooks.hpp"

namespace tilltime::main_menu {

namespace {
constexpr Vec2 kShopWindow{-410, -22};  // the big window left of the door
constexpr Vec2 kSideWindow{520, 20};    // the small one right of it
}  // namespace

void addIconAds(Object& canvas) {
    ui::addIconAds(canvas, {{PositionLocation::CenterLeft, kShopWindow, 1},
                            {PositionLocation::CenterRight, kSideWindow, 0}});
}

void addServices(Object& canvas, MainMenuManager& menu) {
    Object& o = menu.object();
    MainMenuAds& ads = o.add<MainMenuAds>();
    MainMenuAnalytics& analytics = o.add<MainMenuAnalytics>();
    ui::onClickOf(canvas, "Play", ads, "PlayBtnAd");
    ui::onClickOf(canvas, "Play", analytics, "LevelQuit");
    // The path follows the names given when the exit panel was built; renaming one means changing
    // it here too.
    ui::onClickOf(canvas, "ExitPanel/Card/Quit", analytics, "LevelQuit");
}

}  // namespace tilltime::main_menu
