#pragma once

#include <functional>
#include <vector>

namespace tilltime {

class Component;

// Steps that each wait some seconds of game time and then run an action, one after another,
// run for a component (they stop with its object).
class TimedSequence {
public:
    TimedSequence& then(double seconds, std::function<void()> action);
    // Starts the steps as a routine of `owner`.
    void start(Component& owner);
    std::size_t size() const { return steps_.size(); }

private:
    struct Step {
        double seconds;
        std::function<void()> action;
    };
    std::vector<Step> steps_;
};

}  // namespace tilltime
