/*
 * Draws the level ring and the two parts of the loading bar as named SVG pictures, which the
 * scene's loadArt registers with the assets. Each function paints back to front on its own canvas,
 * so the order of the shapes decides what stays visible. The bar's sizes come from
 * LoadingBarLayout, which the loading screen also uses to place and move its parts.
 */
#include "scenes/level_selection/level_selection_art.hpp"

#include "scenes/art/shop_canvas.hpp"

namespace tilltime::art {
namespace {

// A soft ring of light a little larger than a level tile (160 px), drawn over its edge.
SvgAsset tileRing() {
    Canvas c(184, 184);
    c.rect(5, 5, 174, 174, 38, stroke(ink::sunflower, 10, 0.5));
    c.rect(9, 9, 166, 166, 34, stroke(ink::white, 7));
    // Follows the same path as the white stroke, so 4 over 7 leaves 1.5 px of white showing on
    // either side.
    c.rect(9, 9, 166, 166, 34, stroke(ink::tomato, 4));
    return c.finish("level_tile_ring");
}

SvgAsset loadingTrack() {
    using L = LoadingBarLayout;
    Canvas c(L::kTrackW, L::kTrackH);
    const double r = (L::kTrackH - 6) / 2.0;
    c.rect(3, 6, L::kTrackW - 6, L::kTrackH - 6, r, solid(ink::outline, 0.2));
    c.rect(3, 3, L::kTrackW - 6, L::kTrackH - 9, r, inked(ink::creamShade, 3.5));
    c.rect(12, 10, L::kTrackW - 24, 8, 4, solid(ink::outline, 0.08));
    return c.finish("loading_track");
}

SvgAsset loadingFill() {
    using L = LoadingBarLayout;
    Canvas c(L::kFillW, L::kFillH);
    const double r = L::kFillH / 2.0;
    c.rect(0, 0, L::kFillW, L::kFillH, r, solid(ink::green));
    c.rect(0, L::kFillH - 9, L::kFillW, 9, 4.5, solid(ink::greenShade));
    c.rect(14, 5, L::kFillW - 28, 7, 3.5, solid(ink::greenLight, 0.9));
    // Candy stripes: the bar looks busy even while it creeps.
    for (int x = 14; x < L::kFillW - 50; x += 44)
        c.polygon({{double(x), double(L::kFillH)},
                   {x + 18.0, double(L::kFillH)},
                   {x + 38.0, 0},
                   {x + 20.0, 0}},
                  solid(ink::white, 0.16));
    // Comes after the stripes because they run the full height, from y 32 to 0, and would
    // otherwise paint over this rim.
    c.rect(0, 0, L::kFillW, L::kFillH, r, stroke(ink::greenShade, 2));
    return c.finish("loading_fill");
}

}  // namespace

SvgAssets levelSelectionArt() {
    return {tileRing(), loadingTrack(), loadingFill()};
}

}  // namespace tilltime::art
