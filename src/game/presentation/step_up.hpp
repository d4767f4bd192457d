#pragma once

#include <vector>

#include "engine/component.hpp"
#include "engine/handle.hpp"

namespace tilltime {

// A short customer steps up at the counter, so that their face shows over the desk: while
// `at` is shown (the counter view), its object stands `lift[look]` higher than `restY`, the
// look being the customer loop's `customerNumber`; elsewhere it stands at `restY`.
class StepUp : public Behaviour<StepUp> {
  public:
    static constexpr std::string_view kType = "StepUp";

    Ref<Object> at;
    std::vector<float> lift;  // per look
    float restY = 0;

    void update() override;
};

}  // namespace tilltime
