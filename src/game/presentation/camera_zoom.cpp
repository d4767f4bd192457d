/*
 * Each update either moves the camera one step or, once its position matches the target, rests and
 * records the starting point for the next glide. Position and size run on separate progress
 * values, pos_t and t, because turning round resets only the size's. start must run first, since
 * it takes the view that a zoom-out returns to.
 */
#include "game/presentation/camera_zoom.hpp"

#include <algorithm>

#include "engine/world.hpp"

namespace tilltime {

namespace {

constexpr float kCameraZ = -10;
constexpr float kGlideRate = 0.04f;   // of the way per frame-time unit...
constexpr float kGlideSpeed = 20.0f;  // ... times this: 0.8 of the way a second

float lerpClamped(float a, float b, float s) {
    return a + (b - a) * std::clamp(s, 0.0f, 1.0f);
}

// The engine's vector inequality: not within a squared distance of 1e-10.
bool differ(Vec3 a, Vec3 b) {
    const Vec3 d = a - b;
    // The limit is squared, so points closer than 0.00001 units count as equal.
    return d.x * d.x + d.y * d.y + d.z * d.z >= 1e-10f;
}

}  // namespace

void CameraZoom::describe(OpTable& t) {
    t.add<&CameraZoom::ZoomIn>("ZoomIn");
    t.add<&CameraZoom::ZoomOut>("ZoomOut");
}

void CameraZoom::ZoomIn() {
    t = 0;
    doZoomIn = true;
}

void CameraZoom::ZoomOut() {
    t = 0;
    doZoomIn = false;
}

void CameraZoom::start() {
    cache_camera = object().get<Camera>();
    initialvalue = cache_camera ? cache_camera->orthographicSize : 0;
    initialPos = object().transform.position;
    init_ortho = initialvalue;
}

void CameraZoom::update() {
    Camera* camera = cache_camera.get();
    if (!camera) return;
    Transform& at = object().transform;
    const Vec3 p = at.position;
    const Vec3 target = doZoomIn ? toPosition : initialPos;
    const float size = doZoomIn ? value : initialvalue;
    // Position alone decides whether a glide is on. The steps below always write kCameraZ as z, so
    // a target with another z never counts as reached.
    if (differ(p, target)) {
        at.position = {lerpClamped(lastPosition.x, target.x, pos_t),
                       lerpClamped(lastPosition.y, target.y, pos_t), kCameraZ};
        camera->orthographicSize = lerpClamped(init_ortho, size, t);
        const auto dt = static_cast<float>(time().deltaTime);
        // Progress is added after the write, so a glide's first frame still shows its start. With
        // frames of 0.25 s each adds 0.2, and the sixth update lands on the target.
        t += dt * kGlideRate * kGlideSpeed;
        pos_t += dt * kGlideRate * kGlideSpeed;
        log().info("++++++++++");
        return;
    }
    log().info("***********");
    lastPosition = {p.x, p.y, kCameraZ};
    init_ortho = camera->orthographicSize;
    t = 0;
    pos_t = 0;
    // After a zoom-in the component stays, because it holds the first view needed for the way
    // back.
    if (!doZoomIn) destroy();
}

}  // namespace tilltime
