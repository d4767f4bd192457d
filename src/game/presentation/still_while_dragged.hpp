#pragma once

#include "engine/handle.hpp"
#include "engine/input/input.hpp"

namespace tilltime {

// Switches `target` (a component of the same object, such as its ToolController) off while
// the player drags the object, and on again when the drag ends or the object is hidden in the
// middle of it: a pull home must not tug at an object held in the hand.
class StillWhileDragged : public Behaviour<StillWhileDragged>, public PointerTarget {
  public:
    static constexpr std::string_view kType = "StillWhileDragged";

    Ref<Component> target;

    bool takesDrags() const override { return true; }
    void onBeginDrag(const PointerEvent& e) override;
    void onEndDrag(const PointerEvent& e) override;
    void onDisable() override;

  private:
    void hold(bool held);
};

}  // namespace tilltime
