/*
 * Starts camera glides and sprite sizing by filling in fields of a helper component on the same
 * object and leaving the rest of the work to it. Glides in and out share one CameraZoom, found
 * through ZoomOf, so that a later call takes over the glide already under way. ZoomIn and ZoomOut
 * are those glides with every canvas put in world space first. The sizing calls need an enabled
 * CustomSprite and log an error without one.
 */
#include "game/presentation/extension_methods.hpp"

#include "engine/world.hpp"
#include "game/presentation/camera_zoom.hpp"
#include "game/presentation/custom_sprite.hpp"

namespace tilltime {

namespace {

constexpr float kCameraZ = -10;
constexpr float kPixelsPerUnit = 100;
constexpr const char* kNoCustomSprite = "No Custom Sprite Component Found..";

// A disabled CustomSprite counts as missing, so the callers need only one null check.
CustomSprite* enabledCustomSprite(const SpriteRenderer& renderer) {
    CustomSprite* sizing = renderer.object().get<CustomSprite>();
    return sizing && sizing->enabled() ? sizing : nullptr;
}

}  // namespace

void ExtensionMethods::CanvasesToWorldSpace(World& world) {
    world.forEachObject([](Object& o) {
        for (Canvas* canvas : o.getAll<Canvas>()) canvas->renderMode = RenderMode::WorldSpace;
    });
}

CameraZoom* ExtensionMethods::ZoomOf(const Camera& camera) {
    // A zoom about to be destroyed is passed over; otherwise GlideIn would write its target into a
    // component that is going away instead of adding a new one.
    for (CameraZoom* zoom : camera.object().getAll<CameraZoom>())
        if (!zoom->destroyPending()) return zoom;
    return nullptr;
}

CameraZoom& ExtensionMethods::GlideIn(Camera& camera, Vec3 position, float value) {
    CameraZoom* zoom = ZoomOf(camera);
    if (!zoom) zoom = &camera.object().add<CameraZoom>();
    // The camera keeps its fixed depth whatever z is passed: a position of (3, 2, 5) gives the
    // target (3, 2, -10).
    zoom->toPosition = {position.x, position.y, kCameraZ};
    zoom->value = value;
    zoom->t = 0;
    zoom->doZoomIn = true;
    return *zoom;
}

bool ExtensionMethods::GlideOut(Camera& camera) {
    CameraZoom* zoom = ZoomOf(camera);
    // Only GlideIn adds a CameraZoom, so without one there is no earlier view to return to.
    if (!zoom) return false;
    zoom->t = 0;
    zoom->doZoomIn = false;
    return true;
}

CameraZoom& ExtensionMethods::ZoomIn(Camera& camera, Vec3 position, float value) {
    CanvasesToWorldSpace(camera.world());
    return GlideIn(camera, position, value);
}

bool ExtensionMethods::ZoomOut(Camera& camera) {
    // This runs before the zoom is looked up, so the canvases change even when the result is
    // false.
    CanvasesToWorldSpace(camera.world());
    return GlideOut(camera);
}

void ExtensionMethods::MakePixelPerfect(SpriteRenderer& spriteRenderer) {
    CustomSprite* sizing = enabledCustomSprite(spriteRenderer);
    if (!sizing) {
        spriteRenderer.log().error(kNoCustomSprite);
        return;
    }
    // A sprite of 1.28 by 0.64 units gives 128 by 64 pixels; a renderer without a sprite gives 0
    // by 0.
    const Vec2 units = spriteRenderer.sprite ? spriteRenderer.sprite->unitSize() : Vec2{};
    sizing->height = units.y * kPixelsPerUnit;
    sizing->width = units.x * kPixelsPerUnit;
    sizing->PixelPerfect();
}

void ExtensionMethods::MakeCustomPixel(SpriteRenderer& spriteRenderer, float width, float height) {
    CustomSprite* sizing = enabledCustomSprite(spriteRenderer);
    if (!sizing) {
        spriteRenderer.log().error(kNoCustomSprite);
        return;
    }
    sizing->customPixelVector = {width, height};
    sizing->CustomPixel();
}

void ExtensionMethods::ResetAndPlay(Tweener& tween) {
    tween.ResetToBeginning();
    tween.PlayForward();
}

void ExtensionMethods::XScaleSetter(Object& object, float x) {
    object.transform.scale.x = x;
}

void ExtensionMethods::YScaleSetter(Object& object, float y) {
    object.transform.scale.y = y;
}

float ExtensionMethods::XScaleGetter(const Object& object) {
    return object.transform.scale.x;
}

float ExtensionMethods::YScaleGetter(const Object& object) {
    return object.transform.scale.y;
}

}  // namespace tilltime
