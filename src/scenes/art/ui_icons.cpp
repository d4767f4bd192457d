// Round icon buttons, stars and the small HUD icons.

#include <cmath>
#include <functional>
#include <numbers>
#include <string>

#include "scenes/art/shop_canvas.hpp"
#include "scenes/art/ui_art_parts.hpp"

namespace tilltime::art::parts {
namespace {

// A glyph is drawn twice with the same shapes: first fat and dark (its outline), then
// white on top, so overlapping parts merge into one outlined sign.
struct Pen {
    // Both passes run the same glyph code, so a glyph must take its colour from here; a fixed
    // colour would show in the dark pass as well.
    std::string colour;
    double extra;  // added to every stroke width; 0 on the white pass

    // On the dark pass the added edge is 7 wide and centred on the shape's border, so 3.5 pixels
    // of it lie outside. On the white pass there is no edge at all.
    Paint fill() const {
        Paint p = solid(colour);
        if (extra > 0) {
            p.stroke = colour;
            p.strokeWidth = extra;
        }
        return p;
    }
    // Filled, with an edge `edge` wide in the same colour, so its corners come out round.
    Paint roundFill(double edge) const {
        // Replaces the edge that fill() may have set. With an edge of 6 the dark pass strokes 13
        // and the white pass 6, which leaves (13 - 6) / 2 = 3.5 pixels of outline, the same as for
        // a plain fill.
        Paint p = fill();
        p.stroke = colour;
        p.strokeWidth = edge + extra;
        return p;
    }
    // For strokes with no filled area. A width of 10 becomes 17 on the dark pass, so here too 3.5
    // pixels of outline show on each side.
    Paint line(double width) const { return stroke(colour, width + extra); }
};

using Glyph = std::function<void(Canvas&, const Pen&)>;

// The dark pass has to finish for the whole glyph before the white one starts. Outlining part by
// part would leave dark seams where the parts overlap.
void drawGlyph(Canvas& c, const Glyph& glyph) {
    glyph(c, Pen{std::string(ink::outline), 7});
    glyph(c, Pen{std::string(ink::white), 0});
}

// A glyph of one filled path, its edge stroked in its own colour so its corners come out round.
void drawGlyphPath(Canvas& c, const std::string& d) {
    // The path is captured by reference, which holds because drawGlyph runs both passes before it
    // returns.
    drawGlyph(c, [&](Canvas& cv, const Pen& pen) { cv.path(d, pen.roundFill(2)); });
}

// A round button: a darker disc under the face for depth and a soft highlight.
Point roundButton(Canvas& c, double size, const BlockColours& colours) {
    // The radius leaves room for the lower disc and for the ink around both. At size 112 it is 50
    // with the centre at (56, 53), so the face starts 3 pixels from the top and the lower disc
    // ends at 59 + 50 = 109, 3 from the bottom.
    const double r = size / 2 - 6;
    const Point centre{size / 2, size / 2 - 3};
    // Drawn first and 6 lower, so the face hides all of it but a crescent along the bottom.
    c.circle({centre.x, centre.y + 6}, r, inked(colours.shade));
    c.circle(centre, r, inked(colours.face));
    c.ellipse({centre.x - r * 0.3, centre.y - r * 0.62}, r * 0.42, r * 0.16,
              solid(colours.highlight, 0.9));
    // The centre of the raised face, 3 above the middle of the canvas. Glyphs are placed around
    // this point, or they would look low on the button.
    return centre;
}

// Built on the first call and kept for the whole run, so the returned reference stays valid. The
// sky and tomato sets below work the same way.
const BlockColours& sunflowerButton() {
    static const BlockColours kColours{ink::sunflower, ink::sunflowerShade, ink::sunflowerLight};
    return kColours;
}

const BlockColours& skyButton() {
    static const BlockColours kColours{ink::sky, ink::skyShade, ink::skyLight};
    return kColours;
}

const BlockColours& tomatoButton() {
    static const BlockColours kColours{ink::tomato, ink::tomatoShade, ink::tomatoLight};
    return kColours;
}

// The button is drawn before `draw` runs, so the glyph lands on top of the face. `draw` gets the
// centre of that face and places everything relative to it.
SvgAsset iconButton(std::string name, const BlockColours& colours, double size,
                    const std::function<void(Canvas&, Point)>& draw) {
    Canvas c(static_cast<int>(size), static_cast<int>(size));
    const Point centre = roundButton(c, size, colours);
    draw(c, centre);
    return c.finish(std::move(name));
}

// Lets a glyph give its corners relative to the button's centre, with y growing downwards: {0,
// -27} is 27 pixels above it.
std::vector<Point> offset(Point o, std::initializer_list<Point> points) {
    std::vector<Point> out;
    for (Point p : points) out.push_back({o.x + p.x, o.y + p.y});
    return out;
}

// The bars stand 10 apart. The dark pass widens each by 3.5 on its inner side, so 3 pixels of the
// button's face still show between them.
void pauseGlyph(Canvas& c, Point o) {
    drawGlyph(c, [o](Canvas& cv, const Pen& pen) {
        cv.rect(o.x - 19, o.y - 21, 14, 42, 5, pen.fill());
        cv.rect(o.x + 5, o.y - 21, 14, 42, 5, pen.fill());
    });
}

// The triangle reaches 19 to the right but only 11 to the left. That puts its centre of mass at x
// = -1, so it looks centred although its box is not.
void playGlyph(Canvas& c, Point o) {
    drawGlyph(c, [o](Canvas& cv, const Pen& pen) {
        const Paint p = pen.roundFill(6);
        cv.polygon(offset(o, {{-11, -19}, {19, 0}, {-11, 19}}), p);
    });
}

// One outline for roof and walls, clockwise from the ridge: eaves at 27 to either side, stepping
// in to walls at 19.
void homeGlyph(Canvas& c, Point o, std::string_view door) {
    drawGlyph(c, [o](Canvas& cv, const Pen& pen) {
        const Paint p = pen.roundFill(4);
        cv.polygon(
            offset(o, {{0, -27}, {27, -3}, {19, -3}, {19, 23}, {-19, 23}, {-19, -3}, {-27, -3}}),
            p);
    });
    // Painted once, after both passes, so it gets no outline and the white pass cannot cover it.
    // It ends at 5 + 18 = 23, level with the foot of the walls.
    c.rect(o.x - 6, o.y + 5, 12, 18, 3, solid(door));
}

// With y pointing down, growing angles turn clockwise. The arc starts at -35 degrees, upper right,
// and sweeps 290 degrees to 255, just left of the top, which leaves a gap of 70 degrees for the
// arrowhead.
void restartGlyph(Canvas& c, Point o) {
    const double r = 21;
    const double a0 = -35 * std::numbers::pi / 180;
    const double a1 = a0 + 290 * std::numbers::pi / 180;
    const Point start{o.x + r * std::cos(a0), o.y + r * std::sin(a0)};
    const Point end{o.x + r * std::cos(a1), o.y + r * std::sin(a1)};
    PathBuilder arc;
    // A sweep of 290 degrees is more than half a turn, so the arc needs its large-arc flag as well
    // as the clockwise one.
    arc.moveTo(start).arcTo(r, r, true, true, end);
    // The arrowhead continues the turn at the arc's end.
    const Point t{-std::sin(a1), std::cos(a1)};
    // The unit vector from the circle's centre out through the arc's end, at right angles to the
    // direction of travel in `t`.
    const Point n{std::cos(a1), std::sin(a1)};
    // The tip lies 15 ahead of the arc's end. The two base corners lie 4 behind it and 14 to
    // either side, so the base overlaps the stroke and no gap opens between them.
    const std::vector<Point> head = {{end.x + t.x * 15, end.y + t.y * 15},
                                     {end.x + n.x * 14 - t.x * 4, end.y + n.y * 14 - t.y * 4},
                                     {end.x - n.x * 14 - t.x * 4, end.y - n.y * 14 - t.y * 4}};
    const std::string d = arc.str();
    drawGlyph(c, [&](Canvas& cv, const Pen& pen) {
        cv.path(d, pen.line(10));
        const Paint p = pen.roundFill(3);
        cv.polygon(head, p);
    });
}

// The first tip ends at 0 and the second triangle starts at 2. The white edge of 5 adds 2.5 to
// each, which closes that gap and joins the two into one sign.
void nextGlyph(Canvas& c, Point o) {
    drawGlyph(c, [o](Canvas& cv, const Pen& pen) {
        const Paint p = pen.roundFill(5);
        cv.polygon(offset(o, {{-22, -17}, {0, 0}, {-22, 17}}), p);
        cv.polygon(offset(o, {{2, -17}, {24, 0}, {2, 17}}), p);
    });
}

// Both strokes belong to one glyph, so the white pass covers the dark edges where they cross and
// the cross reads as a single shape.
void closeGlyph(Canvas& c, Point o) {
    drawGlyph(c, [o](Canvas& cv, const Pen& pen) {
        cv.line({o.x - 17, o.y - 17}, {o.x + 17, o.y + 17}, pen.line(13));
        cv.line({o.x + 17, o.y - 17}, {o.x - 17, o.y + 17}, pen.line(13));
    });
}

void videoGlyph(Canvas& c, Point o) {
    // A strip of film with a play sign in its frame.
    drawGlyph(
        c, [o](Canvas& cv, const Pen& pen) { cv.rect(o.x - 28, o.y - 22, 56, 44, 8, pen.fill()); });
    // Film holes in two rows, 6 wide and 12 apart. They start at -21, -9, 3 and 15, so the last
    // ends at 21 and the rows are centred. Both rows stay 3 pixels inside the strip's edge.
    for (int i = 0; i < 4; ++i) {
        const double x = o.x - 21 + i * 12;
        c.rect(x, o.y - 19, 6, 5, 1.5, solid(ink::outline));
        c.rect(x, o.y + 14, 6, 5, 1.5, solid(ink::outline));
    }
    // Drawn once on the finished strip, so it has no pen. The edge in its own colour does the
    // rounding that roundFill does elsewhere.
    Paint play = solid(ink::tomato);
    play.stroke = ink::tomato;
    play.strokeWidth = 4;
    c.polygon(offset(o, {{-7, -9}, {10, 0}, {-7, 9}}), play);
}

// `direction` is 1 for right and -1 for left. It multiplies only the x offsets, which mirrors the
// arrow: the tip at 28 moves to -28.
void arrowGlyph(Canvas& c, Point o, double direction) {
    const double s = direction;
    drawGlyph(c, [o, s](Canvas& cv, const Pen& pen) {
        // The shaft runs to 8 while the head begins at 2, so they overlap and merge without a
        // seam.
        cv.line({o.x - 22 * s, o.y}, {o.x + 8 * s, o.y}, pen.line(18));
        const Paint p = pen.roundFill(6);
        cv.polygon(offset(o, {{28 * s, 0}, {2 * s, -27}, {2 * s, 27}}), p);
    });
}

// Four rounded tiles in a grid: the publisher's other games.
void moreGamesGlyph(Canvas& c, Point o) {
    // Each tile is 20 wide and centred 13 from the middle, which leaves gaps of 6. The outlines
    // add 3.5 from both sides, so they meet and fill the gaps with dark.
    drawGlyph(c, [o](Canvas& cv, const Pen& pen) {
        for (double dx : {-13.0, 13.0})
            for (double dy : {-13.0, 13.0})
                cv.rect(o.x + dx - 10, o.y + dy - 10, 20, 20, 6, pen.fill());
    });
    // Recolours the lower right tile: 13 - 10 = 3 is the same corner the loop gave it, so the
    // outline around it stays. If the grid changes, this has to change with it.
    c.rect(o.x + 3, o.y + 3, 20, 20, 6, solid(ink::sunflower));
}

// A heart: the credits, the thanks to everyone who made the game.
void creditsGlyph(Canvas& c, Point o) {
    // Runs from the bottom point up the left side to the notch at y - 15, then down the right side
    // with the same offsets mirrored.
    PathBuilder heart;
    heart.moveTo({o.x, o.y + 25})
        .quadTo({o.x - 30, o.y + 2}, {o.x - 25, o.y - 12})
        .quadTo({o.x - 18, o.y - 30}, {o.x, o.y - 15})
        .quadTo({o.x + 18, o.y - 30}, {o.x + 25, o.y - 12})
        .quadTo({o.x + 30, o.y + 2}, {o.x, o.y + 25})
        .close();
    drawGlyphPath(c, heart.str());
}

// A shield with a tick: privacy and consent.
void privacyGlyph(Canvas& c, Point o) {
    drawGlyphPath(c, shieldPath(o, {27, 12, 24, 19, 26, 12, 28}));
    // The tick goes on after the white pass, in the shade colour of the sky button this icon is
    // drawn on.
    c.polyline({{o.x - 11, o.y}, {o.x - 3, o.y + 8}, {o.x + 12, o.y - 9}},
               stroke(ink::skyShade, 6));
}

// A chubby five-pointed star, each arm split into a lit and a shaded half.
void facetedStar(Canvas& c, Point centre, double outer, std::string_view face,
                 std::string_view shade, std::string_view highlight, double outline) {
    // The loop below relies on ten points with the tips at even indexes and the notches between
    // arms at odd ones.
    const std::vector<Point> points = starPoints(centre, outer, outer * 0.5, 5);
    // This edge is 4 wider than the final outline, so 2 pixels of it remain visible around the
    // star.
    c.polygon(points, Paint{"none", std::string(ink::outline), outline + 4, 0.15, ""});
    c.polygon(points, solid(face));
    // Shades the half of each arm between its tip and the next notch. The other half keeps the
    // face colour already painted below.
    for (int arm = 0; arm < 5; ++arm) {
        const Point tip = points[arm * 2];
        const Point right = points[(arm * 2 + 1) % 10];
        c.polygon({centre, tip, right}, solid(shade));
    }
    c.ellipse({centre.x - outer * 0.3, centre.y - outer * 0.3}, outer * 0.16, outer * 0.09,
              solid(highlight, 0.9));
    c.circle({centre.x - outer * 0.06, centre.y - outer * 0.62}, outer * 0.05,
             solid(highlight, 0.9));
    // Last, so that the outline covers the outer edges of the shaded triangles.
    c.polygon(points, stroke(ink::outline, outline));
}

// Both states share the centre, the radii (56 outside, 28 inside) and the outline of 5, so one can
// replace the other without a shift.
SvgAsset star(std::string name, bool full) {
    Canvas c(128, 128);
    if (full) {
        facetedStar(c, {64, 68}, 56, ink::sunflower, "#F5AE1E", "#FFF3C2", 5);
    } else {
        // An empty slot: flat grey with a sunken inner edge, no shine.
        const std::vector<Point> points = starPoints({64, 68}, 56, 28, 5);
        c.polygon(points, solid("#D3D0D9"));
        // A darker star 4 lower, then one in the slot's own grey, smaller and 2 lower still. What
        // stays dark is a thin rim, wider towards the top, which makes the slot look pressed in.
        c.polygon(starPoints({64, 72}, 44, 22, 5), solid("#C2BECA"));
        c.polygon(starPoints({64, 74}, 40, 20, 5), solid("#D3D0D9"));
        c.polygon(points, stroke(ink::outline, 5));
    }
    return c.finish(std::move(name));
}

SvgAsset coinIcon() {
    Canvas c(64, 64);
    const Point o{32, 31};
    // Peeks out 3 pixels below the face as the coin's thick edge.
    c.circle({o.x, o.y + 3}, 27, inked(ink::sunflowerShade));
    c.circle(o, 27, inked(ink::sunflower));
    c.circle(o, 19, stroke(ink::sunflowerShade, 3));
    c.polygon(starPoints({o.x, o.y + 1}, 11, 5, 5), inked(ink::sunflowerLight, 2));
    // A short arc at the upper left, at about 21 from the centre, between the ring at 19 and the
    // rim at 27.
    PathBuilder shine;
    shine.moveTo({o.x - 20, o.y - 4}).arcTo(21, 21, false, true, {o.x - 6, o.y - 21});
    c.path(shine.str(), stroke(ink::white, 3.5, 0.8));
    return c.finish("coin_icon");
}

SvgAsset clockIcon() {
    Canvas c(64, 64);
    const Point o{32, 35};
    // Alarm bells and feet.
    for (double s : {-1.0, 1.0}) {
        c.line({o.x + s * 14, o.y + 18}, {o.x + s * 19, o.y + 25}, stroke(ink::outline, 5));
        c.circle({o.x + s * 17, o.y - 19}, 9, inked(ink::tomatoShade));
    }
    c.circle(o, 24, inked(ink::tomato));
    c.circle(o, 18, inked(ink::white, 2.5));
    c.line(o, {o.x, o.y - 12}, stroke(ink::outline, 3.5));
    c.line(o, {o.x + 9, o.y + 3}, stroke(ink::outline, 3.5));
    // Covers the point where the two hands meet, so it has to follow them.
    c.circle(o, 2.5, solid(ink::tomato));
    // About 20 from the centre, on the red band between the dial at 18 and the body's edge at 24.
    c.ellipse({o.x - 11, o.y - 17}, 6, 3, solid(ink::tomatoLight));
    c.rect(o.x - 5, o.y - 33, 10, 7, 3, inked(ink::tomatoShade, 2.5));
    return c.finish("clock_icon");
}

SvgAsset customerIcon() {
    Canvas c(64, 64);
    c.circle({32, 32}, 29, inked(ink::skyLight));
    // Shoulders in a tomato shirt, a round head with a tuft of hair.
    PathBuilder body;
    body.moveTo({12, 56}).quadTo({14, 38}, {32, 38}).quadTo({50, 38}, {52, 56}).close();
    c.path(body.str(), inked(ink::tomato, 2.5));
    // Painted over the shoulders. The head's lowest point, 26 + 12 = 38, just meets their top.
    c.circle({32, 26}, 12, inked(ink::skin, 2.5));
    PathBuilder hair;
    // The hair starts and ends at x 20 and 44, the full width of the head. Its lower edge bows
    // upwards to leave the forehead free for the eyes drawn next.
    hair.moveTo({20, 25})
        .quadTo({20, 12}, {32, 13})
        .quadTo({45, 13}, {44, 25})
        .quadTo({37, 17}, {20, 25})
        .close();
    c.path(hair.str(), inked(ink::hair, 2.5));
    c.circle({28, 28}, 1.8, solid(ink::outline));
    c.circle({36, 28}, 1.8, solid(ink::outline));
    c.ellipse({32, 34}, 4, 1.5, solid(ink::skinShade));
    return c.finish("customer_icon");
}

}  // namespace

// Sprites are looked up by these names, for instance "icon_close" by the settings panel, so a
// renamed icon must be renamed there too.
void addIcons(SvgAssets& out) {
    out.push_back(iconButton("icon_pause", skyButton(), 112, pauseGlyph));
    out.push_back(iconButton("icon_play", sunflowerButton(), 112, playGlyph));
    // The lambda supplies the door colour that iconButton cannot pass. The sky button's own shade
    // makes the door look like an opening onto the button.
    out.push_back(iconButton("icon_home", skyButton(), 112,
                             [](Canvas& c, Point o) { homeGlyph(c, o, ink::skyShade); }));
    out.push_back(iconButton("icon_restart", skyButton(), 112, restartGlyph));
    out.push_back(iconButton("icon_next", sunflowerButton(), 112, nextGlyph));
    out.push_back(iconButton("icon_close", tomatoButton(), 112, closeGlyph));
    out.push_back(iconButton("icon_video", sunflowerButton(), 112, videoGlyph));
    // The arrows get a canvas of 128 and so a face radius of 58, against 50 for the icons at 112.
    out.push_back(iconButton("icon_back_arrow", sunflowerButton(), 128,
                             [](Canvas& c, Point o) { arrowGlyph(c, o, -1); }));
    out.push_back(iconButton("icon_next_arrow", sunflowerButton(), 128,
                             [](Canvas& c, Point o) { arrowGlyph(c, o, 1); }));
    out.push_back(iconButton("icon_more_games", skyButton(), 112, moreGamesGlyph));
    out.push_back(iconButton("icon_privacy", skyButton(), 112, privacyGlyph));
    out.push_back(iconButton("icon_credits", skyButton(), 112, creditsGlyph));
    out.push_back(star("star_full", true));
    out.push_back(star("star_empty", false));
    out.push_back(coinIcon());
    out.push_back(clockIcon());
    out.push_back(customerIcon());
}

}  // namespace tilltime::art::parts
