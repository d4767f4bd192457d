#pragma once

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>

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

// Words drawn in `color` over `size` around `center`, turned by `angle`: their run is added to
// the list's texts, and the command returned for the caller to add.
inline DrawCommand textCommand(DrawList& list, TextRun run, Vec2 center, Vec2 size, Color color,
                               float angle = 0) {
    list.texts.push_back(std::move(run));
    DrawCommand c;
    c.kind = DrawKind::Text;
    c.text = static_cast<int>(list.texts.size()) - 1;
    c.center = center;
    c.size = size;
    c.angle = angle;
    c.color = color;
    return c;
}

// The most any colour channel of two pictures of one size differs within `area`.
inline int mostChannelDifference(SDL_Surface* a, SDL_Surface* b, const SDL_Rect& area) {
    int most = 0;
    for (int y = area.y; y < area.y + area.h; ++y)
        for (int x = area.x; x < area.x + area.w; ++x) {
            const SDL_Color p = sdl::pixelAt(a, x, y), q = sdl::pixelAt(b, x, y);
            most = std::max({most, std::abs(p.r - q.r), std::abs(p.g - q.g), std::abs(p.b - q.b)});
        }
    return most;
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

// A rounded badge of 120 x 80 in `fill`, outlined.
inline std::string svgBadge(const char* fill) {
    // Appended piece by piece: GCC 12 warns, wrongly, of a chain of + on string literals here.
    std::string svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"120\" height=\"80\">";
    svg += "<rect x=\"4\" y=\"4\" width=\"112\" height=\"72\" rx=\"16\" fill=\"";
    svg += fill;
    svg += "\" stroke=\"#34383F\" stroke-width=\"6\"/></svg>";
    return svg;
}

// A fill of `color` over the whole view: a screen dimmed under a panel.
inline DrawCommand veilCommand(Color color) {
    DrawCommand veil;
    veil.center = {640, 360};
    veil.size = {1280, 720};
    veil.color = color;
    return veil;
}

// How many rows of two pictures of one size differ in any pixel.
inline int rowsDiffering(SDL_Surface* a, SDL_Surface* b) {
    int n = 0;
    for (int y = 0; y < a->h; ++y)
        n += std::memcmp(static_cast<Uint8*>(a->pixels) + y * a->pitch,
                         static_cast<Uint8*>(b->pixels) + y * b->pitch,
                         static_cast<std::size_t>(a->w) * 4) != 0;
    return n;
}

}  // namespace tilltime::test
