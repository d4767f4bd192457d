#pragma once

#include "scenes/art/svg_asset.hpp"

namespace tilltime::art {

// The pictures of the game's house ads, one square each: the levels to come, the terminal,
// the relaxed mode and more games. Drawn 240 pixels square; the ad service scales them down.
SvgAssets adArt();

}  // namespace tilltime::art
