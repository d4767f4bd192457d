#pragma once

#include "engine/component.hpp"
#include "engine/transform.hpp"

namespace tilltime {

// Pulls its object back to a resting place every frame: 8 % of the way left in x and y of its
// local position, per frame (not per second, and also while the time scale is 0), so that an
// object moved away by something else glides home. The resting place is where the object is
// when the component starts, or `Delay_Timer` seconds (scaled time) later with
// `Delayed_Position`; until then it stays wherever it is put.
class ToolController : public Behaviour<ToolController> {
  public:
    static constexpr std::string_view kType = "ToolController";
    // "SetStartPosition".
    static void describe(OpTable& t);

    bool Delayed_Position = false;
    float Delay_Timer = 0;

    static constexpr float kPull = 0.08f;

    // The resting place is where the object is now; the pull is on from here on.
    void SetStartPosition();

    bool returning() const { return BounceBack; }
    Vec3 restingPlace() const { return startPos; }

    void start() override;
    void update() override;

  private:
    Vec3 startPos;
    bool BounceBack = false;
};

}  // namespace tilltime
