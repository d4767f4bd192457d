#pragma once

#include "engine/component.hpp"

namespace tilltime {

// The progress report of the level selection screen: its start and its quit.
class LevelSelectionAnalytics : public Behaviour<LevelSelectionAnalytics> {
  public:
    static constexpr std::string_view kType = "LevelSelectionAnalytics";
    static void describe(OpTable& t);

    void LevelQuit();

    void start() override;
};

}  // namespace tilltime
