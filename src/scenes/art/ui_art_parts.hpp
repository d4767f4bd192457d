#pragma once

#include "scenes/art/svg_asset.hpp"

// The pieces uiArt() is assembled from.
namespace tilltime::art::parts {

// Round icon buttons, stars, and the coin, clock and customer icons.
void addIcons(SvgAssets& out);

}  // namespace tilltime::art::parts
