#pragma once

#include <cstdint>
#include <memory>

#include "backends/sdl/offscreen.hpp"
#include "backends/sdl/sdl_painter.hpp"
#include "backends/sdl/sdl_window.hpp"

namespace tilltime::sdl {

// Paints frames into the game's window and shows them. With a GPU, straight through the
// window's renderer. With SDL's software renderer, into an offscreen picture of the reference
// view (where the painter's fast blits apply), which is then copied into the window,
// letterboxed and scaled in one pass. A frame that would show just what the window shows
// already is not drawn, unless the window was exposed or resized since.
class WindowPainter : public Painter {
  public:
    WindowPainter(SdlWindow& window, SurfaceSource& source);
    void paint(const DrawList& list) override;
    // Frames drawn and presented so far.
    std::int64_t framesShown() const { return framesShown_; }

  private:
    SdlWindow& window_;
    std::unique_ptr<SdlPainter> direct_;  // with a GPU
    std::unique_ptr<Offscreen> view_;     // without one
    TexturePtr frame_;                    // the view, as a texture of the window's renderer
    DrawList shown_;                      // what the window shows
    std::int64_t framesShown_ = 0;
};

}  // namespace tilltime::sdl
