#include "game/presentation/visit_cues.hpp"

#include "game/gameplay/main_script.hpp"
#include "game/state/constants.hpp"

namespace tilltime {

// The counts start from 0 with the level (its first customer comes in with the scene, before
// any update), so only their rises matter.
void VisitCues::update() {
    const MainScript* customers = MainScript::Instance.get();
    const int arrived = customers ? customers->visitNumber() : arrived_;
    const int served = Constants::ServedCustomersCount;
    const bool arrival = arrived > arrived_;
    const bool service = served > served_;
    arrived_ = arrived;
    served_ = served;
    if (service) onServed.fire();
    if (arrival) onArrive.fire();
}

}  // namespace tilltime
