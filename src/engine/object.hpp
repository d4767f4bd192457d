#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/component.hpp"
#include "engine/handle.hpp"
#include "engine/transform.hpp"

namespace tilltime {

class World;

// A scene object: a name, a tag, an own active flag, a transform, ordered children and an
// ordered list of components. Owned by its parent (or by the world when it is a root).
class Object : public Tracked {
  public:
    Object(World& world, std::string name);
    ~Object() override;

    World& world() const { return *world_; }
    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void setTag(std::string tag) { tag_ = std::move(tag); }

    Transform transform;

    bool activeSelf() const { return active_; }
    bool activeInHierarchy() const;
    // Activating wakes and enables the components of the subtree that become active;
    // deactivating disables them and stops their routines.
    void setActive(bool active);

    Object* parent() const { return parent_; }
    std::size_t childCount() const { return children_.size(); }
    Object* child(std::size_t index) const;
    const std::vector<std::unique_ptr<Object>>& children() const { return children_; }
    Object& createChild(std::string name);
    // Moves this object under another parent (nullptr: a root), keeping its local transform.
    void setParent(Object* parent);
    // The object at a path of child names below this one ("Panel/Close"), or nullptr.
    Object* find(std::string_view path) const;
    // First object of this subtree (itself included) with the name, depth first.
    Object* findInSubtree(std::string_view name);

    template <class T>
    T& add();
    template <class T>
    T* get() const;
    template <class T>
    std::vector<T*> getAll() const;
    template <class T>
    T* getInChildren() const;
    std::size_t componentCount() const { return components_.size(); }
    Component* componentAt(std::size_t index) const;
    // First component whose class has the operation.
    Component* componentWithOp(std::string_view op) const;
    Component* componentOfType(std::string_view typeName) const;

    // Destroyed at the end of the frame, with its subtree.
    void destroy();
    bool destroyPending() const { return destroyPending_; }

    // Survives scene loads (roots only).
    void keepAlive();
    bool keptAlive() const { return keptAlive_; }

    Vec3 worldPosition() const;
    void setWorldPosition(Vec3 position);
    Vec3 lossyScale() const;
    float worldRotation() const;
    // Local point of this object's space to world space, and back.
    Vec2 toWorld(Vec2 local) const;
    Vec2 toLocal(Vec2 world) const;

    // Path from the root, "/Root/Child".
    std::string path() const;

  private:
    friend class World;
    void attach(Component& c);
    void eraseComponent(const Component& c);
    // Calls the lifecycle of the subtree after its activity may have changed.
    void refreshSubtree();
    void deactivateSubtree();

    World* world_;
    std::string name_;
    std::string tag_ = "Untagged";
    bool active_ = true;
    bool keptAlive_ = false;
    bool destroyPending_ = false;
    Object* parent_ = nullptr;
    std::vector<std::unique_ptr<Object>> children_;
    std::vector<std::unique_ptr<Component>> components_;
};

template <class T>
T& Object::add() {
    auto owned = std::make_unique<T>();
    T& c = *owned;
    components_.push_back(std::move(owned));
    attach(c);
    return c;
}

template <class T>
T* Object::get() const {
    for (const auto& c : components_)
        if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
}

template <class T>
std::vector<T*> Object::getAll() const {
    std::vector<T*> out;
    for (const auto& c : components_)
        if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    return out;
}

template <class T>
T* Object::getInChildren() const {
    if (T* t = get<T>()) return t;
    for (const auto& child : children_)
        if (T* t = child->getInChildren<T>()) return t;
    return nullptr;
}

template <class T>
T* Component::getComponent() const {
    return object_->get<T>();
}

}  // namespace tilltime
