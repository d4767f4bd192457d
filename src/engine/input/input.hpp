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
// input phase routes them: a press goes to the topmost hit target under the pointer (UI first,
// then 2D colliders, both topmost in drawing order first), to the first component on it or its
// ancestors that takes pointer events. Release over the pressed object is a click; moving a
// pressed pointer more than a few pixels is a drag.
class Input : public Subsystem {
public:
    explicit Input(World& world) : world_(world) {}

    void pointerDown(Vec2 screen);
    void pointerMove(Vec2 screen);
    void pointerUp(Vec2 screen);
    // Key names: "Escape" (also the device's back key), "F11", "Return", "Space", "0".."9",
    // "A".."Z", "Left", "Right", "Up", "Down", "Backspace".
    void keyDown(std::string name);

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
    World& world_;
    std::vector<Raw> queue_;
    std::vector<std::string> keysThisFrame_;
    bool held_ = false;
    bool dragging_ = false;
    Vec2 position_;
    Vec2 pressPosition_;
    Ref<Object> pressed_;  // the handler object of the current press
};

// Marks a component as one that takes pointer events (buttons, scroll views, draggables):
// the router delivers to the first object, from the hit one up, that holds such a component.
class PointerTarget {
public:
    virtual ~PointerTarget() = default;
};

}  // namespace tilltime
