/*
 * Calls AutoScroll straight from start, so the pause P3 is the only delay; each call glides from
 * position 0 to 1.
 */
#include "game/presentation/auto_scroll_rect_vertical.hpp"

#include "game/presentation/auto_scroll_glide.hpp"

namespace tilltime {

const WaitSeconds AutoScrollRectVertical::P3{0.3};

void AutoScrollRectVertical::describe(OpTable& t) {
    t.add<&AutoScrollRectVertical::AutoScroll>("AutoScroll");
}

void AutoScrollRectVertical::start() {
    AutoScroll();
}

void AutoScrollRectVertical::AutoScroll() {
    startRoutine(autoScrollGlide(myScrollRect, ScrollAxis::Vertical, 0, 1, scrollTime, P3));
}

}  // namespace tilltime
