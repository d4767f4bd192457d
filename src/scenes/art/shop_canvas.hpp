#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "scenes/art/svg_asset.hpp"
#include "ui_kit/palette.hpp"

// A small SVG writer for the shop and interface art. It only emits what the game's SVG
// rasteriser understands: plain shapes and paths with presentation attributes, groups with
// transforms and opacity, and linear/radial gradients in <defs>. No text, filters or masks.

namespace tilltime::art {

struct Point {
    double x = 0;
    double y = 0;
};

// How a shape is filled and stroked. Strokes always use round caps and joins.
struct Paint {
    std::string fill = "none";
    std::string stroke = "none";
    double strokeWidth = 0;
    double opacity = 1;
    std::string dash;  // optional stroke-dasharray, e.g. "6 4"
};

// Fill only.
Paint solid(std::string_view fill, double opacity = 1);
// Fill with the dark outline.
Paint inked(std::string_view fill, double width = kOutline);
// Stroke only.
Paint stroke(std::string_view colour, double width, double opacity = 1);

// Formats a coordinate compactly ("12", "12.5", "-0.25").
std::string num(double v);

// Builds path data ("d") with absolute commands.
class PathBuilder {
  public:
    PathBuilder& moveTo(Point p);
    PathBuilder& lineTo(Point p);
    PathBuilder& quadTo(Point control, Point p);
    PathBuilder& cubicTo(Point c1, Point c2, Point p);
    // Elliptical arc to `p` (SVG "A" command).
    PathBuilder& arcTo(double rx, double ry, bool largeArc, bool sweep, Point p);
    PathBuilder& close();
    const std::string& str() const { return d_; }

  private:
    std::string d_;
};

// Path data of a rectangle with its own radius per corner (top-left, top-right, bottom-right,
// bottom-left).
std::string roundedRectPath(double x, double y, double w, double h, double tl, double tr, double br,
                            double bl);
// Path data of a closed polygon.
std::string polygonPath(const std::vector<Point>& points);
// Corner points of an n-pointed star, starting straight up and going clockwise.
std::vector<Point> starPoints(Point centre, double outer, double inner, int points);

// A shield around `o`: a point at the top, flat shoulders, sides bellying out and down to a
// point at the foot. Every measure is a distance from `o`, in this order.
struct ShieldShape {
    double top;        // up to the top point
    double notch;      // across to where each shoulder starts curving up to the top
    double shoulder;   // across to the shoulders' corners
    double shoulderY;  // up to the shoulders
    double belly;      // across to the sides' widest curve
    double bellyY;     // down to it
    double foot;       // down to the foot
};
// Path data of that shield.
std::string shieldPath(Point o, const ShieldShape& s);

struct GradientStop {
    double offset = 0;
    std::string colour;
    double opacity = 1;
};

// One SVG document being drawn, in reference pixels with the origin at the top left.
class Canvas {
  public:
    Canvas(int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }

    void rect(double x, double y, double w, double h, double radius, const Paint& paint);
    void circle(Point centre, double r, const Paint& paint);
    void ellipse(Point centre, double rx, double ry, const Paint& paint);
    void line(Point a, Point b, const Paint& paint);
    void polygon(const std::vector<Point>& points, const Paint& paint);
    void polyline(const std::vector<Point>& points, const Paint& paint);
    void path(const std::string& d, const Paint& paint);

    // Gradients in the shape's bounding box (0..1 on both axes). Returns a paint
    // reference ("url(#gN)") usable as a fill or stroke.
    std::string linearGradient(Point from, Point to, const std::vector<GradientStop>& stops);
    std::string radialGradient(Point centre, double r, const std::vector<GradientStop>& stops);

    // Nested groups; every begin needs its end before finish().
    void beginGroup(const std::string& transform, double opacity = 1);
    void endGroup();

    SvgAsset finish(std::string name) const;

  private:
    void shape(std::string_view tag, const std::string& attributes, const Paint& paint);

    int width_;
    int height_;
    int gradients_ = 0;
    int openGroups_ = 0;
    std::string defs_;
    std::string body_;
};

// Transform helpers for beginGroup().
std::string translate(double x, double y);
std::string rotate(double degrees, Point about);
std::string scaleAbout(double sx, double sy, Point about);

// A rounded block with a darker bottom edge, a lit top face and a soft highlight: the
// "pressable" look of keys, buttons and tiles. `depth` is the height of the bottom edge.
struct BlockColours {
    std::string_view face;
    std::string_view shade;
    std::string_view highlight;
};
void block(Canvas& c, double x, double y, double w, double h, double radius, double depth,
           const BlockColours& colours);

// A rounded rectangle's outline alone, in the outline ink.
inline void outlineRect(Canvas& c, double x, double y, double w, double h, double r,
                        double width = kOutline) {
    c.rect(x, y, w, h, r, stroke(ink::outline, width));
}

// A soft drop shadow: stacked translucent ellipses that fade outwards.
void softShadow(Canvas& c, Point centre, double rx, double ry, double strength = 0.35);

}  // namespace tilltime::art
