/*
 * Draws four SVG pictures: a splash background, a logo, a shop front and a hanging sign. Each
 * picture function creates its own Canvas, adds shapes and ends with finish, which turns them into
 * a named asset; menuArt collects the results. Later shapes cover earlier ones, so the code works
 * from background to foreground, and moving a call changes what is hidden. The smaller helpers
 * take a Canvas by reference and draw straight into the caller's picture.
 */
#include "scenes/art/menu_art.hpp"

#include <cmath>
#include <numbers>
#include <string>

#include "scenes/art/shop_canvas.hpp"

namespace tilltime::art {
namespace {

// Measures the angle clockwise from straight up, like a clock, because y grows downward: 0 gives
// the point above o, 90 the one to its right. Callers pass degrees, not radians.
Point onCircle(Point o, double r, double degrees) {
    const double a = degrees * std::numbers::pi / 180;
    return {o.x + r * std::sin(a), o.y - r * std::cos(a)};
}

// A warm glow from sunflower at the top to coral at the foot, with soft rays behind the logo.
SvgAsset splashGradient() {
    Canvas c(1280, 720);
    const std::string warm = c.linearGradient({0, 0}, {0, 1},
                                              {{0, std::string(ink::sunflowerLight)},
                                               {0.55, std::string(ink::peach)},
                                               {1, std::string(ink::coral)}});
    c.rect(0, 0, 1280, 720, 0, solid(warm));
    const Point centre{640, 300};
    // Sixteen rays 22.5 degrees apart fill the full turn; each is 11 degrees wide, which leaves
    // gaps of 11.5. The length of 1100 runs past the farthest corner, about 766 from the centre,
    // so the outer ends stay out of sight.
    for (int i = 0; i < 16; ++i) {
        const double a = i * 22.5;
        c.polygon({centre, onCircle(centre, 1100, a - 5.5), onCircle(centre, 1100, a + 5.5)},
                  solid(ink::white, 0.12));
    }
    // The gradient reaches opacity 0 exactly at the circle's edge, so the glow has no visible rim.
    const std::string glow = c.radialGradient(
        {0.5, 0.5}, 0.5, {{0, std::string(ink::white), 0.55}, {1, std::string(ink::white), 0}});
    c.circle(centre, 420, solid(glow));
    // Confetti dots scattered where the logo and the panel leave room.
    struct Dot {
        Point at;
        double r;
        std::string_view colour;
    };
    static constexpr Dot kDots[] = {
        {{120, 110}, 10, ink::white},        {{210, 520}, 7, ink::tomatoLight},
        {{1130, 160}, 9, ink::skyLight},     {{1190, 560}, 11, ink::white},
        {{330, 250}, 6, ink::white},         {{980, 80}, 6, ink::tomatoLight},
        {{80, 640}, 8, ink::sunflowerLight}, {{1040, 650}, 7, ink::skyLight}};
    for (const Dot& d : kDots) c.circle(d.at, d.r, solid(d.colour, 0.85));
    return c.finish("splash_gradient");
}

// The logo: a till whose display is a clock face, a drawer of coins sliding out below.
SvgAsset logoTill() {
    Canvas c(420, 360);
    softShadow(c, {210, 338}, 180, 18, 0.3);
    // Drawer with coins, pulled out a little.
    c.rect(56, 262, 308, 64, 14, inked(ink::charcoalLight));
    // The dark inside starts at y 272, just where the body painted later ends (150 + 122), so the
    // drawer seems to come out from under it.
    c.rect(74, 272, 272, 30, 8, solid(ink::charcoalShade));
    for (int i = 0; i < 4; ++i) {
        const Point at{110.0 + i * 66, 287};
        c.ellipse({at.x, at.y + 3}, 24, 11, inked(ink::sunflowerShade, 2.5));
        c.ellipse(at, 24, 11, inked(ink::sunflower, 2.5));
        c.ellipse({at.x - 6, at.y - 3}, 9, 3.5, solid(ink::sunflowerLight));
    }
    c.rect(186, 308, 48, 10, 5, solid(ink::steel));
    // Body with a keypad.
    c.rect(40, 150, 340, 122, 24, inked(ink::charcoal));
    c.rect(40, 150, 340, 20, 12, solid(ink::charcoalLight));
    for (int row = 0; row < 2; ++row)
        for (int col = 0; col < 5; ++col) {
            const double x = 70.0 + col * 58, y = 184.0 + row * 40;
            const bool total = row == 1 && col == 4;
            c.rect(x, y, 46, 30, 8,
                   inked(total ? ink::sunflower : std::string_view("#F8F5EF"), 2.5));
            c.rect(x + 6, y + 4, 34, 6, 3, solid(ink::white, 0.7));
        }
    // Display head on its neck: the screen is a clock.
    c.rect(176, 118, 68, 40, 6, inked(ink::charcoalShade));
    c.rect(62, 12, 296, 118, 26, inked(ink::charcoal));
    c.rect(74, 20, 272, 8, 4, solid(ink::charcoalLight));
    c.rect(80, 30, 260, 88, 16, inked(ink::display));
    const Point face{210, 74};
    c.circle(face, 38, inked(ink::white, 3.5));
    for (int h = 0; h < 12; ++h) {
        const double len = h % 3 == 0 ? 8 : 4;
        c.line(onCircle(face, 31, h * 30), onCircle(face, 31 - len, h * 30),
               stroke(ink::displayText, h % 3 == 0 ? 3.5 : 2.5));
    }
    // The short hand at 300 degrees points to the 10 and the long one at 60 degrees to the 2, so
    // the clock shows about ten past ten.
    c.line(face, onCircle(face, 18, 300), stroke(ink::displayText, 5));
    c.line(face, onCircle(face, 27, 60), stroke(ink::tomato, 4));
    c.circle(face, 4.5, solid(ink::displayText));
    c.circle({366, 20}, 9, solid(ink::white, 0.9));
    return c.finish("logo_till");
}

// Scalloped awning stripes from `left` to `right`, hanging from `top` down to `bottom`.
void awning(Canvas& c, double left, double right, double top, double bottom, int stripes) {
    // For the shop front, (1240 - 40) / 15 gives stripes 80 wide. An odd count puts the same
    // colour at both ends.
    const double sw = (right - left) / stripes;
    c.rect(left - 14, top - 14, right - left + 28, 22, 10, inked(ink::tomatoShade));
    for (int i = 0; i < stripes; ++i) {
        const double x = left + i * sw;
        PathBuilder b;
        // The arc runs from the right corner back to the left with a horizontal radius of half
        // that distance, so it is exactly half an ellipse. The clockwise sweep makes it bulge
        // downward by sw / 3, about 27 for a stripe 80 wide.
        b.moveTo({x, top})
            .lineTo({x + sw, top})
            .lineTo({x + sw, bottom})
            .arcTo(sw / 2, sw / 3, false, true, {x, bottom});
        b.close();
        c.path(b.str(), inked(i % 2 == 0 ? ink::tomato : ink::white, 3));
        c.rect(x + 6, top + 6, sw - 12, 8, 4, solid(ink::white, i % 2 == 0 ? 0.25 : 0.6));
    }
    softShadow(c, {(left + right) / 2, bottom + 26}, (right - left) / 2, 14, 0.18);
}

// A shop window with shelves of colourful goods behind the glass.
void shopWindow(Canvas& c, double x, double y, double w, double h) {
    c.rect(x - 16, y - 16, w + 32, h + 40, 14, inked(ink::woodShade));
    c.rect(x - 10, y - 10, w + 20, h + 20, 10, solid(ink::wood));
    c.rect(x, y, w, h, 6, solid(ink::glass));
    static constexpr std::string_view kGoods[] = {ink::tomato, ink::sunflower, ink::green,
                                                  ink::sky,    "#B07CE8",      ink::wood};
    const int rows = 3;
    for (int r = 0; r < rows; ++r) {
        // Dividing by 3.3 instead of 3 lifts the lowest shelf off the window's bottom: with y 270
        // and h 250 the shelves lie near 346, 422 and 497, above the edge at 520.
        const double shelfY = y + h * (r + 1) / (rows + 0.3);
        c.rect(x + 10, shelfY, w - 20, 10, 3, inked(ink::teal, 2.5));
        // Places goods 46 apart: a width of 320 gives six, the last ending at x + 286 on a shelf
        // that reaches x + 310.
        for (int i = 0; i * 46 + 30 < w - 20; ++i) {
            // The mix comes from i and r alone, so the picture is the same on every run. Colours
            // shift two places per row, wrapping at the length of kGoods; heights step through 26,
            // 34 and 42, starting at 26 in the first row and at 42 in the second.
            const std::string_view colour = kGoods[(i + r * 2) % 6];
            const double gx = x + 24 + i * 46;
            const double gh = 26 + ((i * 7 + r * 5) % 3) * 8;
            c.rect(gx, shelfY - gh, 32, gh, 6, inked(colour, 2.5));
            c.rect(gx + 5, shelfY - gh + 5, 8, gh - 10, 3, solid(ink::white, 0.45));
        }
    }
    // Reflections on the glass.
    c.polygon({{x + w * 0.15, y}, {x + w * 0.28, y}, {x + w * 0.08, y + h}, {x - 0.0, y + h}},
              solid(ink::white, 0.28));
    c.polygon({{x + w * 0.36, y}, {x + w * 0.41, y}, {x + w * 0.21, y + h}, {x + w * 0.16, y + h}},
              solid(ink::white, 0.2));
    outlineRect(c, x, y, w, h, 6);
    c.rect(x - 22, y + h + 16, w + 44, 16, 6, inked(ink::creamShade));
}

// The frame adds 14 at the left, right and top but nothing below, so y + h is the floor line. Many
// offsets are fixed numbers, so a door much smaller than 170 by 370 would need new ones.
void door(Canvas& c, double x, double y, double w, double h) {
    c.rect(x - 14, y - 14, w + 28, h + 14, 12, inked(ink::woodShade));
    c.rect(x, y, w, h, 8, inked(ink::teal));
    c.rect(x + w - 16, y, 16, h, 0, solid(ink::tealShade, 0.6));
    c.rect(x + 20, y + 22, w - 40, h * 0.45, 8, inked(ink::glass));
    c.polygon({{x + 34, y + 22}, {x + 58, y + 22}, {x + 30, y + 22 + h * 0.45}, {x + 20, y + 90}},
              solid(ink::white, 0.35));
    c.rect(x + 20, y + 34 + h * 0.45, w - 40, h * 0.3, 8, stroke(ink::tealShade, 4));
    c.circle({x + w - 28, y + h * 0.58}, 8, inked(ink::sunflower, 2.5));
    // A little plaque hanging in the glass.
    c.line({x + w / 2 - 22, y + 30}, {x + w / 2, y + 12}, stroke(ink::outline, 2));
    c.line({x + w / 2 + 22, y + 30}, {x + w / 2, y + 12}, stroke(ink::outline, 2));
    c.rect(x + w / 2 - 34, y + 30, 68, 30, 6, inked(ink::white, 2.5));
    c.rect(x + w / 2 - 22, y + 40, 44, 4, 2, solid(ink::green));
    c.rect(x + w / 2 - 16, y + 48, 32, 4, 2, solid(ink::green));
}

// `base` is the middle of the pot's foot. Five upright leaves fan out from a point 40 above it, at
// -60 to 60 degrees in steps of 30, each centred halfway to its tip. The pot and its rim come last
// and hide the lower ends of the leaves.
void plantPot(Canvas& c, Point base) {
    for (int i = 0; i < 5; ++i) {
        const double a = -60 + i * 30;
        const Point tip = onCircle({base.x, base.y - 40}, 44, a);
        c.ellipse({(base.x + tip.x) / 2, (base.y - 40 + tip.y) / 2}, 12, 24, inked(ink::leaf, 2.5));
    }
    c.polygon({{base.x - 30, base.y - 46},
               {base.x + 30, base.y - 46},
               {base.x + 22, base.y},
               {base.x - 22, base.y}},
              inked(ink::tomatoShade));
    c.rect(base.x - 34, base.y - 52, 68, 12, 5, inked(ink::tomato));
}

// The main menu's backdrop: the front of the corner shop on a sunny street.
SvgAsset shopFront() {
    Canvas c(1280, 720);
    const std::string sky = c.linearGradient(
        {0, 0}, {0, 1}, {{0, std::string(ink::skyLight)}, {1, std::string("#E4F6FD")}});
    c.rect(0, 0, 1280, 80, 0, solid(sky));
    // The façade: a brick band at the top, cream plaster below, wood trims.
    c.rect(0, 20, 1280, 620, 0, solid(ink::cream));
    c.rect(0, 20, 1280, 60, 0, solid(ink::brick));
    // Odd rows move left by 20, half a brick, which is why 33 bricks are needed: the last one in
    // the shifted row starts at 1262 and fills the end of the picture.
    for (int row = 0; row < 3; ++row)
        for (int i = 0; i < 33; ++i) {
            const double x = i * 40 - (row % 2) * 20;
            c.rect(x + 2, 22 + row * 20, 36, 16, 3, solid(ink::brickShade, 0.55));
        }
    c.rect(0, 8, 1280, 20, 4, inked(ink::woodShade));
    for (int i = 0; i < 17; ++i) c.rect(i * 80.0 + 30, 290, 4, 330, 2, solid(ink::creamShade));
    awning(c, 40, 1240, 96, 160, 15);
    shopWindow(c, 70, 270, 320, 250);
    door(c, 880, 250, 170, 370);
    // A small window beside the door.
    c.rect(1090, 270, 140, 150, 8, inked(ink::woodShade));
    c.rect(1102, 282, 116, 126, 6, inked(ink::glass));
    c.line({1160, 282}, {1160, 408}, stroke(ink::woodShade, 6));
    c.line({1102, 345}, {1218, 345}, stroke(ink::woodShade, 6));
    c.rect(1102, 282, 116, 20, 0, solid(ink::glassShade, 0.6));
    // Skirting, pavement and kerb.
    c.rect(0, 610, 1280, 22, 0, solid(ink::woodShade));
    c.rect(0, 632, 1280, 88, 0, solid(ink::tile));
    for (int i = 0; i < 17; ++i)
        c.line({i * 80.0, 632}, {i * 80.0 - 30, 720}, stroke(ink::tileShade, 3));
    c.line({0, 676}, {1280, 676}, stroke(ink::tileShade, 3));
    c.line({0, 632}, {1280, 632}, stroke(ink::outline, kOutline));
    plantPot(c, {1125, 630});
    plantPot(c, {1215, 630});
    softShadow(c, {230, 640}, 190, 10, 0.2);
    return c.finish("shop_front");
}

// A wooden board on two chains; the chains meet the top edge of the picture, where it hangs.
SvgAsset titleSign() {
    using L = TitleSignLayout;
    Canvas c(L::kWidth, L::kHeight);
    // 110 and 450 lie 170 either side of the middle of the 560 wide picture. They are plain
    // numbers, repeated for the bolts below, and don't follow L::kWidth. Links are 14 apart but 16
    // high, so they overlap.
    for (double x : {110.0, 450.0}) {
        for (int i = 0; i < 5; ++i) {
            const double y = 6 + i * 14;
            c.ellipse({x, y + 6}, 5, 8, stroke(ink::outline, 6));
            c.ellipse({x, y + 6}, 5, 8, stroke(ink::steel, 3));
        }
    }
    const double top = L::kBoardTop, h = L::kBoardHeight;
    c.rect(14, top + 8, L::kWidth - 28, h, 28, solid(ink::outline, 0.25));
    // Painted after the chains to cover the last link where it passes the top edge. The board ends
    // at 70 + 150 = 220 and its shadow at 228, inside the height of 230.
    block(c, 10, top, L::kWidth - 20, h, 28, 16, {ink::wood, ink::woodShade, ink::woodLight});
    for (int i = 0; i < 3; ++i)
        c.line({40, top + 38 + i * 34.0}, {L::kWidth - 40, top + 34 + i * 34.0},
               stroke(ink::woodShade, 2.5, 0.45));
    c.rect(30, top + 14, L::kWidth - 60, h - 44, 18, stroke(ink::woodLight, 3, 0.9));
    for (double x : {110.0, 450.0}) c.circle({x, top + 12}, 7, inked(ink::steel, 2.5));
    return c.finish("title_sign");
}

}  // namespace

SvgAssets menuArt() {
    SvgAssets out;
    out.push_back(splashGradient());
    out.push_back(logoTill());
    out.push_back(shopFront());
    out.push_back(titleSign());
    return out;
}

}  // namespace tilltime::art
