#pragma once

#include <string_view>

#include "engine/arg.hpp"
#include "engine/handle.hpp"
#include "engine/op_table.hpp"
#include "engine/routine.hpp"

namespace tilltime {

class Object;
class World;
class Log;
struct Time;
struct PointerEvent;
class Collider2D;

// Behaviour attached to an object. The engine calls the hooks in its frame order:
// awake and onEnable when the object first becomes active (after the whole scene is built,
// during a scene load), start just before the first update while enabled and active, update
// once a frame, lateUpdate in the tween and animation phase, onDisable and onDestroy on the
// way out.
class Component : public Tracked {
  public:
    Component() = default;
    ~Component() override;

    virtual std::string_view typeName() const = 0;
    // The operations callable by name; empty unless the class describes some.
    virtual const OpTable& ops() const;

    Object& object() const { return *object_; }
    World& world() const;
    Log& log() const;
    const Time& time() const;

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    bool isActiveAndEnabled() const;
    bool started() const { return started_; }

    template <class T>
    T* getComponent() const;

    // Runs an operation of this component by name now; false (and an error in the log) when
    // the class has no such operation or the argument does not fit.
    bool call(std::string_view op, const Arg& arg = {});
    // Delayed and repeating calls of this component's own operations, on the scaled clock.
    void invoke(std::string_view op, double delay, const Arg& arg = {});
    void invokeRepeating(std::string_view op, double firstDelay, double period);
    void cancelInvoke(std::string_view op);
    void cancelInvoke();
    bool isInvoking(std::string_view op) const;

    // Takes this component off its object at the end of the frame (onDisable and onDestroy
    // then); from now on it counts as disabled and its routines stop.
    void destroy();
    bool destroyPending() const { return destroyPending_; }

    // Starts a routine now; it runs until its first wait and is then resumed by the engine.
    void startRoutine(Routine routine);
    void stopAllRoutines();

    // Lifecycle hooks.
    virtual void awake() {}
    virtual void onEnable() {}
    virtual void start() {}
    virtual void update() {}
    virtual void lateUpdate() {}
    virtual void onDisable() {}
    virtual void onDestroy() {}
    // Trigger contacts of this object's collider with another.
    virtual void onTriggerEnter(Collider2D& /*other*/) {}
    virtual void onTriggerExit(Collider2D& /*other*/) {}
    // Pointer events routed to this object.
    virtual void onPointerDown(const PointerEvent& /*e*/) {}
    virtual void onPointerUp(const PointerEvent& /*e*/) {}
    virtual void onPointerClick(const PointerEvent& /*e*/) {}
    virtual void onDrag(const PointerEvent& /*e*/) {}
    virtual void onBeginDrag(const PointerEvent& /*e*/) {}
    virtual void onEndDrag(const PointerEvent& /*e*/) {}

    int routineEpoch() const { return routineEpoch_; }

  private:
    friend class Object;
    friend class World;
    friend class Scheduler;
    // Brings onEnable/onDisable in line with the enabled flag and the object's activity.
    void refresh();

    Object* object_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool live_ = false;  // between onEnable and onDisable
    bool started_ = false;
    bool destroyPending_ = false;
    int routineEpoch_ = 0;
    int pendingCalls_ = 0;  // delayed and repeating calls waiting in the scheduler
};

// The static operation table of a class that has `static void describe(OpTable&)`.
template <class T>
const OpTable& opsOf() {
    static const OpTable table = [] {
        OpTable t;
        if constexpr (requires(OpTable & x) { T::describe(x); }) T::describe(t);
        return t;
    }();
    return table;
}

// Base for concrete components: supplies the type name (`static constexpr std::string_view
// kType`) and the operation table (`static void describe(OpTable&)`, optional).
template <class Self, class Base = Component>
class Behaviour : public Base {
  public:
    std::string_view typeName() const override { return Self::kType; }
    const OpTable& ops() const override { return opsOf<Self>(); }
};

}  // namespace tilltime
