/*
 * Owns the object trees, services and routines and drives them frame by frame. step collects the
 * components of the active objects once, then runs starts, updates, scheduled work, routines and
 * late updates over that list. Work that frees components or objects is put off until the list has
 * been emptied, so its raw pointers stay good during those passes. Lookups go through findIf,
 * which searches the scene's roots before the ones kept alive.
 */
#include "engine/world.hpp"

#include <algorithm>
#include <cctype>
#include <utility>

namespace tilltime {

World::World() = default;

// Every tree is torn down before anything is freed, so onDisable and onDestroy can still reach
// other objects and the services. The services go last.
World::~World() {
    for (auto& root : roots_) teardown(*root);
    routines_.clear();
    newRoutines_.clear();
    roots_.clear();
    services_.clear();
}

// The reference stays good when roots_ grows, since only the owning pointers move.
Object& World::createObject(std::string name) {
    roots_.push_back(std::make_unique<Object>(*this, std::move(name)));
    return *roots_.back();
}

namespace {
// Depth first, the parent before its children in order. Inactive objects are searched too.
Object* findInTree(Object& o, const std::function<bool(Object&)>& match) {
    if (match(o)) return &o;
    for (std::size_t i = 0; i < o.childCount(); ++i)
        if (Object* found = findInTree(*o.child(i), match)) return found;
    return nullptr;
}
}  // namespace

Object* World::findIf(const std::function<bool(Object&)>& match) const {
    for (const bool kept : {false, true})
        for (const auto& root : roots_)
            if (root->keptAlive() == kept)
                if (Object* found = findInTree(*root, match)) return found;
    return nullptr;
}

void World::forEachObject(const std::function<void(Object&)>& visit) const {
    // The match never succeeds, so the search runs through every object.
    findIf([&](Object& o) {
        visit(o);
        return false;
    });
}

Object* World::find(std::string_view name) const {
    return findIf([&](Object& o) { return o.name() == name; });
}

Object* World::findByPath(std::string_view path) const {
    if (path.starts_with('/')) path.remove_prefix(1);
    const std::size_t slash = path.find('/');
    const std::string_view rootName = path.substr(0, slash);
    const std::string_view rest =
        slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    // "/Canvas/Panel/Title" looks for "Panel/Title" under each root named "Canvas". Several roots
    // may share a name, so a miss in one goes on to the next.
    for (const bool kept : {false, true})
        for (const auto& root : roots_)
            if (root->keptAlive() == kept && root->name() == rootName)
                if (Object* found = root->find(rest)) return found;
    return nullptr;
}

std::vector<Object*> World::findAllWithTag(std::string_view tag) const {
    std::vector<Object*> out;
    forEachObject([&](Object& o) {
        if (o.tag() == tag) out.push_back(&o);
    });
    return out;
}

Component* World::findComponentOfType(std::string_view typeName) const {
    Object* holder = findIf([&](Object& o) { return o.componentOfType(typeName) != nullptr; });
    return holder ? holder->componentOfType(typeName) : nullptr;
}

bool World::isWebUrl(std::string_view url) {
    auto startsWithNoCase = [&](std::string_view prefix) {
        // A bare prefix is refused as well: at least one character must follow it.
        if (url.size() <= prefix.size()) return false;
        for (std::size_t i = 0; i < prefix.size(); ++i)
            if (std::tolower(static_cast<unsigned char>(url[i])) != prefix[i]) return false;
        return true;
    };
    if (!startsWithNoCase("http://") && !startsWithNoCase("https://")) return false;
    // Refuses spaces, control characters and DEL anywhere in the address; bytes from 0x80 up pass.
    return std::none_of(url.begin(), url.end(), [](char ch) {
        const auto c = static_cast<unsigned char>(ch);
        return c <= 0x20 || c == 0x7f;
    });
}

void World::openUrl(std::string_view url) {
    if (!isWebUrl(url)) {
        log_.error("Refused to open an address that is not a web address: " + Json::quote(url));
        return;
    }
    trace_.emit("url", Json().field("url", url));
    if (urlOpener_) urlOpener_(std::string(url));
}

void World::startRoutine(Component& owner, Routine routine) {
    if (!owner.object().activeInHierarchy()) {
        log_.warning("A routine can't start on the inactive object " + owner.object().path());
        return;
    }
    // The routine begins at once, inside this call, and is queued only if it isn't done by then.
    // The slot notes the owner's epoch, and a later change of that epoch drops the routine.
    routine.begin(time_);
    if (routine.done()) return;
    newRoutines_.push_back(
        {Ref<Component>(owner), owner.routineEpoch(), std::move(routine), time_.frameCount});
}

void World::collectComponents() {
    frameComponents_.clear();
    std::function<void(Object&)> walk = [&](Object& o) {
        // An inactive object hides its whole subtree. Disabled components are still listed,
        // because the passes check each one just before calling it.
        if (!o.activeSelf()) return;
        for (std::size_t i = 0; i < o.componentCount(); ++i)
            frameComponents_.push_back(o.componentAt(i));
        for (std::size_t i = 0; i < o.childCount(); ++i) walk(*o.child(i));
    };
    for (std::size_t i = 0; i < roots_.size(); ++i) walk(*roots_[i]);
}

void World::runStarts() {
    for (Component* c : frameComponents_) {
        if (c->started_ || !c->live_ || !c->isActiveAndEnabled()) continue;
        // Set before the call, so start runs once for each component. One that is disabled now is
        // tried again in later steps.
        c->started_ = true;
        c->start();
    }
}

void World::runRoutines() {
    // Routines started since the last pass in an earlier frame (in its scene-load phase, or
    // between frames) take part in this pass; those started in this frame wait for the next.
    std::vector<RoutineSlot> thisFrame;
    for (auto& slot : newRoutines_)
        (slot.frame < time_.frameCount ? routines_ : thisFrame).push_back(std::move(slot));
    newRoutines_ = std::move(thisFrame);
    // Stepping a routine may start others, but startRoutine adds those to newRoutines_, so
    // routines_ doesn't grow and the slot reference below stays valid.
    const std::size_t count = routines_.size();
    for (std::size_t i = 0; i < count; ++i) {
        RoutineSlot& slot = routines_[i];
        Component* owner = slot.owner.get();
        // Checked right before each step, since a routine earlier in this pass may have ended this
        // one's owner or changed its epoch.
        if (!owner || owner->routineEpoch() != slot.epoch || slot.routine.done()) continue;
        slot.routine.step(time_);
    }
    std::erase_if(routines_, [](const RoutineSlot& s) {
        const Component* owner = s.owner.get();
        return !owner || owner->routineEpoch() != s.epoch || s.routine.done();
    });
    // Joined only after the pass: a routine started in frame 7's update is moved here in frame 7
    // and gets its first step in frame 8.
    for (auto& slot : newRoutines_) routines_.push_back(std::move(slot));
    newRoutines_.clear();
}

void World::step(double realSeconds) {
    time_.advance(realSeconds);
    for (std::size_t i = 0; i < services_.size(); ++i) services_[i].second->inputPhase();

    collectComponents();
    runStarts();
    // The state is checked again for each component, as an earlier update may have disabled it.
    // One that became active after runStarts has not started, so it waits for the next step.
    for (Component* c : frameComponents_)
        if (c->started_ && c->live_ && c->isActiveAndEnabled()) c->update();

    scheduler_.run(time_.time);
    runRoutines();

    for (Component* c : frameComponents_)
        if (c->started_ && c->live_ && c->isActiveAndEnabled()) c->lateUpdate();
    // Must come before the phases below, which can free components the list points to.
    frameComponents_.clear();

    for (std::size_t i = 0; i < services_.size(); ++i) services_[i].second->triggerPhase();
    // Whatever is created here is in place for the render phase below but gets its start only in
    // the next step.
    scenes_.applyPending();
    for (std::size_t i = 0; i < services_.size(); ++i) services_[i].second->renderPhase();
    // Components go before objects, so one removed from a dying object is already erased when
    // teardown walks that object and gets its callbacks once.
    removePendingComponents();
    destroyPending();
    prefs_.flush();
}

// Runs the closing callbacks for a whole subtree, parents before children, but frees nothing; the
// callers erase the object afterwards.
void World::teardown(Object& object) {
    if (object.activeInHierarchy()) object.deactivateSubtree();
    std::function<void(Object&)> destroyAll = [&](Object& o) {
        for (std::size_t i = 0; i < o.componentCount(); ++i) {
            Component& c = *o.componentAt(i);
            if (c.live_) {
                // Cleared before the callback, so onDisable isn't called a second time for the
                // same component.
                c.live_ = false;
                c.onDisable();
            }
            // A component that never awoke gets no onDestroy.
            if (c.awoken_) c.onDestroy();
        }
        for (std::size_t i = 0; i < o.childCount(); ++i) destroyAll(*o.child(i));
    };
    destroyAll(object);
}

void World::destroyPending() {
    if (!anyDestroyPending_) return;
    anyDestroyPending_ = false;
    // Goes down only into objects that stay. The children of a pending object are covered by its
    // teardown and freed along with it.
    std::function<void(std::vector<std::unique_ptr<Object>>&)> sweep =
        [&](std::vector<std::unique_ptr<Object>>& list) {
            for (std::size_t i = 0; i < list.size(); ++i) {
                if (list[i]->destroyPending())
                    teardown(*list[i]);
                else
                    sweep(list[i]->children_);
            }
            std::erase_if(list,
                          [](const std::unique_ptr<Object>& o) { return o->destroyPending(); });
        };
    sweep(roots_);
}

void World::removeComponentLater(Component& component) {
    componentsToRemove_.push_back(component);
}

void World::removePendingComponents() {
    // The list is taken out first, so removals asked for by the callbacks below collect in a fresh
    // list for the next step instead of changing this one.
    for (const Ref<Component>& ref : std::exchange(componentsToRemove_, {})) {
        Component* c = ref.get();
        if (!c) continue;  // its object went first
        if (c->live_) {
            c->live_ = false;
            c->onDisable();
        }
        if (c->awoken_) c->onDestroy();
        c->object().eraseComponent(*c);
    }
}

// Tears down all the scene's roots before freeing them, so callbacks can still reach their
// neighbours. Services hear of it once the objects are gone.
void World::unloadScene() {
    for (auto& root : roots_)
        if (!root->keptAlive()) teardown(*root);
    std::erase_if(roots_, [](const std::unique_ptr<Object>& o) { return !o->keptAlive(); });
    for (auto& [type, s] : services_) s->sceneUnloaded();
}

void World::buildScene(const SceneManager::Builder& builder) {
    // createObject appends, so the builder's roots start here. With two roots kept alive this is
    // 2, and those two are not woken again.
    const std::size_t firstNew = roots_.size();
    building_ = true;
    builder(*this);
    building_ = false;
    // Wake the new scene only once every object and field of it is in place.
    for (std::size_t i = firstNew; i < roots_.size(); ++i) roots_[i]->refreshSubtree();
}

}  // namespace tilltime
