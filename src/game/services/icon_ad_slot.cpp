/*
 * Asks the manager for an ad on enable and for its removal on disable or destroy. Both use the
 * same sceneIndex and pos, which identify the tile to remove.
 */
#include "game/services/icon_ad_slot.hpp"

#include "game/services/icon_ad_manager.hpp"

namespace tilltime {

void IconAdSlot::onEnable() {
    if (IconAdManager* manager = IconAdManager::Instance()) manager->CallAd(sceneIndex, pos);
}

void IconAdSlot::onDisable() {
    if (IconAdManager* manager = IconAdManager::Instance()) manager->DestroyAd(sceneIndex, pos);
}

void IconAdSlot::onDestroy() {
    if (IconAdManager* manager = IconAdManager::Instance()) manager->DestroyAd(sceneIndex, pos);
}

}  // namespace tilltime
