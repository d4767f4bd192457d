#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/arg.hpp"
#include "engine/handle.hpp"

namespace tilltime {

class Component;

// A list of calls {target component, operation by name, optional argument}, set up by scene
// code and fired by buttons, tweens, animation events and trigger relays, in list order.
// An operation the target's class lacks is an error in the log when the call is added.
class SceneEvent {
  public:
    bool add(Component& target, std::string_view op, Arg arg = {});
    // A plain action, for engine-internal wiring.
    void add(std::function<void()> action);
    void fire() const;
    void clear() { calls_.clear(); }
    std::size_t size() const { return calls_.size(); }
    bool empty() const { return calls_.empty(); }

  private:
    struct Call {
        Ref<Component> target;
        int op = -1;
        Arg arg;
        std::function<void()> action;
    };
    std::vector<Call> calls_;
};

}  // namespace tilltime
