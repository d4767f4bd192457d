#pragma once

#include <array>
#include <string>

#include "engine/component.hpp"
#include "engine/handle.hpp"
#include "engine/render/graphics.hpp"

namespace tilltime {

// Says on the success panel why stars were lost, each time its object is shown: the line for
// the level's star count (Constants::StarCount, 1 to 3), so that two stars never go unexplained.
class StarsReason : public Behaviour<StarsReason> {
  public:
    static constexpr std::string_view kType = "StarsReason";

    Ref<Text> line;
    std::array<std::string, 3> byStars;  // for 1, 2 and 3 stars

    void onEnable() override;
};

}  // namespace tilltime
