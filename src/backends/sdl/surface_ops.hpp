#pragma once

#include "backends/sdl/sdl_handles.hpp"

namespace tilltime::sdl {

// A copy of `source` in kPixelFormat (nullptr with SDL's error when it cannot be made).
SurfacePtr converted(SDL_Surface* source);

// A smooth copy of `source` (kPixelFormat) at width x height. Filters on premultiplied colour,
// halving first for large reductions, so edges keep no dark fringe and small copies no noise.
SurfacePtr scaled(SDL_Surface* source, int width, int height);

// The `part` of a kPixelFormat picture, as a picture of its own.
SurfacePtr cropped(SDL_Surface* source, const SDL_Rect& part);

// A kPixelFormat picture turned by `angle` degrees (clockwise on the screen) about its centre,
// mirrored first as asked, on a see-through picture just big enough to hold it. Sampled
// smoothly on premultiplied colour, so its edges are soft and keep no dark fringe.
SurfacePtr turnedCopy(SDL_Surface* source, float angle, bool flipX, bool flipY);

// A copy of a kPixelFormat picture with its colour and alpha multiplied by `color` (0 to 255
// a channel).
SurfacePtr tintedCopy(SDL_Surface* white, SDL_Color color);

// A picture of `fill` tinted by `fillTint` laid over `outline` tinted by `outlineTint`, its top
// left at (x, y) of the outline: the outline's size, kPixelFormat, straight alpha.
SurfacePtr fillOverOutline(SDL_Surface* outline, SDL_Color outlineTint, SDL_Surface* fill,
                           SDL_Color fillTint, int x, int y);

// Fills a rectangle of a kPixelFormat surface, within its clip, with `color` over what is
// there by the colour's alpha. Plain stores, unlike SDL_FillRect's streaming ones, so the
// picture stays in the cache for the drawing that follows.
void fillRect(SDL_Surface* surface, const SDL_Rect& rect, SDL_Color color);
// The same within `clip` in place of the surface's clip rectangle.
void fillRect(SDL_Surface* surface, const SDL_Rect& rect, SDL_Color color, const SDL_Rect& clip);

// Copies `from` (or its `part`) onto `to` with its top left at (x, y), within `to`'s clip:
// both kPixelFormat, every pixel as it is. Plain stores, unlike SDL's streaming ones, so the
// picture stays in the cache for the drawing that follows.
void copyRows(SDL_Surface* from, const SDL_Rect* part, SDL_Surface* to, int x, int y);
void copyRows(SDL_Surface* from, const SDL_Rect* part, SDL_Surface* to, int x, int y,
              const SDL_Rect& clip);

// Fills a rectangle `width` x `height` about (`centerX`, `centerY`), turned `angle` degrees
// (clockwise on the screen), as fillRect does: the pixels whose centres lie within it.
void fillTurnedRect(SDL_Surface* surface, float centerX, float centerY, float width, float height,
                    float angle, SDL_Color color);
void fillTurnedRect(SDL_Surface* surface, float centerX, float centerY, float width, float height,
                    float angle, SDL_Color color, const SDL_Rect& clip);

// A large rectangle of a kPixelFormat picture where every pixel is opaque, about its middle
// (a panel's inside, within its rounded corners and its shadow); empty when there is none.
SDL_Rect opaqueCore(SDL_Surface* picture);

// How far from the middle of a kPixelFormat picture what it shows reaches: the distance, in
// its pixels, to the farthest corner of a pixel that is not wholly see-through (0 when every
// pixel is). A picture turning about its middle draws nothing beyond it.
float contentReach(SDL_Surface* picture);

}  // namespace tilltime::sdl
