#pragma once

#include "engine/handle.hpp"
#include "engine/routine.hpp"
#include "engine/ui/scroll_rect.hpp"

namespace tilltime {

// The glide both auto-scrolling lists run: after `pause` (scaled time), one frame's progress
// at a time from `startPosition` to `endPosition` over `duration` seconds of scaled time, on
// one axis of the scroll view. The start value itself is never written: the first step is
// already a frame past it, the last is exactly the end. A duration of 0 or less jumps to the
// end on the first step.
enum class ScrollAxis { Horizontal, Vertical };
Routine autoScrollGlide(Ref<ScrollRect> srollRect, ScrollAxis axis, float startPosition,
                        float endPosition, float duration, const WaitSeconds& pause);

}  // namespace tilltime
