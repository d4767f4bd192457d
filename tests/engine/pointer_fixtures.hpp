#pragma once

#include <string>
#include <string_view>

#include "engine/engine_fixtures.hpp"
#include "engine/input/input.hpp"
#include "engine/physics/collider2d.hpp"
#include "engine/render/graphics.hpp"
#include "engine/ui/button.hpp"

// Scenes for pointer tests: the main camera at the origin (100 screen pixels a world unit, the
// world's origin at the screen's centre), canvases, images and buttons, and pointer gestures.
namespace tilltime::test {

// Notes pointer hooks in the journal as "name.hook@x,y" (screen pixels).
class PointerProbe : public Behaviour<PointerProbe>, public PointerTarget {
  public:
    static constexpr std::string_view kType = "PointerProbe";
    std::string name = "probe";
    bool drags = false;

    bool takesDrags() const override { return drags; }
    void note(std::string_view hook, const PointerEvent& e) {
        journal().push_back(name + "." + std::string(hook) + "@" +
                            std::to_string(int(e.position.x)) + "," +
                            std::to_string(int(e.position.y)));
    }
    void onPointerDown(const PointerEvent& e) override { note("down", e); }
    void onPointerUp(const PointerEvent& e) override { note("up", e); }
    void onPointerClick(const PointerEvent& e) override { note("click", e); }
    void onBeginDrag(const PointerEvent& e) override { note("beginDrag", e); }
    void onDrag(const PointerEvent& e) override { note("drag", e); }
    void onEndDrag(const PointerEvent& e) override { note("endDrag", e); }
};

// The same hooks on a component that does not mark itself as a pointer target.
class PlainProbe : public Behaviour<PlainProbe> {
  public:
    static constexpr std::string_view kType = "PlainProbe";
    std::string name = "plain";
    void note(std::string_view hook) { journal().push_back(name + "." + std::string(hook)); }
    void onPointerDown(const PointerEvent&) override { note("down"); }
    void onPointerUp(const PointerEvent&) override { note("up"); }
    void onPointerClick(const PointerEvent&) override { note("click"); }
    void onBeginDrag(const PointerEvent&) override { note("beginDrag"); }
    void onDrag(const PointerEvent&) override { note("drag"); }
    void onEndDrag(const PointerEvent&) override { note("endDrag"); }
};

inline Camera& addMainCamera(World& w) {
    Object& o = w.createObject("Main Camera");
    o.setTag("MainCamera");
    o.transform.position = {0, 0, -10};
    return o.add<Camera>();
}

inline Canvas& addCanvas(World& w, std::string name, int sortingOrder = 0,
                         RenderMode mode = RenderMode::ScreenSpace) {
    Canvas& c = w.createObject(std::move(name)).add<Canvas>();
    c.sortingOrder = sortingOrder;
    c.renderMode = mode;
    return c;
}

// An image of `size` at canvas pixel `at` (y up from the canvas centre).
inline Image& addImage(Object& parent, std::string name, Vec2 at, Vec2 size) {
    Object& o = parent.createChild(std::move(name));
    o.transform.position = {at.x, at.y, 0};
    Image& image = o.add<Image>();
    image.size = size;
    return image;
}

// A button on an image; clicking it notes "name.onClick" in the journal.
inline Button& addButton(Object& parent, const std::string& name, Vec2 at, Vec2 size) {
    Image& image = addImage(parent, name, at, size);
    Button& b = image.object().add<Button>();
    b.onClick.add([name] { journal().push_back(name + ".onClick"); });
    return b;
}

// A box collider of `size` world units at world point `at`.
inline BoxCollider2D& addBox(World& w, std::string name, Vec2 at, Vec2 size) {
    Object& o = w.createObject(std::move(name));
    o.transform.position = {at.x, at.y, 0};
    BoxCollider2D& box = o.add<BoxCollider2D>();
    box.size = size;
    return box;
}

inline Vec2 canvasPointOnScreen(Vec2 canvas) {
    return ReferenceView::canvasToScreen(canvas);
}
inline Vec2 worldPointOnScreen(Vec2 world) {
    return {640 + 100 * world.x, 360 - 100 * world.y};
}

// A press and release at one point, a frame each.
inline void tap(World& w, Vec2 screen) {
    w.service<Input>().pointerDown(screen);
    w.step(kFrame);
    w.service<Input>().pointerUp(screen);
    w.step(kFrame);
}

}  // namespace tilltime::test
