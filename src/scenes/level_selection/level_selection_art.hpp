#pragma once

#include "scenes/art/svg_asset.hpp"

namespace tilltime::art {

// The pictures only the level grid and its loading screen use: the glowing ring around the
// level to play next, and the loading bar's track and fill.
SvgAssets levelSelectionArt();

// The sizes they are drawn at, in reference pixels.
struct LoadingBarLayout {
    static constexpr int kTrackW = 680;
    static constexpr int kTrackH = 52;
    static constexpr int kFillW = 660;
    static constexpr int kFillH = 32;
};

}  // namespace tilltime::art
