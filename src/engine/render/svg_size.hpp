#pragma once

#include <string_view>

namespace tilltime {

// The pixel size an SVG document declares on its root element: the width and height
// attributes (plain or "px" numbers), else the viewBox. False when it declares neither.
bool svgSize(std::string_view svg, int& width, int& height);

}  // namespace tilltime
