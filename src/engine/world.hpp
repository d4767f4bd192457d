#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/log.hpp"
#include "engine/object.hpp"
#include "engine/prefs.hpp"
#include "engine/random.hpp"
#include "engine/routine.hpp"
#include "engine/scene_manager.hpp"
#include "engine/scheduler.hpp"
#include "engine/time.hpp"
#include "engine/trace.hpp"

namespace tilltime {

class World;

// An engine service with a part in the frame (input, physics, rendering...). The world owns
// its services and calls their phases in the order the services were first asked for.
class Subsystem {
  public:
    virtual ~Subsystem() = default;
    virtual void inputPhase() {}
    virtual void triggerPhase() {}
    virtual void renderPhase() {}
    // After a scene was unloaded: forget what belonged to it.
    virtual void sceneUnloaded() {}
};

// The engine: the objects of the loaded scene and the kept-alive ones, the clocks, the random
// sources, the log, the preference store, the scene list and the frame loop.
//
// Frame order: input → start of new components → update → due delayed calls and routines →
// tweens and animations (lateUpdate) → trigger contacts → scene loads → render → destruction
// of destroyed objects → preference save.
class World {
  public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    Time& time() { return time_; }
    const Time& time() const { return time_; }
    Random& random() { return random_; }
    Random& visualRandom() { return visualRandom_; }
    Log& log() { return log_; }
    Trace& trace() { return trace_; }
    Prefs& prefs() { return prefs_; }
    SceneManager& scenes() { return scenes_; }
    Scheduler& scheduler() { return scheduler_; }

    // The service of type T (constructed from this world on first use).
    template <class T>
    T& service();
    template <class T>
    T* findService() const;

    // A new root object of the loaded scene.
    Object& createObject(std::string name);
    const std::vector<std::unique_ptr<Object>>& roots() const { return roots_; }

    // Scene order: the loaded scene's roots, then the kept-alive ones, each depth first.
    Object* find(std::string_view name) const;
    Object* findByPath(std::string_view path) const;  // "/Root/Child/Leaf"
    std::vector<Object*> findAllWithTag(std::string_view tag) const;
    Component* findComponentOfType(std::string_view typeName) const;
    template <class T>
    T* findComponent() const;
    void forEachObject(const std::function<void(Object&)>& visit) const;
    // First object, in scene order, for which `match` is true.
    Object* findIf(const std::function<bool(Object&)>& match) const;

    // Runs one frame of `realSeconds` (capped at Time::kMaxStep).
    void step(double realSeconds);

    // Asks the loop to stop after this frame, unless a quit guard says no.
    void quit() {
        if (!quitGuard_ || quitGuard_()) quitRequested_ = true;
    }
    // For a tool that plays on past the game's own exit: decides each quit (true lets it be).
    void setQuitGuard(std::function<bool()> guard) { quitGuard_ = std::move(guard); }
    bool quitRequested() const { return quitRequested_; }

    // Opens an http or https address through the platform's opener (never a shell); any other
    // address is refused with an error in the log.
    void openUrl(std::string_view url);
    void setUrlOpener(std::function<void(const std::string&)> opener) {
        urlOpener_ = std::move(opener);
    }
    static bool isWebUrl(std::string_view url);

    bool building() const { return building_; }
    // Called by Component::destroy: the component goes at the end of the frame.
    void removeComponentLater(Component& component);
    void startRoutine(Component& owner, Routine routine);

    // Scene loading, used by the scene manager.
    void unloadScene();
    void buildScene(const SceneManager::Builder& builder);

  private:
    friend class Object;
    void runStarts();
    void runRoutines();
    void destroyPending();
    void removePendingComponents();
    void collectComponents();
    void teardown(Object& object);

    Time time_;
    Log log_;
    Trace trace_;
    Random random_;
    Random visualRandom_{0x7157};
    Prefs prefs_{log_};
    Scheduler scheduler_;
    SceneManager scenes_{*this};
    std::vector<std::unique_ptr<Object>> roots_;
    std::vector<std::pair<std::type_index, std::unique_ptr<Subsystem>>> services_;

    struct RoutineSlot {
        Ref<Component> owner;
        int epoch;
        Routine routine;
        std::int64_t frame;  // started in this frame
    };
    std::vector<RoutineSlot> routines_;
    std::vector<RoutineSlot> newRoutines_;

    std::vector<Ref<Component>> componentsToRemove_;
    std::vector<Component*> frameComponents_;  // snapshot for the frame's component passes
    std::function<void(const std::string&)> urlOpener_;
    std::function<bool()> quitGuard_;
    bool building_ = false;
    bool quitRequested_ = false;
    bool anyDestroyPending_ = false;
};

template <class T>
T& World::service() {
    if (T* found = findService<T>()) return *found;
    auto owned = std::make_unique<T>(*this);
    T& ref = *owned;
    services_.emplace_back(std::type_index(typeid(T)), std::move(owned));
    return ref;
}

template <class T>
T* World::findService() const {
    for (const auto& [type, s] : services_)
        if (type == std::type_index(typeid(T))) return static_cast<T*>(s.get());
    return nullptr;
}

template <class T>
T* World::findComponent() const {
    Object* holder = findIf([](Object& o) { return o.get<T>() != nullptr; });
    return holder ? holder->get<T>() : nullptr;
}

}  // namespace tilltime
