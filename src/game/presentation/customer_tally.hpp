#pragma once

#include "engine/component.hpp"
#include "engine/handle.hpp"
#include "engine/render/graphics.hpp"

namespace tilltime {

// The HUD's count of the level's customers: those served out of the customers the level
// brings ("1/3"), and, once any walked out, how many did ("1 lost") on a badge of its own. It
// reads the customer loop every frame, so that a walk-out shows the moment it happens and a
// revived level never reads more served than it brings.
class CustomerTally : public Behaviour<CustomerTally> {
  public:
    static constexpr std::string_view kType = "CustomerTally";

    Ref<Text> served;
    Ref<Object> lostBadge;  // hidden while nobody walked out
    Ref<Text> lost;

    void update() override;
};

}  // namespace tilltime
