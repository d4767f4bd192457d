// Small shop props: the trolley, tags and slips, the patience bar, shadow, hint hand and
// speech bubble.

#include <algorithm>
#include <cmath>
#include <numbers>

#include "scenes/art/shop_art.hpp"
#include "scenes/art/shop_art_parts.hpp"
#include "scenes/art/shop_canvas.hpp"

namespace tilltime::art::parts {
namespace {

// A metal tube along `points`: a dark outline, the steel body and a thin highlight.
void tube(Canvas& c, const std::vector<Point>& points, double width,
          std::string_view colour = ink::steel) {
    // The wider stroke goes down first and shows kOutline px on either side of the metal. Caps are
    // round, so tubes that share an end point join without a notch.
    c.polyline(points, stroke(ink::outline, width + 2 * kOutline));
    c.polyline(points, stroke(colour, width));
    std::vector<Point> lit = points;
    // The highlight is lifted straight up, whatever way the tube runs. On a level tube of width 9
    // it is 2.7 thick and 1.8 above the middle, well inside the body.
    for (Point& p : lit) p.y -= width * 0.2;
    c.polyline(lit, stroke(ink::white, width * 0.3, 0.7));
}

double lerp(double a, double b, double t) {
    return a + (b - a) * t;
}

SvgAsset trolley() {
    Canvas c(300, 220);
    using L = TrolleyLayout;
    // The basket: a wire box wider at the top, its back slanted.
    const Point tl{58, 30};
    const Point tr{292, 30};
    const Point br{274, 140};
    const Point bl{96, 140};
    // Lower tray and legs behind the basket.
    tube(c, {{bl.x + 4, bl.y}, {L::kRearWheelX, L::kWheelY - 16}}, 7);
    tube(c, {{br.x - 6, br.y}, {L::kFrontWheelX + 6, L::kWheelY - 16}}, 7);
    tube(c, {{L::kRearWheelX - 6, L::kWheelY - 16}, {L::kFrontWheelX + 16, L::kWheelY - 16}}, 7);
    tube(c, {{bl.x + 18, 160}, {br.x - 14, 160}}, 5, ink::steelShade);
    // Caster forks where the wheels are fitted.
    for (double wx : {double(L::kRearWheelX), double(L::kFrontWheelX)}) {
        // The forks narrow towards kWheelY. They and the legs take their x from TrolleyLayout, so
        // moving a wheel there moves its mounting too.
        c.polygon({{wx - 12, L::kWheelY - 20},
                   {wx + 12, L::kWheelY - 20},
                   {wx + 6, L::kWheelY},
                   {wx - 6, L::kWheelY}},
                  inked(ink::charcoal, 2.5));
    }
    c.polygon({tl, tr, br, bl}, solid("#DCE7EF", 0.55));
    // Wires: verticals from the rim to the floor of the basket, then horizontals.
    const int verticals = 12;
    for (int i = 1; i < verticals; ++i) {
        // The same fraction is used along rim and floor, so the wires lean with the sides: wire 6
        // runs from x 175 to 185. Fractions 0 and 1 are left out, as the frame tubes stand there.
        const double t = static_cast<double>(i) / verticals;
        c.line({lerp(tl.x, tr.x, t), tl.y}, {lerp(bl.x, br.x, t), bl.y},
               stroke(ink::steelShade, 3));
    }
    for (int j = 1; j < 4; ++j) {
        const double t = j / 4.0;
        const double y = lerp(tl.y, bl.y, t);
        c.line({lerp(tl.x, bl.x, t), y}, {lerp(tr.x, br.x, t), y}, stroke(ink::steelShade, 3));
    }
    c.polygon({tl, tr, br, bl}, stroke(ink::outline, kOutline));
    tube(c, {bl, br}, 6);
    tube(c, {br, tr}, 6);
    tube(c, {bl, tl}, 7);
    // The rim and the push handle.
    tube(c, {tl, tr}, 9);
    tube(c, {{tl.x + 6, tl.y}, {28, 16}}, 8);
    c.rect(6, 4, 38, 22, 11, inked(ink::tomato));
    c.rect(12, 8, 24, 5, 2.5, solid(ink::tomatoLight));
    // Plastic corner caps and the shop's plate on the side.
    c.rect(tr.x - 14, tr.y - 9, 18, 18, 5, inked(ink::tomato, 2.5));
    c.rect(150, 96, 76, 30, 8, inked(ink::sunflower, 2.5));
    c.rect(158, 101, 40, 5, 2.5, solid(ink::sunflowerLight));
    c.circle({188, 113}, 7, inked(ink::tomato, 2));
    return c.finish("trolley");
}

SvgAsset trolleyWheel() {
    Canvas c(48, 48);
    const Point centre{24, 24};
    c.circle(centre, 21, inked(ink::charcoal));
    c.circle(centre, 17, stroke(ink::charcoalLight, 2));
    c.circle(centre, 12, inked(ink::steel, 2.5));
    for (int i = 0; i < 4; ++i) {
        // Spokes start at 45 degrees and follow a quarter turn apart, from 4 to 11 px out; the hub
        // of radius 4.5 then covers their inner ends.
        const double a = i * std::numbers::pi / 2 + std::numbers::pi / 4;
        c.line({centre.x + std::cos(a) * 4, centre.y + std::sin(a) * 4},
               {centre.x + std::cos(a) * 11, centre.y + std::sin(a) * 11},
               stroke(ink::steelShade, 2.5));
    }
    c.circle(centre, 4.5, inked(ink::charcoal, 2));
    // A bright tread mark so the turning reads.
    c.circle({centre.x, centre.y - 17}, 3.5, inked(ink::sunflower, 1.5));
    return c.finish("trolley_wheel");
}

SvgAsset priceTag() {
    Canvas c(160, 90);
    // The strings run to the eyelet at (80, 26) but are drawn before the tag, so that only the
    // part above its top edge at y 16 is seen.
    c.line({80, 26}, {62, 0}, stroke(ink::outline, 2.5));
    c.line({80, 26}, {98, 0}, stroke(ink::outline, 2.5));
    const std::vector<Point> shape = {{40, 16}, {120, 16}, {152, 34}, {152, 80}, {8, 80}, {8, 34}};
    std::vector<Point> shadow = shape;
    for (Point& p : shadow) p.y += 5;
    c.polygon(shadow, solid(ink::outline, 0.15));
    c.polygon(shape, inked(ink::sunflower));
    c.rect(14, 70, 132, 8, 4, solid(ink::sunflowerShade, 0.6));
    c.rect(20, 38, 120, 36, 8, inked(ink::white, 2));
    c.circle({80, 26}, 5, inked(ink::cream, 2));
    c.line({46, 21}, {62, 21}, stroke(ink::sunflowerLight, 3));
    return c.finish("price_tag");
}

SvgAsset orderSlip() {
    Canvas c(300, 360);
    // A torn-off notepad sheet, the zigzag at its foot.
    PathBuilder paper;
    paper.moveTo({16, 24}).lineTo({284, 24}).lineTo({284, 336});
    bool down = true;
    for (double x = 284; x > 16;) {
        // The loop moves left 12 px at a time, and max() shortens the last step to 4 px so that it
        // lands on the sheet's left side. The 23 points alternate between 346 and 336, and the
        // loop ends because x is then exactly 16.
        x = std::max(16.0, x - 12);
        paper.lineTo({x, down ? 346.0 : 336.0});
        down = !down;
    }
    paper.close();
    // The same path serves as the shadow, moved by the group. The group is closed straight after,
    // so the sheet itself is not shifted with it.
    c.beginGroup(translate(5, 7));
    c.path(paper.str(), solid(ink::outline, 0.15));
    c.endGroup();
    c.path(paper.str(), inked(ink::paper));
    for (double y = 92; y < 330; y += 34) {
        c.line({24, y}, {276, y}, stroke(ink::rule, 2));
    }
    c.line({52, 30}, {52, 334}, stroke(ink::tomatoLight, 2));
    c.rect(16, 24, 268, 44, 0, solid(ink::tomato));
    c.rect(16, 60, 268, 8, 0, solid(ink::tomatoShade));
    c.path(paper.str(), stroke(ink::outline, kOutline));
    // A corner curl.
    c.polygon({{284, 306}, {284, 336}, {256, 336}}, inked(ink::creamShade, 2));
    // The pushpin.
    c.ellipse({156, 36}, 15, 6, solid(ink::outline, 0.2));
    c.circle({150, 26}, 16, inked(ink::tomato));
    c.circle({154, 30}, 9, solid(ink::tomatoShade));
    c.circle({146, 22}, 6, solid(ink::tomatoLight));
    return c.finish("order_slip");
}

void checkMark(Canvas& c, Point a, Point b, Point d, double width) {
    const std::vector<Point> tick = {a, b, d};
    c.polyline(tick, stroke(ink::outline, width + 2 * kOutline));
    c.polyline(tick, stroke(ink::white, width));
}

SvgAsset orderTick() {
    Canvas c(64, 64);
    c.circle({32, 34}, 28, inked(ink::greenShade));
    // This disc has a radius 3 smaller and sits 3 higher, so both tops meet at y 6 and the darker
    // one shows as a rim that is deepest at the foot, 6 px.
    c.circle({32, 31}, 25, solid(ink::green));
    c.ellipse({24, 17}, 9, 4, solid(ink::greenLight));
    c.circle({32, 32}, 28.5, stroke(ink::outline, kOutline));
    checkMark(c, {19, 33}, {28, 42}, {45, 22}, 7);
    return c.finish("order_tick");
}

SvgAsset patienceFrame() {
    Canvas c(220, 36);
    // The inside starts 4 px in, where "patience_fill" (212x28) goes.
    c.rect(2, 2, 216, 32, 16, stroke(ink::outline, 4));
    c.rect(5, 5, 210, 26, 13, stroke(ink::white, 1.5, 0.5));
    return c.finish("patience_frame");
}

SvgAsset patienceFill() {
    Canvas c(212, 28);
    // White and greys only, so multiplying the sprite by a colour gives that colour with the
    // shading kept.
    c.rect(0, 0, 212, 28, 14, solid(ink::white));
    c.rect(4, 17, 204, 11, 5.5, solid("#DADADA"));
    c.rect(0, 0, 212, 28, 14, stroke("#C8C8C8", 1));
    return c.finish("patience_fill");
}

SvgAsset shadow() {
    Canvas c(200, 40);
    softShadow(c, {100, 20}, 98, 18, 0.45);
    return c.finish("shadow");
}

// A bay on the counter top where one good of the sale lies: a shallow rounded dip in the wood.
SvgAsset counterBay() {
    Canvas c(112, 44);
    // Three translucent ellipses, each smaller and higher than the last, let what lies beneath
    // show through; the pale one on top reads as light in the dip.
    c.ellipse({56, 24}, 54, 18, solid(ink::outline, 0.16));
    c.ellipse({56, 22}, 50, 15, solid(ink::woodShade, 0.55));
    c.ellipse({56, 19}, 40, 8, solid(ink::white, 0.14));
    return c.finish("counter_bay");
}

SvgAsset hand() {
    Canvas c(120, 140);
    // A cartoon glove pointing up; the fingertip sits at HandLayout.
    c.rect(44, 108, 54, 28, 8, inked(ink::sky, 3.5));
    c.rect(44, 108, 54, 9, 4, solid(ink::white));
    c.rect(44, 108, 54, 28, 8, stroke(ink::outline, 3.5));
    PathBuilder glove;
    // The path runs clockwise from the left of the pointing finger. Its first arc joins points 24
    // apart with radius 12, a half circle whose top, the fingertip, is at (46, 6); moving it means
    // changing HandLayout too. For the knuckles, the radius of 7 must be at least half the 13 to
    // 14 px between the points, or the arc is scaled up.
    glove.moveTo({34, 62})
        .lineTo({34, 18})
        .arcTo(12, 12, false, true, {58, 18})
        .lineTo({58, 52})
        .arcTo(7, 7, false, true, {71, 52})
        .arcTo(7, 7, false, true, {84, 54})
        .arcTo(7, 7, false, true, {97, 58})
        .cubicTo({104, 70}, {104, 92}, {96, 104})
        .cubicTo({88, 116}, {66, 118}, {52, 112})
        .cubicTo({42, 108}, {36, 104}, {32, 98})
        .cubicTo({22, 92}, {12, 84}, {12, 76})
        .arcTo(8, 8, false, true, {24, 69})
        .cubicTo({28, 71}, {32, 74}, {34, 78})
        .close();
    c.beginGroup(translate(3, 4));
    c.path(glove.str(), solid(ink::outline, 0.15));
    c.endGroup();
    c.path(glove.str(), solid(ink::white));
    // Soft shading on the far side of the finger and under the fist.
    c.line({52, 16}, {52, 54}, stroke(ink::gloveShade, 5));
    PathBuilder underside;
    underside.moveTo({60, 108}).quadTo({88, 110}, {96, 88});
    c.path(underside.str(), stroke(ink::gloveShade, 6));
    // Folded fingers and the thumb's edge.
    for (double y : {70.0, 86.0}) {
        PathBuilder fold;
        fold.moveTo({60, y}).quadTo({80, y - 3}, {99, y + 1});
        c.path(fold.str(), stroke(ink::outline, 3));
    }
    PathBuilder thumb;
    thumb.moveTo({34, 78}).quadTo({46, 84}, {54, 96});
    c.path(thumb.str(), stroke(ink::outline, 3));
    c.path(glove.str(), stroke(ink::outline, 3.5));
    return c.finish("hand");
}

SvgAsset speechBubble() {
    Canvas c(260, 160);
    const double l = 6, t = 6, r = 254, b = 122, rad = 40;
    PathBuilder bubble;
    // Clockwise from the top left, with the tail set into the bottom edge between x 112 and 74. As
    // it is one path, fill and outline pass round body and tail with no line between them.
    bubble.moveTo({l + rad, t})
        .lineTo({r - rad, t})
        .arcTo(rad, rad, false, true, {r, t + rad})
        .lineTo({r, b - rad})
        .arcTo(rad, rad, false, true, {r - rad, b})
        .lineTo({112, b})
        .lineTo({52, 154})
        .lineTo({74, b})
        .lineTo({l + rad, b})
        .arcTo(rad, rad, false, true, {l, b - rad})
        .lineTo({l, t + rad})
        .arcTo(rad, rad, false, true, {l + rad, t})
        .close();
    c.beginGroup(translate(4, 6));
    c.path(bubble.str(), solid(ink::outline, 0.15));
    c.endGroup();
    c.path(bubble.str(), solid(ink::white));
    c.rect(40, 16, 60, 8, 4, solid(ink::skyLight, 0.6));
    c.path(bubble.str(), stroke(ink::outline, 3.5));
    return c.finish("speech_bubble");
}

}  // namespace

void addProps(SvgAssets& out) {
    out.push_back(trolley());
    out.push_back(trolleyWheel());
    out.push_back(priceTag());
    out.push_back(orderSlip());
    out.push_back(orderTick());
    out.push_back(patienceFrame());
    out.push_back(patienceFill());
    out.push_back(shadow());
    out.push_back(hand());
    out.push_back(speechBubble());
    out.push_back(counterBay());
}

}  // namespace tilltime::art::parts
