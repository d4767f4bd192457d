#pragma once

#include "engine/handle.hpp"
#include "engine/routine.hpp"
#include "engine/ui/scroll_rect.hpp"

namespace tilltime {

// Glides a horizontal list on its own from its right end to its left end, `StartTime` seconds
// (scaled time) after the component starts, then 0.3 s more, over `scrollTime` seconds: the
// player sees that there is more than the first screenful. It does not stop for a drag.
class AutoScrollRectHorizontal : public Behaviour<AutoScrollRectHorizontal> {
  public:
    static constexpr std::string_view kType = "AutoScrollRectHorizontal";
    // "AutoScroll".
    static void describe(OpTable& t);

    Ref<ScrollRect> myScrollRect;
    float scrollTime = 0;
    float StartTime = 0;

    // One more glide; one already going goes on beside it.
    void AutoScroll();

    void start() override;

  private:
    static const WaitSeconds P3;
};

}  // namespace tilltime
