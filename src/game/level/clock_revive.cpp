/*
 * Restarts the level clock when a rewarded video ends after a time-out, staying subscribed to the
 * ad service only while enabled.
 */
#include "game/level/clock_revive.hpp"

#include "engine/world.hpp"
#include "game/level/count_down.hpp"
#include "game/state/constants.hpp"
#include "platform/ads/ad_service.hpp"

namespace tilltime {

void ClockRevive::VideoWatched() {
    if (!Constants::isLevelFailedTime) return;  // the video was for a customer, not the clock
    if (CountDown* clock = CountDown::Instance.get()) clock->Revive();
}

void ClockRevive::subscribe() {
    // Both onEnable and start come here; 0 means not subscribed yet.
    if (subscription_) return;
    if (AdService* ads = AdService::Instance())
        subscription_ = ads->onRewardedVideoWatched([this] { VideoWatched(); });
}

void ClockRevive::onDisable() {
    if (AdService* ads = AdService::Instance(); ads && subscription_)
        ads->removeRewardedVideoWatched(subscription_);
    // Cleared even without a service, so that enabling again subscribes anew.
    subscription_ = 0;
}

}  // namespace tilltime
