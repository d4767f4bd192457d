#pragma once

// A picture kept for blits as runs along its rows: see-through pixels skipped, opaque ones
// copied, the rest blended. Like SDL's run-length encoded surfaces, but blitted within any
// rectangle given, and from several threads at once into rows of the same target that do not
// overlap: nothing of it changes once made.
#include <cstdint>
#include <vector>

#include "backends/sdl/sdl_handles.hpp"

namespace tilltime::sdl {

class RunPicture {
  public:
    // From a kPixelFormat picture with straight alpha.
    explicit RunPicture(SDL_Surface* picture);

    int width() const { return width_; }
    int height() const { return height_; }
    // Bytes it holds, for tests.
    std::size_t bytes() const;

    // Blends its `part` (the whole, when nullptr) over a kPixelFormat `target`, the part's top
    // left at (x, y), within `clip`.
    void blit(SDL_Surface* target, const SDL_Rect* part, int x, int y, const SDL_Rect& clip) const;

  private:
    struct Run {
        std::int32_t x = 0, count = 0;
        std::uint32_t first = 0;  // its first pixel in pixels_
        bool opaque = false;
    };
    int width_ = 0, height_ = 0;
    std::vector<Run> runs_;
    std::vector<std::uint32_t> rowStarts_;  // each row's first run, and the end of the last
    std::vector<std::uint32_t> pixels_;     // premultiplied
};

}  // namespace tilltime::sdl
