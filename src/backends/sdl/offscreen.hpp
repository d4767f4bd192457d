#pragma once

#include <memory>
#include <string>

#include "backends/sdl/sdl_painter.hpp"

namespace tilltime::sdl {

// A picture of the reference view's size drawn by SDL's software renderer: screenshots of
// headless runs, and tests that look at pixels. No window or video driver is needed.
class Offscreen {
  public:
    explicit Offscreen(SurfaceSource& source);
    // False (with SDL's reason) when the picture or its renderer could not be made.
    bool ok() const { return painter_ != nullptr; }
    const std::string& error() const { return error_; }

    // Draws the list; the picture stays until the next draw, which draws only where its list
    // differs, unless the picture was invalidated since.
    SDL_Surface* draw(const DrawList& list);
    void invalidate() {
        if (painter_) painter_->invalidate();
    }
    SDL_Surface* surface() const { return surface_.get(); }
    SDL_Renderer* renderer() const { return renderer_.get(); }
    bool savePng(const std::string& path, std::string& error) const;
    const SdlPainter& painter() const { return *painter_; }

  private:
    SurfacePtr surface_;
    RendererPtr renderer_;
    std::unique_ptr<SdlPainter> painter_;
    std::string error_;
};

// The colour of one pixel of a kPixelFormat surface.
SDL_Color pixelAt(SDL_Surface* surface, int x, int y);

}  // namespace tilltime::sdl
