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
//
// A key that a KeyShortcut answers presses its target as a tap would (down with the key, the
// click with its release), beside the pointer and without moving it. After the input phase the
// window's pointer turns into a hand over anything tappable.
class Input : public Subsystem {
  public:
    explicit Input(World& world) : world_(world) {}

    void pointerDown(Vec2 screen);
    void pointerMove(Vec2 screen);
    void pointerUp(Vec2 screen);
    // Key names: "Escape" (also the device's back key; "Back" is taken as "Escape"), "F11",
    // "Return", "Space", "Plus", "0".."9", "A".."Z", "Left", "Right", "Up", "Down",
    // "Backspace".
    void keyDown(std::string name);
    void keyUp(std::string name);
    static bool isKeyName(std::string_view name);

    // True in the frame the key went down, unless a KeyShortcut took it.
    bool keyPressed(std::string_view name) const;
    bool pointerHeld() const { return held_; }
    Vec2 pointerPosition() const { return position_; }

    // The object a press at this point would reach (before bubbling to a handler), or nullptr.
    Object* hitTest(Vec2 screen) const;
    // Whether a tap at this point would reach something that takes taps.
    bool tappableAt(Vec2 screen) const;

    void inputPhase() override;
    void sceneUnloaded() override;

    static constexpr float kDragThreshold = 6.0f;  // reference pixels

  private:
    struct Raw {
        enum Kind { Down, Move, Up, Key, KeyUp } kind;
        Vec2 position;
        std::string key;
    };
    // Who receives the events of a press.
    struct Receiver {
        Ref<Object> object;
        bool everyComponent = false;  // a collider's object
    };
    enum class Hook { Down, Up, Click, BeginDrag, Drag, EndDrag };
    // A press made by a key, held until the key comes up.
    struct KeyTap {
        std::string key;
        Receiver to;
        Vec2 at;
    };

    void press(Vec2 at);
    void move(Vec2 at);
    void release(Vec2 at);
    Receiver handlerAt(Vec2 at, bool forDrag) const;
    void deliver(const Receiver& to, Hook hook, bool forDrag);
    void deliver(const Receiver& to, Hook hook, bool forDrag, const PointerEvent& e);
    bool tappable(const Receiver& r) const;
    bool pressByKey(const std::string& key);
    void releaseKey(const std::string& key);
    void updatePointerShape(bool pointerEvents);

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
    std::vector<KeyTap> keyTaps_;
};

// Marks a component as one that takes pointer events (buttons, scroll views, draggables):
// the router delivers to the first object, from the hit one up, that holds such a component.
class PointerTarget {
  public:
    virtual ~PointerTarget() = default;
    // Whether drags started on it (or on UI below it) go to it: true for scroll views and
    // draggables, false for buttons, so a drag on a button in a list scrolls the list.
    virtual bool takesDrags() const { return false; }
    // Whether a tap on it does something now (the pointer shows a hand over it, and keys may
    // press it): false for a button that is not interactable.
    virtual bool tappable() const { return true; }
};

}  // namespace tilltime
