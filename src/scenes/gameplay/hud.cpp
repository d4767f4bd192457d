// The HUD in the top-right corner, clear of the aisle's signs, the order bubble and the till:
// a column of three opaque pills beside the pause button, the level clock on top, then the
// customers served out of the level's (with a red tag once any walked out), then the coins.

#include <cstdio>

#include "engine/render/assets.hpp"
#include "game/gameplay/main_script.hpp"
#include "game/level/count_down.hpp"
#include "game/level/ui_helper.hpp"
#include "game/menus/game_player_prefs.hpp"
#include "game/presentation/customer_tally.hpp"
#include "game/presentation/pop_in.hpp"
#include "game/presentation/toast.hpp"
#include "game/state/constants.hpp"
#include "game/state/play_mode.hpp"
#include "scenes/common/ui_build.hpp"
#include "scenes/gameplay/gameplay_builders.hpp"

namespace tilltime::gameplay {
namespace {

constexpr float kPillScale = 0.8f;
constexpr float kColumnX = 428;  // the pills' right edges line up at 532 (screen x 1172)
constexpr float kRowPitch = 64;
constexpr float kTopRowY = 316;

Object& pill(Object& hud, std::string name, std::string_view icon, int row) {
    const float y = kTopRowY - kRowPitch * static_cast<float>(row);
    Image& back = picture(hud, std::move(name), "hud_pill", {kColumnX, y});
    back.object().transform.scale = {kPillScale, kPillScale, 1};
    picture(back.object(), "Icon", icon, {-94, 0});
    return back.object();
}

// The clock reads as the level's full time until its first step.
std::string clockFace(float seconds) {
    const int whole = static_cast<int>(seconds);
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d:%02d", whole / 60, whole % 60);
    return buf;
}

void addClock(Object& hud) {
    Object& clock = pill(hud, "ClockPill", "clock_icon", 0);
    Text& face = caption(clock, "Time", clockFace(CountDown::levelTime(Constants::LevelNumber)), 40,
                         {24, 0}, {170, 60}, Color::white());
    ui::showAsFigures(face);
    CountDown& countDown = clock.add<CountDown>();
    countDown.textObj = &face;
    // Its own rating stays unused: the level's stars are the customer loop's.
    if (PlayMode::relaxed(hud.world().prefs())) {
        // No clock in the relaxed mode: the pill says which mode this is instead.
        countDown.setEnabled(false);
        face.text = "Relaxed";
        face.fontSize = 32;
        clock.find("Icon")->get<Image>()->sprite =
            hud.world().service<Assets>().sprite("mode_relaxed");
    }
}

// "Customer left!" for a moment, with the sound of them walking out in a huff.
void addWalkOutToast(Scene& s) {
    Image& card = picture(*s.hud, "WalkOutToast", "prompt_pill", {0, 170});
    Object& toast = card.object();
    toast.transform.scale = {0.62f, 0.62f, 1};
    picture(toast, "Face", "face_upset", {-226, 0}, {68, 68});
    caption(toast, "Message", "Customer left!", 52, {36, 2}, {440, 76}, Color::hex(0xFF8A7E));
    ui::tween<TweenScale>(toast, {0.4f, 0.4f, 1}, toast.transform.scale,
                          {.seconds = 0.3f, .ease = Ease::BackOut});
    toast.add<PopIn>();
    Toast& shown = toast.add<Toast>();
    toast.setActive(false);
    s.main->onCustomerLost.add(shown, "Show");
    s.main->onCustomerLost.add(soundCue(toast, "walk_out"), "Play");
}

}  // namespace

void buildHud(Scene& s) {
    addClock(*s.hud);

    // Served out of the level's customers, one text so that its figures space evenly, and a
    // red tag once anybody walked out.
    Object& customers = pill(*s.hud, "CustomersPill", "customer_icon", 1);
    Text& served = caption(customers, "Served", "0/0", 38, {-12, 0}, {110, 60}, Color::white());
    Image& badge = picture(customers, "LostBadge", "hud_badge", {78, 0});
    Text& lost = caption(badge.object(), "Lost", "", 24, {0, 1}, {96, 40}, Color::white());
    badge.object().setActive(false);
    CustomerTally& tally = customers.add<CustomerTally>();
    tally.served = &served;
    tally.lostBadge = &badge.object();
    tally.lost = &lost;

    Object& cash = pill(*s.hud, "CashPill", "coin_icon", 2);
    Text& coins = caption(cash, "Cash", "0", 38, {24, 0}, {160, 60}, Color::white());
    s.store->m_Cash = &coins;

    addWalkOutToast(s);

    Button& pause = ui::button(*s.hud, "Pause", "icon_pause", {586, 304});
    pause.object().transform.scale = {0.8f, 0.8f, 1};
    pause.onClick.add(*s.screen, "Pause");
    ui::keys(pause.object(), {"Escape"});
}

}  // namespace tilltime::gameplay
