/*
 * Works out where objects lie on their canvas or in the world, and finds the camera and canvas
 * that apply. The bounds methods chain local transforms up the parents with transformTo, then box
 * the result with mapBounds. Camera::main searches the active tree, and the camera's two point
 * maps convert between world units and reference-screen pixels.
 */
#include "engine/render/graphics.hpp"

#include <algorithm>

#include "engine/render/affine.hpp"
#include "engine/world.hpp"

namespace tilltime {

Affine transformTo(const Object& object, const Object* ancestor) {
    Affine m = Affine::local(object.transform);
    // Each parent goes on the left, as the right-hand map is applied first. The ancestor's own
    // transform is left out, which makes the result relative to its space.
    for (const Object* p = object.parent(); p && p != ancestor; p = p->parent())
        m = Affine::local(p->transform) * m;
    return m;
}

Rect mapBounds(const Affine& m, const Rect& local) {
    // All four corners are needed: after a turn, any of them can be the outermost.
    const Vec2 corners[] = {m.apply({local.x0, local.y0}), m.apply({local.x1, local.y0}),
                            m.apply({local.x0, local.y1}), m.apply({local.x1, local.y1})};
    Rect r{corners[0].x, corners[0].y, corners[0].x, corners[0].y};
    for (const Vec2& p : corners) {
        r.x0 = std::min(r.x0, p.x);
        r.y0 = std::min(r.y0, p.y);
        r.x1 = std::max(r.x1, p.x);
        r.y1 = std::max(r.y1, p.y);
    }
    return r;
}

namespace {

// The box of `size` around a UI object, in the pixels of its canvas.
Rect canvasBounds(const Component& c, Vec2 size) {
    const Canvas* canvas = canvasOf(c.object());
    const Object* canvasObject = canvas ? &canvas->object() : nullptr;
    // transformTo looks for the ancestor only among the parents, so passing the object itself
    // would give the world map.
    if (canvasObject == &c.object()) return Rect::around({0, 0}, size);
    return mapBounds(transformTo(c.object(), canvasObject), Rect::around({0, 0}, size));
}

// Returns only a camera tagged MainCamera, depth first. The first enabled camera of any tag is
// left in firstActive, which is shared across roots as the fallback.
const Camera* findCamera(const Object& o, const Camera*& firstActive) {
    if (!o.activeSelf()) return nullptr;
    for (std::size_t i = 0; i < o.componentCount(); ++i) {
        const Component* c = o.componentAt(i);
        if (c->typeName() != Camera::kType || !c->enabled()) continue;
        const auto* camera = static_cast<const Camera*>(c);
        if (o.tag() == "MainCamera") return camera;
        if (!firstActive) firstActive = camera;
    }
    for (const auto& child : o.children())
        if (const Camera* tagged = findCamera(*child, firstActive)) return tagged;
    return nullptr;
}

}  // namespace

Rect SpriteRenderer::bounds() const {
    // Without a sprite the box shrinks to a point at the object's position.
    const Vec2 size = sprite ? sprite->unitSize() : Vec2{};
    return mapBounds(transformTo(object(), nullptr), Rect::around({0, 0}, size));
}

void Image::setNativeSize() {
    if (sprite) size = {static_cast<float>(sprite->width), static_cast<float>(sprite->height)};
}

Rect Image::bounds() const {
    return canvasBounds(*this, size);
}

Rect Text::bounds() const {
    return canvasBounds(*this, size);
}

// A tagged camera wins even over an untagged one found earlier. The result is nullptr when no
// enabled camera sits on an active object.
Camera* Camera::main(World& world) {
    const Camera* firstActive = nullptr;
    for (const bool kept : {false, true})
        for (const auto& root : world.roots())
            if (root->keptAlive() == kept)
                if (const Camera* tagged = findCamera(*root, firstActive))
                    return const_cast<Camera*>(tagged);
    return const_cast<Camera*>(firstActive);
}

Vec2 Camera::screenToWorld(Vec2 screen) const {
    const Vec2 centre = object().worldPosition().xy();
    const float ppu = pixelsPerUnit();
    // Screen y runs down and world y up, so the subtraction is reversed for y.
    return {centre.x + (screen.x - ReferenceView::kWidth / 2.0f) / ppu,
            centre.y + (ReferenceView::kHeight / 2.0f - screen.y) / ppu};
}

// Must agree with the map DrawListBuilder::build makes, or points would not match what is drawn.
Vec2 Camera::worldToScreen(Vec2 world) const {
    const Vec2 centre = object().worldPosition().xy();
    const float ppu = pixelsPerUnit();
    return {ReferenceView::kWidth / 2.0f + (world.x - centre.x) * ppu,
            ReferenceView::kHeight / 2.0f - (world.y - centre.y) * ppu};
}

Canvas* canvasOf(const Object& object) {
    Canvas* outermost = nullptr;
    // Goes on to the root instead of stopping at the first canvas, because a nested canvas is
    // drawn as part of the outer one.
    for (const Object* o = &object; o; o = o->parent())
        if (Component* c = o->componentOfType(Canvas::kType)) outermost = static_cast<Canvas*>(c);
    return outermost;
}

}  // namespace tilltime
