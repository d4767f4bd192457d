/*
 * Keeps a content object placed within a viewport while drags or normalised positions move it.
 * Both ways of moving set the content's local x and y through clamped, which works from slack,
 * half the size difference on each axis. A drag stores the content and pointer positions at its
 * start and places the content from those, so rounding doesn't add up. lateUpdate clamps again,
 * which catches changed sizes and moves made by other code.
 */
#include "engine/ui/scroll_rect.hpp"

#include <algorithm>

#include "engine/input/ui_space.hpp"
#include "engine/object.hpp"

namespace tilltime {

namespace {

float clamp01(float v) {
    return std::clamp(v, 0.0f, 1.0f);
}

// Position from a normalised one: 0 puts the content's low edge (left, bottom) at the
// viewport's, 1 its high edge.
float fromNormalized(float n, float slack) {
    // With 600 of content in a viewport of 400 the slack is 100: 0 gives 100, 0.5 gives 0 and 1
    // gives -100.
    return slack * (1 - 2 * clamp01(n));
}

// Divides by the slack, so it must be above 0; normalizedPosition checks that before calling.
float toNormalized(float p, float slack) {
    return clamp01((slack - p) / (2 * slack));
}

}  // namespace

Vec2 ScrollRect::slack() const {
    return (contentSize - viewportSize) * 0.5f;
}

Vec2 ScrollRect::clamped(Vec2 p) const {
    const Vec2 s = slack();
    // With 200 of content in a viewport of 400 the slack is -100: x becomes -100 and y 100, which
    // lines up the left and top edges. std::clamp can't serve there, as its low bound would be
    // above its high one.
    return {s.x > 0 ? std::clamp(p.x, -s.x, s.x) : s.x,
            s.y > 0 ? std::clamp(p.y, -s.y, s.y) : -s.y};
}

Vec2 ScrollRect::normalizedPosition() const {
    const Object* c = content.get();
    if (!c) return {};
    const Vec2 s = slack();
    const Vec2 p = c->transform.position.xy();
    return {s.x > 0 ? toNormalized(p.x, s.x) : 0, s.y > 0 ? toNormalized(p.y, s.y) : 1};
}

void ScrollRect::setNormalizedPosition(Vec2 n) {
    setHorizontalNormalizedPosition(n.x);
    setVerticalNormalizedPosition(n.y);
}

void ScrollRect::setHorizontalNormalizedPosition(float x) {
    Object* c = content.get();
    if (!c) return;
    c->transform.position.x = clamped({fromNormalized(x, slack().x), 0}).x;
}

void ScrollRect::setVerticalNormalizedPosition(float y) {
    Object* c = content.get();
    if (!c) return;
    c->transform.position.y = clamped({0, fromNormalized(y, slack().y)}).y;
}

void ScrollRect::onBeginDrag(const PointerEvent& e) {
    Object* c = content.get();
    const Object* space = c ? c->parent() : nullptr;
    // From the press, not from where the drag threshold was crossed: the content keeps to the
    // finger.
    const auto pointer = space ? screenToLocal(*space, e.pressPosition) : std::nullopt;
    dragging_ = pointer.has_value();
    if (!dragging_) return;
    dragStartContent_ = c->transform.position.xy();
    dragStartPointer_ = *pointer;
}

void ScrollRect::onDrag(const PointerEvent& e) {
    Object* c = content.get();
    if (!dragging_ || !c || !c->parent()) return;
    // Measured in the parent's space, as at the start of the drag, because the content's own space
    // moves with the content.
    const auto pointer = screenToLocal(*c->parent(), e.position);
    if (!pointer) return;
    Vec2 p = c->transform.position.xy();
    const Vec2 moved = *pointer - dragStartPointer_;
    if (horizontal) p.x = dragStartContent_.x + moved.x;
    if (vertical) p.y = dragStartContent_.y + moved.y;
    p = clamped(p);
    c->transform.position.x = p.x;
    c->transform.position.y = p.y;
}

void ScrollRect::onEndDrag(const PointerEvent& /*e*/) {
    dragging_ = false;
}

void ScrollRect::lateUpdate() {
    Object* c = content.get();
    if (!c) return;
    const Vec2 p = clamped(c->transform.position.xy());
    c->transform.position.x = p.x;
    c->transform.position.y = p.y;
}

}  // namespace tilltime
