#pragma once

#include "scenes/art/svg_asset.hpp"

namespace tilltime::art {

// The game's icon: a till whose display shows a clock face, on a sunflower tile. Drawn on a
// 256 × 256 canvas; SVG scales it for the desktop's other sizes.
SvgAsset appIcon();

}  // namespace tilltime::art
