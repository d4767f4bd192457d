/*
 * Checks the SVG pictures of shopArt() and uiArt() as one list: names do not clash, a chosen set
 * has the sizes written here, and each document loads through SDL_image and leaves visible pixels.
 * The tests take the list from allArt() and read sizes from the SVG text with rootAttribute(), so
 * the declared size is what gets held against the expected table, the viewBox and the rasterised
 * surface.
 */
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <set>
#include <string>

#include "scenes/art/shop_art.hpp"
#include "scenes/art/ui_art.hpp"

namespace tilltime::art {
namespace {

SvgAssets allArt() {
    SvgAssets all = shopArt();
    for (SvgAsset& a : uiArt()) all.push_back(std::move(a));
    return all;
}

// The integer value of `name="..."` on the root element, or -1.
int rootAttribute(const std::string& svg, const std::string& name) {
    // The leading space keeps "width" from matching inside "stroke-width".
    const std::string key = " " + name + "=\"";
    const std::size_t rootEnd = svg.find('>');
    const std::size_t at = svg.find(key);
    // A match past the first '>' belongs to a child element, such as a rect's own width, and
    // counts as absent.
    if (at == std::string::npos || at > rootEnd) return -1;
    // Parsing starts just after the opening quote and stops at the first non-digit: width="96"
    // gives 96.
    return std::atoi(svg.c_str() + at + key.size());
}

TEST(ShopArt, NamesAreUnique) {
    std::set<std::string> names;
    for (const SvgAsset& a : allArt()) {
        EXPECT_FALSE(a.name.empty());
        EXPECT_TRUE(names.insert(a.name).second) << "duplicate " << a.name;
    }
}

TEST(ShopArt, ScenesFindEveryPictureAtItsSize) {
    const std::map<std::string, std::pair<int, int>> expected = {
        {"aisle_wall", {3840, 720}},
        {"counter_bg", {1280, 720}},
        {"counter_desk", {1280, 260}},
        {"trolley", {300, 220}},
        {"trolley_wheel", {48, 48}},
        {"till_body", {420, 520}},
        {"till_key", {96, 80}},
        {"till_key_wide_lit", {200, 80}},
        {"drawer", {640, 220}},
        {"coin5", {96, 96}},
        {"terminal", {300, 420}},
        {"phone", {150, 280}},
        {"patience_frame", {220, 36}},
        {"patience_fill", {212, 28}},
        {"panel", {720, 520}},
        {"panel_small", {560, 360}},
        {"veil", {16, 16}},
        {"button_primary", {320, 96}},
        {"icon_close", {112, 112}},
        {"icon_next_arrow", {128, 128}},
        {"star_full", {128, 128}},
        {"hud_pill", {260, 72}},
        {"banner_strip", {1280, 64}},
        {"level_tile_locked", {160, 160}},
        {"logo_badge", {520, 220}},
    };
    std::map<std::string, std::pair<int, int>> found;
    for (const SvgAsset& a : allArt()) {
        // A missing attribute is stored as -1, so it shows up below as a size mismatch.
        found[a.name] = {rootAttribute(a.svg, "width"), rootAttribute(a.svg, "height")};
    }
    for (const auto& [name, size] : expected) {
        // Stops before found[name] could insert a 0 by 0 entry for a missing picture.
        ASSERT_TRUE(found.count(name)) << name;
        EXPECT_EQ(found[name], size) << name;
    }
}

TEST(ShopArt, EveryDocumentRasterisesAtItsDeclaredSize) {
    for (const SvgAsset& a : allArt()) {
        SCOPED_TRACE(a.name);
        // Only what the built-in rasteriser understands.
        for (const char* unsupported :
             {"<text", "<use", "<filter", "<mask", "<clipPath", "<style", "class="}) {
            EXPECT_EQ(a.svg.find(unsupported), std::string::npos) << unsupported;
        }
        const int w = rootAttribute(a.svg, "width");
        const int h = rootAttribute(a.svg, "height");
        // With the viewBox equal to the size, one drawing unit is one pixel.
        EXPECT_NE(a.svg.find("viewBox=\"0 0 " + std::to_string(w) + " " + std::to_string(h) + "\""),
                  std::string::npos);
        // The stream reads the string's own bytes without copying, and the SVG loader leaves
        // closing it to the caller.
        SDL_RWops* rw = SDL_RWFromConstMem(a.svg.data(), static_cast<int>(a.svg.size()));
        SDL_Surface* surface = IMG_LoadSVG_RW(rw);
        SDL_RWclose(rw);
        ASSERT_NE(surface, nullptr) << IMG_GetError();
        EXPECT_EQ(surface->w, w);
        EXPECT_EQ(surface->h, h);
        // Something was actually painted.
        SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
        ASSERT_NE(rgba, nullptr);
        bool painted = false;
        for (int y = 0; y < rgba->h && !painted; ++y) {
            const auto* row = static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch;
            // RGBA32 keeps alpha as the last of four bytes, so pixel 2 is tested at byte 11; one
            // non-transparent pixel ends both loops.
            for (int x = 0; x < rgba->w && !painted; ++x) painted = row[x * 4 + 3] > 0;
        }
        EXPECT_TRUE(painted);
        SDL_FreeSurface(rgba);
        SDL_FreeSurface(surface);
    }
}

}  // namespace
}  // namespace tilltime::art
