#pragma once

#include <cstdint>
#include <memory>

#include "backends/sdl/offscreen.hpp"
#include "backends/sdl/sdl_painter.hpp"
#include "backends/sdl/sdl_window.hpp"

namespace tilltime::sdl {

// Paints frames into the game's window and shows them. With a GPU, straight through the
// window's renderer. With SDL's software renderer and a window of the reference view's size,
// straight into the window's own pixels (where the painter's fast blits apply); in a window
// of another size, into an offscreen picture of the view, which is then copied into the
// window, letterboxed and scaled in one pass. A frame that would show just what the window
// shows already is not drawn, unless the window was exposed or resized since.
class WindowPainter : public Painter {
  public:
    WindowPainter(SdlWindow& window, SurfaceSource& source);
    void paint(const DrawList& list) override;
    // Frames drawn and presented so far.
    std::int64_t framesShown() const { return framesShown_; }
    // Whether the last frame went straight into the window's pixels.
    bool drewIntoTheWindow() const { return direct_ != nullptr; }

  private:
    // The window's pixels, when a software frame can be drawn straight into them.
    SDL_Surface* windowPixels() const;
    // Draws into the offscreen view and copies it into the window; false without the view.
    bool paintScaled(const DrawList& list);

    SdlWindow& window_;
    SurfaceSource& source_;
    std::unique_ptr<SdlPainter> renderer_;  // through the window's renderer: with a GPU
    std::unique_ptr<SdlPainter> direct_;    // into the window's pixels
    SDL_Surface* directTarget_ = nullptr;   // the pixels direct_ draws into
    std::unique_ptr<Offscreen> view_;       // a software window of another size
    TexturePtr frame_;                      // the view, as a texture of the window's renderer
    DrawList shown_;                        // what the window shows
    std::int64_t framesShown_ = 0;
};

}  // namespace tilltime::sdl
