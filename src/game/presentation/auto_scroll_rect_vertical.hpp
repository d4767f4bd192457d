#pragma once

#include "engine/handle.hpp"
#include "engine/routine.hpp"
#include "engine/ui/scroll_rect.hpp"

namespace tilltime {

// Glides a vertical list on its own from its bottom to its top as soon as the component
// starts, after 0.3 s, over `scrollTime` seconds of scaled time. It does not stop for a drag.
class AutoScrollRectVertical : public Behaviour<AutoScrollRectVertical> {
  public:
    static constexpr std::string_view kType = "AutoScrollRectVertical";
    // "AutoScroll".
    static void describe(OpTable& t);

    Ref<ScrollRect> myScrollRect;
    float scrollTime = 0;

    // One more glide; one already going goes on beside it.
    void AutoScroll();

    void start() override;

  private:
    static const WaitSeconds P3;
};

}  // namespace tilltime
