#pragma once

#include <string>

namespace tilltime {

class World;

// Sizes the goods are shown at (pixels): on the wall, in the order slots, in the trolley and
// on the counter. Each good has a sprite per size, named "good{i}_{wall|order|trolley|counter}".
struct GoodSizes {
    static constexpr int kWall = 96;
    static constexpr int kOrder = 64;
    static constexpr int kTrolley = 56;
    static constexpr int kCounter = 88;
};

std::string goodSprite(int index, const char* use);

// Makes our SVG art and every sound of the game, once per run, into the world's Assets and
// Audio services. Later calls do nothing.
void loadGameAssets(World& world);

// The goods' emoji pictures at each size they are shown at, and the emoji of the level's
// panel: once per run, by the scenes that show them (measuring them takes the emoji font a
// while, which the first screen need not wait for). Later calls do nothing.
void loadGoodsPictures(World& world);

}  // namespace tilltime
