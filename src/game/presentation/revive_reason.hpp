#pragma once

#include <string>

#include "engine/handle.hpp"
#include "engine/render/graphics.hpp"

namespace tilltime {

// Words the revive offer by why it is made, each time its object is shown: `timeUp` while the
// level clock has run out (Constants::isLevelFailedTime), `customerLost` otherwise.
class ReviveReason : public Behaviour<ReviveReason> {
  public:
    static constexpr std::string_view kType = "ReviveReason";

    struct Wording {
        std::string title;
        std::string offer;
    };

    Ref<Text> title;
    Ref<Text> offer;
    Wording customerLost;
    Wording timeUp;

    void onEnable() override;
};

}  // namespace tilltime
