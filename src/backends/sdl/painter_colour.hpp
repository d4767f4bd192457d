#pragma once

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/render/color.hpp"

namespace tilltime::sdl {

// A colour channel (0 to 1) as the byte it is drawn with.
inline Uint8 channel(float v) {
    return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255));
}

// A colour as the bytes it is drawn with.
inline SDL_Color bytesOf(Color c) {
    return {channel(c.r), channel(c.g), channel(c.b), channel(c.a)};
}

// Whether two colours are drawn with the same bytes.
inline bool sameBytes(Color a, Color b) {
    return channel(a.r) == channel(b.r) && channel(a.g) == channel(b.g) &&
           channel(a.b) == channel(b.b) && channel(a.a) == channel(b.a);
}

}  // namespace tilltime::sdl
