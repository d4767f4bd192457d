// The HUD in the top-right corner, clear of the shelves and the till: the coins the player
// has, the customers of the level so far, and the pause button.

#include "game/gameplay/main_script.hpp"
#include "game/level/ui_helper.hpp"
#include "game/menus/game_player_prefs.hpp"
#include "scenes/common/ui_build.hpp"
#include "scenes/gameplay/gameplay_builders.hpp"

namespace tilltime::gameplay {
namespace {

Object& pill(Object& hud, std::string name, std::string_view icon, Vec2 at) {
    Image& back = picture(hud, std::move(name), "hud_pill", at);
    picture(back.object(), "Icon", icon, {-94, 0});
    return back.object();
}

}  // namespace

void buildHud(Scene& s) {
    Object& cash = pill(*s.hud, "CashPill", "coin_icon", {402, 310});
    Text& coins = caption(cash, "Cash", "0", 36, {24, 0}, {160, 56}, Color::white());
    s.store->m_Cash = &coins;

    Object& customers = pill(*s.hud, "CustomersPill", "customer_icon", {402, 230});
    Text& visited = caption(customers, "Visited", "0", 36, {-4, 0}, {64, 56}, Color::white());
    visited.align = TextAlign::Right;
    caption(customers, "Slash", "/", 36, {40, 0}, {24, 56}, Color::white());
    Text& total = caption(customers, "Total", "0", 36, {86, 0}, {64, 56}, Color::white());
    total.align = TextAlign::Left;
    s.main->totalVisitingCustomersText = &visited;
    s.main->totalCustomersText = &total;

    Button& pause = ui::button(*s.hud, "Pause", "icon_pause", {586, 304});
    pause.object().transform.scale = {0.8f, 0.8f, 1};
    pause.onClick.add(*s.screen, "Pause");
}

}  // namespace tilltime::gameplay
