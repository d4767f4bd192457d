#pragma once

#include "engine/component.hpp"

namespace tilltime {

// The main menu's progress report: its start, its quit, and the back key.
class MainMenuAnalytics : public Behaviour<MainMenuAnalytics> {
  public:
    static constexpr std::string_view kType = "MainMenuAnalytics";
    static void describe(OpTable& t);

    void LevelQuit();

    void start() override;
    void update() override;
};

}  // namespace tilltime
