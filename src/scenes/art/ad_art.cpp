/*
 * Draws the four house-ad pictures as vector art. Each picture function makes its own canvas, lays
 * the shared backdrop in its own colours, adds its motif on top and finishes the canvas under a
 * name. Later shapes cover earlier ones, so the order of calls decides what is in front. Nothing
 * is shared between pictures, and adArt draws them all anew on every call.
 */
#include "scenes/art/ad_art.hpp"

#include <cmath>
#include <numbers>

#include "scenes/art/shop_canvas.hpp"

namespace tilltime::art {
namespace {

// The drawing coordinates below are plain numbers chosen for this size; changing it alone resizes
// the canvas, not the art.
constexpr int kSize = 240;

// The square every house ad sits on: a rounded tile of one colour with a lit top, a shaded
// foot and a few soft dots, outlined in ink.
void backdrop(Canvas& c, std::string_view face, std::string_view shade, std::string_view light) {
    c.rect(6, 12, 228, 224, 40, solid(ink::outline, 0.2));
    // The shade reaches down to 230 and the face over it only to 218, which leaves a 12-unit strip
    // showing as the foot. The outline comes last so that no fill covers it.
    c.rect(6, 6, 228, 224, 40, solid(shade));
    c.rect(6, 6, 228, 212, 40, solid(face));
    c.path(roundedRectPath(6, 6, 228, 90, 40, 40, 0, 0), solid(light, 0.35));
    for (Point p : {Point{40, 190}, Point{200, 60}, Point{196, 196}, Point{44, 52}})
        c.circle(p, 9, solid(ink::white, 0.18));
    c.rect(6, 6, 228, 224, 40, stroke(ink::outline, 3.5));
}

// The inner size is 0.3 of the outer one, which keeps the four points thin: a size of 12 gives
// 3.6.
void sparkle(Canvas& c, Point o, double size) {
    c.polygon(starPoints(o, size, size * 0.3, 4), inked(ink::white, 2));
}

// A level tile with its three stars won above it.
SvgAsset levels() {
    Canvas c(kSize, kSize);
    backdrop(c, ink::sky, ink::skyShade, ink::skyLight);
    block(c, 64, 100, 112, 104, 22, 12, {ink::sunflower, ink::sunflowerShade, ink::sunflowerLight});
    c.rect(74, 110, 92, 76, 14, stroke(ink::white, 3, 0.6));
    // "20" in blocky strokes: the grid's last level.
    PathBuilder two;
    // The 2 is one open stroke: a hook, a slant down to the left and a foot. The 0 is an ellipse
    // from x 124 to 148, just clear of that foot at 114 with strokes 8 wide.
    two.moveTo({92, 134}).quadTo({100, 122}, {110, 128}).quadTo({118, 136}, {108, 148});
    two.lineTo({92, 166}).lineTo({114, 166});
    c.path(two.str(), stroke(ink::outline, 8));
    c.ellipse({136, 146}, 12, 20, stroke(ink::outline, 8));
    for (int i = 0; i < 3; ++i) {
        const double x = 70.0 + 50 * i;
        // The stars stand at x 70, 120 and 170, the middle one 16 higher, so they form an arch.
        const double y = i == 1 ? 56.0 : 72.0;
        c.polygon(starPoints({x, y}, 26, 12, 5), inked(ink::sunflower, 3));
        // A smaller, lighter star set 4 up and to the left reads as a highlight.
        c.polygon(starPoints({x - 4, y - 4}, 9, 4, 5), solid(ink::sunflowerLight));
    }
    sparkle(c, {196, 112}, 12);
    sparkle(c, {40, 120}, 9);
    return c.finish("house_ad_levels");
}

// The card terminal with a card tapped against it.
SvgAsset terminal() {
    Canvas c(kSize, kSize);
    backdrop(c, ink::teal, ink::tealShade, ink::tealLight);
    c.rect(58, 44, 96, 156, 20, inked(ink::charcoal));
    c.rect(70, 58, 72, 46, 8, inked(ink::display, 2.5));
    c.rect(78, 66, 36, 6, 3, solid(ink::displayText, 0.5));
    c.rect(78, 78, 52, 6, 3, solid(ink::displayText, 0.35));
    // Nine keys, with centres at x 80, 106 and 132 and y 124, 146 and 168, all inside the
    // terminal's body.
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col)
            c.ellipse({80.0 + col * 26, 124.0 + row * 22}, 9, 6, solid(ink::greyLight));
    // The card, turned a little, touching the terminal's side.
    c.beginGroup(rotate(-14, {168, 150}));
    // The numbers up to the end of the group are for the unturned card; stripe and chip turn with
    // it. Its left edge at 128 lies over the body, which ends at 154, so the card must be drawn
    // after it.
    c.rect(128, 124, 92, 58, 10, inked(ink::sunflower));
    c.rect(128, 136, 92, 12, 0, solid(ink::outline, 0.8));
    c.rect(140, 158, 20, 14, 3, inked(ink::sunflowerLight, 2));
    c.endGroup();
    // The contactless mark beside it.
    for (int i = 0; i < 3; ++i) {
        // Three arcs with radii 14, 24 and 34 share one centre and run from 45 degrees above to 45
        // below, bulging right. The smallest goes from about (181.9, 74.1) to (181.9, 93.9).
        const double r = 14.0 + 10 * i;
        const double a = std::numbers::pi / 4;
        const Point at{172, 84};
        PathBuilder arc;
        arc.moveTo({at.x + r * std::cos(-a), at.y + r * std::sin(-a)})
            .arcTo(r, r, false, true, {at.x + r * std::cos(a), at.y + r * std::sin(a)});
        c.path(arc.str(), stroke(ink::white, 5, 0.9));
    }
    return c.finish("house_ad_terminal");
}

// A cup of tea with its steam: no clock, no rush.
SvgAsset relaxed() {
    Canvas c(kSize, kSize);
    backdrop(c, ink::green, ink::greenShade, ink::greenLight);
    for (double x : {96.0, 122.0, 148.0}) {
        PathBuilder steam;
        // Control points 14 to the left and then 14 to the right bend each wisp into an S.
        steam.moveTo({x, 104}).cubicTo({x - 14, 88}, {x + 14, 74}, {x, 56});
        c.path(steam.str(), stroke(ink::white, 6, 0.85));
    }
    c.ellipse({122, 198}, 78, 12, solid(ink::outline, 0.2));
    c.ellipse({122, 190}, 76, 14, inked(ink::white));
    PathBuilder handle;
    // The handle goes in before the cup, so the cup's body covers the joins. The same path is
    // stroked 14 wide in ink and then 7 wide in cream, leaving 3.5 of ink on either side.
    handle.moveTo({172, 130}).cubicTo({206, 126}, {206, 172}, {166, 168});
    c.path(handle.str(), stroke(ink::outline, 14));
    c.path(handle.str(), stroke(ink::cream, 7));
    PathBuilder cup;
    cup.moveTo({70, 116}).lineTo({176, 116}).cubicTo({176, 160}, {160, 184}, {123, 184});
    cup.cubicTo({86, 184}, {70, 160}, {70, 116}).close();
    c.path(cup.str(), inked(ink::cream));
    // Centred at 123 with a half-width of 53, the tea spans 70 to 176, exactly the cup's rim.
    c.ellipse({123, 118}, 53, 9, inked(ink::woodShade, 2.5));
    c.rect(84, 128, 12, 36, 6, solid(ink::white, 0.7));
    // A leaf on the cup's side.
    PathBuilder leaf;
    leaf.moveTo({112, 168}).quadTo({124, 140}, {146, 146}).quadTo({136, 170}, {112, 168}).close();
    c.path(leaf.str(), inked(ink::leaf, 2.5));
    return c.finish("house_ad_relaxed");
}

// A game controller with a few stars around it.
SvgAsset moreGames() {
    Canvas c(kSize, kSize);
    backdrop(c, ink::tomato, ink::tomatoShade, ink::tomatoLight);
    PathBuilder pad;
    // This one closed outline serves twice: first as the shadow where it stands, then as the body
    // moved up by 6, so the shadow shows below it.
    pad.moveTo({60, 92}).cubicTo({90, 84}, {150, 84}, {180, 92});
    pad.cubicTo({210, 100}, {216, 172}, {196, 180}).cubicTo({178, 188}, {166, 160}, {150, 156});
    pad.lineTo({90, 156}).cubicTo({74, 160}, {62, 188}, {44, 180});
    pad.cubicTo({24, 172}, {30, 100}, {60, 92}).close();
    c.path(pad.str(), solid(ink::outline, 0.2));
    c.beginGroup(translate(0, -6));
    c.path(pad.str(), inked(ink::charcoalLight, 3.5));
    // The two bars share the centre (86, 124) and so make an even cross.
    c.rect(68, 118, 36, 12, 4, solid(ink::white));
    c.rect(80, 106, 12, 36, 4, solid(ink::white));
    // The four buttons form a diamond around (160, 128), 18 away sideways and 16 up and down.
    c.circle({160, 112}, 9, inked(ink::sunflower, 2.5));
    c.circle({178, 128}, 9, inked(ink::sky, 2.5));
    c.circle({142, 128}, 9, inked(ink::green, 2.5));
    c.circle({160, 144}, 9, inked(ink::tomatoLight, 2.5));
    c.rect(108, 100, 24, 8, 4, solid(ink::white, 0.35));
    c.endGroup();
    c.polygon(starPoints({60, 56}, 16, 7, 5), inked(ink::sunflower, 2.5));
    c.polygon(starPoints({186, 52}, 12, 5, 5), inked(ink::sunflower, 2.5));
    sparkle(c, {124, 200}, 11);
    return c.finish("house_ad_more_games");
}

}  // namespace

SvgAssets adArt() {
    return {levels(), terminal(), relaxed(), moreGames()};
}

}  // namespace tilltime::art
