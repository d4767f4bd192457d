#pragma once

#include "engine/component.hpp"

namespace tilltime {

// The gameplay scene's progress report: the level's start, its one result, and every way out
// of it. It sends to the analytics service an earlier screen initialised.
class GamePlayAnalytics : public Behaviour<GamePlayAnalytics> {
  public:
    static constexpr std::string_view kType = "GamePlayAnalytics";
    static void describe(OpTable& t);

    void LevelQuit();
    void LevelComplete();
    void LevelFail();

    void start() override;
};

}  // namespace tilltime
