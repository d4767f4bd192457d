#pragma once

#include "scenes/art/svg_asset.hpp"

// The pieces shopArt() is assembled from, one file each.
namespace tilltime::art::parts {

// aisle_wall, counter_bg, counter_desk.
void addScenery(SvgAssets& out);
// trolley, trolley_wheel, price_tag, order_slip, order_tick, patience bar, shadow, hand,
// speech_bubble.
void addProps(SvgAssets& out);
// till_body and its keys, drawer, coins, note, wallet.
void addTill(SvgAssets& out);
// terminal, card, phone, eye_scanner, scan_beam.
void addPayment(SvgAssets& out);

}  // namespace tilltime::art::parts
