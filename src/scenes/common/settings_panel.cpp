/*
 * Builds the settings pop-in and its reset confirmation, and wires both to one SettingsMenu.
 * Clicks travel to the menu as operation names, while the menu receives pointers to the switches
 * and panels so that it can update them. The confirmation is a separate panel on the same canvas,
 * not part of the settings card.
 */
#include "scenes/common/settings_panel.hpp"

#include "engine/render/assets.hpp"
#include "game/menus/settings_menu.hpp"
#include "scenes/common/menu_button.hpp"
#include "scenes/common/ui_build.hpp"

namespace tilltime::ui {

namespace {

// Row i sits at 122 - 76 * i, so the three rows are at 122, 46 and -30, above the wide buttons at
// -118.
constexpr float kRowsTop = 122;
constexpr float kRowPitch = 76;
constexpr float kIconX = -250;
constexpr float kLabelX = -40;
constexpr float kSwitchX = 214;
constexpr float kKnobTravel = 34;  // from the track's centre to either end

PillSwitch& pillSwitch(Object& card, std::string name, Vec2 at, SettingsMenu& menu,
                       std::string_view op) {
    Assets& assets = card.world().service<Assets>();
    Button& b = button(card, std::move(name), "switch_off", at);
    b.onClick.add(menu, op);
    Object& o = b.object();
    // Starts at the left end, which matches the "switch_off" sprite the button is created with.
    Image& knob = image(o, "Knob", "switch_knob", {-kKnobTravel, 0});
    // The knob lies on top of the button, so it must not catch the press meant for it.
    knob.raycastTarget = false;
    PillSwitch& s = o.add<PillSwitch>();
    // The track is the button's own image, whose sprite changes between the two below.
    s.track = o.get<Image>();
    s.onSprite = assets.sprite("switch_on");
    s.offSprite = assets.sprite("switch_off");
    s.knob = &knob.object();
    s.knobOn = {kKnobTravel, 0, 0};
    s.knobOff = {-kKnobTravel, 0, 0};
    return s;
}

// Adds only the icon and caption of a row; the switch is made separately and has to use the same
// height.
void row(Object& card, int index, std::string_view icon, std::string caption) {
    const float y = kRowsTop - kRowPitch * static_cast<float>(index);
    Image& picture = image(card, std::string(caption) + "Icon", icon, {kIconX, y});
    picture.raycastTarget = false;
    picture.object().transform.scale = {0.8f, 0.8f, 1};
    Text& text = label(card, std::string(caption) + "Label", caption, 36, {kLabelX, y}, {300, 56});
    text.align = TextAlign::Left;
}

Button& wide(Object& card, std::string name, std::string_view sprite, Vec2 at, float scale,
             std::string text, SettingsMenu& menu, std::string_view op) {
    // Fixes the font size at 36. No clip is passed on, so these buttons dip without a click sound
    // of their own.
    return menuButton(card, std::move(name), sprite, at, scale, std::move(text), 36, menu, op);
}

Object& resetPanel(Object& canvas, SettingsMenu& menu) {
    Object& card = panel(canvas, "ResetPanel", "panel_small", "Reset progress?");
    Text& warning = label(card, "Warning",
                          "Every level, star and coin goes, and the game starts again from "
                          "level 1. This cannot be undone.",
                          28, {0, 34}, {480, 110}, kInk, false);
    warning.wrap = true;
    Button& keep =
        wide(card, "Keep", "button_primary", {-125, -92}, 0.72f, "Keep it", menu, "CancelReset");
    // All three keys keep the progress. The reset button gets none, so erasing takes a deliberate
    // click.
    keys(keep.object(), {"Escape", "Space", "Return"});
    Button& reset =
        wide(card, "Reset", "button_danger", {125, -92}, 0.72f, "Reset", menu, "ResetDelay");
    // Relies on the button builder naming its text child "Label".
    reset.object().find("Label")->get<Text>()->color = Color::white();
    return *card.parent();
}

}  // namespace

Object& settingsPanel(Object& canvas, SettingsMenu& menu) {
    Object& card = panel(canvas, "SettingsPanel", "panel", "Settings");
    row(card, 0, "setting_sound", "Sound");
    row(card, 1, "setting_music", "Music");
    row(card, 2, "setting_fullscreen", "Fullscreen");
    // The same formula as in row(), so each switch lines up with its caption.
    auto rowY = [](int i) { return kRowsTop - kRowPitch * static_cast<float>(i); };
    menu.SoundSwitch = &pillSwitch(card, "SoundSwitch", {kSwitchX, rowY(0)}, menu, "ToggleSound");
    menu.MusicSwitch = &pillSwitch(card, "MusicSwitch", {kSwitchX, rowY(1)}, menu, "ToggleMusic");
    menu.FullscreenSwitch =
        &pillSwitch(card, "FullscreenSwitch", {kSwitchX, rowY(2)}, menu, "ToggleFullscreen");

    Button& privacy =
        wide(card, "Privacy", "button_secondary", {-162, -118}, 0.8f, "Privacy", menu, "Privacy");
    Image& shield = image(privacy.object(), "Icon", "setting_privacy", {-112, 0}, {60, 60});
    shield.raycastTarget = false;
    // Moves the caption right to make room for the shield at the button's left end.
    privacy.object().find("Label")->transform.position.x = 24;
    Button& reset = wide(card, "ResetProgress", "button_danger", {162, -118}, 0.8f,
                         "Reset progress", menu, "AskReset");
    Text& resetText = *reset.object().find("Label")->get<Text>();
    resetText.color = Color::white();
    // Smaller than the 36 that wide() sets, for the longer caption.
    resetText.fontSize = 32;

    Button& done = wide(card, "Done", "button_primary", {0, -204}, 0.66f, "Done", menu, "Close");
    // Done and the corner cross both call Close, and the keys are split between them: Space and
    // Return here, Escape on the cross.
    keys(done.object(), {"Space", "Return"});
    Button& close = button(card, "Close", "icon_close", {312, 202});
    close.object().transform.scale = {0.55f, 0.55f, 1};
    pressFeedback(close);
    close.onClick.add(menu, "Close");
    keys(close.object(), {"Escape"});

    // The parent of the card is the whole pop-in. The menu keeps this root and the caller gets it
    // too.
    Object& root = *card.parent();
    menu.SettingsPanel = &root;
    // Created after the settings panel on the same canvas, as its sibling, so either can be shown
    // without the other.
    menu.ResetPanel = &resetPanel(canvas, menu);
    menu.ResetScene = "Splash";
    return root;
}

}  // namespace tilltime::ui
