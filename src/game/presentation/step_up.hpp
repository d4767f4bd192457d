#pragma once

#include <vector>

#include "engine/component.hpp"
#include "engine/handle.hpp"

namespace tilltime {

// A short customer steps up at the counter, so that their face shows over the desk: while
// `at` is shown (the counter view), its object stands `lift[look]` higher than `restY`, and
// `elsewhere[look]` higher otherwise (what hangs over a short customer's head comes down with
// it in the aisle); the look is the customer loop's `customerNumber`.
class StepUp : public Behaviour<StepUp> {
  public:
    static constexpr std::string_view kType = "StepUp";

    Ref<Object> at;
    std::vector<float> lift;       // per look, at the counter
    std::vector<float> elsewhere;  // per look, away from it
    float restY = 0;

    void update() override;
};

}  // namespace tilltime
