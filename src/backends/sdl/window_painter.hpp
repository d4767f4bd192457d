#pragma once

#include <memory>

#include "backends/sdl/offscreen.hpp"
#include "backends/sdl/sdl_painter.hpp"
#include "backends/sdl/sdl_window.hpp"

namespace tilltime::sdl {

// Paints frames into the game's window and shows them. With a GPU, straight through the
// window's renderer. With SDL's software renderer, into an offscreen picture of the reference
// view (where the painter's fast blits apply), which is then copied into the window,
// letterboxed and scaled in one pass.
class WindowPainter : public Painter {
  public:
    WindowPainter(SdlWindow& window, SurfaceSource& source);
    void paint(const DrawList& list) override;

  private:
    SdlWindow& window_;
    std::unique_ptr<SdlPainter> direct_;  // with a GPU
    std::unique_ptr<Offscreen> view_;     // without one
    TexturePtr frame_;                    // the view, as a texture of the window's renderer
};

}  // namespace tilltime::sdl
