#pragma once

// Drawing a picture straight onto a software target at any size and turn, sampled smoothly, in
// one pass: for pictures whose size or turn changes from frame to frame (a sign swinging, a
// logo popping in, rays turning), where a resized or turned copy made each frame would cost
// several passes over the picture and a blit.
#include <cstdint>
#include <vector>

#include "backends/sdl/row_workers.hpp"
#include "backends/sdl/sdl_handles.hpp"

namespace tilltime::sdl {

// A picture ready to be sampled: premultiplied colour, with a see-through border a pixel wide
// so that samples just past its edges fade out instead of ending in a hard step.
class SampledPicture {
  public:
    SampledPicture() = default;
    // The `part` of a kPixelFormat picture (straight alpha).
    SampledPicture(SDL_Surface* picture, const SDL_Rect& part);

    int width() const { return width_; }  // of the part, without the border
    int height() const { return height_; }
    bool empty() const { return pixels_.empty(); }
    const std::uint32_t* row(int y) const { return pixels_.data() + y * (width_ + 2); }

  private:
    int width_ = 0, height_ = 0;
    std::vector<std::uint32_t> pixels_;
};

// Where a picture lands: `size` around `center` in the target's pixels, turned `angle` degrees
// (clockwise on the screen) about the centre, mirrored first as asked.
struct Placement {
    float centerX = 0, centerY = 0;
    float width = 0, height = 0;
    float angle = 0;
    bool flipX = false, flipY = false;
    friend bool operator==(const Placement&, const Placement&) = default;
};

// Draws `picture` over a kPixelFormat `target`, within its clip rectangle, blended by its
// alpha and multiplied by `tint` (colour and alpha, 0 to 255 a channel), as SDL blends. A big
// drawing shares its rows with the `workers` given; the pixels are the same either way.
void drawTransformed(SDL_Surface* target, const SampledPicture& picture, const Placement& at,
                     SDL_Color tint, RowWorkers* workers = nullptr);
// The same within each of `pieces`, rectangles of the target that do not overlap, in place of
// its clip rectangle: one drawing over them all, its rows shared with the workers.
void drawTransformed(SDL_Surface* target, const SampledPicture& picture, const Placement& at,
                     SDL_Color tint, RowWorkers* workers, const std::vector<SDL_Rect>& pieces);

}  // namespace tilltime::sdl
