#pragma once

#include <string>

#include "engine/component.hpp"

namespace tilltime {

// Writes `prefix` and the chosen level's number into the Text on its object each time the
// object is shown: the level a loading screen is opening.
class LevelNumberText : public Behaviour<LevelNumberText> {
  public:
    static constexpr std::string_view kType = "LevelNumberText";

    std::string prefix = "Level ";

    void onEnable() override;
};

}  // namespace tilltime
