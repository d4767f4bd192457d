#pragma once

#include <string>

namespace tilltime {

// One of the game's own ads: what the local ad service shows instead of an outside network's.
struct HouseAd {
    std::string picture;  // the name of its picture among the game's art
    std::string title;    // a few words: the banner's headline, the interstitial's title
    std::string line;     // one more sentence for the banner and the interstitial
    std::string label;    // one or two words under an icon ad
};

}  // namespace tilltime
