#pragma once

#include <set>
#include <utility>

#include "engine/component.hpp"
#include "engine/render/view.hpp"
#include "engine/world.hpp"

namespace tilltime {

// A 2D collider in world units around its object (with the object's scale). Colliders report
// trigger contacts beginning and ending to every component of both objects, and take pointer
// presses and drags for their object.
class Collider2D : public Component {
public:
    Vec2 offset;
    bool isTrigger = true;
    virtual bool overlaps(const Collider2D& other) const = 0;
    virtual bool containsPoint(Vec2 world) const = 0;
    Vec2 worldCenter() const;
};

class BoxCollider2D : public Behaviour<BoxCollider2D, Collider2D> {
public:
    static constexpr std::string_view kType = "BoxCollider2D";
    Vec2 size{1, 1};
    Rect worldRect() const;
    bool overlaps(const Collider2D& other) const override;
    bool containsPoint(Vec2 world) const override;
};

class CircleCollider2D : public Behaviour<CircleCollider2D, Collider2D> {
public:
    static constexpr std::string_view kType = "CircleCollider2D";
    float radius = 0.5f;
    float worldRadius() const;
    bool overlaps(const Collider2D& other) const override;
    bool containsPoint(Vec2 world) const override;
};

// Finds the trigger contacts of enabled colliders on active objects in the trigger phase.
class Physics2D : public Subsystem {
public:
    explicit Physics2D(World& world) : world_(world) {}
    void triggerPhase() override;
    void sceneUnloaded() override { contacts_.clear(); }

private:
    World& world_;
    std::set<std::pair<const Collider2D*, const Collider2D*>> contacts_;
    std::vector<Ref<Collider2D>> contactRefs_;
};

}  // namespace tilltime
