#include "scenes/art/customer_art.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

// The customers are drawn from parts: limbs are thick round-capped polylines (a dark pass, then
// the colour on top, which gives an outlined limb), bodies and heads are paths filled first and
// outlined last so shades and highlights never cover the outline. Only plain SVG attributes are
// used because the game rasterises these with SDL2_image's small SVG loader.

namespace tilltime::art {
namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr const char* kInk = "#2D2A32";
constexpr double kLine = 3.0;
constexpr const char* kCheek = "#FF8A8A";
constexpr double kGround = 386.0;  // y of the soles; the shadow sits just below
constexpr double kCentre = kCustomerWidth / 2.0;

// ---------------------------------------------------------------------------------------------
// Small SVG writer

struct Pt {
    double x = 0;
    double y = 0;
};

// The point `length` away from `from`, at `angle` degrees from straight down; positive angles
// turn toward +x (forward for a side-view customer walking right).
Pt reach(Pt from, double angle, double length) {
    const double a = angle * kPi / 180.0;
    return {from.x + std::sin(a) * length, from.y + std::cos(a) * length};
}

std::string num(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.1f", v);
    std::string s = buf;
    if (s.size() > 2 && s.compare(s.size() - 2, 2, ".0") == 0) s.resize(s.size() - 2);
    if (s == "-0") s = "0";
    return s;
}

class Path {
  public:
    Path& move(Pt p) { return add('M', {p}); }
    Path& line(Pt p) { return add('L', {p}); }
    Path& quad(Pt c, Pt p) { return add('Q', {c, p}); }
    Path& cubic(Pt c1, Pt c2, Pt p) { return add('C', {c1, c2, p}); }
    Path& close() {
        d_ += 'Z';
        return *this;
    }
    const std::string& str() const { return d_; }

  private:
    Path& add(char command, std::initializer_list<Pt> points) {
        d_ += command;
        bool first = true;
        for (const Pt& p : points) {
            if (!first) d_ += ' ';
            d_ += num(p.x) + ',' + num(p.y);
            first = false;
        }
        return *this;
    }
    std::string d_;
};

class Svg {
  public:
    explicit Svg(double line) : line_(line) {}

    double line() const { return line_; }

    // Filled shape with the dark outline.
    void shape(const Path& d, std::string_view fill) {
        out_ += "<path d=\"" + d.str() + "\" fill=\"" + std::string(fill) + "\"" + outline() + "/>";
    }
    // Filled shape without outline (shades, highlights, patches).
    void fill(const Path& d, std::string_view fill, double opacity = 1.0) {
        out_ += "<path d=\"" + d.str() + "\" fill=\"" + std::string(fill) + "\"" +
                opacityAttr(opacity) + "/>";
    }
    // Outline only, drawn after a `fill` of the same path.
    void outlineOnly(const Path& d) {
        out_ += "<path d=\"" + d.str() + "\" fill=\"none\"" + outline() + "/>";
    }
    // A round-capped open stroke (smiles, brows, highlight streaks).
    void stroke(const Path& d, std::string_view colour, double width) {
        out_ += "<path d=\"" + d.str() + "\" fill=\"none\" stroke=\"" + std::string(colour) +
                "\" stroke-width=\"" + num(width) +
                "\" stroke-linecap=\"round\" stroke-linejoin=\"round\"/>";
    }
    void circle(Pt c, double r, std::string_view fill, bool outlined = true) {
        out_ += "<circle cx=\"" + num(c.x) + "\" cy=\"" + num(c.y) + "\" r=\"" + num(r) +
                "\" fill=\"" + std::string(fill) + "\"" + (outlined ? outline() : "") + "/>";
    }
    void ellipse(Pt c, double rx, double ry, std::string_view fill, bool outlined = true,
                 double opacity = 1.0) {
        out_ += "<ellipse cx=\"" + num(c.x) + "\" cy=\"" + num(c.y) + "\" rx=\"" + num(rx) +
                "\" ry=\"" + num(ry) + "\" fill=\"" + std::string(fill) + "\"" +
                (outlined ? outline() : "") + opacityAttr(opacity) + "/>";
    }
    // A thick round polyline: call with the ink colour and width + 2 * line() first for an
    // outlined limb.
    void band(std::initializer_list<Pt> points, double width, std::string_view colour) {
        std::string pts;
        for (const Pt& p : points) pts += num(p.x) + ',' + num(p.y) + ' ';
        out_ += "<polyline points=\"" + pts + "\" fill=\"none\" stroke=\"" + std::string(colour) +
                "\" stroke-width=\"" + num(width) +
                "\" stroke-linecap=\"round\" stroke-linejoin=\"round\"/>";
    }
    void outlinedBand(std::initializer_list<Pt> points, double width, std::string_view colour) {
        band(points, width + 2 * line_, kInk);
        band(points, width, colour);
    }
    void begin(const std::string& transform) { out_ += "<g transform=\"" + transform + "\">"; }
    void end() { out_ += "</g>"; }

    std::string document() const {
        const std::string w = std::to_string(kCustomerWidth);
        const std::string h = std::to_string(kCustomerHeight);
        return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + w + "\" height=\"" + h +
               "\" viewBox=\"0 0 " + w + ' ' + h + "\">" + out_ + "</svg>";
    }

  private:
    std::string outline() const {
        return " stroke=\"" + std::string(kInk) + "\" stroke-width=\"" + num(line_) +
               "\" stroke-linejoin=\"round\" stroke-linecap=\"round\"";
    }
    static std::string opacityAttr(double opacity) {
        return opacity < 1.0 ? " opacity=\"" + num(opacity) + "\"" : std::string();
    }

    double line_;
    std::string out_;
};

// Head coordinates: (0, 0) is the middle of the head and 1 its radius.
struct HeadSpace {
    Pt centre;
    double r;
    Pt operator()(double u, double v) const { return {centre.x + u * r, centre.y + v * r}; }
};

std::string rotation(double angle, Pt about) {
    return "rotate(" + num(angle) + ' ' + num(about.x) + ' ' + num(about.y) + ')';
}

// ---------------------------------------------------------------------------------------------
// Looks

// One colour with its shade and highlight.
struct Tone {
    const char* base;
    const char* shade;
    const char* light;
};

enum class Hair { Ponytail, Cap, Curls, Bun };
enum class Top { Tee, Hoodie, KidTee, Cardigan };
enum class Legwear { Trousers, Shorts, Skirt };
enum class Carry { Tote, Nothing, Backpack, Basket };

// Proportions in unscaled pixels; `scale` shrinks the whole figure toward its feet.
struct Body {
    double scale;
    double head;       // head radius
    double torso;      // shoulder line to hips
    double sideHalf;   // half the torso depth in side view
    double frontHalf;  // half the shoulder width in front view
    double thigh, shin;
    double upperArm, foreArm;
    double legWidth, armWidth;
};

struct Look {
    Tone skin, hair, top, bottom, shoe;
    Tone prop;                   // tote bag, backpack or basket
    Tone extra;                  // hair tie, cap or the greens in the basket
    const char* legs = nullptr;  // socks under shorts, tights under a skirt
    Hair hairStyle = Hair::Ponytail;
    Top topStyle = Top::Tee;
    Legwear legwear = Legwear::Trousers;
    Carry carry = Carry::Nothing;
    bool longSleeves = false;
    bool beard = false;
    bool glasses = false;
    // scale, head, torso, sideHalf, frontHalf, thigh, shin, upperArm, foreArm, legWidth, armWidth
    Body body{};
};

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

void dropShadow(Svg& svg, const Look& lk, double width) {
    svg.ellipse({kCentre, kGround + 2}, width * lk.body.scale, 8 * lk.body.scale, kInk, false,
                0.16);
}

std::string figureScale(const Look& lk) {
    const double s = lk.body.scale;
    return "translate(" + num(kCentre) + ' ' + num(kGround) + ") scale(" + num(s) + ") translate(" +
           num(-kCentre) + ' ' + num(-kGround) + ')';
}

// ---------------------------------------------------------------------------------------------
// Parts shared by both views

// A shoe seen from the side, toe to +x, around the ankle, tipped by `tilt` degrees.
void sideShoe(Svg& svg, Pt ankle, double tilt, double size, const Tone& tone) {
    auto s = [&](double x, double y) { return Pt{ankle.x + x * size, ankle.y + y * size}; };
    Path body;
    body.move(s(-10, -7))
        .quad(s(6, -8), s(12, -2))
        .quad(s(24, 0), s(24, 6))
        .quad(s(24, 10), s(18, 10))
        .line(s(-9, 10))
        .quad(s(-12, 10), s(-12, 4))
        .quad(s(-12, -7), s(-10, -7))
        .close();
    Path sole;
    sole.move(s(-12, 5)).line(s(24, 5)).quad(s(24, 10), s(18, 10)).line(s(-9, 10));
    sole.quad(s(-12, 10), s(-12, 5)).close();
    svg.begin(rotation(tilt, ankle));
    svg.fill(body, tone.base);
    svg.fill(sole, tone.shade);
    svg.stroke(Path().move(s(-5, -3)).quad(s(6, -4), s(11, 0)), tone.light, 2.5 * size);
    svg.outlineOnly(body);
    svg.end();
}

// Lowest y of a side shoe's sole after tipping, relative to the ankle.
double soleDrop(double tilt, double size) {
    const double a = tilt * kPi / 180.0;
    const double heel = -12 * size * std::sin(a) + 10 * size * std::cos(a);
    const double toe = 24 * size * std::sin(a) + 10 * size * std::cos(a);
    return std::max(heel, toe);
}

// A leg from hip to ankle: trousers cover it, shorts stop above the knee, a skirt is drawn
// separately over bare legs (tights).
void leg(Svg& svg, const Look& lk, Pt hip, Pt knee, Pt ankle, bool far) {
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
        const Pt top = {ankle.x + (knee.x - ankle.x) * 0.3, ankle.y + (knee.y - ankle.y) * 0.3};
        svg.band({top, ankle}, skinW, lk.legs);
    } else {
        svg.band({hip, knee, ankle}, skinW, lk.legs);
        if (far) svg.band({hip, knee, ankle}, skinW, lk.skin.shade);
    }
    if (lk.legwear == Legwear::Shorts) {
        const Pt end = {hip.x + (knee.x - hip.x) * 0.62, hip.y + (knee.y - hip.y) * 0.62};
        svg.outlinedBand({hip, end}, w + 4, clothColour);
    }
}

// An arm with a sleeve (long or short) and a round hand.
void arm(Svg& svg, const Look& lk, Pt shoulder, double upper, double fore, bool far) {
    const Body& b = lk.body;
    const Pt elbow = reach(shoulder, upper, b.upperArm);
    const Pt wrist = reach(elbow, fore, b.foreArm - b.armWidth * 0.3);
    const char* sleeve = far ? lk.top.shade : lk.top.base;
    const char* skin = far ? lk.skin.shade : lk.skin.base;
    svg.band({shoulder, elbow, wrist}, b.armWidth + 2 * svg.line(), kInk);
    if (lk.longSleeves) {
        svg.band({shoulder, elbow, wrist}, b.armWidth, sleeve);
    } else {
        svg.band({elbow, wrist}, b.armWidth - 2, skin);
        const Pt cuff = reach(shoulder, upper, b.upperArm * 0.62);
        svg.outlinedBand({shoulder, cuff}, b.armWidth + 3, sleeve);
    }
    svg.circle(reach(elbow, fore, b.foreArm + 1), b.armWidth * 0.62, skin);
}

Pt handOf(const Look& lk, Pt shoulder, double upper, double fore) {
    return reach(reach(shoulder, upper, lk.body.upperArm), fore, lk.body.foreArm + 1);
}

// A wicker basket hanging from a hand, with a baguette and some greens in it.
void basket(Svg& svg, const Look& lk, Pt hand, double size) {
    const Tone& wicker = lk.prop;
    auto s = [&](double x, double y) { return Pt{hand.x + x * size, hand.y + y * size}; };
    // handle behind the goods
    svg.stroke(Path().move(s(-24, 30)).quad(s(-22, -6), s(0, -6)).quad(s(22, -6), s(24, 30)), kInk,
               7.5 * size);
    svg.stroke(Path().move(s(-24, 30)).quad(s(-22, -6), s(0, -6)).quad(s(22, -6), s(24, 30)),
               wicker.shade, 4 * size);
    // baguette and greens
    Path bread;
    bread.move(s(-20, 30)).line(s(2, 2)).quad(s(8, -4), s(11, 2)).line(s(-8, 32)).close();
    svg.shape(bread, "#F2B866");
    svg.stroke(Path().move(s(-2, 12)).line(s(4, 8)), "#C9853E", 2.5);
    svg.stroke(Path().move(s(-8, 20)).line(s(-2, 16)), "#C9853E", 2.5);
    svg.circle(s(12, 26), 9 * size, lk.extra.base);
    svg.circle(s(20, 24), 7 * size, lk.extra.shade);
    svg.circle(s(10, 24), 2.5 * size, lk.extra.light, false);
    // basket body
    Path body;
    body.move(s(-30, 26))
        .line(s(30, 26))
        .quad(s(30, 32), s(26, 33))
        .line(s(22, 58))
        .quad(s(0, 62), s(-22, 58))
        .line(s(-26, 33))
        .quad(s(-30, 32), s(-30, 26))
        .close();
    svg.fill(body, wicker.base);
    svg.fill(Path().move(s(10, 33)).line(s(26, 33)).line(s(22, 58)).quad(s(16, 59), s(8, 60)),
             wicker.shade);
    for (double y : {38.0, 46.0}) {
        svg.stroke(Path().move(s(-25, y)).quad(s(0, y + 4), s(25, y)), wicker.shade, 2.5);
    }
    for (double x : {-12.0, 0.0, 12.0}) {
        svg.stroke(Path().move(s(x, 34)).line(s(x * 0.85, 56)), wicker.shade, 2);
    }
    svg.outlineOnly(body);
    svg.band({s(-29, 29.5), s(29, 29.5)}, 3, wicker.light);
}

// ---------------------------------------------------------------------------------------------
// Side view

struct SidePose {
    double phase = 0;  // stride phase in radians, drives the little sways
    double nearThigh = 0, nearShin = 0, farThigh = 0, farShin = 0;  // degrees, + forward
    double nearUpper = 0, nearFore = 0, farUpper = 0, farFore = 0;
    double lean = 0;     // forward lean of the upper body, degrees
    bool upset = false;  // walking out in a huff: a frown under a knitted brow
};

SidePose walkPose(int frame) {
    const double p = 2 * kPi * frame / kWalkFrames;
    auto legAt = [](double q, double& thigh, double& shin) {
        thigh = 20 * std::sin(q);
        // the knee folds while the leg swings forward, most just after it leaves the ground
        const double fold = std::max(0.0, std::cos(q + 0.35));
        shin = thigh - 50 * fold;
    };
    SidePose pose;
    pose.phase = p;
    legAt(p, pose.nearThigh, pose.nearShin);
    legAt(p + kPi, pose.farThigh, pose.farShin);
    // arms swing against the legs; the forward arm bends a little more
    pose.nearUpper = -24 * std::sin(p);
    pose.nearFore = pose.nearUpper + 14 + 22 * std::max(0.0, -std::sin(p));
    pose.farUpper = 24 * std::sin(p);
    pose.farFore = pose.farUpper + 14 + 22 * std::max(0.0, std::sin(p));
    pose.lean = 3;
    return pose;
}

SidePose standPose() {
    SidePose pose;
    pose.nearThigh = 5;
    pose.nearShin = 3;
    pose.farThigh = -5;
    pose.farShin = -5;
    pose.nearUpper = 3;
    pose.nearFore = 12;
    pose.farUpper = -3;
    pose.farFore = 6;
    return pose;
}

// The ponytail hangs behind the head and swings a little with the stride.
void sidePonytailTail(Svg& svg, const Look& lk, const HeadSpace& h, double phase) {
    const Pt tie = h(-0.78, -0.62);
    svg.begin(rotation(6 * std::sin(2 * phase), tie));
    Path tail;
    tail.move(h(-0.7, -0.8))
        .cubic(h(-1.45, -0.95), h(-1.7, 0.1), h(-1.3, 0.8))
        .quad(h(-1.25, 0.15), h(-0.78, -0.42))
        .close();
    svg.shape(tail, lk.hair.base);
    svg.stroke(Path().move(h(-1.1, -0.7)).quad(h(-1.45, -0.3), h(-1.35, 0.25)), lk.hair.light, 3.5);
    svg.end();
}

void sidePonytail(Svg& svg, const Look& lk, const HeadSpace& h) {
    const Tone& hair = lk.hair;
    Path cap;
    cap.move(h(0.8, -0.52))
        .cubic(h(0.62, -1.18), h(-0.75, -1.25), h(-1.02, -0.2))
        .quad(h(-1.05, 0.32), h(-0.72, 0.46))
        .quad(h(-0.35, 0.3), h(-0.3, -0.08))
        .quad(h(0.15, -0.42), h(0.8, -0.52))
        .close();
    svg.fill(cap, hair.base);
    svg.fill(Path()
                 .move(h(-1.02, -0.2))
                 .quad(h(-1.05, 0.32), h(-0.72, 0.46))
                 .quad(h(-0.62, 0.05), h(-0.85, -0.45))
                 .close(),
             hair.shade);
    svg.stroke(Path().move(h(-0.45, -0.85)).quad(h(0.05, -1.02), h(0.45, -0.85)), hair.light, 4);
    svg.outlineOnly(cap);
    svg.ellipse(h(-0.8, -0.64), 0.12 * h.r, 0.17 * h.r, lk.extra.base);  // hair tie
}

void sideCap(Svg& svg, const Look& lk, const HeadSpace& h) {
    // short hair at the back and a sideburn, then the cap over them
    Path back;
    back.move(h(-0.96, -0.3))
        .quad(h(-1.08, 0.3), h(-0.78, 0.5))
        .quad(h(-0.5, 0.42), h(-0.42, 0.0))
        .line(h(-0.5, -0.3))
        .close();
    svg.shape(back, lk.hair.base);
    Path burn;
    burn.move(h(-0.02, -0.3)).line(h(0.2, -0.3)).line(h(0.16, 0.12)).line(h(0.0, 0.12));
    svg.shape(burn.close(), lk.hair.base);
    const Tone& cap = lk.extra;
    Path brim;
    brim.move(h(0.45, -0.4))
        .quad(h(1.2, -0.48), h(1.55, -0.24))
        .quad(h(1.1, -0.12), h(0.5, -0.2))
        .close();
    svg.shape(brim, cap.shade);
    Path crown;
    crown.move(h(-1.02, -0.18))
        .cubic(h(-1.1, -1.22), h(0.85, -1.32), h(0.97, -0.32))
        .quad(h(0, -0.44), h(-1.02, -0.18))
        .close();
    svg.fill(crown, cap.base);
    svg.fill(Path()
                 .move(h(-1.02, -0.18))
                 .quad(h(-1.02, -0.72), h(-0.4, -0.94))
                 .quad(h(-0.7, -0.6), h(-0.62, -0.26))
                 .close(),
             cap.shade);
    svg.stroke(Path().move(h(-0.1, -1.02)).quad(h(0.45, -0.98), h(0.7, -0.7)), cap.light, 4);
    svg.stroke(Path().move(h(-0.12, -1.08)).quad(h(-0.25, -0.7), h(-0.2, -0.33)), cap.shade, 2.5);
    svg.outlineOnly(crown);
    svg.circle(h(-0.12, -1.08), 0.08 * h.r, cap.shade);
}

struct Circle {
    Pt c;
    double r;
};

// Circles merged into one outlined blob: every outline first, then every fill.
void blob(Svg& svg, const std::vector<Circle>& circles, const char* fill) {
    for (const Circle& c : circles) svg.circle(c.c, c.r + svg.line() / 2, kInk, false);
    for (const Circle& c : circles) svg.circle(c.c, c.r - svg.line() / 2, fill, false);
}

// Round tufts of hair on a ring around the head, at the given angles (degrees, y down).
std::vector<Circle> curlRing(const HeadSpace& h, std::initializer_list<double> angles, Pt offset,
                             double size) {
    std::vector<Circle> tufts;
    for (double angle : angles) {
        const double a = angle * kPi / 180.0;
        tufts.push_back(
            {h(std::cos(a) * 0.85 + offset.x, std::sin(a) * 0.85 + offset.y), size * h.r});
    }
    return tufts;
}

void sideCurls(Svg& svg, const Look& lk, const HeadSpace& h) {
    std::vector<Circle> hair = curlRing(h, {145, 175, 205, 235, 265, 295, 322}, {-0.05, 0}, 0.33);
    hair.push_back({h(-0.55, -0.25), 0.5 * h.r - svg.line() / 2});  // fills the back of the head
    blob(svg, hair, lk.hair.base);
    svg.circle(h(-0.3, -0.9), 0.1 * h.r, lk.hair.light, false);
    svg.circle(h(0.2, -0.95), 0.08 * h.r, lk.hair.light, false);
}

void sideBunKnot(Svg& svg, const Look& lk, const HeadSpace& h) {
    svg.circle(h(-0.55, -0.92), 0.4 * h.r, lk.hair.base);
    svg.stroke(Path().move(h(-0.75, -1.05)).quad(h(-0.6, -1.22), h(-0.38, -1.16)), lk.hair.light,
               3.5);
}

void sideBun(Svg& svg, const Look& lk, const HeadSpace& h) {
    const Tone& hair = lk.hair;
    Path cap;
    cap.move(h(0.82, -0.48))
        .cubic(h(0.66, -1.2), h(-0.78, -1.24), h(-1.04, -0.22))
        .quad(h(-1.06, 0.3), h(-0.7, 0.42))
        .quad(h(-0.36, 0.26), h(-0.32, -0.1))
        .quad(h(0.2, -0.2), h(0.82, -0.48))
        .close();
    svg.fill(cap, hair.base);
    svg.fill(Path()
                 .move(h(-1.04, -0.22))
                 .quad(h(-1.06, 0.3), h(-0.7, 0.42))
                 .quad(h(-0.62, 0.0), h(-0.86, -0.5))
                 .close(),
             hair.shade);
    svg.stroke(Path().move(h(-0.2, -0.62)).quad(h(0.2, -0.82), h(0.6, -0.62)), hair.shade, 2.5);
    svg.stroke(Path().move(h(-0.4, -0.9)).quad(h(0.05, -1.04), h(0.42, -0.86)), hair.light, 4);
    svg.outlineOnly(cap);
}

void sideHairBehind(Svg& svg, const Look& lk, const HeadSpace& h, double phase) {
    if (lk.hairStyle == Hair::Ponytail) sidePonytailTail(svg, lk, h, phase);
    if (lk.hairStyle == Hair::Bun) sideBunKnot(svg, lk, h);
}

void sideHair(Svg& svg, const Look& lk, const HeadSpace& h) {
    switch (lk.hairStyle) {
        case Hair::Ponytail:
            return sidePonytail(svg, lk, h);
        case Hair::Cap:
            return sideCap(svg, lk, h);
        case Hair::Curls:
            return sideCurls(svg, lk, h);
        case Hair::Bun:
            return sideBun(svg, lk, h);
    }
}

void sideBeard(Svg& svg, const Look& lk, const HeadSpace& h, bool upset) {
    Path beard;
    beard.move(h(0.04, -0.05))
        .line(h(0.18, -0.05))
        .quad(h(0.22, 0.34), h(0.55, 0.4))
        .quad(h(0.8, 0.3), h(0.98, 0.38))
        .quad(h(1.05, 0.78), h(0.62, 1.02))
        .quad(h(0.2, 1.08), h(0.0, 0.7))
        .quad(h(-0.05, 0.3), h(0.04, -0.05))
        .close();
    svg.shape(beard, lk.hair.base);
    svg.stroke(Path().move(h(0.3, 0.75)).quad(h(0.5, 0.9), h(0.7, 0.8)), lk.hair.light, 3);
    const Path smile = upset ? Path().move(h(0.62, 0.62)).quad(h(0.76, 0.52), h(0.9, 0.62))
                             : Path().move(h(0.62, 0.56)).quad(h(0.76, 0.64), h(0.9, 0.55));
    svg.stroke(smile, "#F7E3DA", 3);
    svg.stroke(smile, kInk, 1.5);
}

void sideGlasses(Svg& svg, const HeadSpace& h) {
    svg.ellipse(h(0.6, -0.04), 0.2 * h.r, 0.18 * h.r, "#FFFFFF", false, 0.35);
    svg.stroke(Path()
                   .move(h(0.4, -0.04))
                   .quad(h(0.4, -0.22), h(0.6, -0.22))
                   .quad(h(0.8, -0.22), h(0.8, -0.04))
                   .quad(h(0.8, 0.14), h(0.6, 0.14))
                   .quad(h(0.4, 0.14), h(0.4, -0.04)),
               kInk, 2.5);
    svg.stroke(Path().move(h(0.4, -0.08)).line(h(-0.05, -0.02)), kInk, 2.5);
}

// A head in profile, looking right: round skull, a nose bump, one eye, an ear, hair on top.
void sideHead(Svg& svg, const Look& lk, Pt centre, double phase, bool upset) {
    const HeadSpace h{centre, lk.body.head};
    sideHairBehind(svg, lk, h, phase);
    Path head;
    head.move(h(0, -1))
        .cubic(h(0.6, -1), h(1, -0.55), h(1, 0.05))
        .cubic(h(1, 0.7), h(0.6, 1), h(0.05, 1))
        .cubic(h(-0.55, 1), h(-1, 0.6), h(-1, 0))
        .cubic(h(-1, -0.55), h(-0.55, -1), h(0, -1))
        .close();
    svg.fill(head, lk.skin.base);
    svg.fill(Path()
                 .move(h(-1, 0))
                 .cubic(h(-1, 0.6), h(-0.55, 1), h(0.05, 1))
                 .quad(h(-0.6, 0.75), h(-0.8, 0.1))
                 .close(),
             lk.skin.shade);
    svg.outlineOnly(head);
    // nose: a patch over the head outline, then only its outer edge is stroked
    Path nose;
    nose.move(h(0.94, -0.06)).quad(h(1.2, 0.16), h(0.95, 0.3)).line(h(0.84, 0.28));
    nose.line(h(0.84, -0.04)).close();
    svg.fill(nose, lk.skin.base);
    svg.outlineOnly(Path().move(h(0.97, -0.03)).quad(h(1.2, 0.16), h(0.94, 0.3)));
    svg.ellipse(h(-0.1, 0.08), 0.15 * h.r, 0.21 * h.r, lk.skin.base);  // ear
    svg.stroke(Path().move(h(-0.12, 0.0)).quad(h(-0.02, 0.08), h(-0.1, 0.16)), lk.skin.shade, 2.5);
    svg.ellipse(h(0.5, 0.32), 0.15 * h.r, 0.09 * h.r, kCheek, false, 0.55);
    if (upset) {
        // the brow knits down towards the nose, over the glasses too
        svg.stroke(Path().move(h(0.4, -0.36)).line(h(0.76, -0.22)), kInk, 3.5);
    } else if (!lk.glasses) {
        svg.stroke(Path().move(h(0.42, -0.28)).quad(h(0.57, -0.36), h(0.72, -0.28)), kInk, 3);
    }
    svg.ellipse(h(0.58, -0.04), 0.09 * h.r, 0.14 * h.r, kInk, false);
    svg.circle(h(0.61, -0.09), 0.035 * h.r, "#FFFFFF", false);
    if (lk.beard) {
        sideBeard(svg, lk, h, upset);
    } else if (upset) {
        svg.stroke(Path().move(h(0.62, 0.6)).quad(h(0.76, 0.48), h(0.9, 0.6)), kInk, 3);
    } else {
        svg.stroke(Path().move(h(0.6, 0.5)).quad(h(0.76, 0.62), h(0.9, 0.48)), kInk, 3);
    }
    sideHair(svg, lk, h);
    if (lk.glasses) sideGlasses(svg, h);
}

void sideTorso(Svg& svg, const Look& lk, double hipY) {
    const Body& b = lk.body;
    const double sy = hipY - b.torso;
    const double hem = hipY + 12;
    const double mid = (sy + hem) / 2;
    const double bx = kCentre - b.sideHalf;
    const double fx = kCentre + b.sideHalf;
    Path body;
    body.move({bx + 16, sy})
        .line({fx - 14, sy})
        .quad({fx + 2, sy}, {fx + 2, sy + 20})
        .quad({fx + 6, mid}, {fx, hem})
        .line({bx + 2, hem})
        .quad({bx - 3, mid + 10}, {bx, sy + 20})
        .quad({bx, sy}, {bx + 16, sy})
        .close();
    svg.fill(body, lk.top.base);
    Path shade;
    shade.move({bx + 16, sy})
        .quad({bx, sy}, {bx, sy + 20})
        .quad({bx - 3, mid + 10}, {bx + 2, hem})
        .line({bx + 14, hem})
        .quad({bx + 9, mid}, {bx + 16, sy})
        .close();
    svg.fill(shade, lk.top.shade);
    svg.stroke(Path().move({fx - 6, sy + 14}).quad({fx - 1, sy + 34}, {fx - 3, sy + 52}),
               lk.top.light, 5);
    switch (lk.topStyle) {
        case Top::Hoodie:
            svg.stroke(Path().move({bx + 2, hem - 12}).line({fx, hem - 12}), lk.top.shade, 3);
            svg.stroke(Path().move({kCentre + 2, hem - 14}).quad({kCentre + 4, mid}, {fx - 2, mid}),
                       lk.top.shade, 3);
            break;
        case Top::Cardigan:
            for (int i = 0; i < 3; ++i) svg.circle({fx - 6, sy + 28 + i * 22.0}, 3.5, "#FFF4E0");
            break;
        case Top::Tee:
        case Top::KidTee:
            break;
    }
    svg.outlineOnly(body);
    if (lk.topStyle == Top::Hoodie) {
        // hood lying on the back of the neck
        Path hood;
        hood.move({bx + 2, sy + 14})
            .quad({bx - 2, sy - 14}, {bx + 22, sy - 14})
            .quad({bx + 34, sy - 10}, {bx + 32, sy + 4})
            .quad({bx + 18, sy + 2}, {bx + 8, sy + 18})
            .close();
        svg.shape(hood, lk.top.shade);
    }
}

void sideSkirt(Svg& svg, const Look& lk, double hipY, double sway) {
    const Body& b = lk.body;
    const double hem = hipY + b.thigh * 1.05;
    const double bx = kCentre - b.sideHalf;
    const double fx = kCentre + b.sideHalf;
    Path skirt;
    skirt.move({bx + 3, hipY - 16})
        .line({fx - 2, hipY - 16})
        .quad({fx + 4, hipY + 10}, {fx + 10 + sway, hem - 4})
        .quad({kCentre + sway, hem + 4}, {bx - 8 + sway, hem - 4})
        .quad({bx - 2, hipY + 10}, {bx + 3, hipY - 16})
        .close();
    svg.fill(skirt, lk.bottom.base);
    svg.fill(Path()
                 .move({bx + 3, hipY - 16})
                 .line({bx + 16, hipY - 16})
                 .quad({bx + 8, hipY + 10}, {bx + 8 + sway, hem + 1})
                 .quad({bx + sway, hem - 1}, {bx - 8 + sway, hem - 4})
                 .quad({bx - 2, hipY + 10}, {bx + 3, hipY - 16})
                 .close(),
             lk.bottom.shade);
    svg.stroke(Path()
                   .move({kCentre + 8, hipY})
                   .quad({kCentre + 12, hipY + 22}, {kCentre + 14 + sway, hem - 8}),
               lk.bottom.light, 4);
    svg.outlineOnly(skirt);
}

void sideBackpack(Svg& svg, const Look& lk, double sy) {
    const Tone& bag = lk.prop;
    const double bx = kCentre - lk.body.sideHalf;
    Path pack;
    pack.move({bx - 20, sy + 14})
        .quad({bx - 20, sy + 2}, {bx - 6, sy + 2})
        .line({bx + 8, sy + 2})
        .line({bx + 8, sy + 74})
        .line({bx - 12, sy + 74})
        .quad({bx - 24, sy + 74}, {bx - 24, sy + 62})
        .close();
    svg.fill(pack, bag.base);
    svg.fill(Path()
                 .move({bx - 20, sy + 14})
                 .line({bx - 12, sy + 14})
                 .line({bx - 14, sy + 74})
                 .quad({bx - 24, sy + 74}, {bx - 24, sy + 62})
                 .close(),
             bag.shade);
    svg.outlineOnly(pack);
    Path pocket;
    pocket.move({bx - 26, sy + 40})
        .line({bx - 6, sy + 40})
        .line({bx - 6, sy + 66})
        .line({bx - 20, sy + 66})
        .quad({bx - 28, sy + 66}, {bx - 28, sy + 58})
        .close();
    svg.shape(pocket, bag.light);
    svg.stroke(Path().move({bx - 24, sy + 46}).line({bx - 8, sy + 46}), bag.shade, 2.5);
    // strap over the shoulder
    svg.outlinedBand({{bx + 8, sy + 8}, {kCentre + 10, sy + 6}, {kCentre + 14, sy + 52}}, 7,
                     bag.shade);
}

void sideTote(Svg& svg, const Look& lk, double sy, double hipY, double sway) {
    const Tone& bag = lk.prop;
    const Pt strapTop = {kCentre + 4, sy + 4};
    const Pt hang = {kCentre - 12, hipY - 22};
    svg.begin(rotation(sway, strapTop));
    svg.outlinedBand({strapTop, {hang.x - 12, hang.y}}, 5, bag.shade);
    svg.outlinedBand({strapTop, {hang.x + 14, hang.y}}, 5, bag.shade);
    Path tote;
    tote.move({hang.x - 20, hang.y})
        .line({hang.x + 22, hang.y})
        .line({hang.x + 25, hang.y + 44})
        .quad({hang.x + 25, hang.y + 48}, {hang.x + 21, hang.y + 48})
        .line({hang.x - 19, hang.y + 48})
        .quad({hang.x - 23, hang.y + 48}, {hang.x - 23, hang.y + 44})
        .close();
    svg.fill(tote, bag.base);
    svg.fill(Path()
                 .move({hang.x + 12, hang.y})
                 .line({hang.x + 22, hang.y})
                 .line({hang.x + 25, hang.y + 44})
                 .quad({hang.x + 25, hang.y + 48}, {hang.x + 21, hang.y + 48})
                 .line({hang.x + 14, hang.y + 48})
                 .close(),
             bag.shade);
    svg.stroke(Path().move({hang.x - 15, hang.y + 8}).line({hang.x - 16, hang.y + 30}), bag.light,
               4);
    // a leaf on the bag
    svg.shape(Path()
                  .move({hang.x - 6, hang.y + 34})
                  .quad({hang.x - 6, hang.y + 16}, {hang.x + 10, hang.y + 14})
                  .quad({hang.x + 10, hang.y + 32}, {hang.x - 6, hang.y + 34})
                  .close(),
              lk.extra.base);
    svg.stroke(Path().move({hang.x - 4, hang.y + 32}).line({hang.x + 6, hang.y + 20}), kInk, 2);
    svg.outlineOnly(tote);
    svg.end();
}

// Joint positions of both legs. The hips sit where the lower sole just touches the ground,
// which is also what makes the body bob through the stride.
struct SideLegs {
    Pt hip, nearKnee, nearAnkle, farKnee, farAnkle;
    double nearTilt = 0, farTilt = 0;  // shoe tilt, degrees
    double shoeSize = 1;
};

SideLegs placeLegs(const Body& b, const SidePose& pose) {
    SideLegs legs;
    legs.shoeSize = b.legWidth / 22.0;
    legs.nearTilt = -0.5 * pose.nearShin;
    legs.farTilt = -0.5 * pose.farShin;
    const Pt top = {kCentre, 0};
    legs.nearKnee = reach(top, pose.nearThigh, b.thigh);
    legs.nearAnkle = reach(legs.nearKnee, pose.nearShin, b.shin);
    legs.farKnee = reach(top, pose.farThigh, b.thigh);
    legs.farAnkle = reach(legs.farKnee, pose.farShin, b.shin);
    const double drop = std::max(legs.nearAnkle.y + soleDrop(legs.nearTilt, legs.shoeSize),
                                 legs.farAnkle.y + soleDrop(legs.farTilt, legs.shoeSize));
    const double hipY = kGround - drop;
    legs.hip = {kCentre, hipY};
    for (Pt* p : {&legs.nearKnee, &legs.nearAnkle, &legs.farKnee, &legs.farAnkle}) p->y += hipY;
    return legs;
}

// The near arm carrying the basket stays bent and swings only a little.
void sideBasketArm(Svg& svg, const Look& lk, Pt shoulder, double swing) {
    const double upper = 4 + 0.25 * swing;
    const double fore = upper + 48;
    arm(svg, lk, shoulder, upper, fore, false);
    const Pt hand = handOf(lk, shoulder, upper, fore);
    basket(svg, lk, hand, 1.0);
    svg.circle(hand, lk.body.armWidth * 0.62, lk.skin.base);  // fingers over the handle
}

std::string sideFrame(const Look& lk, const SidePose& pose) {
    const Body& b = lk.body;
    Svg svg(kLine / b.scale);
    dropShadow(svg, lk, 44);
    svg.begin(figureScale(lk));

    const SideLegs legs = placeLegs(b, pose);
    const double hipY = legs.hip.y;
    const double sy = hipY - b.torso;
    const Pt shoulder = {kCentre + 2, sy + 14};
    const std::string lean = rotation(pose.lean, legs.hip);

    // far side first, in shade
    svg.begin(lean);
    if (lk.carry != Carry::Basket) arm(svg, lk, shoulder, pose.farUpper, pose.farFore, true);
    svg.end();
    leg(svg, lk, legs.hip, legs.farKnee, legs.farAnkle, true);
    sideShoe(svg, legs.farAnkle, legs.farTilt, legs.shoeSize,
             {lk.shoe.shade, lk.shoe.shade, lk.shoe.base});
    leg(svg, lk, legs.hip, legs.nearKnee, legs.nearAnkle, false);
    sideShoe(svg, legs.nearAnkle, legs.nearTilt, legs.shoeSize, lk.shoe);
    if (lk.legwear == Legwear::Skirt) sideSkirt(svg, lk, hipY, 0.25 * pose.nearThigh);

    // upper body, leaning a little into the walk
    svg.begin(lean);
    const Pt headCentre = {kCentre + 6, sy - b.head * 0.8};
    svg.outlinedBand({{kCentre + 2, headCentre.y + b.head * 0.6}, {kCentre + 2, sy + 8}},
                     b.head * 0.36, lk.skin.shade);  // neck
    sideTorso(svg, lk, hipY);
    if (lk.carry == Carry::Backpack) sideBackpack(svg, lk, sy);
    if (lk.carry == Carry::Tote) sideTote(svg, lk, sy, hipY, 3 * std::sin(pose.phase + 1.0));
    sideHead(svg, lk, headCentre, pose.phase, pose.upset);
    if (lk.carry == Carry::Basket) {
        sideBasketArm(svg, lk, shoulder, pose.nearUpper);
    } else {
        arm(svg, lk, shoulder, pose.nearUpper, pose.nearFore, false);
    }
    svg.end();

    svg.end();
    return svg.document();
}

// ---------------------------------------------------------------------------------------------
// Front view

struct FrontPose {
    double breath = 0;  // upper body lift in pixels, negative is up
    bool blink = false;
    bool wave = false;
};

FrontPose idlePose(int frame) {
    static const double breath[kFrontFrames] = {0, -1.5, -2.5, -1.5};
    FrontPose pose;
    pose.breath = breath[frame];
    pose.blink = frame == 1;
    pose.wave = frame == 3;
    return pose;
}

void frontHairBehind(Svg& svg, const Look& lk, const HeadSpace& h) {
    if (lk.hairStyle == Hair::Ponytail) {
        Path tail;
        tail.move(h(0.45, -0.85))
            .cubic(h(1.25, -0.95), h(1.45, 0.0), h(1.1, 0.85))
            .quad(h(1.0, 0.1), h(0.6, -0.4))
            .close();
        svg.shape(tail, lk.hair.shade);
        svg.ellipse(h(0.72, -0.78), 0.14 * h.r, 0.12 * h.r, lk.extra.base);
    } else if (lk.hairStyle == Hair::Bun) {
        svg.circle(h(0, -1.08), 0.4 * h.r, lk.hair.base);
        svg.stroke(Path().move(h(-0.22, -1.22)).quad(h(-0.05, -1.38), h(0.16, -1.32)),
                   lk.hair.light, 3.5);
    }
}

void frontPonytail(Svg& svg, const Look& lk, const HeadSpace& h) {
    const Tone& hair = lk.hair;
    Path cap;
    cap.move(h(-1.03, 0.18))
        .cubic(h(-1.12, -0.8), h(-0.55, -1.13), h(0, -1.1))
        .cubic(h(0.6, -1.13), h(1.12, -0.8), h(1.03, 0.18))
        .quad(h(0.92, -0.3), h(0.62, -0.48))
        .quad(h(0.05, -0.28), h(-0.3, -0.66))
        .quad(h(-0.78, -0.42), h(-1.03, 0.18))
        .close();
    svg.fill(cap, hair.base);
    svg.fill(Path()
                 .move(h(1.03, 0.18))
                 .quad(h(0.92, -0.3), h(0.62, -0.48))
                 .quad(h(0.95, -0.55), h(1.06, -0.3))
                 .close(),
             hair.shade);
    svg.stroke(Path().move(h(-0.62, -0.78)).quad(h(-0.3, -0.98), h(0.1, -0.98)), hair.light, 4);
    svg.outlineOnly(cap);
}

void frontCap(Svg& svg, const Look& lk, const HeadSpace& h) {
    for (double s : {-1.0, 1.0}) {
        Path burn;
        burn.move(h(s * 0.99, -0.3)).line(h(s * 0.82, -0.3)).line(h(s * 0.85, 0.12));
        burn.line(h(s * 1.0, 0.12)).close();
        svg.shape(burn, lk.hair.base);
    }
    const Tone& cap = lk.extra;
    Path crown;
    crown.move(h(-1.02, -0.22))
        .cubic(h(-1.04, -1.28), h(1.04, -1.28), h(1.02, -0.22))
        .quad(h(0, -0.4), h(-1.02, -0.22))
        .close();
    svg.fill(crown, cap.base);
    svg.fill(Path()
                 .move(h(1.02, -0.22))
                 .quad(h(1.03, -0.62), h(0.7, -0.8))
                 .quad(h(0.74, -0.55), h(0.68, -0.3))
                 .close(),
             cap.shade);
    svg.stroke(Path().move(h(-0.55, -0.85)).quad(h(-0.25, -1.02), h(0.1, -1.02)), cap.light, 4);
    svg.stroke(Path().move(h(0, -1.02)).line(h(0, -0.42)), cap.shade, 2.5);
    svg.outlineOnly(crown);
    svg.circle(h(0, -1.04), 0.08 * h.r, cap.shade);
    Path brim;
    brim.move(h(-1.0, -0.26))
        .quad(h(0, -0.46), h(1.0, -0.26))
        .quad(h(1.1, -0.08), h(0.75, -0.06))
        .quad(h(0, -0.22), h(-0.75, -0.06))
        .quad(h(-1.1, -0.08), h(-1.0, -0.26))
        .close();
    svg.shape(brim, cap.shade);
}

void frontCurls(Svg& svg, const Look& lk, const HeadSpace& h) {
    blob(svg, curlRing(h, {190, 212, 236, 260, 284, 308, 330, 350}, {0, 0}, 0.3), lk.hair.base);
    svg.circle(h(-0.32, -0.92), 0.1 * h.r, lk.hair.light, false);
    svg.circle(h(0.12, -0.98), 0.08 * h.r, lk.hair.light, false);
}

void frontBun(Svg& svg, const Look& lk, const HeadSpace& h) {
    const Tone& hair = lk.hair;
    Path cap;
    cap.move(h(-1.03, 0.12))
        .cubic(h(-1.12, -0.85), h(-0.5, -1.12), h(0, -1.1))
        .cubic(h(0.5, -1.12), h(1.12, -0.85), h(1.03, 0.12))
        .quad(h(0.9, -0.5), h(0.02, -0.62))
        .quad(h(-0.9, -0.5), h(-1.03, 0.12))
        .close();
    svg.fill(cap, hair.base);
    svg.fill(Path()
                 .move(h(1.03, 0.12))
                 .quad(h(0.9, -0.5), h(0.5, -0.58))
                 .quad(h(0.95, -0.62), h(1.06, -0.3))
                 .close(),
             hair.shade);
    svg.stroke(Path().move(h(0.02, -0.62)).line(h(0, -1.0)), hair.shade, 2.5);
    svg.stroke(Path().move(h(-0.62, -0.72)).quad(h(-0.38, -0.94), h(-0.12, -0.98)), hair.light, 4);
    svg.outlineOnly(cap);
}

void frontHair(Svg& svg, const Look& lk, const HeadSpace& h) {
    switch (lk.hairStyle) {
        case Hair::Ponytail:
            return frontPonytail(svg, lk, h);
        case Hair::Cap:
            return frontCap(svg, lk, h);
        case Hair::Curls:
            return frontCurls(svg, lk, h);
        case Hair::Bun:
            return frontBun(svg, lk, h);
    }
}

void frontEyes(Svg& svg, const Look& lk, const HeadSpace& h, bool blink) {
    for (double s : {-1.0, 1.0}) {
        const double x = s * 0.36;
        if (blink) {
            svg.stroke(Path().move(h(x - 0.11, 0.08)).quad(h(x, 0.16), h(x + 0.11, 0.08)), kInk, 3);
        } else {
            svg.ellipse(h(x, 0.07), 0.095 * h.r, 0.14 * h.r, kInk, false);
            svg.circle(h(x + 0.03, 0.02), 0.035 * h.r, "#FFFFFF", false);
        }
        if (!lk.glasses) {
            svg.stroke(Path().move(h(x - 0.13, -0.2)).quad(h(x, -0.28), h(x + 0.13, -0.2)), kInk,
                       3);
        }
    }
}

void frontBeard(Svg& svg, const Look& lk, const HeadSpace& h) {
    Path beard;
    beard.move(h(-0.98, 0.02))
        .quad(h(-1.0, 0.76), h(-0.45, 1.0))
        .quad(h(0, 1.16), h(0.45, 1.0))
        .quad(h(1.0, 0.76), h(0.98, 0.02))
        .line(h(0.8, 0.06))
        .quad(h(0.74, 0.5), h(0.36, 0.5))
        .quad(h(0, 0.4), h(-0.36, 0.5))
        .quad(h(-0.74, 0.5), h(-0.8, 0.06))
        .close();
    svg.shape(beard, lk.hair.base);
    svg.stroke(Path().move(h(-0.42, 0.82)).quad(h(0, 1.0), h(0.42, 0.82)), lk.hair.light, 3);
    svg.fill(Path().move(h(-0.2, 0.58)).quad(h(0, 0.74), h(0.2, 0.58)).close(), "#F7E3DA");
    svg.stroke(Path().move(h(-0.2, 0.58)).quad(h(0, 0.74), h(0.2, 0.58)), kInk, 2.5);
    Path moustache;
    moustache.move(h(-0.34, 0.56))
        .quad(h(-0.2, 0.38), h(0, 0.46))
        .quad(h(0.2, 0.38), h(0.34, 0.56))
        .quad(h(0, 0.5), h(-0.34, 0.56))
        .close();
    svg.shape(moustache, lk.hair.base);
}

void frontMouth(Svg& svg, const Look& lk, const HeadSpace& h) {
    if (lk.beard) return frontBeard(svg, lk, h);
    if (lk.hairStyle == Hair::Curls) {
        // the kid grins with an open mouth
        Path mouth;
        mouth.move(h(-0.22, 0.46)).quad(h(0, 0.78), h(0.22, 0.46)).quad(h(0, 0.52), h(-0.22, 0.46));
        svg.shape(mouth.close(), "#8E3B46");
        svg.fill(Path()
                     .move(h(-0.1, 0.62))
                     .quad(h(0, 0.56), h(0.1, 0.62))
                     .quad(h(0, 0.68), h(-0.1, 0.62)),
                 kCheek);
        return;
    }
    svg.stroke(Path().move(h(-0.2, 0.5)).quad(h(0, 0.66), h(0.2, 0.5)), kInk, 3);
}

void frontGlasses(Svg& svg, const HeadSpace& h) {
    for (double s : {-1.0, 1.0}) {
        const double x = s * 0.36;
        svg.ellipse(h(x, 0.07), 0.22 * h.r, 0.22 * h.r, "#FFFFFF", false, 0.3);
        Path rim;
        rim.move(h(x - 0.22, 0.07))
            .quad(h(x - 0.22, -0.15), h(x, -0.15))
            .quad(h(x + 0.22, -0.15), h(x + 0.22, 0.07))
            .quad(h(x + 0.22, 0.29), h(x, 0.29))
            .quad(h(x - 0.22, 0.29), h(x - 0.22, 0.07));
        svg.stroke(rim, kInk, 2.5);
    }
    svg.stroke(Path().move(h(-0.14, 0.04)).quad(h(0, -0.02), h(0.14, 0.04)), kInk, 2.5);
}

// A head facing the player: ears, round face, two big eyes, cheeks, a smile, hair on top.
void frontHead(Svg& svg, const Look& lk, Pt centre, bool blink) {
    const HeadSpace h{centre, lk.body.head};
    frontHairBehind(svg, lk, h);
    for (double s : {-1.0, 1.0}) {
        svg.ellipse(h(s * 0.97, 0.12), 0.16 * h.r, 0.2 * h.r, lk.skin.base);
        svg.stroke(Path().move(h(s * 1.0, 0.04)).quad(h(s * 0.94, 0.12), h(s * 1.0, 0.2)),
                   lk.skin.shade, 2.5);
    }
    Path head;
    head.move(h(0, -1))
        .cubic(h(0.58, -1), h(1, -0.6), h(1, 0.02))
        .cubic(h(1, 0.64), h(0.56, 0.98), h(0, 0.98))
        .cubic(h(-0.56, 0.98), h(-1, 0.64), h(-1, 0.02))
        .cubic(h(-1, -0.6), h(-0.58, -1), h(0, -1))
        .close();
    svg.fill(head, lk.skin.base);
    svg.fill(Path()
                 .move(h(1, 0.02))
                 .cubic(h(1, 0.64), h(0.56, 0.98), h(0, 0.98))
                 .quad(h(0.72, 0.8), h(0.84, 0.1))
                 .close(),
             lk.skin.shade);
    svg.outlineOnly(head);
    for (double s : {-1.0, 1.0}) {
        svg.ellipse(h(s * 0.56, 0.36), 0.15 * h.r, 0.09 * h.r, kCheek, false, 0.55);
    }
    frontEyes(svg, lk, h, blink);
    svg.stroke(Path().move(h(-0.07, 0.3)).quad(h(0, 0.36), h(0.07, 0.3)), lk.skin.shade, 3);
    frontMouth(svg, lk, h);
    frontHair(svg, lk, h);
    if (lk.glasses) frontGlasses(svg, h);
}

// The print or cut of the top: a heart, a star, a hoodie pocket or a cardigan over a blouse.
void frontTopMotif(Svg& svg, const Look& lk, double sy, double hem) {
    const double l = kCentre - lk.body.frontHalf;
    const double r = kCentre + lk.body.frontHalf;
    const double neck = lk.body.head * 0.2;
    switch (lk.topStyle) {
        case Top::Tee: {
            // a little heart on the tee
            const Pt c = {kCentre - 10, sy + 44};
            Path heart;
            heart.move({c.x, c.y + 8})
                .cubic({c.x - 14, c.y - 2}, {c.x - 6, c.y - 12}, {c.x, c.y - 4})
                .cubic({c.x + 6, c.y - 12}, {c.x + 14, c.y - 2}, {c.x, c.y + 8})
                .close();
            svg.fill(heart, "#FFF4E0");
            break;
        }
        case Top::KidTee: {
            const Pt c = {kCentre, sy + 38};
            Path star;
            for (int i = 0; i < 10; ++i) {
                const double a = kPi * i / 5 - kPi / 2;
                const double rr = i % 2 == 0 ? 10 : 4.5;
                const Pt p = {c.x + std::cos(a) * rr, c.y + std::sin(a) * rr};
                if (i == 0) {
                    star.move(p);
                } else {
                    star.line(p);
                }
            }
            svg.shape(star.close(), lk.prop.base);
            break;
        }
        case Top::Hoodie: {
            Path pocket;
            pocket.move({kCentre - 24, hem - 6})
                .line({kCentre - 16, hem - 34})
                .line({kCentre + 16, hem - 34})
                .line({kCentre + 24, hem - 6});
            svg.stroke(pocket, lk.top.shade, 3);
            svg.stroke(Path().move({l + 4, hem - 10}).line({r - 4, hem - 10}), lk.top.shade, 3);
            break;
        }
        case Top::Cardigan: {
            Path blouse;
            blouse.move({kCentre - neck - 2, sy}).line({kCentre + neck + 2, sy});
            blouse.line({kCentre + 6, sy + 44}).line({kCentre - 6, sy + 44}).close();
            svg.fill(blouse, "#FFF4E0");
            svg.stroke(Path()
                           .move({kCentre - neck - 2, sy})
                           .line({kCentre - 6, sy + 44})
                           .line({kCentre - 4, hem}),
                       kInk, 2.5);
            svg.stroke(Path()
                           .move({kCentre + neck + 2, sy})
                           .line({kCentre + 6, sy + 44})
                           .line({kCentre + 4, hem}),
                       kInk, 2.5);
            for (int i = 0; i < 3; ++i) {
                svg.circle({kCentre + 12, sy + 52 + i * 14.0}, 3.5, "#FFF4E0");
            }
            break;
        }
    }
}

void frontNeckline(Svg& svg, const Look& lk, double sy) {
    const double neck = lk.body.head * 0.2;
    if (lk.topStyle == Top::Hoodie) {
        Path hood;
        hood.move({kCentre - neck - 16, sy - 2})
            .quad({kCentre, sy - 10}, {kCentre + neck + 16, sy - 2})
            .quad({kCentre + neck + 12, sy + 18}, {kCentre, sy + 20})
            .quad({kCentre - neck - 12, sy + 18}, {kCentre - neck - 16, sy - 2})
            .close();
        svg.shape(hood, lk.top.shade);
        svg.fill(Path()
                     .move({kCentre - neck, sy - 6})
                     .line({kCentre + neck, sy - 6})
                     .quad({kCentre + neck, sy + 10}, {kCentre, sy + 10})
                     .quad({kCentre - neck, sy + 10}, {kCentre - neck, sy - 6})
                     .close(),
                 lk.skin.shade);
        svg.stroke(Path()
                       .move({kCentre - neck, sy - 1})
                       .quad({kCentre - neck, sy + 10}, {kCentre, sy + 10})
                       .quad({kCentre + neck, sy + 10}, {kCentre + neck, sy - 1}),
                   kInk, kLine);
        for (double s : {-1.0, 1.0}) {
            svg.outlinedBand({{kCentre + s * 8, sy + 14}, {kCentre + s * 9, sy + 38}}, 3,
                             "#FFF4E0");
        }
    } else if (lk.topStyle != Top::Cardigan) {
        Path scoop;
        scoop.move({kCentre - neck - 3, sy - 3})
            .line({kCentre + neck + 3, sy - 3})
            .quad({kCentre + neck + 2, sy + 14}, {kCentre, sy + 14})
            .quad({kCentre - neck - 2, sy + 14}, {kCentre - neck - 3, sy - 3})
            .close();
        svg.fill(scoop, lk.skin.shade);
        svg.stroke(Path()
                       .move({kCentre - neck - 3, sy})
                       .quad({kCentre - neck - 2, sy + 14}, {kCentre, sy + 14})
                       .quad({kCentre + neck + 2, sy + 14}, {kCentre + neck + 3, sy}),
                   kInk, kLine);
    } else {
        svg.fill(Path()
                     .move({kCentre - neck, sy - 3})
                     .line({kCentre + neck, sy - 3})
                     .quad({kCentre + neck, sy + 8}, {kCentre, sy + 10})
                     .quad({kCentre - neck, sy + 8}, {kCentre - neck, sy - 3})
                     .close(),
                 lk.skin.shade);
    }
}

void frontTorso(Svg& svg, const Look& lk, double sy, double hipY) {
    const Body& b = lk.body;
    const double hem = hipY + 12;
    const double l = kCentre - b.frontHalf;
    const double r = kCentre + b.frontHalf;
    Path body;
    body.move({l + 12, sy})
        .line({r - 12, sy})
        .quad({r, sy}, {r + 1, sy + 16})
        .line({r - 3, hem - 6})
        .quad({r - 3, hem}, {r - 9, hem})
        .line({l + 9, hem})
        .quad({l + 3, hem}, {l + 3, hem - 6})
        .line({l - 1, sy + 16})
        .quad({l, sy}, {l + 12, sy})
        .close();
    svg.fill(body, lk.top.base);
    svg.fill(Path()
                 .move({r - 12, sy})
                 .quad({r, sy}, {r + 1, sy + 16})
                 .line({r - 3, hem - 6})
                 .quad({r - 3, hem}, {r - 9, hem})
                 .line({r - 14, hem})
                 .quad({r - 10, sy + 40}, {r - 12, sy})
                 .close(),
             lk.top.shade);
    svg.stroke(Path().move({l + 8, sy + 14}).quad({l + 6, sy + 36}, {l + 8, sy + 56}), lk.top.light,
               5);
    frontTopMotif(svg, lk, sy, hem);
    svg.outlineOnly(body);
    frontNeckline(svg, lk, sy);
}

// A shoe seen from the front, nudged outward (`side` is -1 for the left foot, 1 for the right).
void frontShoe(Svg& svg, const Look& lk, Pt ankle, double side) {
    const double size = lk.body.legWidth / 22.0;
    auto p = [&](double x, double y) {
        return Pt{ankle.x + side * 3 + x * size, ankle.y + y * size};
    };
    Path shoe;
    shoe.move(p(-15, 10)).quad(p(-16, -6), p(0, -6)).quad(p(16, -6), p(15, 10)).close();
    svg.fill(shoe, lk.shoe.base);
    svg.fill(Path().move(p(-15.5, 5)).line(p(15.5, 5)).line(p(15, 10)).line(p(-15, 10)).close(),
             lk.shoe.shade);
    svg.stroke(Path().move(p(-7, -1)).quad(p(-3, -3), p(2, -3)), lk.shoe.light, 2.5);
    svg.outlineOnly(shoe);
}

void frontShorts(Svg& svg, const Look& lk, double hipY) {
    const double l = kCentre - lk.body.frontHalf;
    const double r = kCentre + lk.body.frontHalf;
    Path shorts;
    const double y = hipY + lk.body.thigh * 0.62;
    shorts.move({l + 4, hipY - 16})
        .line({r - 4, hipY - 16})
        .line({r + 1, y})
        .line({kCentre + 3, y})
        .line({kCentre, hipY + 12})
        .line({kCentre - 3, y})
        .line({l - 1, y})
        .close();
    svg.shape(shorts, lk.bottom.base);
    svg.stroke(Path().move({r - 8, hipY - 4}).line({r - 5, y - 4}), lk.bottom.shade, 4);
}

void frontSkirt(Svg& svg, const Look& lk, double hipY) {
    const double l = kCentre - lk.body.frontHalf;
    const double r = kCentre + lk.body.frontHalf;
    const double hem = hipY + lk.body.thigh * 1.05;
    Path skirt;
    skirt.move({l + 4, hipY - 16})
        .line({r - 4, hipY - 16})
        .quad({r + 2, hipY + 10}, {r + 10, hem - 4})
        .quad({kCentre, hem + 6}, {l - 10, hem - 4})
        .quad({l - 2, hipY + 10}, {l + 4, hipY - 16})
        .close();
    svg.fill(skirt, lk.bottom.base);
    svg.fill(Path()
                 .move({r - 16, hipY - 16})
                 .line({r - 4, hipY - 16})
                 .quad({r + 2, hipY + 10}, {r + 10, hem - 4})
                 .quad({r, hem}, {r - 8, hem + 1})
                 .quad({r - 8, hipY + 10}, {r - 16, hipY - 16})
                 .close(),
             lk.bottom.shade);
    for (double x : {-14.0, 10.0}) {
        svg.stroke(Path().move({kCentre + x, hipY + 4}).line({kCentre + x * 1.4, hem - 6}),
                   lk.bottom.light, 3);
    }
    svg.outlineOnly(skirt);
}

void frontLegs(Svg& svg, const Look& lk, double hipY) {
    const Body& b = lk.body;
    const double spread = b.frontHalf * 0.42;
    const double ankleY = hipY + b.thigh + b.shin;
    const double l = kCentre - b.frontHalf;
    const double r = kCentre + b.frontHalf;
    if (lk.legwear == Legwear::Trousers) {
        Path seat;
        seat.move({l + 5, hipY - 16}).line({r - 5, hipY - 16}).line({r - 5, hipY + 16});
        seat.line({l + 5, hipY + 16}).close();
        svg.shape(seat, lk.bottom.base);
    }
    for (double s : {-1.0, 1.0}) {
        const Pt hip = {kCentre + s * spread, hipY};
        const Pt knee = {kCentre + s * (spread + 1), hipY + b.thigh};
        const Pt ankle = {kCentre + s * (spread + 2), ankleY};
        leg(svg, lk, hip, knee, ankle, false);
        if (lk.legwear == Legwear::Trousers && s > 0) {
            svg.band({{hip.x - 3, hip.y + 20}, {ankle.x - 5, ankle.y - 4}}, 5, lk.bottom.shade);
        }
        frontShoe(svg, lk, ankle, s);
    }
    if (lk.legwear == Legwear::Shorts) frontShorts(svg, lk, hipY);
    if (lk.legwear == Legwear::Skirt) frontSkirt(svg, lk, hipY);
}

void frontTote(Svg& svg, const Look& lk, double sy, double hipY) {
    const Tone& bag = lk.prop;
    const double l = kCentre - lk.body.frontHalf;
    const Pt strap = {l + 10, sy + 2};
    const double top = hipY - 24;
    const double x0 = l - 34;
    const double x1 = l + 6;
    svg.outlinedBand({strap, {x0 + 8, top}}, 5, bag.shade);
    svg.outlinedBand({strap, {x1 - 8, top}}, 5, bag.shade);
    Path tote;
    tote.move({x0, top})
        .line({x1, top})
        .line({x1 + 3, top + 46})
        .quad({x1 + 3, top + 50}, {x1 - 1, top + 50})
        .line({x0 + 1, top + 50})
        .quad({x0 - 3, top + 50}, {x0 - 3, top + 46})
        .close();
    svg.fill(tote, bag.base);
    svg.fill(Path()
                 .move({x1 - 10, top})
                 .line({x1, top})
                 .line({x1 + 3, top + 46})
                 .quad({x1 + 3, top + 50}, {x1 - 1, top + 50})
                 .line({x1 - 8, top + 50})
                 .close(),
             bag.shade);
    svg.stroke(Path().move({x0 + 5, top + 8}).line({x0 + 4, top + 30}), bag.light, 4);
    svg.outlineOnly(tote);
}

void frontBackpack(Svg& svg, const Look& lk, double sy, bool straps) {
    const Tone& bag = lk.prop;
    const double l = kCentre - lk.body.frontHalf;
    const double r = kCentre + lk.body.frontHalf;
    if (!straps) {
        // the pack shows a little above and beside the shoulders
        Path pack;
        pack.move({l - 12, sy + 56})
            .line({l - 12, sy + 6})
            .quad({l - 12, sy - 12}, {l + 8, sy - 12})
            .line({r - 8, sy - 12})
            .quad({r + 12, sy - 12}, {r + 12, sy + 6})
            .line({r + 12, sy + 56})
            .close();
        svg.shape(pack, bag.shade);
        return;
    }
    for (double s : {-1.0, 1.0}) {
        const double x = kCentre + s * (lk.body.frontHalf - 16);
        svg.outlinedBand({{x + s * 2, sy + 1}, {x, sy + 50}}, 8, bag.base);
        svg.circle({x, sy + 38}, 3, bag.light);
    }
}

void frontWaveLines(Svg& svg, Pt hand, double size) {
    for (double s : {-1.0, 1.0}) {
        const double x = hand.x + s * 19 * size;
        svg.stroke(Path()
                       .move({x, hand.y - 12 * size})
                       .quad({x + s * 5 * size, hand.y}, {x, hand.y + 12 * size}),
                   kInk, 3);
    }
}

std::string frontFrame(const Look& lk, const FrontPose& pose) {
    const Body& b = lk.body;
    Svg svg(kLine / b.scale);
    dropShadow(svg, lk, 48);
    svg.begin(figureScale(lk));

    const double hipY = standingHipY(b);
    const double sy = hipY - b.torso + pose.breath;
    const Pt headCentre = {kCentre, sy - b.head * 0.8 + pose.breath * 0.5};
    const Pt leftShoulder = {kCentre - b.frontHalf + 7, sy + 14};
    const Pt rightShoulder = {kCentre + b.frontHalf - 7, sy + 14};

    if (lk.carry == Carry::Backpack) frontBackpack(svg, lk, sy, false);
    frontLegs(svg, lk, hipY);
    svg.outlinedBand({{kCentre, headCentre.y + b.head * 0.6}, {kCentre, sy + 6}}, b.head * 0.4,
                     lk.skin.base);
    if (lk.carry == Carry::Tote) frontTote(svg, lk, sy, hipY);
    frontTorso(svg, lk, sy, hipY);
    if (lk.carry == Carry::Backpack) frontBackpack(svg, lk, sy, true);
    frontHead(svg, lk, headCentre, pose.blink);

    // left arm (viewer's left); angles are mirrored so positive means outward
    if (lk.carry == Carry::Basket) {
        arm(svg, lk, leftShoulder, -12, -26, false);
        const Pt hand = handOf(lk, leftShoulder, -12, -26);
        basket(svg, lk, hand, 0.95);
        svg.circle(hand, b.armWidth * 0.62, lk.skin.base);
    } else {
        arm(svg, lk, leftShoulder, -9, -4, false);
    }
    if (pose.wave) {
        arm(svg, lk, rightShoulder, 24, 172, false);
        frontWaveLines(svg, handOf(lk, rightShoulder, 24, 172), 1.0);
    } else {
        arm(svg, lk, rightShoulder, 9, 4, false);
    }

    svg.end();
    return svg.document();
}

}  // namespace

SvgAssets customerArt() {
    SvgAssets assets;
    assets.reserve(kCustomerLooks * (1 + 2 * kWalkFrames + kFrontFrames));
    for (int l = 0; l < kCustomerLooks; ++l) {
        const Look& lk = look(l);
        const std::string prefix = "customer" + std::to_string(l) + '_';
        assets.push_back({prefix + "side", sideFrame(lk, standPose())});
        for (int f = 0; f < kWalkFrames; ++f) {
            assets.push_back({prefix + "walk" + std::to_string(f), sideFrame(lk, walkPose(f))});
            SidePose huff = walkPose(f);
            huff.upset = true;
            assets.push_back({prefix + "upset" + std::to_string(f), sideFrame(lk, huff)});
        }
        for (int f = 0; f < kFrontFrames; ++f) {
            assets.push_back({prefix + "front" + std::to_string(f), frontFrame(lk, idlePose(f))});
        }
    }
    return assets;
}

}  // namespace tilltime::art
