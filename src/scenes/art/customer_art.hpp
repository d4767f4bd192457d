#pragma once

#include "game/state/shop_facts.hpp"
#include "scenes/art/svg_asset.hpp"

namespace tilltime::art {

// Number of different customer looks, as the shop has them.
inline constexpr int kCustomerLooks = kLookCount;

// Side-view frames of one full stride, walking to the right; played in order, they loop.
inline constexpr int kWalkFrames = 8;

// Front-facing idle frames (breathing, a blink on frame 1, a small wave on frame 3).
inline constexpr int kFrontFrames = 4;

// Every customer picture has this size in reference pixels. The feet stand on the bottom edge
// (with room for the drop shadow) and the figure is centred horizontally, so frames of one look
// can be swapped in place.
inline constexpr int kCustomerWidth = 200;
inline constexpr int kCustomerHeight = 400;

// All customer pictures, named "customer{L}_walk{F}" and "customer{L}_upset{F}" (the same
// stride, walking out in a huff with a frown; F in 0..kWalkFrames-1),
// "customer{L}_front{F}" (F in 0..kFrontFrames-1) and "customer{L}_side" (standing still,
// side view) for every look L in 0..kCustomerLooks-1.
SvgAssets customerArt();

}  // namespace tilltime::art
