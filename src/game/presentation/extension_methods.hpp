#pragma once

#include "engine/render/graphics.hpp"
#include "engine/transform.hpp"
#include "engine/tween/tweener.hpp"

namespace tilltime {

class CameraZoom;

// Free operations on scene objects: the camera's zoom, the pixel sizing of sprites and a few
// small scale and tween helpers.
struct ExtensionMethods {
    // Switches every canvas to world space, then glides the camera to `position` (its z is
    // not used) and the orthographic size `value`, adding a CameraZoom to the camera's object
    // when it has none. Returns the zoom.
    static CameraZoom& ZoomIn(Camera& camera, Vec3 position, float value);
    // Switches every canvas to world space and glides the camera back to the view it had
    // before its first zoom-in. Without a zoom on the camera nothing happens (false).
    static bool ZoomOut(Camera& camera);

    // The glides alone, for scenes whose screen-space canvases must stay where they are.
    static CameraZoom& GlideIn(Camera& camera, Vec3 position, float value);
    static bool GlideOut(Camera& camera);
    // Every canvas of the loaded scenes in world space; nothing switches them back.
    static void CanvasesToWorldSpace(World& world);
    // The zoom on the camera's object that is not on its way out, or nullptr.
    static CameraZoom* ZoomOf(const Camera& camera);

    // Through the CustomSprite on the renderer's object, when it has an enabled one;
    // otherwise the error "No Custom Sprite Component Found.." and no change.
    static void MakePixelPerfect(SpriteRenderer& spriteRenderer);
    static void MakeCustomPixel(SpriteRenderer& spriteRenderer, float width, float height);

    static void ResetAndPlay(Tweener& tween);
    static void XScaleSetter(Object& object, float x);
    static void YScaleSetter(Object& object, float y);
    static float XScaleGetter(const Object& object);
    static float YScaleGetter(const Object& object);
};

}  // namespace tilltime
