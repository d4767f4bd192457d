/*
 * Keeps an ordered list of calls and runs them on fire. An operation's name is resolved to an
 * index and its argument checked on adding, so fire needs no lookup by name.
 */
#include "engine/scene_event.hpp"

#include "engine/world.hpp"

namespace tilltime {

bool SceneEvent::add(Component& target, std::string_view op, Arg arg) {
    const int index = target.ops().indexOf(op);
    if (index < 0) {
        target.log().error("Scene event on " + target.object().path() + ": " +
                           std::string(target.typeName()) + " has no operation '" +
                           std::string(op) + "'");
        return false;
    }
    if (!argFits(arg, target.ops().at(index).kind)) {
        target.log().error("Scene event on " + target.object().path() + ": " +
                           std::string(target.typeName()) + "." + std::string(op) + " takes " +
                           argKindName(target.ops().at(index).kind));
        return false;
    }
    calls_.push_back({Ref<Component>(target), index, std::move(arg), {}});
    return true;
}

void SceneEvent::add(std::function<void()> action) {
    // A set action is what marks this kind of call in fire, which then never uses the index of -1.
    calls_.push_back({{}, -1, {}, std::move(action)});
}

void SceneEvent::fire() const {
    // Copy first: a call may rewire this very event.
    const std::vector<Call> calls = calls_;
    // Calls added during this loop wait for the next fire, and cleared ones still run this time.
    for (const Call& c : calls) {
        if (c.action) {
            c.action();
            continue;
        }
        if (Component* target = c.target.get()) target->ops().at(c.op).invoke(*target, c.arg);
    }
}

}  // namespace tilltime
