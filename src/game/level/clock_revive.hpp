#pragma once

#include "engine/component.hpp"

namespace tilltime {

// Gives the level clock its full time back when a rewarded video is watched to its end after
// the clock ran out (Constants::isLevelFailedTime), so that a level revived from a time-out has
// a running clock again. Listens to the ad service while enabled.
class ClockRevive : public Behaviour<ClockRevive> {
  public:
    static constexpr std::string_view kType = "ClockRevive";

    // What a watched video does: CountDown.Revive when the time was up, else nothing.
    void VideoWatched();

    void start() override { subscribe(); }
    void onEnable() override { subscribe(); }
    void onDisable() override;

  private:
    // Also tried at start: an ad service made later in the same scene load is there by then.
    void subscribe();
    int subscription_ = 0;
};

}  // namespace tilltime
