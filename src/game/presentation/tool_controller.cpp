/*
 * Once a resting place is recorded, moves the object a fixed share of the remaining distance each
 * frame.
 */
#include "game/presentation/tool_controller.hpp"

#include "engine/object.hpp"

namespace tilltime {

void ToolController::describe(OpTable& t) {
    t.add<&ToolController::SetStartPosition>("SetStartPosition");
}

void ToolController::start() {
    if (Delayed_Position) {
        // The pull stays off during the delay, or the object would glide towards a startPos not
        // yet recorded.
        BounceBack = false;
        invoke("SetStartPosition", Delay_Timer);
    } else {
        SetStartPosition();
    }
}

void ToolController::SetStartPosition() {
    BounceBack = true;
    startPos = object().transform.position;
}

void ToolController::update() {
    if (!BounceBack) return;
    Vec3& p = object().transform.position;
    // An object 100 units away is 92 away after one frame and 84.64 after two; z is left alone.
    p = {p.x + (startPos.x - p.x) * kPull, p.y + (startPos.y - p.y) * kPull, p.z};
}

}  // namespace tilltime
