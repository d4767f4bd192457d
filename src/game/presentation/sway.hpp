#pragma once

#include "engine/component.hpp"

namespace tilltime {

// Swings its object gently to and fro about its pivot, like a sign on two chains: the turn
// follows a sine of `degrees` either way, one full swing every `period` seconds of real time.
class Sway : public Behaviour<Sway> {
  public:
    static constexpr std::string_view kType = "Sway";

    float degrees = 2.5f;
    float period = 3.2f;

    void update() override;
};

}  // namespace tilltime
