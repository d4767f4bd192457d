/*
 * Turns queued raw pointer and key events into calls on components. The queueing functions only
 * append; inputPhase takes the whole queue and runs press, move, release, pressByKey or releaseKey
 * in arrival order. Those find a Receiver through handlerAt and pass it to deliver, which calls
 * the hook on the object's components. The pointer's state is shared by press, move and release,
 * while presses made by keys live apart in keyTaps_, so the two kinds can overlap.
 */
#include "engine/input/input.hpp"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/input/hit_test.hpp"
#include "engine/input/key_shortcut.hpp"
#include "engine/input/window_state.hpp"
#include "engine/render/view.hpp"

namespace tilltime {

namespace {

float distance(Vec2 a, Vec2 b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

// keyDown, keyUp and keyPressed pass their names through here, so asking for "Back" finds a press
// queued as "Escape" and the other way round.
std::string canonicalKey(std::string name) {
    return name == "Back" ? "Escape" : name;
}

// How often the pointer's shape is checked while the pointer stands still (something may
// have opened or closed under it).
constexpr std::int64_t kShapeCheckFrames = 15;

bool within(const Object& o, const Object& ancestor) {
    for (const Object* p = &o; p; p = p->parent())
        if (p == &ancestor) return true;
    return false;
}

}  // namespace

void Input::pointerDown(Vec2 screen) {
    queue_.push_back({Raw::Down, screen, {}});
}
void Input::pointerMove(Vec2 screen) {
    queue_.push_back({Raw::Move, screen, {}});
}
void Input::pointerUp(Vec2 screen) {
    queue_.push_back({Raw::Up, screen, {}});
}
void Input::keyDown(std::string name) {
    queue_.push_back({Raw::Key, {}, canonicalKey(std::move(name))});
}
void Input::keyUp(std::string name) {
    queue_.push_back({Raw::KeyUp, {}, canonicalKey(std::move(name))});
}

// Single characters must be digits or capitals: "A" and "7" are names, "a" is not.
bool Input::isKeyName(std::string_view name) {
    static constexpr std::array<std::string_view, 11> named = {
        "Escape", "Back",  "F11", "Return", "Space",    "Plus",
        "Left",   "Right", "Up",  "Down",   "Backspace"};
    if (std::find(named.begin(), named.end(), name) != named.end()) return true;
    if (name.size() != 1) return false;
    return (name[0] >= '0' && name[0] <= '9') || (name[0] >= 'A' && name[0] <= 'Z');
}

bool Input::keyPressed(std::string_view name) const {
    const std::string key = canonicalKey(std::string(name));
    return std::find(keysThisFrame_.begin(), keysThisFrame_.end(), key) != keysThisFrame_.end();
}

Object* Input::hitTest(Vec2 screen) const {
    return raycast(world_, screen).object;
}

bool Input::tappableAt(Vec2 screen) const {
    return tappable(handlerAt(screen, false));
}

// One enabled PointerTarget that answers yes is enough. A collider's object without a
// PointerTarget is not tappable, though a press on it is still delivered.
bool Input::tappable(const Receiver& r) const {
    const Object* o = r.object.get();
    if (!o) return false;
    for (std::size_t i = 0; i < o->componentCount(); ++i) {
        const Component* c = o->componentAt(i);
        const auto* target = dynamic_cast<const PointerTarget*>(c);
        if (target && c->isActiveAndEnabled() && target->tappable()) return true;
    }
    return false;
}

void Input::inputPhase() {
    keysThisFrame_.clear();
    bool pointerEvents = false;
    // Handlers may queue more input; that waits for the next frame.
    const std::vector<Raw> events = std::exchange(queue_, {});
    for (const Raw& raw : events) {
        switch (raw.kind) {
            case Raw::Down:
                press(raw.position);
                break;
            case Raw::Move:
                move(raw.position);
                break;
            case Raw::Up:
                release(raw.position);
                break;
            case Raw::Key:
                if (!pressByKey(raw.key)) keysThisFrame_.push_back(raw.key);
                break;
            case Raw::KeyUp:
                releaseKey(raw.key);
                break;
        }
        // An Up alone forces no check. What its click opened or closed under a still pointer is
        // noticed at the next periodic one.
        pointerEvents = pointerEvents || raw.kind == Raw::Move || raw.kind == Raw::Down;
    }
    // Runs after the events, so the shape follows the last position and whatever the handlers
    // changed.
    updatePointerShape(pointerEvents);
}

// Forgets the press without sending Up or EndDrag. held_ stays as it is: until the button comes
// up, moves go to empty receivers, which deliver ignores.
void Input::sceneUnloaded() {
    pressed_ = {};
    dragged_ = {};
    dragging_ = false;
    keyTaps_.clear();
}

bool Input::pressByKey(const std::string& key) {
    releaseKey(key);  // a key down twice without coming up: end the first press
    KeyTap tap;
    const Rect screen{0, 0, ReferenceView::kWidth, ReferenceView::kHeight};
    world_.findIf([&](Object& o) {
        for (const KeyShortcut* shortcut : o.getAll<KeyShortcut>()) {
            if (!shortcut->isActiveAndEnabled() || !shortcut->answers(key)) continue;
            Object& target = shortcut->pressed();
            const auto centre = hitAreaCenter(target);
            // A centre outside the reference view is one no finger could tap.
            if (!centre || !screen.contains(*centre)) continue;
            // Covered by something else: a tap there would not reach it either.
            const Object* hit = raycast(world_, *centre).object;
            // The topmost graphic may be a child of the target, such as a label on a button, so
            // anything within the target counts.
            if (!hit || !within(*hit, target)) continue;
            Receiver to = handlerAt(*centre, false);
            if (!tappable(to)) continue;
            tap = {key, std::move(to), *centre};
            return true;
        }
        return false;
    });
    // The receiver is still empty when no shortcut could press; returning false makes inputPhase
    // record the key as an ordinary one.
    if (!tap.to.object) return false;
    // The event carries the tap's own point and no delta, so position_ and pressPosition_ stay the
    // pointer's.
    deliver(tap.to, Hook::Down, false, {tap.at, tap.at, {}});
    keyTaps_.push_back(std::move(tap));
    return true;
}

void Input::releaseKey(const std::string& key) {
    const auto it = std::find_if(keyTaps_.begin(), keyTaps_.end(),
                                 [&](const KeyTap& t) { return t.key == key; });
    if (it == keyTaps_.end()) return;
    // Copied and erased before the handlers run, since one of them may lead to keyTaps_ being
    // changed or cleared.
    const KeyTap tap = *it;
    keyTaps_.erase(it);
    const PointerEvent e{tap.at, tap.at, {}};
    deliver(tap.to, Hook::Up, false, e);
    // The receiver must have survived Up and still be what a tap there reaches; a panel opened
    // over it in the meantime cancels the click.
    if (tap.to.object && handlerAt(tap.at, false).object == tap.to.object)
        deliver(tap.to, Hook::Click, false, e);
}

void Input::updatePointerShape(bool pointerEvents) {
    // With a still pointer the raycast is done only on frames 15, 30, 45 and so on.
    if (!pointerEvents && world_.time().frameCount % kShapeCheckFrames != 0) return;
    world_.service<WindowState>().setPointerShape(tappableAt(position_) ? PointerShape::Hand
                                                                        : PointerShape::Arrow);
}

// For a UI hit, forDrag passes over targets that refuse drags and climbs on, so one press can have
// different receivers for the press and the drag. An empty result means that nobody gets the
// events.
Input::Receiver Input::handlerAt(Vec2 at, bool forDrag) const {
    const PointerHit hit = raycast(world_, at);
    if (!hit.object) return {};
    if (hit.collider) return {hit.object, true};
    for (Object* o = hit.object; o; o = o->parent())
        for (std::size_t i = 0; i < o->componentCount(); ++i) {
            const Component* c = o->componentAt(i);
            const auto* target = dynamic_cast<const PointerTarget*>(c);
            if (target && c->isActiveAndEnabled() && (!forDrag || target->takesDrags()))
                return {o, false};
        }
    return {};
}

void Input::deliver(const Receiver& to, Hook hook, bool forDrag) {
    deliver(to, hook, forDrag, {position_, pressPosition_, lastDelta_});
}

void Input::deliver(const Receiver& to, Hook hook, bool forDrag, const PointerEvent& e) {
    Object* o = to.object.get();
    if (!o) return;
    std::vector<Component*> receivers;  // components added by a handler wait for the next press
    for (std::size_t i = 0; i < o->componentCount(); ++i) {
        Component* c = o->componentAt(i);
        const auto* target = dynamic_cast<const PointerTarget*>(c);
        // The drag filter applies to UI receivers only; a collider's object gets drag hooks on its
        // enabled components whatever they are.
        if (to.everyComponent || (target && (!forDrag || target->takesDrags())))
            receivers.push_back(c);
    }
    for (Component* c : receivers) {
        if (!c->isActiveAndEnabled()) continue;  // also when an earlier handler turned it off
        switch (hook) {
            case Hook::Down:
                c->onPointerDown(e);
                break;
            case Hook::Up:
                c->onPointerUp(e);
                break;
            case Hook::Click:
                c->onPointerClick(e);
                break;
            case Hook::BeginDrag:
                c->onBeginDrag(e);
                break;
            case Hook::Drag:
                c->onDrag(e);
                break;
            case Hook::EndDrag:
                c->onEndDrag(e);
                break;
        }
    }
}

void Input::press(Vec2 at) {
    if (held_) release(position_);  // a second press without a release: end the first
    held_ = true;
    dragging_ = false;
    // Set before deliver, which builds its event from these fields.
    pressPosition_ = lastPosition_ = at;
    position_ = at;
    lastDelta_ = {};
    pressed_ = handlerAt(at, false);
    // Chosen at the press and kept, so a drag stays with its receiver after the pointer has left
    // it.
    dragged_ = handlerAt(at, true);
    deliver(pressed_, Hook::Down, false);
}

void Input::move(Vec2 at) {
    // Must come before lastPosition_ is overwritten, or the delta would be zero.
    lastDelta_ = at - lastPosition_;
    lastPosition_ = position_ = at;
    if (!held_) return;
    // Pressed at (100, 100), a move to (104, 104) is about 5.7 away and sends nothing; the next to
    // (105, 104) is about 6.4 away and sends BeginDrag, then Drag, both with delta (1, 0). The
    // earlier steps show only in pressPosition.
    if (!dragging_ && distance(at, pressPosition_) > kDragThreshold) {
        dragging_ = true;
        deliver(dragged_, Hook::BeginDrag, true);
    }
    if (dragging_) deliver(dragged_, Hook::Drag, true);
}

void Input::release(Vec2 at) {
    if (!held_) return;
    if (at != position_) move(at);  // the last stretch of a drag before letting go
    lastDelta_ = {};
    held_ = false;
    // The state is emptied before any handler runs, so handlers see the press as over and
    // pointerHeld() is false.
    const Receiver pressed = std::exchange(pressed_, {});
    const Receiver dragged = std::exchange(dragged_, {});
    const bool wasDragging = std::exchange(dragging_, false);
    deliver(pressed, Hook::Up, false);
    // Click comes after Up, and only if Up left the object alive and still the handler at this
    // point.
    if (!wasDragging && pressed.object && handlerAt(at, false).object == pressed.object)
        deliver(pressed, Hook::Click, false);
    if (wasDragging) deliver(dragged, Hook::EndDrag, true);
}

}  // namespace tilltime
