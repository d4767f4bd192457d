#pragma once

#include <functional>
#include <vector>

#include "engine/routine.hpp"

namespace tilltime {

class Component;
struct Time;

// Steps that each wait some seconds of scaled game time after the step before and then run an
// action, one after another, run as a routine of a component: they stop for good when its
// object is deactivated or destroyed. Step k is due at the start plus the waits of steps 1..k,
// so a late frame does not push the later steps back.
//
//   TimedSequence().then(3, [&] { logo->setActive(true); }).then(2, [&] { next(); }).start(*this);
class TimedSequence {
  public:
    // Appends a step; a wait of 0 or less runs the action right after the step before.
    TimedSequence& then(double seconds, std::function<void()> action);
    // Starts a copy of the steps as a routine of `owner` (whose object must be active); the
    // sequence itself can be started again or dropped.
    void start(Component& owner) const;
    std::size_t size() const { return steps_.size(); }

  private:
    struct Step {
        double seconds;
        std::function<void()> action;
    };
    // Takes the steps by value: the routine outlives the sequence that built it.
    static Routine run(std::vector<Step> steps, const Time& clock);
    std::vector<Step> steps_;
};

}  // namespace tilltime
