/*
 * Builds the list of customer pictures: for each look it pairs names made from the look index and
 * frame number with the SVG text that sideFrame or frontFrame returns.
 */
#include "scenes/art/customer_art.hpp"

#include <string>

#include "scenes/art/customer_figure.hpp"

namespace tilltime::art {

SvgAssets customerArt() {
    using namespace customer;
    SvgAssets assets;
    // One standing picture, two strides of 8 frames and 4 front frames make 21 per look.
    assets.reserve(kCustomerLooks * (1 + 2 * kWalkFrames + kFrontFrames));
    for (int l = 0; l < kCustomerLooks; ++l) {
        const Look& lk = look(l);
        const std::string prefix = "customer" + std::to_string(l) + '_';
        assets.push_back({prefix + "side", sideFrame(lk, standPose())});
        for (int f = 0; f < kWalkFrames; ++f) {
            assets.push_back({prefix + "walk" + std::to_string(f), sideFrame(lk, walkPose(f))});
            SidePose huff = walkPose(f);
            huff.upset = true;
            assets.push_back({prefix + "upset" + std::to_string(f), sideFrame(lk, huff)});
        }
        for (int f = 0; f < kFrontFrames; ++f) {
            assets.push_back({prefix + "front" + std::to_string(f), frontFrame(lk, idlePose(f))});
        }
    }
    return assets;
}

}  // namespace tilltime::art
