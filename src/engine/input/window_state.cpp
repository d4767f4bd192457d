/*
 * Carries window changes between backend and game. Reported focus and visibility wait for
 * inputPhase, while a fullscreen request waits until takeFullscreenRequest collects it, a later
 * request replacing an earlier one.
 */
#include "engine/input/window_state.hpp"

#include "engine/audio/audio.hpp"

namespace tilltime {

void WindowState::requestFullscreen(bool on) {
    if (!hasBackend_) {
        fullscreen_ = on;
        return;
    }
    fullscreenRequested_ = true;
    requestedOn_ = on;
}

bool WindowState::takeFullscreenRequest(bool& on) {
    if (!fullscreenRequested_) return false;
    fullscreenRequested_ = false;
    on = requestedOn_;
    return true;
}

void WindowState::inputPhase() {
    // Read before the pending values are applied, so wentAway_ marks only the change itself.
    const bool wasHere = focused_ && visible_;
    if (pendingFocus_ >= 0) focused_ = pendingFocus_ == 1;
    if (pendingVisible_ >= 0) {
        const bool visible = pendingVisible_ == 1;
        if (visible != visible_) world_.service<Audio>().setPaused(!visible);
        visible_ = visible;
    }
    pendingFocus_ = pendingVisible_ = -1;
    wentAway_ = wasHere && !(focused_ && visible_);
}

}  // namespace tilltime
