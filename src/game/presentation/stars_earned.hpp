#pragma once

#include "engine/handle.hpp"
#include "game/presentation/star_fx_controller.hpp"
#include "game/presentation/vfx_controller.hpp"

namespace tilltime {

// Each time its object is shown (the success panel), hands the stars the level earned
// (Constants::StarCount) to the star effects, which reveal that many; while a full-screen ad
// covers the panel, the reveal waits, so that the player sees the stars come out.
class StarsEarned : public Behaviour<StarsEarned> {
  public:
    static constexpr std::string_view kType = "StarsEarned";

    Ref<vfxController> effects;
    Ref<starFxController> reveal;

    void onEnable() override;
    void update() override;
};

}  // namespace tilltime
