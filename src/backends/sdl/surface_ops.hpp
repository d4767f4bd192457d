#pragma once

#include "backends/sdl/sdl_handles.hpp"

namespace tilltime::sdl {

// A copy of `source` in kPixelFormat (nullptr with SDL's error when it cannot be made).
SurfacePtr converted(SDL_Surface* source);

// A smooth copy of `source` (kPixelFormat) at width x height. Filters on premultiplied colour,
// halving first for large reductions, so edges keep no dark fringe and small copies no noise.
SurfacePtr scaled(SDL_Surface* source, int width, int height);

}  // namespace tilltime::sdl
