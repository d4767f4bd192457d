#pragma once

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "backends/sdl/offscreen.hpp"
#include "backends/sdl/surface_source.hpp"
#include "engine/render/color.hpp"
#include "engine/render/draw_list.hpp"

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

// A picture drawn plain white (as it is) over `size` around `center`, turned by `angle`.
inline DrawCommand pictureCommand(int texture, Vec2 center, Vec2 size, float angle = 0) {
    DrawCommand c;
    c.texture = texture;
    c.center = center;
    c.size = size;
    c.angle = angle;
    c.color = Color::white();
    return c;
}

// An SVG picture added to the source; a failure fails the test that asked.
inline int addSvgPicture(sdl::SurfaceSource& source, const std::string& name,
                         const std::string& svg) {
    int width = 0, height = 0;
    std::string error;
    const int id = source.fromSvg(name, svg, width, height, error);
    EXPECT_GE(id, 0) << error;
    return id;
}

}  // namespace tilltime::test
