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

// A colour's bytes times a tint's channels (0 to 1), as a picture of one colour is filled.
inline SDL_Color tintedBytes(SDL_Color c, Color tint) {
    const auto times = [](Uint8 a, float b) {
        return static_cast<Uint8>(std::lround(a * std::clamp(b, 0.0f, 1.0f)));
    };
    return {times(c.r, tint.r), times(c.g, tint.g), times(c.b, tint.b), times(c.a, tint.a)};
}

// Whether two colours are drawn with the same bytes.
inline bool sameBytes(Color a, Color b) {
    return channel(a.r) == channel(b.r) && channel(a.g) == channel(b.g) &&
           channel(a.b) == channel(b.b) && channel(a.a) == channel(b.a);
}

}  // namespace tilltime::sdl
