#pragma once

#include <string>

#include "backends/sdl/font_book.hpp"
#include "backends/sdl/surface_source.hpp"

namespace tilltime {
class World;
}

namespace tilltime::sdl {

// What drawing needs in every run, the fonts and the pictures, made the world's for as long as
// this lives. Headless runs draw only for screenshots; pictures are rasterised when first
// drawn, so they cost nothing otherwise.
class Graphics {
  public:
    explicit Graphics(World& world);
    ~Graphics();
    Graphics(const Graphics&) = delete;
    Graphics& operator=(const Graphics&) = delete;

    World& world() { return world_; }
    SurfaceSource& source() { return source_; }

    // Draws the last frame painted (or, before any, the world as it is) offscreen into a PNG.
    bool saveScreenshot(bool framePainted, const std::string& file, std::string& error);

  private:
    World& world_;
    FontBook fonts_;
    SurfaceSource source_;
};

}  // namespace tilltime::sdl
