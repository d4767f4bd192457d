// The customers seen from the side, walking in, standing in the aisle and walking out.
#include "scenes/art/customer_figure.hpp"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <numbers>
#include <string>
#include <vector>

namespace tilltime::art::customer {
namespace {

// ---------------------------------------------------------------------------------------------
// Side view

// The ponytail hangs behind the head and swings a little with the stride.
void sidePonytailTail(Figure& svg, const Look& lk, const HeadSpace& h, double phase) {
    // The tail pivots close to where sidePonytail later draws the hair tie, at about (-0.8,
    // -0.64), so the root stays under the tie at every angle of the swing. Points given through h
    // are in head units: x grows towards the face and y grows downwards.
    const Point tie = h(-0.78, -0.62);
    // Using 2 * phase gives two full swings per walk cycle, one for each step, and reaches at most
    // 6 degrees either way. Because a whole number of swings fits the cycle, the last frame runs
    // into the first without a jump.
    svg.begin(rotate(6 * std::sin(2 * phase), tie));
    PathBuilder tail;
    tail.moveTo(h(-0.7, -0.8))
        .cubicTo(h(-1.45, -0.95), h(-1.7, 0.1), h(-1.3, 0.8))
        .quadTo(h(-1.25, 0.15), h(-0.78, -0.42))
        .close();
    svg.shape(tail, lk.hair.base);
    svg.stroke(PathBuilder().moveTo(h(-1.1, -0.7)).quadTo(h(-1.45, -0.3), h(-1.35, 0.25)),
               lk.hair.light, 3.5);
    svg.end();
}

// The part of the ponytail style that lies over the skull; the tail itself has already been drawn
// by sidePonytailTail before the skull.
void sidePonytail(Figure& svg, const Look& lk, const HeadSpace& h) {
    const Tone& hair = lk.hair;
    PathBuilder cap;
    cap.moveTo(h(0.8, -0.52))
        .cubicTo(h(0.62, -1.18), h(-0.75, -1.25), h(-1.02, -0.2))
        .quadTo(h(-1.05, 0.32), h(-0.72, 0.46))
        .quadTo(h(-0.35, 0.3), h(-0.3, -0.08))
        .quadTo(h(0.15, -0.42), h(0.8, -0.52))
        .close();
    svg.fill(cap, hair.base);
    // This shade retraces the cap's back edge, from (-1.02, -0.2) through (-1.05, 0.32) to (-0.72,
    // 0.46), so no base colour shows between it and the outline. If that edge moves in the cap,
    // move it here too.
    svg.fill(PathBuilder()
                 .moveTo(h(-1.02, -0.2))
                 .quadTo(h(-1.05, 0.32), h(-0.72, 0.46))
                 .quadTo(h(-0.62, 0.05), h(-0.85, -0.45))
                 .close(),
             hair.shade);
    svg.stroke(PathBuilder().moveTo(h(-0.45, -0.85)).quadTo(h(0.05, -1.02), h(0.45, -0.85)),
               hair.light, 4);
    // The outline comes after the fills, otherwise the shade would cover the inner half of the
    // line along the back of the head.
    svg.outlineOnly(cap);
    // Drawn last so that it hides the place where the tail comes out from behind the head.
    svg.ellipse(h(-0.8, -0.64), 0.12 * h.r, 0.17 * h.r, lk.extra.base);  // hair tie
}

void sideCap(Figure& svg, const Look& lk, const HeadSpace& h) {
    // short hair at the back and a sideburn, then the cap over them
    PathBuilder back;
    back.moveTo(h(-0.96, -0.3))
        .quadTo(h(-1.08, 0.3), h(-0.78, 0.5))
        .quadTo(h(-0.5, 0.42), h(-0.42, 0.0))
        .lineTo(h(-0.5, -0.3))
        .close();
    svg.shape(back, lk.hair.base);
    PathBuilder burn;
    burn.moveTo(h(-0.02, -0.3)).lineTo(h(0.2, -0.3)).lineTo(h(0.16, 0.12)).lineTo(h(0.0, 0.12));
    svg.shape(burn.close(), lk.hair.base);
    // The cap takes its colours from lk.extra, the same tone that colours the ponytail's hair tie
    // and the leaf on the tote.
    const Tone& cap = lk.extra;
    PathBuilder brim;
    brim.moveTo(h(0.45, -0.4))
        .quadTo(h(1.2, -0.48), h(1.55, -0.24))
        .quadTo(h(1.1, -0.12), h(0.5, -0.2))
        .close();
    // The brim goes down before the crown, so the crown's fill and outline run over the root of
    // its upper edge.
    svg.shape(brim, cap.shade);
    PathBuilder crown;
    crown.moveTo(h(-1.02, -0.18))
        .cubicTo(h(-1.1, -1.22), h(0.85, -1.32), h(0.97, -0.32))
        .quadTo(h(0, -0.44), h(-1.02, -0.18))
        .close();
    svg.fill(crown, cap.base);
    svg.fill(PathBuilder()
                 .moveTo(h(-1.02, -0.18))
                 .quadTo(h(-1.02, -0.72), h(-0.4, -0.94))
                 .quadTo(h(-0.7, -0.6), h(-0.62, -0.26))
                 .close(),
             cap.shade);
    svg.stroke(PathBuilder().moveTo(h(-0.1, -1.02)).quadTo(h(0.45, -0.98), h(0.7, -0.7)), cap.light,
               4);
    svg.stroke(PathBuilder().moveTo(h(-0.12, -1.08)).quadTo(h(-0.25, -0.7), h(-0.2, -0.33)),
               cap.shade, 2.5);
    svg.outlineOnly(crown);
    // The button sits exactly where the seam stroke starts, so it has to follow the seam and the
    // crown outline to cover both.
    svg.circle(h(-0.12, -1.08), 0.08 * h.r, cap.shade);
}

void sideCurls(Figure& svg, const Look& lk, const HeadSpace& h) {
    std::vector<Circle> hair = curlRing(h, {145, 175, 205, 235, 265, 295, 322}, {-0.05, 0}, 0.33);
    // Half a line width is taken off so that a stroke centred on the edge reaches out to exactly
    // 0.5 of the head radius. With a radius of 40 and a line of 4 the circle gets 18, and its
    // stroke ends at 20.
    hair.push_back({h(-0.55, -0.25), 0.5 * h.r - svg.line() / 2});  // fills the back of the head
    // The ring and the filler circle go to blob in one list, so they are handled as a single mass
    // of hair; the two highlights have to come after it to stay visible.
    blob(svg, hair, lk.hair.base);
    svg.circle(h(-0.3, -0.9), 0.1 * h.r, lk.hair.light, false);
    svg.circle(h(0.2, -0.95), 0.08 * h.r, lk.hair.light, false);
}

// Drawn before the skull and before sideBun's cap, which both cover its lower part, so only the
// upper part of the knot shows above the hair.
void sideBunKnot(Figure& svg, const Look& lk, const HeadSpace& h) {
    svg.circle(h(-0.55, -0.92), 0.4 * h.r, lk.hair.base);
    svg.stroke(PathBuilder().moveTo(h(-0.75, -1.05)).quadTo(h(-0.6, -1.22), h(-0.38, -1.16)),
               lk.hair.light, 3.5);
}

void sideBun(Figure& svg, const Look& lk, const HeadSpace& h) {
    const Tone& hair = lk.hair;
    PathBuilder cap;
    cap.moveTo(h(0.82, -0.48))
        .cubicTo(h(0.66, -1.2), h(-0.78, -1.24), h(-1.04, -0.22))
        .quadTo(h(-1.06, 0.3), h(-0.7, 0.42))
        .quadTo(h(-0.36, 0.26), h(-0.32, -0.1))
        .quadTo(h(0.2, -0.2), h(0.82, -0.48))
        .close();
    svg.fill(cap, hair.base);
    // Like the ponytail's cap, this shade follows the cap's own back edge point for point, and the
    // two must be changed together.
    svg.fill(PathBuilder()
                 .moveTo(h(-1.04, -0.22))
                 .quadTo(h(-1.06, 0.3), h(-0.7, 0.42))
                 .quadTo(h(-0.62, 0.0), h(-0.86, -0.5))
                 .close(),
             hair.shade);
    svg.stroke(PathBuilder().moveTo(h(-0.2, -0.62)).quadTo(h(0.2, -0.82), h(0.6, -0.62)),
               hair.shade, 2.5);
    svg.stroke(PathBuilder().moveTo(h(-0.4, -0.9)).quadTo(h(0.05, -1.04), h(0.42, -0.86)),
               hair.light, 4);
    svg.outlineOnly(cap);
}

// Holds whatever must lie behind the skull, so sideHead calls it before drawing anything else. The
// other styles have nothing back there and are drawn wholly by sideHair.
void sideHairBehind(Figure& svg, const Look& lk, const HeadSpace& h, double phase) {
    if (lk.hairStyle == Hair::Ponytail) sidePonytailTail(svg, lk, h, phase);
    if (lk.hairStyle == Hair::Bun) sideBunKnot(svg, lk, h);
}

void sideHair(Figure& svg, const Look& lk, const HeadSpace& h) {
    // There is no default, so a style without a case gets no hair over the skull. A new style
    // needs a case here, and a line in sideHairBehind as well if part of it hangs behind the head.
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

// The beard covers the area of the mouth, so it brings its own; sideHead draws the plain mouth
// only for faces without a beard.
void sideBeard(Figure& svg, const Look& lk, const HeadSpace& h, bool upset) {
    PathBuilder beard;
    beard.moveTo(h(0.04, -0.05))
        .lineTo(h(0.18, -0.05))
        .quadTo(h(0.22, 0.34), h(0.55, 0.4))
        .quadTo(h(0.8, 0.3), h(0.98, 0.38))
        .quadTo(h(1.05, 0.78), h(0.62, 1.02))
        .quadTo(h(0.2, 1.08), h(0.0, 0.7))
        .quadTo(h(-0.05, 0.3), h(0.04, -0.05))
        .close();
    svg.shape(beard, lk.hair.base);
    svg.stroke(PathBuilder().moveTo(h(0.3, 0.75)).quadTo(h(0.5, 0.9), h(0.7, 0.8)), lk.hair.light,
               3);
    // With y growing downwards, a control point above the ends bends the line into a frown (0.52
    // against 0.62), and one below them gives a smile (0.64 against about 0.56).
    const PathBuilder smile =
        upset ? PathBuilder().moveTo(h(0.62, 0.62)).quadTo(h(0.76, 0.52), h(0.9, 0.62))
              : PathBuilder().moveTo(h(0.62, 0.56)).quadTo(h(0.76, 0.64), h(0.9, 0.55));
    // The same curve is stroked twice, wide and pale and then narrow and dark. A pale rim of 0.75
    // stays on each side and keeps the mouth readable against the hair colour.
    svg.stroke(smile, "#F7E3DA", 3);
    svg.stroke(smile, ink::outline, 1.5);
}

void sideGlasses(Figure& svg, const HeadSpace& h) {
    svg.ellipse(h(0.6, -0.04), 0.2 * h.r, 0.18 * h.r, ink::white, false, 0.35);
    // The rim traces the lens ellipse above: 0.6 ± 0.2 across gives 0.4 to 0.8, and -0.04 ± 0.18
    // down gives -0.22 to 0.14. Change both together.
    svg.stroke(PathBuilder()
                   .moveTo(h(0.4, -0.04))
                   .quadTo(h(0.4, -0.22), h(0.6, -0.22))
                   .quadTo(h(0.8, -0.22), h(0.8, -0.04))
                   .quadTo(h(0.8, 0.14), h(0.6, 0.14))
                   .quadTo(h(0.4, 0.14), h(0.4, -0.04)),
               ink::outline, 2.5);
    svg.stroke(PathBuilder().moveTo(h(0.4, -0.08)).lineTo(h(-0.05, -0.02)), ink::outline, 2.5);
}

// A head in profile, looking right: round skull, a nose bump, one eye, an ear, hair on top.
void sideHead(Figure& svg, const Look& lk, Point centre, double phase, bool upset) {
    const HeadSpace h{centre, lk.body.head};
    // The order in this method is back to front: hair behind, skull, nose, face, beard, hair on
    // top, glasses. Each layer relies on covering the one before it.
    sideHairBehind(svg, lk, h, phase);
    PathBuilder head;
    head.moveTo(h(0, -1))
        .cubicTo(h(0.6, -1), h(1, -0.55), h(1, 0.05))
        .cubicTo(h(1, 0.7), h(0.6, 1), h(0.05, 1))
        .cubicTo(h(-0.55, 1), h(-1, 0.6), h(-1, 0))
        .cubicTo(h(-1, -0.55), h(-0.55, -1), h(0, -1))
        .close();
    svg.fill(head, lk.skin.base);
    // The shade runs the skull's lower back curve in the opposite direction, with the same control
    // points, so it meets the outline without a gap.
    svg.fill(PathBuilder()
                 .moveTo(h(-1, 0))
                 .cubicTo(h(-1, 0.6), h(-0.55, 1), h(0.05, 1))
                 .quadTo(h(-0.6, 0.75), h(-0.8, 0.1))
                 .close(),
             lk.skin.shade);
    svg.outlineOnly(head);
    // nose: a patch over the head outline, then only its outer edge is stroked
    PathBuilder nose;
    // The patch reaches in to x = 0.84, well inside the skull outline near x = 1, so its fill
    // wipes out the line between face and nose. The stroke that follows leaves the inner edge
    // open.
    nose.moveTo(h(0.94, -0.06)).quadTo(h(1.2, 0.16), h(0.95, 0.3)).lineTo(h(0.84, 0.28));
    nose.lineTo(h(0.84, -0.04)).close();
    svg.fill(nose, lk.skin.base);
    svg.outlineOnly(PathBuilder().moveTo(h(0.97, -0.03)).quadTo(h(1.2, 0.16), h(0.94, 0.3)));
    svg.ellipse(h(-0.1, 0.08), 0.15 * h.r, 0.21 * h.r, lk.skin.base);  // ear
    svg.stroke(PathBuilder().moveTo(h(-0.12, 0.0)).quadTo(h(-0.02, 0.08), h(-0.1, 0.16)),
               lk.skin.shade, 2.5);
    svg.ellipse(h(0.5, 0.32), 0.15 * h.r, 0.09 * h.r, kCheek, false, 0.55);
    if (upset) {
        // the brow knits down towards the nose, over the glasses too
        svg.stroke(PathBuilder().moveTo(h(0.4, -0.36)).lineTo(h(0.76, -0.22)), ink::outline, 3.5);
    } else if (!lk.glasses) {
        svg.stroke(PathBuilder().moveTo(h(0.42, -0.28)).quadTo(h(0.57, -0.36), h(0.72, -0.28)),
                   ink::outline, 3);
    }
    svg.ellipse(h(0.58, -0.04), 0.09 * h.r, 0.14 * h.r, ink::outline, false);
    svg.circle(h(0.61, -0.09), 0.035 * h.r, ink::white, false);
    if (lk.beard) {
        sideBeard(svg, lk, h, upset);
    } else if (upset) {
        svg.stroke(PathBuilder().moveTo(h(0.62, 0.6)).quadTo(h(0.76, 0.48), h(0.9, 0.6)),
                   ink::outline, 3);
    } else {
        svg.stroke(PathBuilder().moveTo(h(0.6, 0.5)).quadTo(h(0.76, 0.62), h(0.9, 0.48)),
                   ink::outline, 3);
    }
    sideHair(svg, lk, h);
    // Glasses come after the hair so that their arm, which runs back to the ear, lies over a
    // sideburn or curls.
    if (lk.glasses) sideGlasses(svg, h);
}

void sideTorso(Figure& svg, const Look& lk, double hipY) {
    const Body& b = lk.body;
    // The shoulder line is worked out just as in sideFrame, which places the arms, neck and bags
    // by it. The two must agree or those parts come away from the torso.
    const double sy = hipY - b.torso;
    // The hem hangs 12 below the hips and so covers the tops of the legs. A skirt starts 16 above
    // the hips, which leaves 28 units of it tucked under the top.
    const double hem = hipY + 12;
    const double mid = (sy + hem) / 2;
    const double bx = kCentre - b.sideHalf;
    const double fx = kCentre + b.sideHalf;
    PathBuilder body;
    body.moveTo({bx + 16, sy})
        .lineTo({fx - 14, sy})
        .quadTo({fx + 2, sy}, {fx + 2, sy + 20})
        .quadTo({fx + 6, mid}, {fx, hem})
        .lineTo({bx + 2, hem})
        .quadTo({bx - 3, mid + 10}, {bx, sy + 20})
        .quadTo({bx, sy}, {bx + 16, sy})
        .close();
    svg.fill(body, lk.top.base);
    // The shade follows the body's back edge in reverse, from the shoulder down to the hem, before
    // cutting back up inside the torso.
    PathBuilder shade;
    shade.moveTo({bx + 16, sy})
        .quadTo({bx, sy}, {bx, sy + 20})
        .quadTo({bx - 3, mid + 10}, {bx + 2, hem})
        .lineTo({bx + 14, hem})
        .quadTo({bx + 9, mid}, {bx + 16, sy})
        .close();
    svg.fill(shade, lk.top.shade);
    svg.stroke(PathBuilder().moveTo({fx - 6, sy + 14}).quadTo({fx - 1, sy + 34}, {fx - 3, sy + 52}),
               lk.top.light, 5);
    switch (lk.topStyle) {
        case Top::Hoodie:
            svg.stroke(PathBuilder().moveTo({bx + 2, hem - 12}).lineTo({fx, hem - 12}),
                       lk.top.shade, 3);
            svg.stroke(PathBuilder()
                           .moveTo({kCentre + 2, hem - 14})
                           .quadTo({kCentre + 4, mid}, {fx - 2, mid}),
                       lk.top.shade, 3);
            break;
        case Top::Cardigan:
            // Three buttons down the front edge, at sy + 28, sy + 50 and sy + 72.
            for (int i = 0; i < 3; ++i) svg.circle({fx - 6, sy + 28 + i * 22.0}, 3.5, ink::cream);
            break;
        case Top::Tee:
        case Top::KidTee:
            break;
    }
    svg.outlineOnly(body);
    // The hood waits until the torso outline is done because it overlaps the shoulder and has to
    // cover that line.
    if (lk.topStyle == Top::Hoodie) {
        // hood lying on the back of the neck
        PathBuilder hood;
        hood.moveTo({bx + 2, sy + 14})
            .quadTo({bx - 2, sy - 14}, {bx + 22, sy - 14})
            .quadTo({bx + 34, sy - 10}, {bx + 32, sy + 4})
            .quadTo({bx + 18, sy + 2}, {bx + 8, sy + 18})
            .close();
        svg.shape(hood, lk.top.shade);
    }
}

// sway shifts only the points at the hem. The waist stays fixed, so it remains hidden under the
// top while the skirt swings.
void sideSkirt(Figure& svg, const Look& lk, double hipY, double sway) {
    const Body& b = lk.body;
    const double hem = hipY + b.thigh * 1.05;
    const double bx = kCentre - b.sideHalf;
    const double fx = kCentre + b.sideHalf;
    PathBuilder skirt;
    skirt.moveTo({bx + 3, hipY - 16})
        .lineTo({fx - 2, hipY - 16})
        .quadTo({fx + 4, hipY + 10}, {fx + 10 + sway, hem - 4})
        .quadTo({kCentre + sway, hem + 4}, {bx - 8 + sway, hem - 4})
        .quadTo({bx - 2, hipY + 10}, {bx + 3, hipY - 16})
        .close();
    svg.fill(skirt, lk.bottom.base);
    svg.fill(PathBuilder()
                 .moveTo({bx + 3, hipY - 16})
                 .lineTo({bx + 16, hipY - 16})
                 .quadTo({bx + 8, hipY + 10}, {bx + 8 + sway, hem + 1})
                 .quadTo({bx + sway, hem - 1}, {bx - 8 + sway, hem - 4})
                 .quadTo({bx - 2, hipY + 10}, {bx + 3, hipY - 16})
                 .close(),
             lk.bottom.shade);
    svg.stroke(PathBuilder()
                   .moveTo({kCentre + 8, hipY})
                   .quadTo({kCentre + 12, hipY + 22}, {kCentre + 14 + sway, hem - 8}),
               lk.bottom.light, 4);
    svg.outlineOnly(skirt);
}

// The pack overlaps the back by 8 units and is drawn over the torso, so the two stay joined.
// sideFrame draws the near arm afterwards, in front of the strap.
void sideBackpack(Figure& svg, const Look& lk, double sy) {
    const Tone& bag = lk.prop;
    const double bx = kCentre - lk.body.sideHalf;
    PathBuilder pack;
    pack.moveTo({bx - 20, sy + 14})
        .quadTo({bx - 20, sy + 2}, {bx - 6, sy + 2})
        .lineTo({bx + 8, sy + 2})
        .lineTo({bx + 8, sy + 74})
        .lineTo({bx - 12, sy + 74})
        .quadTo({bx - 24, sy + 74}, {bx - 24, sy + 62})
        .close();
    svg.fill(pack, bag.base);
    svg.fill(PathBuilder()
                 .moveTo({bx - 20, sy + 14})
                 .lineTo({bx - 12, sy + 14})
                 .lineTo({bx - 14, sy + 74})
                 .quadTo({bx - 24, sy + 74}, {bx - 24, sy + 62})
                 .close(),
             bag.shade);
    svg.outlineOnly(pack);
    PathBuilder pocket;
    // The pocket reaches 4 units further back than the pack, to bx - 28 against bx - 24, so it is
    // drawn after the pack's outline to break the silhouette.
    pocket.moveTo({bx - 26, sy + 40})
        .lineTo({bx - 6, sy + 40})
        .lineTo({bx - 6, sy + 66})
        .lineTo({bx - 20, sy + 66})
        .quadTo({bx - 28, sy + 66}, {bx - 28, sy + 58})
        .close();
    svg.shape(pocket, bag.light);
    svg.stroke(PathBuilder().moveTo({bx - 24, sy + 46}).lineTo({bx - 8, sy + 46}), bag.shade, 2.5);
    // strap over the shoulder
    svg.outlinedBand({{bx + 8, sy + 8}, {kCentre + 10, sy + 6}, {kCentre + 14, sy + 52}}, 7,
                     bag.shade);
}

void sideTote(Figure& svg, const Look& lk, double sy, double hipY, double sway) {
    const Tone& bag = lk.prop;
    const Point strapTop = {kCentre + 4, sy + 4};
    const Point hang = {kCentre - 12, hipY - 22};
    // Straps and bag are laid out hanging straight and then turned as one group about the
    // shoulder, so they cannot come apart. sway is in degrees and adds to the lean of the group
    // that sideFrame has open.
    svg.begin(rotate(sway, strapTop));
    svg.outlinedBand({strapTop, {hang.x - 12, hang.y}}, 5, bag.shade);
    svg.outlinedBand({strapTop, {hang.x + 14, hang.y}}, 5, bag.shade);
    PathBuilder tote;
    tote.moveTo({hang.x - 20, hang.y})
        .lineTo({hang.x + 22, hang.y})
        .lineTo({hang.x + 25, hang.y + 44})
        .quadTo({hang.x + 25, hang.y + 48}, {hang.x + 21, hang.y + 48})
        .lineTo({hang.x - 19, hang.y + 48})
        .quadTo({hang.x - 23, hang.y + 48}, {hang.x - 23, hang.y + 44})
        .close();
    svg.fill(tote, bag.base);
    svg.fill(PathBuilder()
                 .moveTo({hang.x + 12, hang.y})
                 .lineTo({hang.x + 22, hang.y})
                 .lineTo({hang.x + 25, hang.y + 44})
                 .quadTo({hang.x + 25, hang.y + 48}, {hang.x + 21, hang.y + 48})
                 .lineTo({hang.x + 14, hang.y + 48})
                 .close(),
             bag.shade);
    svg.stroke(PathBuilder().moveTo({hang.x - 15, hang.y + 8}).lineTo({hang.x - 16, hang.y + 30}),
               bag.light, 4);
    // a leaf on the bag
    svg.shape(PathBuilder()
                  .moveTo({hang.x - 6, hang.y + 34})
                  .quadTo({hang.x - 6, hang.y + 16}, {hang.x + 10, hang.y + 14})
                  .quadTo({hang.x + 10, hang.y + 32}, {hang.x - 6, hang.y + 34})
                  .close(),
              lk.extra.base);
    svg.stroke(PathBuilder().moveTo({hang.x - 4, hang.y + 32}).lineTo({hang.x + 6, hang.y + 20}),
               ink::outline, 2);
    svg.outlineOnly(tote);
    svg.end();
}

// Joint positions of both legs. The hips sit where the lower sole just touches the ground,
// which is also what makes the body bob through the stride.
struct SideLegs {
    Point hip, nearKnee, nearAnkle, farKnee, farAnkle;
    double nearTilt = 0, farTilt = 0;  // shoe tilt, degrees
    double shoeSize = 1;
};

SideLegs placeLegs(const Body& b, const SidePose& pose) {
    SideLegs legs;
    legs.shoeSize = b.legWidth / 22.0;
    legs.nearTilt = -0.5 * pose.nearShin;
    legs.farTilt = -0.5 * pose.farShin;
    // The legs are first laid out from a hip at y = 0, because the real hip height is not known
    // until the lower sole has been found.
    const Point top = {kCentre, 0};
    legs.nearKnee = reach(top, pose.nearThigh, b.thigh);
    legs.nearAnkle = reach(legs.nearKnee, pose.nearShin, b.shin);
    legs.farKnee = reach(top, pose.farThigh, b.thigh);
    legs.farAnkle = reach(legs.farKnee, pose.farShin, b.shin);
    // y grows downwards, so the larger value belongs to the lower sole. If the soles come out 100
    // and 90 below the hip, the hip goes 100 above the ground and the other foot hangs 10 clear of
    // it. The tilts and size used here must be those passed to sideShoe, or the shoe will float or
    // sink.
    const double drop = std::max(legs.nearAnkle.y + soleDrop(legs.nearTilt, legs.shoeSize),
                                 legs.farAnkle.y + soleDrop(legs.farTilt, legs.shoeSize));
    const double hipY = kGround - drop;
    legs.hip = {kCentre, hipY};
    // Moves the joints from the provisional hip to the real one. The hip itself was set at its
    // final height above and must not be shifted again.
    for (Point* p : {&legs.nearKnee, &legs.nearAnkle, &legs.farKnee, &legs.farAnkle}) p->y += hipY;
    return legs;
}

// The near arm carrying the basket stays bent and swings only a little.
void sideBasketArm(Figure& svg, const Look& lk, Point shoulder, double swing) {
    // Only a quarter of the swing gets through: a walking arm at ±24 degrees gives an upper arm
    // between -2 and 10, and the forearm keeps a fixed 48-degree bend. The pose's own forearm
    // angle is not used.
    const double upper = 4 + 0.25 * swing;
    const double fore = upper + 48;
    arm(svg, lk, shoulder, upper, fore, false);
    // handOf must get the same angles as arm, otherwise the basket hangs beside the hand.
    const Point hand = handOf(lk, shoulder, upper, fore);
    basket(svg, lk, hand, 1.0);
    svg.circle(hand, lk.body.armWidth * 0.62, lk.skin.base);  // fingers over the handle
}

}  // namespace

SidePose walkPose(int frame) {
    // One cycle is a full turn, so frame kWalkFrames would repeat frame 0. The product is already
    // a double before the division, so no fraction is lost.
    const double p = 2 * std::numbers::pi * frame / kWalkFrames;
    auto legAt = [](double q, double& thigh, double& shin) {
        thigh = 20 * std::sin(q);
        // the knee folds while the leg swings forward, most just after it leaves the ground
        const double fold = std::max(0.0, std::cos(q + 0.35));
        shin = thigh - 50 * fold;
    };
    SidePose pose;
    pose.phase = p;
    legAt(p, pose.nearThigh, pose.nearShin);
    // The far leg is the same motion half a cycle later, so one leg is straight while the other
    // passes it.
    legAt(p + std::numbers::pi, pose.farThigh, pose.farShin);
    // arms swing against the legs; the forward arm bends a little more
    pose.nearUpper = -24 * std::sin(p);
    // A quarter of the way through the cycle the near arm is furthest back, at -24 with its
    // forearm at -10, while the far arm is furthest forward, at 24 with its forearm at 60. The
    // elbow keeps a bend of at least 14 degrees.
    pose.nearFore = pose.nearUpper + 14 + 22 * std::max(0.0, -std::sin(p));
    pose.farUpper = 24 * std::sin(p);
    pose.farFore = pose.farUpper + 14 + 22 * std::max(0.0, std::sin(p));
    pose.lean = 3;
    return pose;
}

// Both feet are slightly apart and no shin is ahead of its thigh, so the knees do not bend the
// wrong way. phase, lean and upset keep the defaults of SidePose.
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

std::string sideFrame(const Look& lk, const SidePose& pose) {
    const Body& b = lk.body;
    // Dividing by the body scale makes up for the scaling group opened below: a body at scale 0.5
    // gets lines twice as wide in its own units.
    Figure svg(kOutline / b.scale);
    dropShadow(svg, lk, 44);
    svg.begin(figureScale(lk));

    // The legs come first because the hip height they give positions everything above it, which is
    // how the bob of the stride reaches the torso, head and arms.
    const SideLegs legs = placeLegs(b, pose);
    const double hipY = legs.hip.y;
    const double sy = hipY - b.torso;
    const Point shoulder = {kCentre + 2, sy + 14};
    // Turning about the hip keeps the upper body attached to the legs, which stay outside the
    // leaning groups so that their soles remain on the ground.
    const std::string lean = rotate(pose.lean, legs.hip);

    // far side first, in shade
    svg.begin(lean);
    // A customer with a basket gets no far arm. The group around it is still opened and closed,
    // which keeps begin and end in pairs.
    if (lk.carry != Carry::Basket) arm(svg, lk, shoulder, pose.farUpper, pose.farFore, true);
    svg.end();
    leg(svg, lk, legs.hip, legs.farKnee, legs.farAnkle, true);
    // The far shoe is mixed from the shade and base tones only, so it reads as further away than
    // the near one.
    sideShoe(svg, legs.farAnkle, legs.farTilt, legs.shoeSize,
             {lk.shoe.shade, lk.shoe.shade, lk.shoe.base});
    leg(svg, lk, legs.hip, legs.nearKnee, legs.nearAnkle, false);
    sideShoe(svg, legs.nearAnkle, legs.nearTilt, legs.shoeSize, lk.shoe);
    // The skirt goes over both legs and under the torso drawn next. The thigh angle is reused as a
    // distance: 20 degrees moves the hem by 5 units.
    if (lk.legwear == Legwear::Skirt) sideSkirt(svg, lk, hipY, 0.25 * pose.nearThigh);

    // upper body, leaning a little into the walk
    svg.begin(lean);
    // The chin ends 0.2 of a head radius below the shoulder line. For a radius of 40 the centre is
    // at sy - 32 and the chin at sy + 8, while the neck runs from sy - 8 to sy + 8, so its top end
    // is covered by the head and its bottom end by the torso.
    const Point headCentre = {kCentre + 6, sy - b.head * 0.8};
    svg.outlinedBand({{kCentre + 2, headCentre.y + b.head * 0.6}, {kCentre + 2, sy + 8}},
                     b.head * 0.36, lk.skin.shade);  // neck
    sideTorso(svg, lk, hipY);
    if (lk.carry == Carry::Backpack) sideBackpack(svg, lk, sy);
    // The tote swings once per cycle, up to 3 degrees either way, and peaks one radian of phase
    // before the near thigh does.
    if (lk.carry == Carry::Tote) sideTote(svg, lk, sy, hipY, 3 * std::sin(pose.phase + 1.0));
    sideHead(svg, lk, headCentre, pose.phase, pose.upset);
    // The near arm is the last layer, in front of the torso, bag and head. The basket version
    // places its own forearm and so takes only the upper arm's swing.
    if (lk.carry == Carry::Basket) {
        sideBasketArm(svg, lk, shoulder, pose.nearUpper);
    } else {
        arm(svg, lk, shoulder, pose.nearUpper, pose.nearFore, false);
    }
    svg.end();

    // Closes the scaling group; the end before it closed the lean. Every begin needs its end
    // before the document is taken.
    svg.end();
    return svg.document();
}

}  // namespace tilltime::art::customer
