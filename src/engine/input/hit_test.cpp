/*
 * Finds the object under a screen point, and the other way round gives a screen point on an
 * object. The UI is searched first, canvas by canvas, each in its own coordinates and from the top
 * of its drawing order down; colliders are tried in world space through the main camera only if no
 * UI graphic is hit. Canvases and colliders are ranked by the same sort, on sorting order and then
 * on position in the scene.
 */
#include "engine/input/hit_test.hpp"

#include <algorithm>
#include <vector>

#include "engine/input/ui_space.hpp"
#include "engine/physics/collider2d.hpp"
#include "engine/ui/scroll_rect.hpp"
#include "engine/world.hpp"

namespace tilltime {

namespace {

// A graphic the pointer can hit: a UI graphic (not a world sprite) that is a raycast target.
bool takesHits(const Graphic& g) {
    // World sprites are graphics too, but they are reached through their colliders in hitCollider.
    return g.raycastTarget && g.isActiveAndEnabled() && !dynamic_cast<const SpriteRenderer*>(&g);
}

// The rectangle an object clips its descendants to, if it clips them.
std::optional<Rect> clipOf(const Object& o, const Object& canvas) {
    // An enabled mask takes precedence over a scroll rect on the same object.
    if (const auto* mask = o.get<RectMask>(); mask && mask->enabled())
        return canvasRectAround(o, canvas, mask->size);
    if (const auto* scroll = o.get<ScrollRect>(); scroll && scroll->enabled())
        return canvasRectAround(o, canvas, scroll->viewportSize);
    return std::nullopt;
}

// The topmost hit in the subtree of `o`, in reverse drawing order: later children first, an
// object's own graphic under its children. `point` lies inside every clip above `o`.
Object* hitInTree(Object& o, const Object& canvas, Vec2 point) {
    // Checking the object's own flag is enough, since the walk starts at an active canvas and
    // turns back at each inactive object.
    if (!o.activeSelf()) return nullptr;
    const auto clip = clipOf(o, canvas);
    // The clip holds for the children only; the object's own graphic is still tested when the
    // point lies outside it.
    if (!clip || clip->contains(point))
        for (std::size_t i = o.childCount(); i-- > 0;)
            if (Object* hit = hitInTree(*o.child(i), canvas, point)) return hit;
    for (const Graphic* g : o.getAll<Graphic>())
        if (takesHits(*g) && g->bounds().contains(point)) return &o;
    return nullptr;
}

struct Ordered {
    Component* component;
    int sorting;
    int sceneIndex;
};

// Topmost first: a higher sorting order, then later in scene order.
void sortTopmostFirst(std::vector<Ordered>& list) {
    // Orders 0, 5, 5 at scene indexes 1, 2, 3 come out as 3, 2, 1. Colliders on one object tie on
    // both keys, and the stable sort keeps them in the order they were found.
    std::stable_sort(list.begin(), list.end(), [](const Ordered& a, const Ordered& b) {
        if (a.sorting != b.sorting) return a.sorting > b.sorting;
        return a.sceneIndex > b.sceneIndex;
    });
}

Object* hitUi(World& world, Vec2 screen) {
    std::vector<Ordered> screenSpace, worldSpace;
    int index = 0;
    world.forEachObject([&](Object& o) {
        ++index;
        Canvas* c = o.get<Canvas>();
        // Only a canvas that canvasOf names for its own object starts a walk.
        if (!c || !c->isActiveAndEnabled() || canvasOf(o) != c) return;
        (c->renderMode == RenderMode::ScreenSpace ? screenSpace : worldSpace)
            .push_back({c, c->sortingOrder, index});
    });
    sortTopmostFirst(screenSpace);
    sortTopmostFirst(worldSpace);
    // Every screen-space canvas comes before every world-space one, whatever their sorting orders.
    for (const auto* list : {&screenSpace, &worldSpace})
        for (const Ordered& entry : *list) {
            // The cast holds because hitUi puts nothing but canvases into these lists.
            const auto& canvas = static_cast<const Canvas&>(*entry.component);
            const auto point = screenToCanvasSpace(canvas, screen);
            if (!point) continue;
            if (Object* hit = hitInTree(canvas.object(), canvas.object(), *point)) return hit;
        }
    return nullptr;
}

Object* hitCollider(World& world, Vec2 screen) {
    const Camera* camera = Camera::main(world);
    if (!camera) return nullptr;
    const Vec2 point = camera->screenToWorld(screen);
    std::vector<Ordered> hits;
    int index = 0;
    world.forEachObject([&](Object& o) {
        // Counts every object, with or without a collider, so the index follows the visiting order
        // of the scene.
        ++index;
        for (Collider2D* c : o.getAll<Collider2D>()) {
            if (!c->isActiveAndEnabled() || !c->containsPoint(point)) continue;
            // Without a sprite the collider ranks as order 0, so it loses to a sprite at 1 and
            // wins over one at -1.
            const auto* sprite = o.get<SpriteRenderer>();
            hits.push_back({c, sprite ? sprite->sortingOrder : 0, index});
        }
    });
    sortTopmostFirst(hits);
    return hits.empty() ? nullptr : &hits.front().component->object();
}

}  // namespace

PointerHit raycast(World& world, Vec2 screen) {
    // The flag tells the caller whether a collider (true) or a UI graphic (false) was hit.
    if (Object* ui = hitUi(world, screen)) return {ui, false};
    if (Object* body = hitCollider(world, screen)) return {body, true};
    return {};
}

// Prefers a graphic to a collider, as raycast does. Clips and objects lying on top are not
// considered, so a raycast at the returned point may find something else. The result is empty for
// an inactive object, for one with nothing to hit, and for a collider without a main camera.
std::optional<Vec2> hitAreaCenter(const Object& object) {
    if (!object.activeInHierarchy()) return std::nullopt;
    if (const Canvas* canvas = canvasOf(object); canvas && canvas->isActiveAndEnabled())
        for (const Graphic* g : object.getAll<Graphic>())
            if (takesHits(*g)) return canvasSpaceToScreen(*canvas, g->bounds().center());
    for (const Collider2D* c : object.getAll<Collider2D>())
        if (c->isActiveAndEnabled())
            if (const Camera* camera = Camera::main(object.world()))
                return camera->worldToScreen(c->worldCenter());
    return std::nullopt;
}

}  // namespace tilltime
