#pragma once

#include <string>

#include "engine/world.hpp"

namespace tilltime {

// The shape the pointer takes over the window.
enum class PointerShape { Arrow, Hand };

// The game's window as the game sees it, whichever backend runs it: whether it has the focus
// and is on screen, whether it fills the screen, the pointer's shape and the picture it shows
// as its icon. The backend reports focus and visibility (the headless backend and scripts may
// raise them too); they take effect in the input phase of the next frame. While the window is
// hidden the sound is paused.
class WindowState : public Subsystem {
  public:
    explicit WindowState(World& world) : world_(world) {}

    // From the backend.
    void focusChanged(bool focused) { pendingFocus_ = focused; }
    void visibilityChanged(bool visible) { pendingVisible_ = visible; }
    // What the window really is now (after a request, or F11).
    void fullscreenChanged(bool fullscreen) { fullscreen_ = fullscreen; }

    bool focused() const { return focused_; }
    bool visible() const { return visible_; }
    // True in the frame the window lost the focus or went off the screen.
    bool wentAway() const { return wentAway_; }

    // Asks the backend for fullscreen or a window; without one the state simply follows.
    void requestFullscreen(bool on);
    bool fullscreen() const { return fullscreen_; }
    // A request not yet taken by the backend.
    bool takeFullscreenRequest(bool& on);

    void setPointerShape(PointerShape shape) { pointerShape_ = shape; }
    PointerShape pointerShape() const { return pointerShape_; }

    // The sprite the window shows as its icon ("" for none).
    std::string iconSprite;

    // Whether a backend applies the requests (a window): headless runs leave it false.
    void setHasBackend(bool has) { hasBackend_ = has; }

    void inputPhase() override;

  private:
    World& world_;
    int pendingFocus_ = -1;  // -1: no change reported
    int pendingVisible_ = -1;
    bool focused_ = true;
    bool visible_ = true;
    bool wentAway_ = false;
    bool fullscreen_ = false;
    bool fullscreenRequested_ = false;
    bool requestedOn_ = false;
    bool hasBackend_ = false;
    PointerShape pointerShape_ = PointerShape::Arrow;
};

}  // namespace tilltime
