#include "game/presentation/star_fx_controller.hpp"

#include "engine/input/input.hpp"
#include "engine/world.hpp"

namespace tilltime {

void starFxController::describe(OpTable& t) {
    t.add<&starFxController::Reset>("Reset");
}

void starFxController::awake() {
    myStarFxController = this;
}

void starFxController::start() {
    Reset();
}

void starFxController::Reset() {
    for (std::size_t i = 0; i < 3; ++i) setStar(i, false);
    currentEa = 0;
    isEnd = false;
    currentDelay = delay;
}

// A star the scene did not give is skipped, never a crash: the sequence keeps its timing.
void starFxController::setStar(std::size_t index, bool shown) {
    if (index < starFX.size())
        if (Object* star = starFX[index].get()) star->setActive(shown);
}

// The sequence ends once as many stars are out as `ea` asks for, also when `ea` was lowered
// under that count meanwhile (waiting for an exact match would reveal for ever).
void starFxController::update() {
    if (!isEnd) {
        currentDelay -= static_cast<float>(time().deltaTime);
        if (currentDelay <= 0) {
            if (currentEa >= ea) {
                isEnd = true;
                currentEa = 0;
                currentDelay = delay;
            } else {
                currentDelay = delay;
                setStar(static_cast<std::size_t>(currentEa), true);
                ++currentEa;
            }
        }
    }
    if (const Input* input = world().findService<Input>(); input && input->keyPressed("Down"))
        Reset();
}

}  // namespace tilltime
