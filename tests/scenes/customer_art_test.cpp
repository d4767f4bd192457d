/*
 * Checks the generated customer pictures, first as a set of names and then as pixels. The name
 * tests need only the list from customerArt(); the others turn each SVG into a 32-bit RGBA surface
 * and look at its rows and bytes. They hold the art to a full set of frames per look, a fixed
 * size, feet near the bottom edge, a walk that really moves and an upset stride that changes only
 * a narrow band.
 */
#include "scenes/art/customer_art.hpp"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <memory>
#include <string>

namespace {

using tilltime::art::customerArt;
using tilltime::art::kCustomerHeight;
using tilltime::art::kCustomerLooks;
using tilltime::art::kCustomerWidth;
using tilltime::art::kFrontFrames;
using tilltime::art::kWalkFrames;

// Lets unique_ptr release surfaces through SDL; it is not called for a null pointer.
struct SurfaceFree {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceFree>;

// Rasterises an SVG document the way the game does, as 32-bit RGBA.
Surface rasterise(const std::string& svg) {
    // The stream reads the string's own memory without copying it, so it is closed here, before
    // the string can go away.
    SDL_RWops* rw = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
    Surface loaded(IMG_LoadSVG_RW(rw));  // does not close the stream
    SDL_RWclose(rw);
    if (!loaded) return nullptr;
    // This format fixes the byte order as red, green, blue, alpha on every platform, which lets
    // the tests find alpha at offset 3. The loaded surface is freed on return.
    return Surface(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
}

// A repeated name overwrites the earlier entry, so duplicates make the map smaller than the list.
std::map<std::string, std::string> byName() {
    std::map<std::string, std::string> out;
    for (auto& asset : customerArt()) out[asset.name] = asset.svg;
    return out;
}

std::string name(int look, const std::string& frame) {
    return "customer" + std::to_string(look) + "_" + frame;
}

TEST(CustomerArt, EveryLookHasEveryFrameOnce) {
    const auto assets = customerArt();
    const auto named = byName();
    EXPECT_EQ(assets.size(), named.size()) << "names are unique";
    // Each look has one side view, a calm and an upset set of walk frames, and its front frames.
    EXPECT_EQ(named.size(),
              static_cast<size_t>(kCustomerLooks * (1 + 2 * kWalkFrames + kFrontFrames)));
    for (int l = 0; l < kCustomerLooks; ++l) {
        EXPECT_TRUE(named.count(name(l, "side")));
        for (int f = 0; f < kWalkFrames; ++f) {
            EXPECT_TRUE(named.count(name(l, "walk" + std::to_string(f))));
            EXPECT_TRUE(named.count(name(l, "upset" + std::to_string(f))));
        }
        for (int f = 0; f < kFrontFrames; ++f)
            EXPECT_TRUE(named.count(name(l, "front" + std::to_string(f))));
    }
}

TEST(CustomerArt, EveryPictureLoadsAtFullSizeWithFeetNearTheBottom) {
    for (const auto& asset : customerArt()) {
        Surface s = rasterise(asset.svg);
        ASSERT_TRUE(s) << asset.name << ": " << IMG_GetError();
        EXPECT_EQ(s->w, kCustomerWidth) << asset.name;
        EXPECT_EQ(s->h, kCustomerHeight) << asset.name;
        // lowest opaque row: the shoes and shadow sit in the bottom strip, nothing is cut off
        int lowest = -1;
        const auto* px = static_cast<const Uint8*>(s->pixels);
        for (int y = 0; y < s->h; ++y) {
            for (int x = 0; x < s->w; ++x) {
                // Steps by pitch because SDL may pad rows. Only alpha above 200 counts, so faint,
                // see-through pixels do not move the lowest row.
                if (px[y * s->pitch + x * 4 + 3] > 200) lowest = y;
            }
        }
        EXPECT_GT(lowest, kCustomerHeight - 24) << asset.name;
        // Together the limits put the lowest opaque row 5 to 23 rows above the height, so the last
        // 4 rows hold nothing opaque.
        EXPECT_LT(lowest, kCustomerHeight - 4) << asset.name;
    }
}

TEST(CustomerArt, ConsecutiveWalkFramesDiffer) {
    const auto named = byName();
    for (int l = 0; l < kCustomerLooks; ++l) {
        for (int f = 0; f < kWalkFrames; ++f) {
            // Wraps round, so the last frame is compared with the first and the loop has no
            // standstill where it restarts.
            const int next = (f + 1) % kWalkFrames;
            Surface a = rasterise(named.at(name(l, "walk" + std::to_string(f))));
            Surface b = rasterise(named.at(name(l, "walk" + std::to_string(next))));
            ASSERT_TRUE(a && b);
            ASSERT_EQ(a->pitch, b->pitch);
            EXPECT_NE(std::memcmp(a->pixels, b->pixels, static_cast<size_t>(a->pitch) * a->h), 0)
                << "look " << l << " frames " << f << " and " << next;
        }
    }
}

// A customer walking out in a huff takes the same stride with another face.
TEST(CustomerArt, AnUpsetStrideDiffersOnlyInTheFace) {
    const auto named = byName();
    for (int l = 0; l < kCustomerLooks; ++l) {
        Surface calm = rasterise(named.at(name(l, "walk0")));
        Surface upset = rasterise(named.at(name(l, "upset0")));
        ASSERT_TRUE(calm && upset);
        int firstRow = -1, lastRow = -1;
        const auto* a = static_cast<const Uint8*>(calm->pixels);
        const auto* b = static_cast<const Uint8*>(upset->pixels);
        // Finds the first and last rows that differ, comparing just the visible pixels and not any
        // padding at the end of a row.
        for (int y = 0; y < calm->h; ++y)
            if (std::memcmp(a + y * calm->pitch, b + y * upset->pitch,
                            static_cast<size_t>(calm->w) * 4) != 0) {
                if (firstRow < 0) firstRow = y;
                lastRow = y;
            }
        // Has to come first: with no difference both rows stay -1, their distance is 0 and the
        // next check would pass.
        ASSERT_GE(firstRow, 0) << "look " << l << " shows no other face";
        EXPECT_LT(lastRow - firstRow, kCustomerHeight / 8) << "look " << l << ": only the face";
    }
}

}  // namespace
