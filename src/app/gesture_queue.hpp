#pragma once

#include <deque>
#include <string>

#include "engine/transform.hpp"

namespace tilltime {

class Input;

// Pointer events fed to the input one a frame, so that a tap is a press in one frame and the
// release in the next and a drag moves a step a frame, as a finger would.
class GestureQueue {
  public:
    static constexpr int kDragSteps = 8;

    void tap(Vec2 at);
    void drag(Vec2 from, Vec2 to);
    // A key down in one frame and up in the next, as the script's key command.
    void key(std::string name);
    bool empty() const { return events_.empty(); }
    // Hands the next event to the input; false when there was none.
    bool feed(Input& input);
    void clear() { events_.clear(); }

  private:
    enum class Kind { Down, Move, Up, KeyDown, KeyUp };
    struct Event {
        Kind kind;
        Vec2 at;
        std::string key;
    };
    std::deque<Event> events_;
};

}  // namespace tilltime
