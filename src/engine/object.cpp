/*
 * Keeps a tree of objects, each owning its children and components, and handles their activation
 * and coordinates. An object is in effect active only if it and its ancestors all are; setActive
 * and setParent compare that state before and after a change and walk the subtree when it flips.
 * While the world is building these walks are skipped, as is the awake in attach. destroy only
 * marks the object and stops routines.
 */
#include "engine/object.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/world.hpp"

namespace tilltime {

Object::Object(World& world, std::string name) : world_(&world), name_(std::move(name)) {}

Object::~Object() {
    // Children first, then components, so handles to any of them expire together.
    children_.clear();
    components_.clear();
}

bool Object::activeInHierarchy() const {
    for (const Object* o = this; o; o = o->parent_)
        if (!o->active_) return false;
    return true;
}

void Object::setActive(bool active) {
    if (active_ == active) return;
    const bool was = activeInHierarchy();
    active_ = active;
    if (world_->building()) return;
    const bool now = activeInHierarchy();
    // Under an inactive parent only the object's own flag changes; nothing in the subtree needs to
    // hear of it.
    if (was == now) return;
    if (now)
        refreshSubtree();
    else
        deactivateSubtree();
}

void Object::refreshSubtree() {
    // Tested anew for each object in the walk, since a child may be inactive itself or an earlier
    // awake may have switched something off.
    if (!activeInHierarchy()) return;
    // By index, because awake may add components and so move the vector's storage.
    for (std::size_t i = 0; i < components_.size(); ++i) {
        Component& c = *components_[i];
        if (!c.awoken_) {
            // Set before the call, so awake is not run twice if it leads back here.
            c.awoken_ = true;
            c.awake();
        }
        c.refresh();
    }
    for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->refreshSubtree();
}

void Object::deactivateSubtree() {
    for (std::size_t i = 0; i < components_.size(); ++i) {
        Component& c = *components_[i];
        ++c.routineEpoch_;
        c.refresh();
    }
    // Children that are switched off themselves were already inactive before, so nothing changes
    // below them.
    for (std::size_t i = 0; i < children_.size(); ++i)
        if (children_[i]->active_) children_[i]->deactivateSubtree();
}

Object* Object::child(std::size_t index) const {
    return index < children_.size() ? children_[index].get() : nullptr;
}

Object& Object::createChild(std::string name) {
    auto owned = std::make_unique<Object>(*world_, std::move(name));
    // Stays valid when children_ grows, since the vector holds pointers and not the objects.
    Object& o = *owned;
    o.parent_ = this;
    children_.push_back(std::move(owned));
    return o;
}

// Moves the object to the end of the new parent's children, or of the roots for null. The
// transform is not adjusted, so the object keeps its local position and may shift in the world.
void Object::setParent(Object* parent) {
    if (parent == parent_) return;
    // Taking a descendant as parent would close a loop, and the walks up parent_ would not end.
    for (Object* p = parent; p; p = p->parent_)
        if (p == this) return;  // not under its own subtree
    const bool was = activeInHierarchy();
    auto& from = parent_ ? parent_->children_ : world_->roots_;
    auto it = std::find_if(from.begin(), from.end(), [&](auto& c) { return c.get() == this; });
    if (it == from.end()) return;
    // Holds ownership between the two lists; erasing the entry without this would delete the
    // object.
    std::unique_ptr<Object> owned = std::move(*it);
    from.erase(it);
    parent_ = parent;
    (parent ? parent->children_ : world_->roots_).push_back(std::move(owned));
    if (world_->building()) return;
    const bool now = activeInHierarchy();
    if (now && !was) refreshSubtree();
    if (!now && was) deactivateSubtree();
}

// The path is relative and starts with a child's name. Empty parts are skipped, so "/Panel//Title"
// equals "Panel/Title", and an empty path gives this object. The first child with a matching name
// is taken without going back: with two children "A", a "B" under the second is not found by
// "A/B".
Object* Object::find(std::string_view path) const {
    const Object* at = this;
    while (!path.empty()) {
        const std::size_t slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
        if (part.empty()) continue;
        const Object* next = nullptr;
        for (const auto& c : at->children_)
            if (c->name_ == part) {
                next = c.get();
                break;
            }
        if (!next) return nullptr;
        at = next;
    }
    return const_cast<Object*>(at);
}

// Depth first, starting with this object, so a match deep in the first child wins over the second
// child itself.
Object* Object::findInSubtree(std::string_view name) {
    if (name_ == name) return this;
    for (const auto& c : children_)
        if (Object* found = c->findInSubtree(name)) return found;
    return nullptr;
}

Component* Object::componentAt(std::size_t index) const {
    return index < components_.size() ? components_[index].get() : nullptr;
}

Component* Object::componentWithOp(std::string_view op) const {
    for (const auto& c : components_)
        if (c->ops().indexOf(op) >= 0) return c.get();
    return nullptr;
}

Component* Object::componentOfType(std::string_view typeName) const {
    for (const auto& c : components_)
        if (c->typeName() == typeName) return c.get();
    return nullptr;
}

void Object::attach(Component& c) {
    c.object_ = this;
    // In these cases awake is left to a later refreshSubtree, which finds awoken_ still false.
    if (world_->building() || !activeInHierarchy()) return;
    c.awoken_ = true;
    c.awake();
    c.refresh();
}

void Object::eraseComponent(const Component& c) {
    std::erase_if(components_,
                  [&](const std::unique_ptr<Component>& owned) { return owned.get() == &c; });
}

void Object::destroy() {
    if (destroyPending_) return;
    destroyPending_ = true;
    world_->anyDestroyPending_ = true;
    // The routines of the subtree stop now, as on deactivation; the objects go at frame end.
    const auto stopRoutines = [](Object& o, const auto& self) -> void {
        for (const auto& c : o.components_) c->stopAllRoutines();
        for (const auto& child : o.children_) self(*child, self);
    };
    // The lambda gets itself as an argument so that it can recurse.
    stopRoutines(*this, stopRoutines);
}

void Object::keepAlive() {
    if (parent_) {
        world_->log().warning("Only a root object can be kept alive across scene loads: " + path());
        return;
    }
    keptAlive_ = true;
}

Vec3 Object::worldPosition() const {
    if (!parent_) return transform.position;
    const Vec2 p = parent_->toWorld(transform.position.xy());
    // Depth is a plain sum up the chain; rotation and scale act only on x and y.
    return {p.x, p.y, parent_->worldPosition().z + transform.position.z};
}

void Object::setWorldPosition(Vec3 position) {
    if (!parent_) {
        transform.position = position;
        return;
    }
    const Vec2 local = parent_->toLocal(position.xy());
    transform.position = {local.x, local.y, position.z - parent_->worldPosition().z};
}

// Multiplies the scales along the chain and ignores rotation, so it is not exact under a turned
// parent with uneven scale.
Vec3 Object::lossyScale() const {
    Vec3 s = transform.scale;
    for (const Object* p = parent_; p; p = p->parent_)
        s = {s.x * p->transform.scale.x, s.y * p->transform.scale.y, s.z * p->transform.scale.z};
    return s;
}

// The sum is not wrapped: 270 under 180 gives 450 degrees.
float Object::worldRotation() const {
    float r = 0;
    for (const Object* o = this; o; o = o->parent_) r += o->transform.euler.z;
    return r;
}

Vec2 Object::toWorld(Vec2 local) const {
    Vec2 p = local;
    // Begins with this object's own transform, so the local point (0, 0) gives its world position.
    for (const Object* o = this; o; o = o->parent_) {
        const float rad = o->transform.euler.z * std::numbers::pi_v<float> / 180.0f;
        const float c = std::cos(rad), s = std::sin(rad);
        const float x = p.x * o->transform.scale.x, y = p.y * o->transform.scale.y;
        p = {x * c - y * s + o->transform.position.x, x * s + y * c + o->transform.position.y};
    }
    return p;
}

Vec2 Object::toLocal(Vec2 world) const {
    // The recursion reaches the root first, so transforms are undone from the outermost inwards,
    // the reverse of toWorld. An axis with zero scale gives 0.
    Vec2 p = parent_ ? parent_->toLocal(world) : world;
    const float rad = -transform.euler.z * std::numbers::pi_v<float> / 180.0f;
    const float c = std::cos(rad), s = std::sin(rad);
    const Vec2 d = p - transform.position.xy();
    const Vec2 r{d.x * c - d.y * s, d.x * s + d.y * c};
    const float sx = transform.scale.x == 0 ? 0 : r.x / transform.scale.x;
    const float sy = transform.scale.y == 0 ? 0 : r.y / transform.scale.y;
    return {sx, sy};
}

// Starts with a slash and includes the root, as in "/Canvas/Button".
std::string Object::path() const {
    return (parent_ ? parent_->path() : std::string()) + "/" + name_;
}

}  // namespace tilltime
