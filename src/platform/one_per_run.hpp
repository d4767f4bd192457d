#pragma once

#include <string>

#include "engine/handle.hpp"
#include "engine/world.hpp"

namespace tilltime {

// The one running instance of a service component (the ad service, the analytics service): it
// lives on a root object kept alive across scene loads and is found through a class-wide
// handle. A second one that wakes (a scene that brings its own) steps aside.
template <class Service>
class OnePerRun {
  public:
    // The running service, or nullptr.
    static Service* instance() { return handle().get(); }

    // The running service, made on a root object named after its type if there is none yet.
    static Service& ensure(World& world) {
        if (Service* running = instance()) return *running;
        Object& o = world.createObject(std::string(Service::kType));
        o.keepAlive();
        Service& made = o.add<Service>();
        handle() = &made;  // also while a scene is being built, before it wakes
        return made;
    }

    // For the service's awake: true when it is the running one from now on; false when
    // another one runs already, and then its object is on its way out.
    static bool claim(Service& service) {
        if (handle() && handle().get() != &service) {
            service.object().destroy();
            return false;
        }
        handle() = &service;
        return true;
    }

    // For the service's onDestroy.
    static void release(const Service& service) {
        if (handle().get() == &service) handle().reset();
    }

  private:
    static Ref<Service>& handle() {
        static Ref<Service> running;  // the service's own class-wide handle
        return running;
    }
};

}  // namespace tilltime
