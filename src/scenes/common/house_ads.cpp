/*
 * Returns a fixed list of ads whose wording states facts about the game, such as twenty levels and
 * the terminal from level 4, as plain text that has to be updated by hand.
 */
#include "scenes/common/house_ads.hpp"

namespace tilltime {

std::vector<HouseAd> houseAds() {
    return {
        {"house_ad_levels", "Twenty levels to master",
         "Busier shops and bigger orders are on the way. Can you earn every star?", "Next level"},
        {"house_ad_terminal", "Card, phone or eye scan",
         "From level 4 the last customer pays at the terminal. Give it a try!", "Terminal"},
        {"house_ad_relaxed", "Relaxed mode is coming",
         "No clock and no rush: learn the till at your own pace.", "Relaxed"},
        {"house_ad_more_games", "More games from us",
         "Like Till Time? Our other small games are waiting on the store.", "More games"},
    };
}

}  // namespace tilltime
