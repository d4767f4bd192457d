#include "game/presentation/stars_earned.hpp"

#include "game/state/constants.hpp"
#include "platform/ads/ad_service.hpp"

namespace tilltime {

void StarsEarned::onEnable() {
    if (vfxController* fx = effects.get()) fx->ChangedLevel(Constants::StarCount);
}

// Held at its start (no star out) for as long as the ad is up.
void StarsEarned::update() {
    const AdService* ads = AdService::Instance();
    if (ads && ads->interstitialShown())
        if (starFxController* stars = reveal.get()) stars->Reset();
}

}  // namespace tilltime
