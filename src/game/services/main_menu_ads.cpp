/*
 * Registers the test device when the menu starts, provided an ad service is running, and offers
 * the play button's operation by name.
 */
#include "game/services/main_menu_ads.hpp"

#include "engine/world.hpp"
#include "platform/ads/ad_service.hpp"

namespace tilltime {

void MainMenuAds::describe(OpTable& t) {
    t.add<&MainMenuAds::PlayBtnAd>("PlayBtnAd");
}

void MainMenuAds::start() {
    if (AdService* ads = AdService::Instance()) ads->addTestDevice(kTestDevice);
}

void MainMenuAds::PlayBtnAd() {
    log().info("Play Ad Called");
}

}  // namespace tilltime
