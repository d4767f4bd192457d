/*
 * Tests boxes and circles against each other in world space and remembers which pairs touch from
 * one phase to the next. A phase first ends the contacts that no longer hold, then looks for new
 * pairs, then ends those whose object a handler destroyed meanwhile. A pair is taken out of
 * contacts_ before its exit is sent. Handlers run between these steps and may change the scene, so
 * colliders are held as Ref and resolved again before use.
 */
#include "engine/physics/collider2d.hpp"

#include <algorithm>
#include <cmath>

#include "engine/object.hpp"

namespace tilltime {

namespace {

bool boxesOverlap(const Rect& a, const Rect& b) {
    return a.x0 < b.x1 && b.x0 < a.x1 && a.y0 < b.y1 && b.y0 < a.y1;
}

bool circlesOverlap(Vec2 a, float ra, Vec2 b, float rb) {
    return std::hypot(a.x - b.x, a.y - b.y) < ra + rb;
}

// Clamping the centre to the box gives the box's nearest point. For a box of 0..2 on both axes and
// a centre at (3, 1), that is (2, 1) at distance 1, so a radius of 1.5 overlaps and a radius of 1
// does not. A centre inside clamps to itself, distance 0.
bool boxCircleOverlap(const Rect& box, Vec2 c, float r) {
    const Vec2 nearest{std::clamp(c.x, box.x0, box.x1), std::clamp(c.y, box.y0, box.y1)};
    return std::hypot(c.x - nearest.x, c.y - nearest.y) < r;
}

bool eligible(const Collider2D* c) {
    return c && c->isActiveAndEnabled();
}

// Calls a trigger hook on every component of the object, if the object is still in play.
template <class Hook>
void notify(Collider2D& self, Collider2D& other, Hook hook) {
    Object& o = self.object();
    if (!o.activeInHierarchy() || o.destroyPending()) return;
    const std::size_t count = o.componentCount();  // components added now miss this contact
    // Goes by index because a hook may add components, which can reallocate the list and would
    // invalidate an iterator.
    for (std::size_t i = 0; i < count; ++i) hook(*o.componentAt(i), other);
}

}  // namespace

Vec2 Collider2D::worldCenter() const {
    return object().toWorld(offset);
}

void Collider2D::awake() {
    world().service<Physics2D>();
}

Rect BoxCollider2D::worldRect() const {
    const Vec3 s = object().lossyScale();
    // The absolute scale keeps the size positive on a mirrored object: size 1 at scale -2 is 2
    // wide.
    return Rect::around(worldCenter(), {size.x * std::abs(s.x), size.y * std::abs(s.y)});
}

bool BoxCollider2D::overlaps(const Collider2D& other) const {
    if (const auto* box = dynamic_cast<const BoxCollider2D*>(&other))
        return boxesOverlap(worldRect(), box->worldRect());
    if (const auto* circle = dynamic_cast<const CircleCollider2D*>(&other))
        return boxCircleOverlap(worldRect(), circle->worldCenter(), circle->worldRadius());
    // A shape of any other kind never overlaps; a new one needs a case here and in the circle's
    // version.
    return false;
}

bool BoxCollider2D::containsPoint(Vec2 world) const {
    return worldRect().contains(world);
}

float CircleCollider2D::worldRadius() const {
    const Vec3 s = object().lossyScale();
    // The circle stays round under uneven scale: radius 0.5 at scale (2, -3) gives 1.5.
    return radius * std::max(std::abs(s.x), std::abs(s.y));
}

bool CircleCollider2D::overlaps(const Collider2D& other) const {
    if (const auto* circle = dynamic_cast<const CircleCollider2D*>(&other))
        return circlesOverlap(worldCenter(), worldRadius(), circle->worldCenter(),
                              circle->worldRadius());
    if (const auto* box = dynamic_cast<const BoxCollider2D*>(&other))
        return boxCircleOverlap(box->worldRect(), worldCenter(), worldRadius());
    return false;
}

bool CircleCollider2D::containsPoint(Vec2 world) const {
    const Vec2 c = worldCenter();
    // A point exactly on the rim counts as inside, unlike the strict overlap tests.
    return std::hypot(world.x - c.x, world.y - c.y) <= worldRadius();
}

void Physics2D::end(const Contact& contact) {
    Collider2D* a = contact.a.get();
    Collider2D* b = contact.b.get();
    if (!a || !b) return;  // a freed collider's partner was told when it was destroyed
    notify(*a, *b, [](Component& c, Collider2D& other) { c.onTriggerExit(other); });
    notify(*b, *a, [](Component& c, Collider2D& other) { c.onTriggerExit(other); });
}

void Physics2D::triggerPhase() {
    // Contacts that ended. Taken out of the list before the handlers run, which may change it.
    std::vector<Contact> ended;
    std::erase_if(contacts_, [&](const Contact& k) {
        const Collider2D* a = k.a.get();
        const Collider2D* b = k.b.get();
        // The eligible calls also reject null, so they must come before overlaps.
        if (eligible(a) && eligible(b) && a->overlaps(*b)) return false;
        ended.push_back(k);
        return true;
    });
    for (const Contact& k : ended) end(k);

    // Collected after the exit handlers and before the enter handlers: a collider that an enter
    // handler creates or enables waits for the next phase.
    std::vector<Ref<Collider2D>> colliders;
    world_.forEachObject([&](Object& o) {
        for (Collider2D* c : o.getAll<Collider2D>())
            if (eligible(c)) colliders.emplace_back(c);
    });
    // Matches a stored pair in either order, so a change of scene order does not report the same
    // contact twice.
    auto inContact = [&](const Collider2D* a, const Collider2D* b) {
        return std::any_of(contacts_.begin(), contacts_.end(), [&](const Contact& k) {
            return (k.a == a && k.b == b) || (k.a == b && k.b == a);
        });
    };
    for (std::size_t i = 0; i < colliders.size(); ++i)
        for (std::size_t j = i + 1; j < colliders.size(); ++j) {
            Collider2D* a = colliders[i].get();
            Collider2D* b = colliders[j].get();
            // Checked again for each pair: an earlier handler may have turned one off.
            if (!eligible(a) || !eligible(b) || &a->object() == &b->object()) continue;
            if (!a->isTrigger && !b->isTrigger) continue;
            if (!a->overlaps(*b) || inContact(a, b)) continue;
            // Both objects are told even if the first one's handler disables its collider, since
            // notify looks only at the object. The entry then stays until the next phase, whose
            // first step sends the exit.
            contacts_.push_back({a, b});
            notify(*a, *b, [](Component& c, Collider2D& other) { c.onTriggerEnter(other); });
            notify(*b, *a, [](Component& c, Collider2D& other) { c.onTriggerEnter(other); });
        }

    // An object destroyed by a handler is gone before the next phase: end its contacts now.
    std::vector<Contact> doomed;
    std::erase_if(contacts_, [&](const Contact& k) {
        // Only freed or destroyed partners count here. notify skips an object pending destruction,
        // so just a surviving partner hears the exit.
        const bool gone =
            !k.a || !k.b || k.a->object().destroyPending() || k.b->object().destroyPending();
        if (gone) doomed.push_back(k);
        return gone;
    });
    for (const Contact& k : doomed) end(k);
}

}  // namespace tilltime
