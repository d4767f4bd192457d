/*
 * Writes SVG documents as text. Shape calls on a Canvas become tags appended to one body string,
 * so call order is paint order; gradients go to a separate string and come back as a url(#...)
 * reference to use as a fill. finish joins both parts under an svg root. Coordinates pass through
 * num on their way into the text and are rounded to two decimals. Strings go in unescaped, so
 * colours, path data and transforms must hold no quotes, ampersands or angle brackets.
 */
#include "scenes/art/shop_canvas.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <utility>

namespace tilltime::art {

std::string num(double v) {
    // Tiny negative values would otherwise end up as "-0": -0.003, for one, formats as "-0.00".
    if (std::abs(v) < 0.005) return "0";
    // Two decimals, as printf's "%.2f" writes them, without its locale's cost: the art writes
    // tens of thousands of numbers before the first screen.
    char buffer[32];
    const auto written =
        std::to_chars(buffer, buffer + sizeof buffer, v, std::chars_format::fixed, 2);
    // As two decimals are written every time, stripping zeros stops at the point and can't eat
    // into whole digits: 40 goes from "40.00" to "40." to "40", and 12.5 from "12.50" to "12.5".
    std::string s(buffer, written.ptr);
    while (!s.empty() && s.back() == '0') s.pop_back();
    if (!s.empty() && s.back() == '.') s.pop_back();
    return s;
}

Paint solid(std::string_view fill, double opacity) {
    Paint p;
    p.fill = fill;
    p.opacity = opacity;
    return p;
}

Paint inked(std::string_view fill, double width) {
    Paint p;
    p.fill = fill;
    p.stroke = ink::outline;
    p.strokeWidth = width;
    return p;
}

Paint stroke(std::string_view colour, double width, double opacity) {
    Paint p;
    p.stroke = colour;
    p.strokeWidth = width;
    p.opacity = opacity;
    return p;
}

namespace {

std::string pt(Point p) {
    return num(p.x) + " " + num(p.y);
}

std::string attr(std::string_view name, const std::string& value) {
    std::string s = " ";
    s += name;
    s += "=\"";
    s += value;
    s += '"';
    return s;
}

std::string attr(std::string_view name, double value) {
    return attr(name, num(value));
}

// Bounding-box gradient coordinates are written as percentages, which every rasteriser
// reads the same way.
std::string percent(std::string_view name, double fraction) {
    return attr(name, num(fraction * 100) + "%");
}

std::string pointList(const std::vector<Point>& points) {
    std::string s;
    for (const Point& p : points) {
        if (!s.empty()) s += ' ';
        s += num(p.x) + "," + num(p.y);
    }
    return s;
}

std::string paintAttributes(const Paint& p) {
    // The fill is written even when it is "none", because SVG fills a shape with black if the
    // attribute is absent. Opacity covers fill and stroke together and is skipped at 1, the SVG
    // default.
    std::string s = attr("fill", p.fill);
    if (p.stroke != "none" && p.strokeWidth > 0) {
        s += attr("stroke", p.stroke);
        s += attr("stroke-width", p.strokeWidth);
        s += attr("stroke-linejoin", std::string("round"));
        s += attr("stroke-linecap", std::string("round"));
        if (!p.dash.empty()) s += attr("stroke-dasharray", p.dash);
    }
    if (p.opacity < 1) s += attr("opacity", p.opacity);
    return s;
}

std::string stopList(const std::vector<GradientStop>& stops) {
    std::string s;
    for (const GradientStop& stop : stops) {
        s += "<stop" + attr("offset", stop.offset) + attr("stop-color", stop.colour);
        if (stop.opacity < 1) s += attr("stop-opacity", stop.opacity);
        s += "/>";
    }
    return s;
}

}  // namespace

// Path commands use capital letters, so coordinates are absolute. A path has to begin with this
// call.
PathBuilder& PathBuilder::moveTo(Point p) {
    d_ += "M" + pt(p) + " ";
    return *this;
}

PathBuilder& PathBuilder::lineTo(Point p) {
    d_ += "L" + pt(p) + " ";
    return *this;
}

PathBuilder& PathBuilder::quadTo(Point control, Point p) {
    d_ += "Q" + pt(control) + " " + pt(p) + " ";
    return *this;
}

PathBuilder& PathBuilder::cubicTo(Point c1, Point c2, Point p) {
    d_ += "C" + pt(c1) + " " + pt(c2) + " " + pt(p) + " ";
    return *this;
}

// The 0 after the radii is the ellipse's rotation, fixed here. `sweep` true turns clockwise on
// screen. SVG enlarges radii too small to span the two ends and drops an arc whose ends coincide,
// so a full circle takes two calls.
PathBuilder& PathBuilder::arcTo(double rx, double ry, bool largeArc, bool sweep, Point p) {
    d_ += "A" + num(rx) + " " + num(ry) + " 0 " + (largeArc ? "1 " : "0 ") + (sweep ? "1 " : "0 ") +
          pt(p) + " ";
    return *this;
}

PathBuilder& PathBuilder::close() {
    d_ += "Z ";
    return *this;
}

// Walks clockwise from the end of the top left corner. With a radius of 0 the straight line
// already reaches the corner and the arc is skipped. Radii aren't limited here, so the two on one
// side must not add up to more than its length.
std::string roundedRectPath(double x, double y, double w, double h, double tl, double tr, double br,
                            double bl) {
    PathBuilder b;
    b.moveTo({x + tl, y}).lineTo({x + w - tr, y});
    if (tr > 0) b.arcTo(tr, tr, false, true, {x + w, y + tr});
    b.lineTo({x + w, y + h - br});
    if (br > 0) b.arcTo(br, br, false, true, {x + w - br, y + h});
    b.lineTo({x + bl, y + h});
    if (bl > 0) b.arcTo(bl, bl, false, true, {x, y + h - bl});
    b.lineTo({x, y + tl});
    if (tl > 0) b.arcTo(tl, tl, false, true, {x + tl, y});
    return b.close().str();
}

std::string polygonPath(const std::vector<Point>& points) {
    PathBuilder b;
    for (std::size_t i = 0; i < points.size(); ++i) {
        if (i == 0) {
            b.moveTo(points[i]);
        } else {
            b.lineTo(points[i]);
        }
    }
    return b.close().str();
}

std::vector<Point> starPoints(Point centre, double outer, double inner, int points) {
    std::vector<Point> out;
    const int corners = points * 2;
    for (int i = 0; i < corners; ++i) {
        // Starts straight up and alternates outer and inner corners. Five points make ten corners
        // 36 degrees apart; 0 points skip the loop and return an empty list.
        const double angle = -std::numbers::pi / 2 + std::numbers::pi * i / points;
        const double r = (i % 2 == 0) ? outer : inner;
        out.push_back({centre.x + r * std::cos(angle), centre.y + r * std::sin(angle)});
    }
    return out;
}

// The fields of `s` are distances from `o`, subtracted for heights above it and added for those
// below. The right half runs down to the foot and the left half mirrors it back up, so the outline
// is symmetric.
std::string shieldPath(Point o, const ShieldShape& s) {
    PathBuilder p;
    p.moveTo({o.x, o.y - s.top})
        .quadTo({o.x + s.notch, o.y - s.shoulderY}, {o.x + s.shoulder, o.y - s.shoulderY})
        .quadTo({o.x + s.belly, o.y + s.bellyY}, {o.x, o.y + s.foot})
        .quadTo({o.x - s.belly, o.y + s.bellyY}, {o.x - s.shoulder, o.y - s.shoulderY})
        .quadTo({o.x - s.notch, o.y - s.shoulderY}, {o.x, o.y - s.top})
        .close();
    return p.str();
}

Canvas::Canvas(int width, int height) : width_(width), height_(height) {}

void Canvas::shape(std::string_view tag, const std::string& attributes, const Paint& paint) {
    body_ += '<';
    body_ += tag;
    body_ += attributes;
    body_ += paintAttributes(paint);
    body_ += "/>\n";
}

void Canvas::rect(double x, double y, double w, double h, double radius, const Paint& paint) {
    std::string a = attr("x", x) + attr("y", y) + attr("width", w) + attr("height", h);
    if (radius > 0) a += attr("rx", radius) + attr("ry", radius);
    shape("rect", a, paint);
}

void Canvas::circle(Point centre, double r, const Paint& paint) {
    shape("circle", attr("cx", centre.x) + attr("cy", centre.y) + attr("r", r), paint);
}

void Canvas::ellipse(Point centre, double rx, double ry, const Paint& paint) {
    shape("ellipse", attr("cx", centre.x) + attr("cy", centre.y) + attr("rx", rx) + attr("ry", ry),
          paint);
}

void Canvas::line(Point a, Point b, const Paint& paint) {
    shape("line", attr("x1", a.x) + attr("y1", a.y) + attr("x2", b.x) + attr("y2", b.y), paint);
}

void Canvas::polygon(const std::vector<Point>& points, const Paint& paint) {
    shape("polygon", attr("points", pointList(points)), paint);
}

void Canvas::polyline(const std::vector<Point>& points, const Paint& paint) {
    shape("polyline", attr("points", pointList(points)), paint);
}

void Canvas::path(const std::string& d, const Paint& paint) {
    shape("path", attr("d", d), paint);
}

std::string Canvas::linearGradient(Point from, Point to, const std::vector<GradientStop>& stops) {
    // The counter is shared with radialGradient, so ids don't repeat within a canvas. Coordinates
    // are fractions of the box of the shape that uses the fill, so a gradient stretches to fit its
    // shape. The reference is meant for this canvas's own document.
    const std::string id = "g" + std::to_string(gradients_++);
    defs_ += "<linearGradient" + attr("id", id) + percent("x1", from.x) + percent("y1", from.y) +
             percent("x2", to.x) + percent("y2", to.y) + ">" + stopList(stops) +
             "</linearGradient>\n";
    return "url(#" + id + ")";
}

std::string Canvas::radialGradient(Point centre, double r, const std::vector<GradientStop>& stops) {
    const std::string id = "g" + std::to_string(gradients_++);
    defs_ += "<radialGradient" + attr("id", id) + percent("cx", centre.x) +
             percent("cy", centre.y) + percent("r", r) + ">" + stopList(stops) +
             "</radialGradient>\n";
    return "url(#" + id + ")";
}

void Canvas::beginGroup(const std::string& transform, double opacity) {
    body_ += "<g";
    if (!transform.empty()) body_ += attr("transform", transform);
    if (opacity < 1) body_ += attr("opacity", opacity);
    body_ += ">\n";
    ++openGroups_;
}

void Canvas::endGroup() {
    // A surplus call does nothing, which keeps a stray closing tag out of the document.
    if (openGroups_ == 0) return;
    body_ += "</g>\n";
    --openGroups_;
}

SvgAsset Canvas::finish(std::string name) const {
    std::string svg = "<svg xmlns=\"http://www.w3.org/2000/svg\"" + attr("width", width_) +
                      attr("height", height_) +
                      attr("viewBox", "0 0 " + num(width_) + " " + num(height_)) + ">\n";
    if (!defs_.empty()) svg += "<defs>\n" + defs_ + "</defs>\n";
    svg += body_;
    // Closes groups still open, in the text alone; the canvas isn't changed and can be drawn on
    // and finished again.
    for (int i = 0; i < openGroups_; ++i) svg += "</g>\n";
    svg += "</svg>\n";
    return SvgAsset{std::move(name), std::move(svg)};
}

std::string translate(double x, double y) {
    return "translate(" + num(x) + " " + num(y) + ")";
}

std::string rotate(double degrees, Point about) {
    return "rotate(" + num(degrees) + " " + num(about.x) + " " + num(about.y) + ")";
}

std::string scaleAbout(double sx, double sy, Point about) {
    // SVG applies the rightmost step first: move `about` to the origin, scale, move back. With sx
    // 2 about x 10, 15 becomes 5, then 10, then 20.
    return translate(about.x, about.y) + " scale(" + num(sx) + " " + num(sy) + ") " +
           translate(-about.x, -about.y);
}

void block(Canvas& c, double x, double y, double w, double h, double radius, double depth,
           const BlockColours& colours) {
    // Bottom edge first, then the face lifted by `depth`, then a soft top highlight.
    c.rect(x, y, w, h, radius, inked(colours.shade));
    c.rect(x, y, w, h - depth, radius, inked(colours.face));
    // Keeps the gloss clear of the rounded corners. A block of 312 by 88 with radius 30 and depth
    // 12 gets an inset of 18 + 4 = 22 and a gloss about 16.7 high; thin blocks still get a height
    // of 4.
    const double inset = std::min(radius * 0.6, w * 0.1) + 4;
    const double glossH = std::max(4.0, (h - depth) * 0.22);
    c.rect(x + inset, y + 5, w - 2 * inset, glossH, glossH / 2, solid(colours.highlight, 0.85));
}

void softShadow(Canvas& c, Point centre, double rx, double ry, double strength) {
    // A round radial fade, squashed into an ellipse by the group transform.
    const std::string fade = c.radialGradient({0.5, 0.5}, 0.5,
                                              {{0, std::string(ink::outline), strength},
                                               {0.55, std::string(ink::outline), strength * 0.6},
                                               {1, std::string(ink::outline), 0}});
    // The circle of radius 100 at the origin is scaled, then moved: rx 180 and ry 18 become
    // scale(1.8 0.18). num rounds these factors to hundredths, so the radii come out to the
    // nearest whole pixel.
    c.beginGroup(translate(centre.x, centre.y) + " scale(" + num(rx / 100) + " " + num(ry / 100) +
                 ")");
    c.circle({0, 0}, 100, solid(fade));
    c.endGroup();
}

}  // namespace tilltime::art
