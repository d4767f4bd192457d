/*
 * Turns an icon-ad position into the scene object that holds it and passes that object to the ad
 * service. Without a running service, or when placeholder() finds no object, the request ends
 * here.
 */
#include "game/services/icon_ad_manager.hpp"

#include "engine/world.hpp"
#include "platform/ads/ad_service.hpp"

namespace tilltime {

void IconAdManager::awake() {
    instance_ = this;
}

Object* IconAdManager::placeholder(PositionLocation pos) const {
    const int at = static_cast<int>(pos);
    // The enum can hold a number outside its listed values, so the range is checked first: 9 is
    // refused.
    if (at < 0 || at >= kPositionLocations) {
        log().error("IconAdManager: no icon-ad position " + std::to_string(at) +
                    " (positions go from 0 to 8)");
        return nullptr;
    }
    // A short list is refused as a whole: with 8 objects, even position 0 gives nullptr.
    if (objs.size() < static_cast<std::size_t>(kPositionLocations)) {
        log().error("IconAdManager: the scene gives " + std::to_string(objs.size()) +
                    " icon-ad placeholders, not 9");
        return nullptr;
    }
    Object* o = objs[static_cast<std::size_t>(at)].get();
    if (!o) log().error("IconAdManager: icon-ad position " + std::to_string(at) + " has no object");
    return o;
}

void IconAdManager::CallAd(int index, PositionLocation pos) {
    AdService* ads = AdService::Instance();
    if (!ads) return;
    if (Object* o = placeholder(pos)) ads->showIconAd(index, o);
}

void IconAdManager::DestroyAd(int index, PositionLocation pos) {
    AdService* ads = AdService::Instance();
    if (!ads) return;
    if (Object* o = placeholder(pos)) ads->destroyIconAd(index, o);
}

}  // namespace tilltime
