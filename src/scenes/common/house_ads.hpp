#pragma once

#include <vector>

#include "platform/ads/house_ad.hpp"

namespace tilltime {

// The game's own ads for the local ad service, in the order it shows them.
std::vector<HouseAd> houseAds();

}  // namespace tilltime
