/*
 * Plays a list of timed actions as a coroutine that sleeps until each one falls due.
 */
#include "engine/anim/timed_sequence.hpp"

#include <algorithm>

#include "engine/component.hpp"
#include "engine/time.hpp"

namespace tilltime {

TimedSequence& TimedSequence::then(double seconds, std::function<void()> action) {
    steps_.push_back({seconds, std::move(action)});
    return *this;
}

void TimedSequence::start(Component& owner) const {
    owner.startRoutine(run(steps_, owner.time()));
}

Routine TimedSequence::run(std::vector<Step> steps, const Time& clock) {
    double due = clock.time;
    for (const Step& step : steps) {
        due += std::max(step.seconds, 0.0);
        // With waits of 3 and 2 started at 10, the steps are due at 13 and 15; resumed late at
        // 13.4, it waits 1.6.
        if (due > clock.time) co_await WaitSeconds{due - clock.time};
        if (step.action) step.action();
    }
}

}  // namespace tilltime
