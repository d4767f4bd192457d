#include "scenes/art/customer_figure.hpp"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <numbers>
#include <string>
#include <vector>

namespace tilltime::art::customer {

// The point `length` away from `from`, at `angle` degrees from straight down; positive angles
// turn toward +x (forward for a side-view customer walking right).
Point reach(Point from, double angle, double length) {
    const double a = angle * std::numbers::pi / 180.0;
    return {from.x + std::sin(a) * length, from.y + std::cos(a) * length};
}

const Look& look(int index) {
    static const Look looks[kCustomerLooks] = {
        // 0: young woman, auburn ponytail, coral tee, jeans, sunflower tote bag
        {.skin = {"#F7CFAE", "#E5A983", "#FFE6D2"},
         .hair = {"#9A5430", "#743B1F", "#C98052"},
         .top = {"#FF6B5B", "#D94C40", "#FF9E91"},
         .bottom = {"#4F74B0", "#3B5A8E", "#7C9BD2"},
         .shoe = {"#FFFFFF", "#D9D2C8", "#FFFFFF"},
         .prop = {"#FFC83D", "#E0A020", "#FFE38E"},
         .extra = {"#2BB3A3", "#1E8277", "#63D3C5"},
         .hairStyle = Hair::Ponytail,
         .topStyle = Top::Tee,
         .carry = Carry::Tote,
         .body = {1.0, 46, 98, 27, 36, 62, 58, 50, 46, 22, 17}},
        // 1: man with a beard and a sky-blue cap, teal hoodie, brown trousers
        {.skin = {"#C98C60", "#A66D45", "#E2AC82"},
         .hair = {"#3E2C24", "#271B16", "#6A5042"},
         .top = {"#2BB3A3", "#1E8277", "#66D4C6"},
         .bottom = {"#8C6A4B", "#6C5037", "#AD8B69"},
         .shoe = {"#5A3B2B", "#3D271C", "#84604A"},
         .prop = {"#5BC0EB", "#3A9CC7", "#A2DDF5"},
         .extra = {"#5BC0EB", "#3A9CC7", "#A2DDF5"},
         .hairStyle = Hair::Cap,
         .topStyle = Top::Hoodie,
         .longSleeves = true,
         .beard = true,
         .body = {1.0, 48, 104, 31, 42, 64, 60, 54, 48, 25, 19}},
        // 2: kid with black curls, sunflower tee with a star, navy shorts, tomato backpack
        {.skin = {"#8E5B3C", "#6E4329", "#B07B58"},
         .hair = {"#2A201D", "#161110", "#54443E"},
         .top = {"#FFC83D", "#E0A020", "#FFE38E"},
         .bottom = {"#3F4A7A", "#2D365C", "#65719F"},
         .shoe = {"#5BC0EB", "#3A9CC7", "#A2DDF5"},
         .prop = {"#FF6B5B", "#D94C40", "#FF9E91"},
         .extra = {"#FF6B5B", "#D94C40", "#FF9E91"},
         .legs = "#FFFFFF",
         .hairStyle = Hair::Curls,
         .topStyle = Top::KidTee,
         .legwear = Legwear::Shorts,
         .carry = Carry::Backpack,
         .body = {0.8, 54, 76, 27, 34, 46, 44, 38, 36, 20, 16}},
        // 3: older lady, grey bun, glasses, raspberry cardigan, plum skirt, wicker basket
        {.skin = {"#F3CBB8", "#DBA28C", "#FFE5DA"},
         .hair = {"#CFCBD6", "#A29DAD", "#F1EFF4"},
         .top = {"#B0527A", "#8A3C5E", "#D57FA2"},
         .bottom = {"#6B5B95", "#52447A", "#9384BA"},
         .shoe = {"#4A3B45", "#302630", "#76626F"},
         .prop = {"#E0A86A", "#B9783F", "#F4CC98"},
         .extra = {"#5CD65C", "#3DA83D", "#A6EFA6"},
         .legs = "#E3B49C",
         .hairStyle = Hair::Bun,
         .topStyle = Top::Cardigan,
         .legwear = Legwear::Skirt,
         .carry = Carry::Basket,
         .longSleeves = true,
         .glasses = true,
         .body = {0.96, 46, 96, 30, 39, 58, 56, 48, 44, 21, 17}},
    };
    return looks[index];
}

// Where the hips are when both legs stand straight.
double standingHipY(const Body& b) {
    return kGround - 10 - b.thigh - b.shin;
}

void dropShadow(Figure& svg, const Look& lk, double width) {
    svg.ellipse({kCentre, kGround + 2}, width * lk.body.scale, 8 * lk.body.scale, ink::outline,
                false, 0.16);
}

std::string figureScale(const Look& lk) {
    return scaleAbout(lk.body.scale, lk.body.scale, {kCentre, kGround});
}

// ---------------------------------------------------------------------------------------------
// Parts shared by both views

// A shoe seen from the side, toe to +x, around the ankle, tipped by `tilt` degrees.
void sideShoe(Figure& svg, Point ankle, double tilt, double size, const Tone& tone) {
    auto s = [&](double x, double y) { return Point{ankle.x + x * size, ankle.y + y * size}; };
    PathBuilder body;
    body.moveTo(s(-10, -7))
        .quadTo(s(6, -8), s(12, -2))
        .quadTo(s(24, 0), s(24, 6))
        .quadTo(s(24, 10), s(18, 10))
        .lineTo(s(-9, 10))
        .quadTo(s(-12, 10), s(-12, 4))
        .quadTo(s(-12, -7), s(-10, -7))
        .close();
    PathBuilder sole;
    sole.moveTo(s(-12, 5)).lineTo(s(24, 5)).quadTo(s(24, 10), s(18, 10)).lineTo(s(-9, 10));
    sole.quadTo(s(-12, 10), s(-12, 5)).close();
    svg.begin(rotate(tilt, ankle));
    svg.fill(body, tone.base);
    svg.fill(sole, tone.shade);
    svg.stroke(PathBuilder().moveTo(s(-5, -3)).quadTo(s(6, -4), s(11, 0)), tone.light, 2.5 * size);
    svg.outlineOnly(body);
    svg.end();
}

// Lowest y of a side shoe's sole after tipping, relative to the ankle.
double soleDrop(double tilt, double size) {
    const double a = tilt * std::numbers::pi / 180.0;
    const double heel = -12 * size * std::sin(a) + 10 * size * std::cos(a);
    const double toe = 24 * size * std::sin(a) + 10 * size * std::cos(a);
    return std::max(heel, toe);
}

// A leg from hip to ankle: trousers cover it, shorts stop above the knee, a skirt is drawn
// separately over bare legs (tights).
void leg(Figure& svg, const Look& lk, Point hip, Point knee, Point ankle, bool far) {
    const double w = lk.body.legWidth;
    const Tone& cloth = lk.bottom;
    const char* clothColour = far ? cloth.shade : cloth.base;
    if (lk.legwear == Legwear::Trousers) {
        svg.outlinedBand({hip, knee, ankle}, w, clothColour);
        return;
    }
    const double skinW = w - 4;
    svg.outlinedBand({hip, knee, ankle}, skinW, far ? lk.skin.shade : lk.skin.base);
    // sock or tights colour on the lower leg
    if (lk.legwear == Legwear::Shorts) {
        const Point top = {ankle.x + (knee.x - ankle.x) * 0.3, ankle.y + (knee.y - ankle.y) * 0.3};
        svg.band({top, ankle}, skinW, lk.legs);
    } else {
        svg.band({hip, knee, ankle}, skinW, lk.legs);
        if (far) svg.band({hip, knee, ankle}, skinW, lk.skin.shade);
    }
    if (lk.legwear == Legwear::Shorts) {
        const Point end = {hip.x + (knee.x - hip.x) * 0.62, hip.y + (knee.y - hip.y) * 0.62};
        svg.outlinedBand({hip, end}, w + 4, clothColour);
    }
}

// An arm with a sleeve (long or short) and a round hand.
void arm(Figure& svg, const Look& lk, Point shoulder, double upper, double fore, bool far) {
    const Body& b = lk.body;
    const Point elbow = reach(shoulder, upper, b.upperArm);
    const Point wrist = reach(elbow, fore, b.foreArm - b.armWidth * 0.3);
    const char* sleeve = far ? lk.top.shade : lk.top.base;
    const char* skin = far ? lk.skin.shade : lk.skin.base;
    svg.band({shoulder, elbow, wrist}, b.armWidth + 2 * svg.line(), ink::outline);
    if (lk.longSleeves) {
        svg.band({shoulder, elbow, wrist}, b.armWidth, sleeve);
    } else {
        svg.band({elbow, wrist}, b.armWidth - 2, skin);
        const Point cuff = reach(shoulder, upper, b.upperArm * 0.62);
        svg.outlinedBand({shoulder, cuff}, b.armWidth + 3, sleeve);
    }
    svg.circle(reach(elbow, fore, b.foreArm + 1), b.armWidth * 0.62, skin);
}

Point handOf(const Look& lk, Point shoulder, double upper, double fore) {
    return reach(reach(shoulder, upper, lk.body.upperArm), fore, lk.body.foreArm + 1);
}

// A wicker basket hanging from a hand, with a baguette and some greens in it.
void basket(Figure& svg, const Look& lk, Point hand, double size) {
    const Tone& wicker = lk.prop;
    auto s = [&](double x, double y) { return Point{hand.x + x * size, hand.y + y * size}; };
    // handle behind the goods
    svg.stroke(
        PathBuilder().moveTo(s(-24, 30)).quadTo(s(-22, -6), s(0, -6)).quadTo(s(22, -6), s(24, 30)),
        ink::outline, 7.5 * size);
    svg.stroke(
        PathBuilder().moveTo(s(-24, 30)).quadTo(s(-22, -6), s(0, -6)).quadTo(s(22, -6), s(24, 30)),
        wicker.shade, 4 * size);
    // baguette and greens
    PathBuilder bread;
    bread.moveTo(s(-20, 30)).lineTo(s(2, 2)).quadTo(s(8, -4), s(11, 2)).lineTo(s(-8, 32)).close();
    svg.shape(bread, "#F2B866");
    svg.stroke(PathBuilder().moveTo(s(-2, 12)).lineTo(s(4, 8)), "#C9853E", 2.5);
    svg.stroke(PathBuilder().moveTo(s(-8, 20)).lineTo(s(-2, 16)), "#C9853E", 2.5);
    svg.circle(s(12, 26), 9 * size, lk.extra.base);
    svg.circle(s(20, 24), 7 * size, lk.extra.shade);
    svg.circle(s(10, 24), 2.5 * size, lk.extra.light, false);
    // basket body
    PathBuilder body;
    body.moveTo(s(-30, 26))
        .lineTo(s(30, 26))
        .quadTo(s(30, 32), s(26, 33))
        .lineTo(s(22, 58))
        .quadTo(s(0, 62), s(-22, 58))
        .lineTo(s(-26, 33))
        .quadTo(s(-30, 32), s(-30, 26))
        .close();
    svg.fill(body, wicker.base);
    svg.fill(PathBuilder().moveTo(s(10, 33)).lineTo(s(26, 33)).lineTo(s(22, 58)).quadTo(s(16, 59),
                                                                                        s(8, 60)),
             wicker.shade);
    for (double y : {38.0, 46.0}) {
        svg.stroke(PathBuilder().moveTo(s(-25, y)).quadTo(s(0, y + 4), s(25, y)), wicker.shade,
                   2.5);
    }
    for (double x : {-12.0, 0.0, 12.0}) {
        svg.stroke(PathBuilder().moveTo(s(x, 34)).lineTo(s(x * 0.85, 56)), wicker.shade, 2);
    }
    svg.outlineOnly(body);
    svg.band({s(-29, 29.5), s(29, 29.5)}, 3, wicker.light);
}

// Circles merged into one outlined blob: every outline first, then every fill.
void blob(Figure& svg, const std::vector<Circle>& circles, const char* fill) {
    for (const Circle& c : circles) svg.circle(c.c, c.r + svg.line() / 2, ink::outline, false);
    for (const Circle& c : circles) svg.circle(c.c, c.r - svg.line() / 2, fill, false);
}

// Round tufts of hair on a ring around the head, at the given angles (degrees, y down).
std::vector<Circle> curlRing(const HeadSpace& h, std::initializer_list<double> angles, Point offset,
                             double size) {
    std::vector<Circle> tufts;
    for (double angle : angles) {
        const double a = angle * std::numbers::pi / 180.0;
        tufts.push_back(
            {h(std::cos(a) * 0.85 + offset.x, std::sin(a) * 0.85 + offset.y), size * h.r});
    }
    return tufts;
}

}  // namespace tilltime::art::customer
