/*
 * Implements what components share: their enabled state, calls to operations by name, delayed
 * calls, routines and removal. Named calls look the operation up in the table from ops() and check
 * the argument before anything runs or is queued. The scheduler and the world do the waiting, and
 * the component gives them itself, an operation index and a time. Most methods go through object_,
 * so the component must be attached to an object first.
 */
#include "engine/component.hpp"

#include "engine/world.hpp"

namespace tilltime {

const OpTable& Component::ops() const {
    static const OpTable none;
    return none;
}

Component::~Component() {
    // Takes queued calls out of the scheduler before the component they are meant for is gone. The
    // count spares components with none the trip, and object_ is null if it was never attached.
    if (pendingCalls_ > 0 && object_) object_->world().scheduler().forget(*this);
}

World& Component::world() const {
    return object_->world();
}
Log& Component::log() const {
    return object_->world().log();
}
const Time& Component::time() const {
    return object_->world().time();
}

bool Component::isActiveAndEnabled() const {
    if (!enabled_ || destroyPending_) return false;
    // Inactive or destroyed anywhere up the tree: a destroyed object's subtree stops at once.
    for (const Object* o = object_; o; o = o->parent())
        if (!o->activeSelf() || o->destroyPending()) return false;
    return true;
}

void Component::setEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    refresh();
}

void Component::refresh() {
    // While the world is building, onEnable is held back even for an enabled component, so another
    // refresh is needed afterwards.
    const bool want =
        enabled_ && awoken_ && !object_->world().building() && object_->activeInHierarchy();
    if (want && !live_) {
        // Set before the hook runs: if onEnable disables the component, the nested refresh sees it
        // as live and calls onDisable.
        live_ = true;
        onEnable();
    } else if (!want && live_) {
        live_ = false;
        onDisable();
    }
}

bool Component::call(std::string_view op, const Arg& arg) {
    const int index = ops().indexOf(op);
    if (index < 0) {
        log().error(std::string(typeName()) + " has no operation '" + std::string(op) + "'");
        return false;
    }
    const OpTable::Op& entry = ops().at(index);
    if (!argFits(arg, entry.kind)) {
        log().error(std::string(typeName()) + "." + entry.name + " takes " +
                    argKindName(entry.kind));
        return false;
    }
    entry.invoke(*this, arg);
    return true;
}

void Component::invoke(std::string_view op, double delay, const Arg& arg) {
    const int index = ops().indexOf(op);
    if (index < 0) {
        log().error(std::string(typeName()) + " has no operation '" + std::string(op) +
                    "' to call later");
        return;
    }
    const OpTable::Op& entry = ops().at(index);
    // Checked now rather than when the call falls due, so the error appears where the mistake was
    // made.
    if (!argFits(arg, entry.kind)) {
        log().error(std::string(typeName()) + "." + entry.name + " takes " +
                    argKindName(entry.kind) + ", so it can't be called later with that");
        return;
    }
    world().scheduler().schedule(*this, index, time().time + delay, 0, arg);
}

void Component::invokeRepeating(std::string_view op, double firstDelay, double period) {
    const int index = ops().indexOf(op);
    if (index < 0) {
        log().error(std::string(typeName()) + " has no operation '" + std::string(op) +
                    "' to repeat");
        return;
    }
    // A period of 0 is what invoke passes for a single call, so it can't stand for a repeat.
    if (period <= 0) {
        log().error(std::string(typeName()) + "." + std::string(op) +
                    " can't repeat with a period of " + std::to_string(period));
        return;
    }
    world().scheduler().schedule(*this, index, time().time + firstDelay, period);
}

void Component::cancelInvoke(std::string_view op) {
    const int index = ops().indexOf(op);
    if (index >= 0) world().scheduler().cancel(*this, index);
}

void Component::cancelInvoke() {
    // No operation found by name has a negative index, so -1 stands for all of them.
    world().scheduler().cancel(*this, -1);
}

bool Component::isInvoking(std::string_view op) const {
    const int index = ops().indexOf(op);
    return index >= 0 && object_->world().scheduler().pending(*this, index);
}

void Component::startRoutine(Routine routine) {
    world().startRoutine(*this, std::move(routine));
}

void Component::destroy() {
    if (destroyPending_) return;
    // Makes isActiveAndEnabled false at once, although the component stays on its object until the
    // world removes it. It also turns a second destroy into a no-op.
    destroyPending_ = true;
    stopAllRoutines();
    object_->world().removeComponentLater(*this);
}

void Component::stopAllRoutines() {
    // Leaves the routines themselves alone; those started under an earlier number can be told
    // apart from new ones.
    ++routineEpoch_;
}

}  // namespace tilltime
