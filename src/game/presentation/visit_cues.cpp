#include "game/presentation/visit_cues.hpp"

#include "game/state/constants.hpp"

namespace tilltime {

void VisitCues::start() {
    arrived_ = Constants::customerCount;
    served_ = Constants::ServedCustomersCount;
}

void VisitCues::update() {
    const int arrived = Constants::customerCount;
    const int served = Constants::ServedCustomersCount;
    const bool arrival = arrived > arrived_;
    const bool service = served > served_;
    arrived_ = arrived;
    served_ = served;
    if (service) onServed.fire();
    if (arrival) onArrive.fire();
}

}  // namespace tilltime
