#pragma once

#include "engine/handle.hpp"
#include "game/presentation/vfx_controller.hpp"

namespace tilltime {

// Each time its object is shown (the success panel), hands the stars the level earned
// (Constants::StarCount) to the star effects, which reveal that many.
class StarsEarned : public Behaviour<StarsEarned> {
  public:
    static constexpr std::string_view kType = "StarsEarned";

    Ref<vfxController> effects;

    void onEnable() override;
};

}  // namespace tilltime
