#pragma once

#include <string>
#include <vector>

namespace tilltime::art {

// One picture of the game's own art: an SVG document generated in code, loaded by name
// into a texture when the game starts. `svg` carries width and height in reference pixels.
struct SvgAsset {
    std::string name;
    std::string svg;
};

using SvgAssets = std::vector<SvgAsset>;

// A rectangle in a picture's own pixels, from its top-left corner, y down: where the game
// lays something on top of the picture.
struct PictureRect {
    int x, y, w, h;
};

}  // namespace tilltime::art
