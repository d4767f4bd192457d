#pragma once

// What a frame draws onto a software target, queued in order as the painter works out each
// command, then drawn in bands of rows shared with helper threads: each band draws every
// drawing of the queue within its rows, in order, so the pixels are those of drawing the queue
// on one thread. What the drawings draw from is held until they are drawn.
#include <memory>
#include <vector>

#include "backends/sdl/row_workers.hpp"
#include "backends/sdl/run_picture.hpp"
#include "backends/sdl/sdl_handles.hpp"
#include "backends/sdl/transformed_blit.hpp"

namespace tilltime::sdl {

using SharedSurface = std::shared_ptr<SDL_Surface>;
inline SharedSurface shared(SurfacePtr s) {
    return SharedSurface(s.release(), Deleter{});
}

class QueuedDrawing {
  public:
    // Each within `clip` of the target.
    void fill(const SDL_Rect& rect, SDL_Color color, const SDL_Rect& clip);
    void fillTurned(float centerX, float centerY, float width, float height, float angle,
                    SDL_Color color, const SDL_Rect& clip);
    // `from` (or its `part`) copied pixel for pixel, its top left at (x, y).
    void copy(SharedSurface from, const SDL_Rect* part, int x, int y, const SDL_Rect& clip);
    void blit(std::shared_ptr<const RunPicture> from, const SDL_Rect* part, int x, int y,
              const SDL_Rect& clip);
    // What the drawings before it left in `area` of the target, copied into the same place of
    // `into` (a picture of the target's size).
    void keep(SharedSurface into, const SDL_Rect& area);
    // Within each of `pieces`, which do not overlap.
    void transformed(std::shared_ptr<const SampledPicture> picture, const Placement& at,
                     SDL_Color tint, std::vector<SDL_Rect> pieces);

    bool empty() const { return queue_.empty(); }
    // Whether there is enough queued to share it with helper threads.
    bool worthSharing() const;
    bool worthSharingWidely() const;  // with the extra helpers too
    // Draws what is queued onto `target` and empties the queue; in bands shared with the
    // `workers` when there is enough of it, else on this thread (a big drawing straight from
    // a picture still shares its rows with them).
    void drawOnto(SDL_Surface* target, RowWorkers* workers);

  private:
    enum class Kind { Fill, FillTurned, Copy, Blit, Transformed, Keep };
    struct Drawing {
        Kind kind = Kind::Fill;
        SDL_Rect clip{};   // within which it draws
        SDL_Rect reach{};  // what of the target it may change
        SDL_Rect rect{};   // filled; or the part drawn from, when `hasPart`
        bool hasPart = false;
        int x = 0, y = 0;
        SDL_Color color{};
        float centerX = 0, centerY = 0, width = 0, height = 0, angle = 0;
        SharedSurface surface;
        std::shared_ptr<const RunPicture> runs;
        std::shared_ptr<const SampledPicture> sampled;
        Placement at;
        std::vector<SDL_Rect> pieces;
    };
    // `cost` is that of a pixel of it, in quarters of a blended pixel.
    Drawing& add(Kind kind, const SDL_Rect& clip, const SDL_Rect& reach, long cost);
    // Draws each drawing within rows [top, bottom) of the target.
    void drawRows(SDL_Surface* target, int top, int bottom, RowWorkers* workers) const;

    std::vector<Drawing> queue_;
    long cost_ = 0;  // of drawing what is queued, roughly: see add()
};

}  // namespace tilltime::sdl
