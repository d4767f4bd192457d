/*
 * Queues AutoScroll by its registered name after StartTime; each call starts a separate routine
 * that glides from position 1 to 0.
 */
#include "game/presentation/auto_scroll_rect_horizontal.hpp"

#include "game/presentation/auto_scroll_glide.hpp"

namespace tilltime {

const WaitSeconds AutoScrollRectHorizontal::P3{0.3};

void AutoScrollRectHorizontal::describe(OpTable& t) {
    t.add<&AutoScrollRectHorizontal::AutoScroll>("AutoScroll");
}

void AutoScrollRectHorizontal::start() {
    invoke("AutoScroll", StartTime);
}

void AutoScrollRectHorizontal::AutoScroll() {
    startRoutine(autoScrollGlide(myScrollRect, ScrollAxis::Horizontal, 1, 0, scrollTime, P3));
}

}  // namespace tilltime
