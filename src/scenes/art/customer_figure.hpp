#pragma once

// The parts every customer picture is made of, shared by the side view (customer_side.cpp) and
// the front view (customer_front.cpp): the figure being drawn, the four looks and the limbs,
// shoes and basket both views draw alike.
//
// The customers are drawn from parts: limbs are thick round-capped polylines (a dark pass, then
// the colour on top, which gives an outlined limb), bodies and heads are paths filled first and
// outlined last so shades and highlights never cover the outline. Only plain SVG attributes are
// used because the game rasterises these with SDL2_image's small SVG loader.

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "scenes/art/customer_art.hpp"
#include "scenes/art/shop_canvas.hpp"

namespace tilltime::art::customer {

inline constexpr const char* kCheek = "#FF8A8A";
inline constexpr double kGround = 386.0;  // y of the soles; the shadow sits just below
inline constexpr double kCentre = kCustomerWidth / 2.0;

// ---------------------------------------------------------------------------------------------
// Drawing a figure on the shared SVG canvas

// One customer picture being drawn: the art canvas with the figure's own ways of painting
// (outlined shapes, fills under a later outline, thick outlined limbs).
class Figure {
  public:
    // `line`: the outline width in the figure's own units (it is drawn scaled).
    explicit Figure(double line) : canvas_(kCustomerWidth, kCustomerHeight), line_(line) {}

    double line() const { return line_; }

    // Filled shape with the dark outline.
    void shape(const PathBuilder& d, std::string_view fill) {
        canvas_.path(d.str(), inked(fill, line_));
    }
    // Filled shape without outline (shades, highlights, patches).
    void fill(const PathBuilder& d, std::string_view fill, double opacity = 1.0) {
        canvas_.path(d.str(), solid(fill, opacity));
    }
    // Outline only, drawn after a `fill` of the same path.
    void outlineOnly(const PathBuilder& d) {
        canvas_.path(d.str(), art::stroke(ink::outline, line_));
    }
    // A round-capped open stroke (smiles, brows, highlight streaks).
    void stroke(const PathBuilder& d, std::string_view colour, double width) {
        canvas_.path(d.str(), art::stroke(colour, width));
    }
    void circle(Point c, double r, std::string_view fill, bool outlined = true) {
        canvas_.circle(c, r, outlined ? inked(fill, line_) : solid(fill));
    }
    void ellipse(Point c, double rx, double ry, std::string_view fill, bool outlined = true,
                 double opacity = 1.0) {
        Paint paint = outlined ? inked(fill, line_) : solid(fill);
        paint.opacity = opacity;
        canvas_.ellipse(c, rx, ry, paint);
    }
    // A thick round polyline: call with the ink colour and width + 2 * line() first for an
    // outlined limb.
    void band(std::initializer_list<Point> points, double width, std::string_view colour) {
        canvas_.polyline(points, art::stroke(colour, width));
    }
    void outlinedBand(std::initializer_list<Point> points, double width, std::string_view colour) {
        band(points, width + 2 * line_, ink::outline);
        band(points, width, colour);
    }
    void begin(const std::string& transform) { canvas_.beginGroup(transform); }
    void end() { canvas_.endGroup(); }

    std::string document() const { return canvas_.finish("").svg; }

  private:
    Canvas canvas_;
    double line_;
};

// Head coordinates: (0, 0) is the middle of the head and 1 its radius.
struct HeadSpace {
    Point centre;
    double r;
    Point operator()(double u, double v) const { return {centre.x + u * r, centre.y + v * r}; }
};

// The point `length` away from `from`, at `angle` degrees from straight down; positive angles
// turn toward +x (forward for a side-view customer walking right).
Point reach(Point from, double angle, double length);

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

const Look& look(int index);
// Where the hips are when both legs stand straight.
double standingHipY(const Body& b);
void dropShadow(Figure& svg, const Look& lk, double width);
std::string figureScale(const Look& lk);

// ---------------------------------------------------------------------------------------------
// Parts shared by both views

// A shoe seen from the side, toe to +x, around the ankle, tipped by `tilt` degrees.
void sideShoe(Figure& svg, Point ankle, double tilt, double size, const Tone& tone);
// Lowest y of a side shoe's sole after tipping, relative to the ankle.
double soleDrop(double tilt, double size);
// A leg from hip to ankle: trousers cover it, shorts stop above the knee, a skirt is drawn
// separately over bare legs (tights).
void leg(Figure& svg, const Look& lk, Point hip, Point knee, Point ankle, bool far);
// An arm with a sleeve (long or short) and a round hand.
void arm(Figure& svg, const Look& lk, Point shoulder, double upper, double fore, bool far);
Point handOf(const Look& lk, Point shoulder, double upper, double fore);
// A wicker basket hanging from a hand, with a baguette and some greens in it.
void basket(Figure& svg, const Look& lk, Point hand, double size);

struct Circle {
    Point c;
    double r;
};

// Circles merged into one outlined blob: every outline first, then every fill.
void blob(Figure& svg, const std::vector<Circle>& circles, const char* fill);
// Round tufts of hair on a ring around the head, at the given angles (degrees, y down).
std::vector<Circle> curlRing(const HeadSpace& h, std::initializer_list<double> angles, Point offset,
                             double size);

// ---------------------------------------------------------------------------------------------
// The two views, as customerArt() asks for their frames

struct SidePose {
    double phase = 0;  // stride phase in radians, drives the little sways
    double nearThigh = 0, nearShin = 0, farThigh = 0, farShin = 0;  // degrees, + forward
    double nearUpper = 0, nearFore = 0, farUpper = 0, farFore = 0;
    double lean = 0;     // forward lean of the upper body, degrees
    bool upset = false;  // walking out in a huff: a frown under a knitted brow
};

SidePose walkPose(int frame);  // frame 0..kWalkFrames-1 of a stride
SidePose standPose();
std::string sideFrame(const Look& lk, const SidePose& pose);

struct FrontPose {
    double breath = 0;  // upper body lift in pixels, negative is up
    bool blink = false;
    bool wave = false;
};

FrontPose idlePose(int frame);  // frame 0..kFrontFrames-1 of standing at the counter
std::string frontFrame(const Look& lk, const FrontPose& pose);

}  // namespace tilltime::art::customer
