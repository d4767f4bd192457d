#pragma once

#include "scenes/art/svg_asset.hpp"

namespace tilltime::art {

// The art of the screens around the levels: the splash's warm backdrop and the "Till Time"
// logo (a till with a clock face in its display), the main menu's shop front and the hanging
// sign its title is written on. Sizes in reference pixels; text is written on top by the game.
SvgAssets menuArt();

// Where things go on top of "title_sign", in its own pixels.
struct TitleSignLayout {
    static constexpr int kWidth = 560;
    static constexpr int kHeight = 230;
    // The board's face, where the title is written (the chains rise above it).
    static constexpr int kBoardTop = 70;
    static constexpr int kBoardHeight = 150;
};

}  // namespace tilltime::art
