/*
 * Breaks taps, drags and key presses into single events in one first-in, first-out list, which
 * feed() empties into the input one event per call.
 */
#include "app/gesture_queue.hpp"

#include "engine/input/input.hpp"

namespace tilltime {

void GestureQueue::tap(Vec2 at) {
    events_.push_back({Kind::Down, at, {}});
    events_.push_back({Kind::Up, at, {}});
}

// With kDragSteps at 8 a drag is ten events: a press, eight moves and a release. From x 0 to x 80
// the moves land on 10, 20 and so on to 80, so the release comes where the pointer already is.
void GestureQueue::drag(Vec2 from, Vec2 to) {
    events_.push_back({Kind::Down, from, {}});
    for (int i = 1; i <= kDragSteps; ++i)
        events_.push_back(
            {Kind::Move, from + (to - from) * (static_cast<float>(i) / kDragSteps), {}});
    events_.push_back({Kind::Up, to, {}});
}

void GestureQueue::key(std::string name) {
    events_.push_back({Kind::KeyDown, {}, name});
    events_.push_back({Kind::KeyUp, {}, std::move(name)});
}

bool GestureQueue::feed(Input& input) {
    if (events_.empty()) return false;
    const Event e = events_.front();
    events_.pop_front();
    switch (e.kind) {
        case Kind::Down:
            input.pointerDown(e.at);
            break;
        case Kind::Move:
            input.pointerMove(e.at);
            break;
        case Kind::Up:
            input.pointerUp(e.at);
            break;
        case Kind::KeyDown:
            input.keyDown(e.key);
            break;
        case Kind::KeyUp:
            input.keyUp(e.key);
            break;
    }
    return true;
}

}  // namespace tilltime
