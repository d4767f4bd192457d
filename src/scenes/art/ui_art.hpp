#pragma once

#include "scenes/art/svg_asset.hpp"

namespace tilltime::art {

// The interface art: panels, veil, buttons, round icon buttons, stars, HUD icons and pill,
// ad banner strip, level tiles and the title badge. Sizes in reference pixels; all text is
// written on top by the game.
SvgAssets uiArt();

}  // namespace tilltime::art
