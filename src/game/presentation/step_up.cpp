#include "game/presentation/step_up.hpp"

#include "engine/object.hpp"
#include "game/gameplay/main_script.hpp"

namespace tilltime {

void StepUp::update() {
    float y = restY;
    const MainScript* customers = MainScript::Instance.get();
    if (customers && at && at->activeInHierarchy()) {
        const int look = customers->customerNumber;
        if (look >= 0 && static_cast<std::size_t>(look) < lift.size())
            y += lift[static_cast<std::size_t>(look)];
    }
    object().transform.position.y = y;
}

}  // namespace tilltime
