#pragma once

#include <vector>

#include "engine/handle.hpp"
#include "engine/render/graphics.hpp"

namespace tilltime {

// The level clock: counts the level's time down while the level runs, shows it as mm:ss, and
// offers the revive when only a second is left. It also rates a finished level by the share of
// time left and records the best rating.
class CountDown : public Behaviour<CountDown> {
  public:
    static constexpr std::string_view kType = "CountDown";
    static void describe(OpTable& t);

    static inline Ref<CountDown> Instance;

    Ref<Text> textObj;
    float timer = 0;
    std::vector<Ref<Object>> Stars;

    // The level's full time in seconds, by level number.
    static float levelTime(int levelNumber);

    void TimeSetting();
    void Timer();
    void Revive();
    void OnCompletionStars();

    float totalTime() const { return totalTime_; }
    bool isZeroTimer() const { return isZeroTimer_; }

    void start() override;
    void update() override { Timer(); }

  private:
    void StarOne();
    void StarTwo();
    void StarThree();

    bool isZeroTimer_ = false;
    bool loopingStopCheck_ = false;
    float totalTime_ = 0;
};

}  // namespace tilltime
