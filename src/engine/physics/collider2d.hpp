#pragma once

#include <vector>

#include "engine/component.hpp"
#include "engine/render/view.hpp"
#include "engine/world.hpp"

namespace tilltime {

// A 2D collider in world units around its object (with the object's scale; rotation is not
// applied). Colliders report trigger contacts beginning and ending to every component of both
// objects, and take pointer presses and drags for their object. Disable one with setEnabled.
class Collider2D : public Component {
  public:
    Vec2 offset;  // local units from the object's position
    // A contact is reported when at least one of the two is a trigger (there is no solid
    // physics here).
    bool isTrigger = true;

    virtual bool overlaps(const Collider2D& other) const = 0;
    virtual bool containsPoint(Vec2 world) const = 0;
    Vec2 worldCenter() const;

    void awake() override;  // makes sure the world finds trigger contacts
};

class BoxCollider2D : public Behaviour<BoxCollider2D, Collider2D> {
  public:
    static constexpr std::string_view kType = "BoxCollider2D";
    Vec2 size{1, 1};  // local units
    Rect worldRect() const;
    bool overlaps(const Collider2D& other) const override;
    bool containsPoint(Vec2 world) const override;
};

class CircleCollider2D : public Behaviour<CircleCollider2D, Collider2D> {
  public:
    static constexpr std::string_view kType = "CircleCollider2D";
    float radius = 0.5f;  // local units, scaled by the larger of the object's scales
    float worldRadius() const;
    bool overlaps(const Collider2D& other) const override;
    bool containsPoint(Vec2 world) const override;
};

// Finds the trigger contacts of enabled colliders on active objects in the trigger phase:
// onTriggerEnter once when a contact begins, onTriggerExit when the two no longer overlap or
// one of them is disabled, deactivated or destroyed. Both go to every component (enabled or
// not) of each object that is still active, with the other collider. Contacts begun in one
// phase are checked pairwise in scene order, so a handler that disables its collider stops
// any further contact of it in the same phase.
class Physics2D : public Subsystem {
  public:
    explicit Physics2D(World& world) : world_(world) {}
    void triggerPhase() override;
    void sceneUnloaded() override { contacts_.clear(); }

    std::size_t contactCount() const { return contacts_.size(); }

  private:
    struct Contact {
        Ref<Collider2D> a, b;  // a comes first in scene order
    };
    void end(const Contact& contact);

    World& world_;
    std::vector<Contact> contacts_;
};

}  // namespace tilltime
