#pragma once

#include "scenes/art/svg_asset.hpp"

namespace tilltime::art {

// The settings panel's pictures: "icon_settings" (a gear on a round sky button), the row
// icons "setting_sound" (a speaker), "setting_music" (a note), "setting_fullscreen" (four
// corners) and "setting_privacy" (a shield), the pill switch ("switch_on", "switch_off",
// "switch_knob"), the red "button_danger" and the mode cards' icons "mode_classic" (a clock)
// and "mode_relaxed" (a cup of tea).
SvgAssets settingsArt();

}  // namespace tilltime::art
