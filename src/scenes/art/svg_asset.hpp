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

}  // namespace tilltime::art
