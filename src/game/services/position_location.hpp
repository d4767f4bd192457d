#pragma once

namespace tilltime {

// Where an icon-ad slot sits on its screen; the value indexes the icon-ad manager's
// placeholders.
enum class PositionLocation : int {
    TopCenter = 0,
    TopLeft = 1,
    TopRight = 2,
    Center = 3,
    CenterLeft = 4,
    CenterRight = 5,
    Bottom = 6,
    BottomLeft = 7,
    BottomRight = 8,
};

inline constexpr int kPositionLocations = 9;

}  // namespace tilltime
