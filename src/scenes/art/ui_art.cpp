/*
 * Draws the interface pictures as SVG text: panels, buttons, status pills, the banner strip, level
 * tiles, the logo and the victory effects. Each builder opens its own Canvas, paints from back to
 * front and hands the result over under a name; later shapes cover earlier ones, so the order of
 * calls decides what stays visible. The entry point at the end runs the builders in turn and
 * collects their assets in one list, with the icons appended by a helper from the parts header.
 */
#include "scenes/art/ui_art.hpp"

#include <cmath>
#include <string>
#include <vector>

#include "scenes/art/shop_canvas.hpp"
#include "scenes/art/ui_art_parts.hpp"

namespace tilltime::art {
namespace {

// Measured from the card's top edge at y = 4, not from the canvas, so the bar ends at y = 94.
constexpr double kTitleBar = 90;
constexpr double kCorner = 16;

// A white card with a tomato title bar and a soft shadow under it.
SvgAsset panel(std::string name, int width, int height) {
    // The card stops 10 px above the canvas bottom and its shadow 2 px above it. For the 720 x 520
    // panel, h is 506: the card covers y 4 to 510 and the shadow reaches 518, so 8 px of it show
    // underneath.
    Canvas c(width, height);
    const double w = width - 8.0;
    const double h = height - 14.0;
    c.rect(4, 12, w, h, kCorner, solid(ink::outline, 0.25));
    c.rect(4, 4, w, h, kCorner, solid(ink::white));
    // Rounded at the top corners and square below, where the bar meets the white of the card.
    c.path(roundedRectPath(4, 4, w, kTitleBar, kCorner, kCorner, 0, 0), solid(ink::tomato));
    c.rect(4, 4 + kTitleBar - 12, w, 12, 0, solid(ink::tomatoShade));
    c.rect(22, 13, w - 36, 9, 4.5, solid(ink::tomatoLight, 0.8));
    c.line({4, 4 + kTitleBar}, {4 + w, 4 + kTitleBar}, stroke(ink::outline, kOutline));
    // A faint band at the foot of the card gives it some weight.
    c.path(roundedRectPath(4, 4 + h - 18, w, 18, 0, 0, kCorner, kCorner), solid(ink::greyLight));
    // Stroked last, because the title bar and the foot band are filled right up to the card's edge
    // and would cover the inner half of the outline.
    c.rect(4, 4, w, h, kCorner, stroke(ink::outline, 3.5));
    return c.finish(std::move(name));
}

// One flat colour throughout, so a tiny picture can be stretched to any size without visible
// change.
SvgAsset veil() {
    Canvas c(16, 16);
    c.rect(0, 0, 16, 16, 0, solid("#000000", 0.6));
    return c.finish("veil");
}

SvgAsset button(std::string name, const BlockColours& colours) {
    Canvas c(320, 96);
    block(c, 4, 4, 312, 88, 30, 12, colours);
    return c.finish(std::move(name));
}

// Opaque, so that nothing of the shop shows through the figures on it.
SvgAsset hudPill() {
    Canvas c(260, 72);
    // A radius of half the height, 34 for 68, makes the ends full half circles; the inner ring
    // keeps the same rule with 32 for 64.
    c.rect(2, 2, 256, 68, 34, solid(ink::charcoal));
    c.rect(4, 4, 252, 64, 32, stroke(ink::white, 2, 0.35));
    c.rect(26, 9, 200, 7, 3.5, solid(ink::white, 0.12));
    return c.finish("hud_pill");
}

// The red tag on the customers pill that counts the customers who walked out.
SvgAsset hudBadge() {
    Canvas c(104, 44);
    c.rect(2, 2, 100, 40, 20, inked(ink::tomato, 3));
    c.rect(16, 7, 72, 5, 2.5, solid(ink::white, 0.3));
    return c.finish("hud_badge");
}

SvgAsset bannerStrip() {
    Canvas c(1280, 64);
    c.rect(0, 0, 1280, 64, 0, solid("#EDEDF0"));
    c.rect(1, 1, 1278, 62, 0, stroke("#BEBEC6", 2));
    c.rect(0, 0, 1280, 4, 0, solid("#D9D9DF"));
    // The little "about this ad" badge in the corner.
    c.rect(1240, 4, 36, 18, 4, solid(ink::white));
    c.rect(1240, 4, 36, 18, 4, stroke("#BEBEC6", 1.5));
    c.polygon({{1248, 8}, {1260, 13}, {1248, 18}}, solid(ink::sky));
    c.circle({1268, 13}, 4, stroke(ink::sky, 2));
    return c.finish("banner_strip");
}

// Padlock centred on `o`.
void padlock(Canvas& c, Point o) {
    // The legs run down to o.y while the body starts at o.y - 6, so the body, painted afterwards,
    // hides their open ends.
    PathBuilder shackle;
    shackle.moveTo({o.x - 18, o.y})
        .lineTo({o.x - 18, o.y - 16})
        .arcTo(18, 18, false, true, {o.x + 18, o.y - 16})
        .lineTo({o.x + 18, o.y});
    // The same path is stroked twice: 8 px of steel over 14 px of outline leaves a 3 px dark edge
    // on both sides.
    c.path(shackle.str(), stroke(ink::outline, 14));
    c.path(shackle.str(), stroke(ink::steel, 8));
    c.rect(o.x - 30, o.y - 6, 60, 48, 10, inked(ink::charcoalLight, 3.5));
    c.rect(o.x - 30, o.y + 30, 60, 12, 6, solid(ink::charcoal));
    c.rect(o.x - 22, o.y - 1, 30, 5, 2.5, solid(ink::white, 0.3));
    // Repeats the body's outline, since the darker strip along the bottom has just painted over
    // part of it.
    c.rect(o.x - 30, o.y - 6, 60, 48, 10, stroke(ink::outline, 3.5));
    c.circle({o.x, o.y + 14}, 6, solid(ink::outline));
    c.rect(o.x - 3, o.y + 14, 6, 14, 3, solid(ink::outline));
}

// The two states return different asset names, so both can stand in the same list.
SvgAsset levelTile(bool locked) {
    Canvas c(160, 160);
    if (locked) {
        block(c, 6, 6, 148, 148, 28, 14, {ink::grey, ink::greyShade, ink::greyLight});
        padlock(c, {80, 68});
        return c.finish("level_tile_locked");
    }
    block(c, 6, 6, 148, 148, 28, 14, {ink::sunflower, ink::sunflowerShade, ink::sunflowerLight});
    c.rect(16, 16, 128, 118, 20, stroke(ink::white, 3, 0.55));
    return c.finish("level_tile");
}

// Twinkle: a four-pointed sparkle.
void sparkle(Canvas& c, Point o, double size, std::string_view colour) {
    // The inner radius is 0.28 of the outer one, which keeps the points slim: size 28 gives about
    // 7.8.
    c.polygon(starPoints(o, size, size * 0.28, 4), inked(colour, 2));
}

SvgAsset logoBadge() {
    Canvas c(520, 220);
    // Ribbon tails behind the plate.
    for (double s : {-1.0, 1.0}) {
        const double cx = 260;
        // Mirrors one set of offsets about the middle of the canvas: dx = 200 lands at x = 460 for
        // s = 1 and at x = 60 for s = -1. Both lie behind the plate, which spans 36 to 484.
        auto at = [&](double dx, double y) { return Point{cx + s * dx, y}; };
        c.polygon({at(200, 110), at(254, 118), at(236, 150), at(254, 186), at(196, 176)},
                  inked(ink::tomatoShade, 3.5));
    }
    // The plate.
    c.rect(40, 52, 440, 150, 40, solid(ink::outline, 0.2));
    block(c, 36, 40, 448, 154, 40, 16, {ink::sunflower, ink::sunflowerShade, ink::sunflowerLight});
    c.rect(50, 76, 420, 94, 26, stroke(ink::white, 4, 0.8));
    // A striped shop awning along the top.
    const int stripes = 11;
    const double left = 64;
    // The stripes share the width between the two margins: 392 / 11, about 35.6 px each. An odd
    // count with alternating colours puts tomato at both ends.
    const double sw = (520 - 2 * left) / stripes;
    c.rect(left - 12, 6, 520 - 2 * left + 24, 16, 8, inked(ink::tomatoShade));
    for (int i = 0; i < stripes; ++i) {
        const double x = left + i * sw;
        PathBuilder b;
        // The closing arc runs from right to left and bulges downwards, giving each stripe a
        // scalloped hem about 13.7 px deep.
        b.moveTo({x, 20})
            .lineTo({x + sw, 20})
            .lineTo({x + sw, 40})
            .arcTo(sw / 2, sw / 2.6, false, true, {x, 40});
        b.close();
        c.path(b.str(), inked(i % 2 == 0 ? ink::tomato : ink::white, 3));
    }
    sparkle(c, {30, 44}, 16, ink::white);
    sparkle(c, {494, 60}, 12, ink::sunflowerLight);
    sparkle(c, {484, 200}, 14, ink::white);
    return c.finish("logo_badge");
}

// A four-pointed twinkle on its own, for the sparkles that burst off a star.
SvgAsset sparkleAsset() {
    Canvas c(64, 64);
    sparkle(c, {32, 32}, 28, ink::sunflowerLight);
    c.circle({32, 32}, 5, solid(ink::white));
    return c.finish("sparkle");
}

// Rays that fan out from the centre, light enough to turn slowly behind a won level's card.
SvgAsset sunburst() {
    Canvas c(600, 600);
    constexpr int kRays = 16;
    constexpr double kPi = 3.14159265358979323846;
    const Point o{300, 300};
    c.circle(o, 300, solid(ink::sunflowerLight, 0.18));
    for (int i = 0; i < kRays; ++i) {
        // Each ray fills the first half of its 22.5 degree step and leaves the rest open. Ray 1,
        // for example, covers 22.5 to 33.75 degrees in white. An even number of rays keeps the two
        // colours alternating all the way round.
        const double a0 = 2 * kPi * i / kRays;
        const double a1 = a0 + kPi / kRays;
        c.polygon({o,
                   {o.x + 300 * std::cos(a0), o.y + 300 * std::sin(a0)},
                   {o.x + 300 * std::cos(a1), o.y + 300 * std::sin(a1)}},
                  solid(i % 2 == 0 ? ink::sunflower : ink::white, 0.55));
    }
    // Painted over the rays to soften the point where they all meet.
    c.circle(o, 120, solid(ink::white, 0.35));
    return c.finish("sunburst");
}

}  // namespace

SvgAssets uiArt() {
    SvgAssets out;
    out.push_back(panel("panel", 720, 520));
    out.push_back(panel("panel_small", 560, 360));
    out.push_back(panel("panel_board", 900, 600));  // the level grid's board
    out.push_back(veil());
    out.push_back(
        button("button_primary", {ink::sunflower, ink::sunflowerShade, ink::sunflowerLight}));
    out.push_back(button("button_secondary", {ink::sky, ink::skyShade, ink::skyLight}));
    out.push_back(button("button_disabled", {ink::grey, ink::greyShade, ink::greyLight}));
    parts::addIcons(out);
    out.push_back(hudPill());
    out.push_back(hudBadge());
    out.push_back(bannerStrip());
    out.push_back(levelTile(false));
    out.push_back(levelTile(true));
    out.push_back(logoBadge());
    out.push_back(sparkleAsset());
    out.push_back(sunburst());
    return out;
}

}  // namespace tilltime::art
