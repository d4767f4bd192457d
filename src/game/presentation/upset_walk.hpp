#pragma once

#include <vector>

#include "engine/component.hpp"
#include "engine/handle.hpp"
#include "engine/render/graphics.hpp"

namespace tilltime {

// While its object is shown (the anger mark over a customer who walks out), the walking
// flip-book of the customer's look plays `upset` frames instead of its own; hidden, every look
// walks with its own frames again. The look is the customer loop's `customerNumber`.
class UpsetWalk : public Behaviour<UpsetWalk> {
  public:
    static constexpr std::string_view kType = "UpsetWalk";

    Ref<Object> figure;                         // carries the walking SpriteAnimations 0..3
    std::vector<std::vector<SpritePtr>> upset;  // per look

    void onEnable() override;
    void onDisable() override;

  private:
    std::vector<std::vector<SpritePtr>> calm_;  // the frames given back, per look
};

}  // namespace tilltime
