#pragma once

#include "engine/component.hpp"
#include "game/services/position_location.hpp"

namespace tilltime {

// An icon-ad slot: its ad is asked for while the slot is enabled and removed when it is
// disabled or destroyed.
class IconAdSlot : public Behaviour<IconAdSlot> {
  public:
    static constexpr std::string_view kType = "IconAdSlot";

    PositionLocation pos = PositionLocation::TopCenter;
    int sceneIndex = 0;  // the icon ad's placement

    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;
};

}  // namespace tilltime
