#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/handle.hpp"
#include "engine/transform.hpp"
#include "engine/world.hpp"

namespace tilltime {

// A pointer event as a component sees it. Positions are reference screen pixels (top-left
// origin, y down).
struct PointerEvent {
    Vec2 position;
    Vec2 pressPosition;
    Vec2 delta;  // since the previous event of this press
};

// The pointer (mouse or touch) and the keyboard. Backends and scripts queue raw events; the
// input phase of the next frame routes them in order.
//
// A press goes to what `raycast` (hit_test.hpp) finds under the pointer: for a UI hit, to the
// first object from the hit one up its ancestors that holds an enabled PointerTarget (a
// raycast target without one above it swallows the press); for a collider hit, to every
// enabled component of the collider's object. Release over the same handler is a click.
// Moving the pressed pointer more than kDragThreshold starts a drag: onBeginDrag, then onDrag
// on every move, onEndDrag on release, to the first object up from the hit that takes drags
// (the collider's object for a collider hit); a drag is not a click.
class Input : public Subsystem {
  public:
    explicit Input(World& world) : world_(world) {}

    void pointerDown(Vec2 screen);
    void pointerMove(Vec2 screen);
    void pointerUp(Vec2 screen);
    // Key names: "Escape" (also the device's back key; "Back" is taken as "Escape"), "F11",
    // "Return", "Space", "0".."9", "A".."Z", "Left", "Right", "Up", "Down", "Backspace".
    void keyDown(std::string name);
    static bool isKeyName(std::string_view name);

    // True in the frame the key went down.
    bool keyPressed(std::string_view name) const;
    bool pointerHeld() const { return held_; }
    Vec2 pointerPosition() const { return position_; }

    // The object a press at this point would reach (before bubbling to a handler), or nullptr.
    Object* hitTest(Vec2 screen) const;

    void inputPhase() override;
    void sceneUnloaded() override;

    static constexpr float kDragThreshold = 6.0f;  // reference pixels

  private:
    struct Raw {
        enum Kind { Down, Move, Up, Key } kind;
        Vec2 position;
        std::string key;
    };
    // Who receives the events of a press.
    struct Receiver {
        Ref<Object> object;
        bool everyComponent = false;  // a collider's object
    };
    enum class Hook { Down, Up, Click, BeginDrag, Drag, EndDrag };

    void press(Vec2 at);
    void move(Vec2 at);
    void release(Vec2 at);
    Receiver handlerAt(Vec2 at, bool forDrag) const;
    void deliver(const Receiver& to, Hook hook, bool forDrag);

    World& world_;
    std::vector<Raw> queue_;
    std::vector<std::string> keysThisFrame_;
    bool held_ = false;
    bool dragging_ = false;
    Vec2 position_;
    Vec2 pressPosition_;
    Vec2 lastPosition_;  // of the previous event of this press
    Vec2 lastDelta_;
    Receiver pressed_;  // the handler of the current press
    Receiver dragged_;  // the handler of its drag
};

// Marks a component as one that takes pointer events (buttons, scroll views, draggables):
// the router delivers to the first object, from the hit one up, that holds such a component.
class PointerTarget {
  public:
    virtual ~PointerTarget() = default;
    // Whether drags started on it (or on UI below it) go to it: true for scroll views and
    // draggables, false for buttons, so a drag on a button in a list scrolls the list.
    virtual bool takesDrags() const { return false; }
};

}  // namespace tilltime
