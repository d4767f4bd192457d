#pragma once

#include "engine/component.hpp"
#include "engine/handle.hpp"
#include "engine/render/graphics.hpp"
#include "engine/transform.hpp"

namespace tilltime {

// Sits on the camera's object and glides the camera from the view it had when the component
// started to a target point and orthographic size (a zoom-in, which then rests there), or back
// to that first view (a zoom-out, after which the component takes itself off the camera).
// Position and size grow towards the target by 0.8 of the way a second of scaled time from
// the view at the start of the glide, so both arrive together after 1.25 s.
class CameraZoom : public Behaviour<CameraZoom> {
  public:
    static constexpr std::string_view kType = "CameraZoom";
    // "ZoomIn" and "ZoomOut".
    static void describe(OpTable& t);

    Vec3 toPosition;
    float value = 0;
    Vec3 initialPos;
    float initialvalue = 0;

    // Turn towards the zoom-in target, or back towards the first view. Only the size's
    // progress starts again: the position glide goes on with the progress it had.
    void ZoomIn();
    void ZoomOut();

    bool zoomingIn() const { return doZoomIn; }

    void start() override;
    void update() override;

  private:
    friend struct ExtensionMethods;

    bool doZoomIn = false;
    float t = 0;
    float pos_t = 0;
    Ref<Camera> cache_camera;
    float init_ortho = 0;
    Vec3 lastPosition;  // where the current glide began; (0, 0, 0) for a new component
};

}  // namespace tilltime
