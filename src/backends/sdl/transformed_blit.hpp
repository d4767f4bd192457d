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
// so that samples just past its edges fade out instead of ending in a hard step. It marks where
// it is one colour, so that a drawing can blend that colour over a run of pixels without
// sampling each: found once, when made, before drawing threads share it.
class SampledPicture {
  public:
    // Whether its patches of one colour are looked for: without them drawing is slower and
    // leaves the same pixels (for comparing the two ways).
    enum class Patches { Found, Ignored };
    // The side, in pixels, of the squares that `blocks` tells of: 1 << kBlockShift.
    static constexpr int kBlockShift = 3;
    // A block's colour where the block is not all one colour: no premultiplied colour is see-
    // through and yet coloured.
    static constexpr std::uint32_t kMixed = 0x00ffffff;

    SampledPicture() = default;
    // The `part` of a kPixelFormat picture (straight alpha).
    SampledPicture(SDL_Surface* picture, const SDL_Rect& part, Patches patches = Patches::Found);

    int width() const { return width_; }  // of the part, without the border
    int height() const { return height_; }
    bool empty() const { return pixels_.empty(); }
    const std::uint32_t* row(int y) const { return pixels_.data() + y * (width_ + 2); }

    // Where a sample's four pixels are one colour, so that it is that colour, told by the
    // pixel at their top left (x, y) of the bordered picture: `corners`, rows as `row`'s,
    // non-zero there; `blocks`, `blocksAcross` a row, the colour of every sample whose top left
    // pixel lies in the square (x >> kBlockShift, y >> kBlockShift) where all are one, else
    // kMixed; and `mixed`, for such a square, which of its corners are of one colour and
    // which. Null when not looked for.
    struct MixedBlock {
        // Bit (y % side) * side + x % side for corner (x, y): set where it is one colour, and
        // where that is `other` rather than `colour`. A `colour` of kMixed: more colours than
        // two, or a square past the picture's edge; look at the corners themselves.
        std::uint64_t flat = 0, ofOther = 0;
        std::uint32_t colour = kMixed, other = kMixed;
    };
    const std::uint8_t* corners() const { return corners_.empty() ? nullptr : corners_.data(); }
    const std::uint32_t* blocks() const { return blocks_.data(); }
    const MixedBlock* mixed() const { return mixed_.data(); }
    int blocksAcross() const { return blocksAcross_; }

  private:
    // In flat_patches.cpp.
    void findPatches();
    MixedBlock mixedBlock(int x, int y) const;
    std::uint64_t cornersOfRow(int x, int y) const;  // the eight from corner (x, y) on

    int width_ = 0, height_ = 0;
    std::vector<std::uint32_t> pixels_;
    std::vector<std::uint8_t> corners_;
    std::vector<std::uint32_t> blocks_;
    std::vector<MixedBlock> mixed_;
    int blocksAcross_ = 0;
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
