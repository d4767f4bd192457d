/*
 * Draws the settings panel's icons, switch parts and button, and the icons of the mode cards, as
 * SVG. Round icons share one pattern: disc paints the button and returns the centre of its raised
 * face, and the symbol is drawn at offsets from that point, so a change to disc moves the symbols
 * with it. Several white lines get their ink edge by being stroked twice, wide and dark first,
 * then narrow and white; swapping the two would hide the white.
 */
#include "scenes/art/settings_art.hpp"

#include <cmath>
#include <numbers>
#include <string>

#include "scenes/art/shop_canvas.hpp"

namespace tilltime::art {
namespace {

// Turns degrees into radians for cos and sin. Here 0 degrees points right and angles grow
// clockwise, since y runs downward.
constexpr double kRad = std::numbers::pi / 180;

// A round button face: a darker disc under it for depth and a soft highlight.
Point disc(Canvas& c, double size, std::string_view face, std::string_view shade,
           std::string_view light) {
    // For a size of 112 the radius is 50 and the face centre (56, 53). The face then starts at y 3
    // and the lower disc ends at 109, so 3 pixels stay free above and below for the outline.
    const double r = size / 2 - 6;
    const Point o{size / 2, size / 2 - 3};
    c.circle({o.x, o.y + 6}, r, inked(shade));
    c.circle(o, r, inked(face));
    c.ellipse({o.x - r * 0.3, o.y - r * 0.62}, r * 0.42, r * 0.16, solid(light, 0.9));
    return o;
}

Point skyDisc(Canvas& c, double size) {
    return disc(c, size, ink::sky, ink::skyShade, ink::skyLight);
}

void gear(Canvas& c, Point o, double scale) {
    // Eight teeth around a ring, white with the outline ink round it.
    std::vector<Point> outline;
    // Even steps lie at radius 26 and odd ones at 19. A step covers 18 of its 22.5 degrees and the
    // 4.5 left over become the sloping flank: step 0 spans -9 to 9, step 1 starts at 13.5.
    for (int i = 0; i < 16; ++i) {
        const double a0 = (i * 22.5 - 9) * kRad;
        const double a1 = (i * 22.5 + 9) * kRad;
        const double r = (i % 2 == 0 ? 26 : 19) * scale;
        outline.push_back({o.x + r * std::cos(a0), o.y + r * std::sin(a0)});
        outline.push_back({o.x + r * std::cos(a1), o.y + r * std::sin(a1)});
    }
    Paint p = solid(ink::white);
    p.stroke = ink::outline;
    p.strokeWidth = 4;
    c.polygon(outline, p);
    c.circle(o, 8 * scale, inked(ink::skyShade, 3));
}

SvgAsset settingsButton() {
    Canvas c(112, 112);
    gear(c, skyDisc(c, 112), 1);
    return c.finish("icon_settings");
}

void speaker(Canvas& c, Point o) {
    Paint p = solid(ink::white);
    p.stroke = ink::outline;
    p.strokeWidth = 3.5;
    c.polygon({{o.x - 20, o.y - 8},
               {o.x - 10, o.y - 8},
               {o.x + 2, o.y - 19},
               {o.x + 2, o.y + 19},
               {o.x - 10, o.y + 8},
               {o.x - 20, o.y + 8}},
              p);
    // The waves are arcs from -40 to 40 degrees around a point 4 to the right of o, and the
    // clockwise sweep bends them to the right. With radii 8 apart and a dark stroke 8 wide, the
    // two just touch.
    for (double r : {10.0, 18.0}) {
        PathBuilder wave;
        wave.moveTo({o.x + 4 + r * std::cos(-40 * kRad), o.y + r * std::sin(-40 * kRad)})
            .arcTo(r, r, false, true,
                   {o.x + 4 + r * std::cos(40 * kRad), o.y + r * std::sin(40 * kRad)});
        c.path(wave.str(), stroke(ink::outline, 8));
        c.path(wave.str(), stroke(ink::white, 4));
    }
}

void note(Canvas& c, Point o) {
    // Two heads joined by a beam.
    for (double dx : {-12.0, 12.0}) {
        c.line({o.x + dx + 6, o.y + 12}, {o.x + dx + 6, o.y - 16}, stroke(ink::outline, 9));
        c.ellipse({o.x + dx, o.y + 13}, 8, 6.5, inked(ink::white, 3.5));
    }
    Paint beam = solid(ink::white);
    beam.stroke = ink::outline;
    beam.strokeWidth = 3.5;
    c.polygon(
        {{o.x - 8, o.y - 22}, {o.x + 20, o.y - 26}, {o.x + 20, o.y - 16}, {o.x - 8, o.y - 12}},
        beam);
    // Goes over the stems once more in white so that the outlines of the heads and the beam don't
    // cut through them; it has to stay after both.
    for (double dx : {-12.0, 12.0})
        c.line({o.x + dx + 6, o.y + 10}, {o.x + dx + 6, o.y - 16}, stroke(ink::white, 4));
}

void corners(Canvas& c, Point o) {
    for (double sx : {-1.0, 1.0})
        for (double sy : {-1.0, 1.0}) {
            const std::vector<Point> arm{{o.x + sx * 20, o.y + sy * 6},
                                         {o.x + sx * 20, o.y + sy * 20},
                                         {o.x + sx * 6, o.y + sy * 20}};
            c.polyline(arm, stroke(ink::outline, 11));
            c.polyline(arm, stroke(ink::white, 5));
        }
}

void shield(Canvas& c, Point o) {
    c.path(shieldPath(o, {22, 10, 20, 15, 21, 10, 23}), inked(ink::white, 3.5));
    c.polyline({{o.x - 9, o.y}, {o.x - 2, o.y + 7}, {o.x + 10, o.y - 7}}, stroke(ink::skyShade, 5));
}

// `draw` must accept a Canvas and a Point. The disc is painted while the arguments are worked out,
// hence before the symbol.
template <class Draw>
SvgAsset rowIcon(std::string name, Draw draw) {
    Canvas c(80, 80);
    draw(c, skyDisc(c, 80));
    return c.finish(std::move(name));
}

// The switch's track: a pill in the on or off colour, with a soft inner shine.
SvgAsset track(std::string name, std::string_view face, std::string_view shade) {
    Canvas c(136, 68);
    // A radius of 29 is half the height of 58, which makes the ends round. The shade sits 4 lower
    // and shows as a lip under the face. Both switch states share these numbers, so swapping them
    // doesn't shift the picture.
    c.rect(3, 7, 130, 58, 29, solid(shade));
    c.rect(3, 3, 130, 58, 29, solid(face));
    c.rect(22, 10, 92, 7, 3.5, solid(ink::white, 0.3));
    c.rect(3, 3, 130, 58, 29, stroke(ink::outline, kOutline));
    return c.finish(std::move(name));
}

SvgAsset knob() {
    Canvas c(60, 60);
    c.circle({30, 33}, 24, solid(ink::outline, 0.25));
    c.circle({30, 30}, 24, inked(ink::white));
    c.ellipse({24, 21}, 9, 4, solid(ink::greyLight));
    return c.finish("switch_knob");
}

SvgAsset dangerButton() {
    Canvas c(320, 96);
    block(c, 4, 4, 312, 88, 30, 12, {ink::tomato, ink::tomatoShade, ink::tomatoLight});
    return c.finish("button_danger");
}

// A cup of tea with steam: the relaxed mode.
SvgAsset relaxedIcon() {
    Canvas c(128, 128);
    const Point o = disc(c, 128, ink::green, ink::greenShade, ink::greenLight);
    PathBuilder cup;
    cup.moveTo({o.x - 28, o.y - 6})
        .lineTo({o.x + 22, o.y - 6})
        .quadTo({o.x + 20, o.y + 26}, {o.x - 3, o.y + 26})
        .quadTo({o.x - 26, o.y + 26}, {o.x - 28, o.y - 6})
        .close();
    // The handle comes before the cup, whose body then covers its inner part.
    c.circle({o.x + 24, o.y + 6}, 9, stroke(ink::outline, 9));
    c.circle({o.x + 24, o.y + 6}, 9, stroke(ink::white, 4));
    c.path(cup.str(), inked(ink::white, 4));
    c.rect(o.x - 24, o.y - 2, 42, 6, 3, solid(ink::woodShade, 0.8));
    for (double dx : {-14.0, 2.0}) {
        PathBuilder steam;
        // The control points swing 8 left, then 8 right, in line with the point where the two
        // curves join, so the steam bends without a kink.
        steam.moveTo({o.x + dx, o.y - 12})
            .quadTo({o.x + dx - 8, o.y - 20}, {o.x + dx, o.y - 28})
            .quadTo({o.x + dx + 8, o.y - 36}, {o.x + dx, o.y - 42});
        c.path(steam.str(), stroke(ink::white, 5, 0.9));
    }
    return c.finish("mode_relaxed");
}

// An alarm clock: the classic mode, against the clock.
SvgAsset classicIcon() {
    Canvas c(128, 128);
    const Point o = disc(c, 128, ink::tomato, ink::tomatoShade, ink::tomatoLight);
    // Painted before the clock's face, which overlaps the bells: the centres are about 36 apart
    // and the radii add up to 40.
    for (double s : {-1.0, 1.0}) c.circle({o.x + s * 22, o.y - 24}, 10, inked(ink::sunflower));
    c.circle({o.x, o.y + 4}, 30, inked(ink::white, 4));
    c.line({o.x, o.y + 4}, {o.x, o.y - 14}, stroke(ink::outline, 5));
    c.line({o.x, o.y + 4}, {o.x + 13, o.y + 10}, stroke(ink::outline, 5));
    c.circle({o.x, o.y + 4}, 3.5, solid(ink::tomato));
    return c.finish("mode_classic");
}

}  // namespace

SvgAssets settingsArt() {
    SvgAssets out;
    out.push_back(settingsButton());
    out.push_back(rowIcon("setting_sound", speaker));
    out.push_back(rowIcon("setting_music", note));
    out.push_back(rowIcon("setting_fullscreen", corners));
    out.push_back(rowIcon("setting_privacy", shield));
    out.push_back(track("switch_on", ink::green, ink::greenShade));
    out.push_back(track("switch_off", ink::grey, ink::greyShade));
    out.push_back(knob());
    out.push_back(dangerButton());
    out.push_back(classicIcon());
    out.push_back(relaxedIcon());
    return out;
}

}  // namespace tilltime::art
