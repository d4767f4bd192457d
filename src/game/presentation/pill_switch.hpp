#pragma once

#include "engine/handle.hpp"
#include "engine/render/graphics.hpp"

namespace tilltime {

// An on/off switch drawn as a pill: the track shows the on or the off picture and the knob
// slides to its end, on real time (the switch also works while the game is paused).
class PillSwitch : public Behaviour<PillSwitch> {
  public:
    static constexpr std::string_view kType = "PillSwitch";

    Ref<Image> track;
    SpritePtr onSprite, offSprite;
    Ref<Object> knob;
    Vec3 knobOn, knobOff;  // the knob's local positions
    float slideSeconds = 0.15f;

    // Shows the state; `animate` slides the knob, else it jumps there.
    void show(bool on, bool animate = true);
    bool on() const { return on_; }

    void update() override;

  private:
    bool on_ = false;
    float progress_ = 1;  // of the slide, 0 to 1
    Vec3 from_;
};

}  // namespace tilltime
