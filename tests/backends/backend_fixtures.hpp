#pragma once

#include <SDL.h>

#include <algorithm>
#include <string>

#include "backends/sdl/offscreen.hpp"
#include "engine/render/color.hpp"

// Pixel checks on offscreen pictures.
namespace tilltime::test {

inline bool sameColor(SDL_Color c, Color want, int tolerance = 2) {
    auto near = [&](Uint8 got, float w) {
        const int expected = static_cast<int>(w * 255 + 0.5f);
        return got >= expected - tolerance && got <= expected + tolerance;
    };
    return near(c.r, want.r) && near(c.g, want.g) && near(c.b, want.b);
}

struct PixelCount {
    int differing = 0;  // from the background
    int colourful = 0;  // clearly coloured, not grey
};

// What the pixels of a screen rectangle are like.
inline PixelCount countPixels(SDL_Surface* s, int x0, int y0, int x1, int y1, Color background) {
    PixelCount n;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            const SDL_Color c = sdl::pixelAt(s, x, y);
            if (!sameColor(c, background, 6)) ++n.differing;
            const int hi = std::max({c.r, c.g, c.b}), lo = std::min({c.r, c.g, c.b});
            if (hi - lo > 80) ++n.colourful;
        }
    return n;
}

}  // namespace tilltime::test
