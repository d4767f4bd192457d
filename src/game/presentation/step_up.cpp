/*
 * Sets the height afresh each frame as restY plus the look's offset, so offsets never add up over
 * frames.
 */
#include "game/presentation/step_up.hpp"

#include "engine/object.hpp"
#include "game/gameplay/main_script.hpp"

namespace tilltime {

void StepUp::update() {
    float y = restY;
    if (const MainScript* customers = MainScript::Instance.get()) {
        // An empty `at` counts as being away from the counter.
        const std::vector<float>& by = at && at->activeInHierarchy() ? lift : elsewhere;
        const int look = customers->customerNumber;
        if (look >= 0 && static_cast<std::size_t>(look) < by.size())
            y += by[static_cast<std::size_t>(look)];
    }
    object().transform.position.y = y;
}

}  // namespace tilltime
