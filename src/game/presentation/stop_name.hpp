#pragma once

#include <string>
#include <vector>

#include "engine/component.hpp"
#include "engine/handle.hpp"
#include "engine/render/graphics.hpp"

namespace tilltime {

// Each time its object is shown (the aisle's "on the way" pill, as a move begins), writes
// `prefix` + the name of the stop the aisle is moving to (the scroller's `counter`) on `label`.
class StopName : public Behaviour<StopName> {
  public:
    static constexpr std::string_view kType = "StopName";

    Ref<Text> label;
    std::string prefix;
    std::vector<std::string> names;  // by stop

    void onEnable() override;
};

}  // namespace tilltime
