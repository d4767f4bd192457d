// The pixel work behind the software painter: blended fills, and turned copies.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "backends/sdl/offscreen.hpp"
#include "backends/sdl/surface_ops.hpp"

namespace tilltime::test {
namespace {

Uint32& pixel(SDL_Surface* s, int x, int y) {
    return reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch)[x];
}

// Every pixel of a blended fill is the colour over what was there, by the colour's alpha,
// rounded to the nearest step, in every channel; outside the rectangle (and the clip) nothing
// changes. Widths that are not a multiple of eight take both of the fill's paths.
TEST(SurfaceOps, ABlendedFillIsTheColourOverWhatWasThereRoundedToTheNearest) {
    sdl::SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, 64, 16, 32, sdl::kPixelFormat));
    ASSERT_NE(s, nullptr);
    std::uint32_t seed = 12345;
    for (int y = 0; y < s->h; ++y)
        for (int x = 0; x < s->w; ++x) {
            seed = seed * 1664525u + 1013904223u;
            pixel(s.get(), x, y) = 0xff000000u | (seed >> 8);
        }
    sdl::SurfacePtr before(SDL_DuplicateSurface(s.get()));
    const SDL_Rect clip{0, 0, 60, 16};
    SDL_SetClipRect(s.get(), &clip);
    const SDL_Color colour{200, 40, 90, 77};
    const SDL_Rect rect{3, 2, 59, 11};  // 57 wide inside the clip: 7 groups of eight, and one
    sdl::fillRect(s.get(), rect, colour);
    int checked = 0;
    for (int y = 0; y < s->h; ++y)
        for (int x = 0; x < s->w; ++x) {
            const Uint32 was = pixel(before.get(), x, y), now = pixel(s.get(), x, y);
            const bool inside = x >= 3 && x < 60 && y >= 2 && y < 13;
            if (!inside) {
                ASSERT_EQ(now, was) << x << "," << y;
                continue;
            }
            auto blend = [&](int shift, int c) {
                const double mixed =
                    (((was >> shift) & 0xff) * (255.0 - colour.a) + c * colour.a) / 255;
                return static_cast<Uint32>(std::lround(mixed));
            };
            const Uint32 want = 0xff000000u | blend(16, colour.r) << 16 | blend(8, colour.g) << 8 |
                                blend(0, colour.b);
            ASSERT_EQ(now, want) << x << "," << y;
            ++checked;
        }
    EXPECT_EQ(checked, 57 * 11);
}

// A turned copy is just big enough for the picture turned, and shows it turned: a bar lying
// down stands up after a quarter turn, see-through around it.
TEST(SurfaceOps, ATurnedCopyHoldsThePictureTurned) {
    sdl::SurfacePtr bar(SDL_CreateRGBSurfaceWithFormat(0, 40, 10, 32, sdl::kPixelFormat));
    ASSERT_NE(bar, nullptr);
    SDL_FillRect(bar.get(), nullptr, 0xff2040c0u);
    sdl::SurfacePtr turned = sdl::turnedCopy(bar.get(), 90, false, false);
    ASSERT_NE(turned, nullptr);
    EXPECT_NEAR(turned->w, 12, 1);
    EXPECT_NEAR(turned->h, 42, 1);
    EXPECT_EQ(pixel(turned.get(), turned->w / 2, turned->h / 2), 0xff2040c0u);
    EXPECT_EQ(pixel(turned.get(), turned->w / 2, 3), 0xff2040c0u);
    EXPECT_EQ(pixel(turned.get(), 0, turned->h / 2) >> 24, 0u) << "see-through beside it";
    sdl::SurfacePtr tilted = sdl::turnedCopy(bar.get(), 45, true, false);
    ASSERT_NE(tilted, nullptr);
    EXPECT_NEAR(tilted->w, 37, 2);
    EXPECT_EQ(pixel(tilted.get(), 0, 0) >> 24, 0u) << "a corner of the box is empty";
}

// A turned fill changes exactly the pixels whose centres lie within the turned rectangle, each
// to what a plain fill of the colour leaves, at turns of every kind, clipped.
TEST(SurfaceOps, ATurnedFillCoversThePixelsWhoseCentresLieWithinIt) {
    constexpr int kW = 96, kH = 80;
    const SDL_Color colour{30, 160, 220, 190};
    sdl::SurfacePtr plain(SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, sdl::kPixelFormat));
    pixel(plain.get(), 0, 0) = 0xff808080u;
    sdl::fillRect(plain.get(), {0, 0, 1, 1}, colour);
    const Uint32 filled = pixel(plain.get(), 0, 0);
    for (const float angle : {0.0f, 3.74f, -30.0f, 45.0f, 90.0f, 181.5f}) {
        SCOPED_TRACE("angle " + std::to_string(angle));
        sdl::SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, sdl::kPixelFormat));
        SDL_FillRect(s.get(), nullptr, 0xff808080u);
        const SDL_Rect clip{0, 0, 80, kH};
        SDL_SetClipRect(s.get(), &clip);
        const float cx = 52.3f, cy = 41.7f, w = 60, h = 34;
        sdl::fillTurnedRect(s.get(), cx, cy, w, h, angle, colour);
        const double turn = angle * 3.14159265358979323846 / 180;
        int inside = 0;
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x) {
                const double dx = x + 0.5 - cx, dy = y + 0.5 - cy;
                const double along = dx * std::cos(turn) + dy * std::sin(turn);
                const double across = -dx * std::sin(turn) + dy * std::cos(turn);
                // Pixels whose centres lie on an edge, to rounding, may go either way.
                const double margin = std::min(w / 2 - std::abs(along), h / 2 - std::abs(across));
                if (std::abs(margin) < 1e-3) continue;
                const bool in = margin > 0 && x < clip.w;
                inside += in;
                ASSERT_EQ(pixel(s.get(), x, y), in ? filled : 0xff808080u) << x << "," << y;
            }
        EXPECT_GT(inside, 1000);
    }
}

// Copying rows leaves what SDL's plain blit leaves, for parts and places that reach past the
// picture, the target and its clip.
TEST(SurfaceOps, CopiedRowsLandAsAPlainBlitWould) {
    struct Case {
        const char* name;
        bool whole;
        SDL_Rect part;
        int x, y;
    };
    const Case cases[] = {
        {"the whole picture inside", true, {}, 10, 8},
        {"a part", false, {5, 3, 20, 12}, 30, 20},
        {"a part reaching past the picture", false, {-4, 30, 40, 30}, 2, 2},
        {"over the clip's corner", true, {}, 50, 40},
        {"from above and left of the target", false, {0, 0, 40, 36}, -15, -9},
    };
    sdl::SurfacePtr picture(SDL_CreateRGBSurfaceWithFormat(0, 40, 36, 32, sdl::kPixelFormat));
    std::uint32_t seed = 99;
    for (int y = 0; y < picture->h; ++y)
        for (int x = 0; x < picture->w; ++x) {
            seed = seed * 1664525u + 1013904223u;
            pixel(picture.get(), x, y) = 0xff000000u | (seed >> 8);
        }
    SDL_SetSurfaceBlendMode(picture.get(), SDL_BLENDMODE_NONE);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sdl::SurfacePtr copied(SDL_CreateRGBSurfaceWithFormat(0, 80, 64, 32, sdl::kPixelFormat));
        sdl::SurfacePtr blitted(SDL_CreateRGBSurfaceWithFormat(0, 80, 64, 32, sdl::kPixelFormat));
        SDL_FillRect(copied.get(), nullptr, 0xff102030u);
        SDL_FillRect(blitted.get(), nullptr, 0xff102030u);
        const SDL_Rect clip{4, 2, 70, 58};
        SDL_SetClipRect(copied.get(), &clip);
        SDL_SetClipRect(blitted.get(), &clip);
        const SDL_Rect* part = c.whole ? nullptr : &c.part;
        sdl::copyRows(picture.get(), part, copied.get(), c.x, c.y);
        SDL_Rect at{c.x, c.y, 0, 0};
        SDL_Rect from = c.part;
        SDL_BlitSurface(picture.get(), c.whole ? nullptr : &from, blitted.get(), &at);
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 80; ++x)
                ASSERT_EQ(pixel(copied.get(), x, y), pixel(blitted.get(), x, y)) << x << "," << y;
    }
}

}  // namespace
}  // namespace tilltime::test
