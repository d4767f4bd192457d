/*
 * Finds the main camera afresh for each call and leaves the movement to ExtensionMethods; this
 * class only times the return.
 */
#include "game/presentation/camera_focus.hpp"

#include "engine/render/graphics.hpp"
#include "engine/world.hpp"
#include "game/presentation/extension_methods.hpp"

namespace tilltime {

void CameraFocus::describe(OpTable& t) {
    t.add<&CameraFocus::Focus>("Focus");
    t.add<&CameraFocus::Release>("Release");
}

void CameraFocus::Focus() {
    Camera* camera = Camera::main(world());
    const Object* onto = target.get();
    if (!camera || !onto) return;
    ExtensionMethods::GlideIn(*camera, onto->worldPosition(), size);
    // A repeated Focus restarts the hold: with 3 s, calls at 0 and 2 release at 5, not at 3.
    cancelInvoke("Release");
    invoke("Release", holdSeconds);
}

void CameraFocus::Release() {
    // An early Release drops the queued one, which would otherwise glide out again.
    cancelInvoke("Release");
    if (Camera* camera = Camera::main(world())) ExtensionMethods::GlideOut(*camera);
}

}  // namespace tilltime
