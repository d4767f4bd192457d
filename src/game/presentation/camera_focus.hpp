#pragma once

#include "engine/component.hpp"
#include "engine/handle.hpp"

namespace tilltime {

// Glides the main camera onto `target` at the orthographic size `size` ("Focus") and, after
// `holdSeconds` of scaled time, back to the view it had ("Release"), through the camera's
// CameraZoom. The canvases keep their render modes: the HUD and the panels stay on the screen
// while the world is zoomed.
class CameraFocus : public Behaviour<CameraFocus> {
  public:
    static constexpr std::string_view kType = "CameraFocus";
    // "Focus" and "Release".
    static void describe(OpTable& t);

    Ref<Object> target;
    float size = 2.4f;
    float holdSeconds = 3;

    void Focus();
    void Release();
};

}  // namespace tilltime
