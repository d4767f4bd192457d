#include "game/services/game_play_ads.hpp"

#include "engine/world.hpp"
#include "platform/ads/ad_service.hpp"

namespace tilltime {

namespace {
constexpr int kPausePlacement = 2;
constexpr int kLevelCompletePlacement = 3;
constexpr int kLevelFailPlacement = 4;
}  // namespace

void GamePlayAds::describe(OpTable& t) {
    t.add<&GamePlayAds::PauseAd>("PauseAd");
    t.add<&GamePlayAds::HomeAd>("HomeAd");
    t.add<&GamePlayAds::LevelCompleteAd>("LevelCompleteAd");
    t.add<&GamePlayAds::LevelFailAd>("LevelFailAd");
    t.add<&GamePlayAds::PausePannelBanner>("PausePannelBanner");
}

// The game always runs with the ad service; a scene opened without one shows nothing.
void GamePlayAds::showInterstitial(int placement) {
    if (AdService* ads = AdService::Instance()) ads->showInterstitial(placement);
}

// Only the first pause of a visit shows an ad.
void GamePlayAds::PauseAd() {
    if (once++ != 0) return;
    showInterstitial(kPausePlacement);
    log().info("On Pause Ad Called");
}

// After exactly one pause its ad was just seen, so going home shows none.
void GamePlayAds::HomeAd() {
    if (once == 1) return;
    log().info("On Pause Home Ad Called");
    showInterstitial(kPausePlacement);
}

void GamePlayAds::LevelCompleteAd() {
    log().info("Level Complete Ad Called");
    showInterstitial(kLevelCompletePlacement);
}

void GamePlayAds::LevelFailAd() {
    log().info("Level Fail Ad Called");
    showInterstitial(kLevelFailPlacement);
}

void GamePlayAds::PausePannelBanner() {}

}  // namespace tilltime
