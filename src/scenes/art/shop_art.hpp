#pragma once

#include "scenes/art/svg_asset.hpp"

namespace tilltime::art {

// The shop's props: aisle wall, counter, trolley, till, drawer and money, payment devices,
// patience bar, shadow, hint hand and speech bubble. Each document has its size in
// reference pixels (the view is 1280x720). Goods are not drawn here: they are emoji.
SvgAssets shopArt();

// Where things go on top of "aisle_wall", in its own pixels.
struct AisleLayout {
    static constexpr int kStopWidth = 1280;
    static constexpr int kStops = 3;
    // Top surface of each shelf board (top row first); goods stand on these lines.
    static constexpr int kShelfTop[3] = {296, 428, 560};
    // Height of free space above each board for goods.
    static constexpr int kRowHeight = 112;
    // Horizontal extent of the goods area inside one stop (add stop * kStopWidth).
    static constexpr int kGoodsLeft = 200;
    static constexpr int kGoodsRight = 1080;
    // The blank sign board over each stop (add stop * kStopWidth to x).
    static constexpr PictureRect kSign{440, 52, 400, 76};
};

// Where things go on top of "trolley", in its own pixels.
struct TrolleyLayout {
    // Wheel centres ("trolley_wheel" is 48x48, centred on these).
    static constexpr int kRearWheelX = 104;
    static constexpr int kFrontWheelX = 250;
    static constexpr int kWheelY = 196;
    // Inside of the basket, where picked goods are shown.
    static constexpr PictureRect kBasket{92, 30, 180, 100};
};

// Where things go on top of "till_body", in its own pixels.
struct TillLayout {
    // The green display window (digits drawn on top).
    static constexpr PictureRect kDisplay{52, 30, 236, 76};
    // The keypad plate where the keys are laid out.
    static constexpr PictureRect kKeypad{30, 166, 360, 330};
};

// Compartment centres of "drawer": the three coin cups (1, 2 and 5) and the note tray.
struct DrawerLayout {
    static constexpr int kNoteX = 150;
    static constexpr int kCoinX[3] = {336, 446, 556};  // the 1, 2 and 5 cups
    static constexpr int kCompartmentY = 100;
};

// The fingertip of "hand", the point that should sit on the target.
struct HandLayout {
    static constexpr int kTipX = 46;
    static constexpr int kTipY = 6;
};

}  // namespace tilltime::art
