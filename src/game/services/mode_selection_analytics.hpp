#pragma once

#include "engine/component.hpp"

namespace tilltime {

// The progress report of the mode selection screen: its start and its quit.
class ModeSelectionAnalytics : public Behaviour<ModeSelectionAnalytics> {
  public:
    static constexpr std::string_view kType = "ModeSelectionAnalytics";
    static void describe(OpTable& t);

    void LevelQuit();

    void start() override;
};

}  // namespace tilltime
