/*
 * A coroutine that moves one scroll axis a step a frame, looking the list up again each time
 * because it may go between frames.
 */
#include "game/presentation/auto_scroll_glide.hpp"

#include <algorithm>

#include "engine/world.hpp"

namespace tilltime {

// The pause is taken by reference, so the caller's object must outlive its use here; both lists
// pass a static one.
Routine autoScrollGlide(Ref<ScrollRect> srollRect, ScrollAxis axis, float startPosition,
                        float endPosition, float duration, const WaitSeconds& pause) {
    co_await pause;
    float t = 0;
    do {
        ScrollRect* list = srollRect.get();
        if (!list) co_return;  // the list went away under the glide
        const auto dt = static_cast<float>(list->time().deltaTime);
        // With a duration of 2, a 0.1 s frame adds 0.05. The test also avoids dividing by zero.
        t = duration > 0 ? t + dt / duration : 1;
        const float at = startPosition + (endPosition - startPosition) * std::clamp(t, 0.0f, 1.0f);
        if (axis == ScrollAxis::Horizontal)
            list->setHorizontalNormalizedPosition(at);
        else
            list->setVerticalNormalizedPosition(at);
        co_await WaitFrames{1};
    } while (t < 1);
}

}  // namespace tilltime
