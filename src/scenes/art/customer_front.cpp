// The customers facing the player at the counter.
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
// Front view

void frontHairBehind(Figure& svg, const Look& lk, const HeadSpace& h) {
    // Only the ponytail and the bun have hair that starts behind the head; the cap and the curls
    // draw nothing here. frontHead calls this before it fills the face, so the face covers the
    // inner part of these shapes.
    if (lk.hairStyle == Hair::Ponytail) {
        PathBuilder tail;
        tail.moveTo(h(0.45, -0.85))
            .cubicTo(h(1.25, -0.95), h(1.45, 0.0), h(1.1, 0.85))
            .quadTo(h(1.0, 0.1), h(0.6, -0.4))
            .close();
        svg.shape(tail, lk.hair.shade);
        svg.ellipse(h(0.72, -0.78), 0.14 * h.r, 0.12 * h.r, lk.extra.base);
    } else if (lk.hairStyle == Hair::Bun) {
        // The bun spans v from -1.48 to -0.68, so its lower part is hidden once the face, whose
        // top is at -1, and the hair over it are drawn.
        svg.circle(h(0, -1.08), 0.4 * h.r, lk.hair.base);
        svg.stroke(PathBuilder().moveTo(h(-0.22, -1.22)).quadTo(h(-0.05, -1.38), h(0.16, -1.32)),
                   lk.hair.light, 3.5);
    }
}

// Hair that lies on top of the face, in head units: with a head radius of 46, h(1.03, 0.18) is
// 47.4 pixels right of and 8.3 below the middle of the head. The sides sit at 1.03, just outside
// the face edge at 1, so the hair hides the upper face outline. The last three curves form the
// fringe.
void frontPonytail(Figure& svg, const Look& lk, const HeadSpace& h) {
    const Tone& hair = lk.hair;
    PathBuilder cap;
    cap.moveTo(h(-1.03, 0.18))
        .cubicTo(h(-1.12, -0.8), h(-0.55, -1.13), h(0, -1.1))
        .cubicTo(h(0.6, -1.13), h(1.12, -0.8), h(1.03, 0.18))
        .quadTo(h(0.92, -0.3), h(0.62, -0.48))
        .quadTo(h(0.05, -0.28), h(-0.3, -0.66))
        .quadTo(h(-0.78, -0.42), h(-1.03, 0.18))
        .close();
    svg.fill(cap, hair.base);
    // The shade reuses the right end of the fringe curve and bulges past the cap's edge a little,
    // so it goes on before the outline.
    svg.fill(PathBuilder()
                 .moveTo(h(1.03, 0.18))
                 .quadTo(h(0.92, -0.3), h(0.62, -0.48))
                 .quadTo(h(0.95, -0.55), h(1.06, -0.3))
                 .close(),
             hair.shade);
    svg.stroke(PathBuilder().moveTo(h(-0.62, -0.78)).quadTo(h(-0.3, -0.98), h(0.1, -0.98)),
               hair.light, 4);
    svg.outlineOnly(cap);
}

// Draws the cap from back to front: sideburns, crown, then brim. The crown covers the tops of the
// sideburns and the brim covers the lower edge of the crown, so changing the order would expose
// edges meant to be hidden.
void frontCap(Figure& svg, const Look& lk, const HeadSpace& h) {
    for (double s : {-1.0, 1.0}) {
        PathBuilder burn;
        burn.moveTo(h(s * 0.99, -0.3)).lineTo(h(s * 0.82, -0.3)).lineTo(h(s * 0.85, 0.12));
        burn.lineTo(h(s * 1.0, 0.12)).close();
        svg.shape(burn, lk.hair.base);
    }
    // The cap takes its colours from `extra`; `prop` is used only for things the customer carries
    // or for the star on the kid's tee.
    const Tone& cap = lk.extra;
    PathBuilder crown;
    // The control points at v -1.28 are not reached: the curve peaks at 0.25 * -0.22 + 0.75 *
    // -1.28 = -1.015. The seam and the button below are placed by that height, so they have to
    // move if the crown changes.
    crown.moveTo(h(-1.02, -0.22))
        .cubicTo(h(-1.04, -1.28), h(1.04, -1.28), h(1.02, -0.22))
        .quadTo(h(0, -0.4), h(-1.02, -0.22))
        .close();
    svg.fill(crown, cap.base);
    svg.fill(PathBuilder()
                 .moveTo(h(1.02, -0.22))
                 .quadTo(h(1.03, -0.62), h(0.7, -0.8))
                 .quadTo(h(0.74, -0.55), h(0.68, -0.3))
                 .close(),
             cap.shade);
    svg.stroke(PathBuilder().moveTo(h(-0.55, -0.85)).quadTo(h(-0.25, -1.02), h(0.1, -1.02)),
               cap.light, 4);
    svg.stroke(PathBuilder().moveTo(h(0, -1.02)).lineTo(h(0, -0.42)), cap.shade, 2.5);
    svg.outlineOnly(crown);
    svg.circle(h(0, -1.04), 0.08 * h.r, cap.shade);
    PathBuilder brim;
    brim.moveTo(h(-1.0, -0.26))
        .quadTo(h(0, -0.46), h(1.0, -0.26))
        .quadTo(h(1.1, -0.08), h(0.75, -0.06))
        .quadTo(h(0, -0.22), h(-0.75, -0.06))
        .quadTo(h(-1.1, -0.08), h(-1.0, -0.26))
        .close();
    svg.shape(brim, cap.shade);
}

// With y pointing down, 270 degrees is the top of the head, so 190 to 350 runs from just above the
// left ear over the top to the right one. The angle 190 gives a tuft at about (-0.84, -0.15).
// Tufts sit 0.85 from the middle with radius 0.3, so they stick out to about 1.15. blob() merges
// them into one outline, and the two highlights follow because its fills would cover them.
void frontCurls(Figure& svg, const Look& lk, const HeadSpace& h) {
    blob(svg, curlRing(h, {190, 212, 236, 260, 284, 308, 330, 350}, {0, 0}, 0.3), lk.hair.base);
    svg.circle(h(-0.32, -0.92), 0.1 * h.r, lk.hair.light, false);
    svg.circle(h(0.12, -0.98), 0.08 * h.r, lk.hair.light, false);
}

// Only the smooth hair over the forehead; the bun itself is drawn earlier by frontHairBehind, so
// this cap overlaps its base.
void frontBun(Figure& svg, const Look& lk, const HeadSpace& h) {
    const Tone& hair = lk.hair;
    PathBuilder cap;
    cap.moveTo(h(-1.03, 0.12))
        .cubicTo(h(-1.12, -0.85), h(-0.5, -1.12), h(0, -1.1))
        .cubicTo(h(0.5, -1.12), h(1.12, -0.85), h(1.03, 0.12))
        .quadTo(h(0.9, -0.5), h(0.02, -0.62))
        .quadTo(h(-0.9, -0.5), h(-1.03, 0.12))
        .close();
    svg.fill(cap, hair.base);
    svg.fill(PathBuilder()
                 .moveTo(h(1.03, 0.12))
                 .quadTo(h(0.9, -0.5), h(0.5, -0.58))
                 .quadTo(h(0.95, -0.62), h(1.06, -0.3))
                 .close(),
             hair.shade);
    // The parting starts at (0.02, -0.62), the point where the two fringe curves meet, so it must
    // follow that point if the fringe is moved.
    svg.stroke(PathBuilder().moveTo(h(0.02, -0.62)).lineTo(h(0, -1.0)), hair.shade, 2.5);
    svg.stroke(PathBuilder().moveTo(h(-0.62, -0.72)).quadTo(h(-0.38, -0.94), h(-0.12, -0.98)),
               hair.light, 4);
    svg.outlineOnly(cap);
}

// There is no default branch: a hair style added to the enum without a case here would leave the
// front of the head bald.
void frontHair(Figure& svg, const Look& lk, const HeadSpace& h) {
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

// Both eyes use the same code with s = -1 and 1. The offset 0.36 is repeated in frontGlasses, and
// the two must stay equal or the lenses no longer sit over the eyes.
void frontEyes(Figure& svg, const Look& lk, const HeadSpace& h, bool blink) {
    for (double s : {-1.0, 1.0}) {
        const double x = s * 0.36;
        if (blink) {
            svg.stroke(
                PathBuilder().moveTo(h(x - 0.11, 0.08)).quadTo(h(x, 0.16), h(x + 0.11, 0.08)),
                ink::outline, 3);
        } else {
            svg.ellipse(h(x, 0.07), 0.095 * h.r, 0.14 * h.r, ink::outline, false);
            // The glint is shifted by +0.03 for both eyes and not mirrored, so the light seems to
            // come from one side.
            svg.circle(h(x + 0.03, 0.02), 0.035 * h.r, ink::white, false);
        }
        // Looks with glasses get no brows: the rims reach up to v -0.15, right under the -0.2
        // where the brow ends would be.
        if (!lk.glasses) {
            svg.stroke(
                PathBuilder().moveTo(h(x - 0.13, -0.2)).quadTo(h(x, -0.28), h(x + 0.13, -0.2)),
                ink::outline, 3);
        }
    }
}

// Covers the lower face with a beard and draws its own mouth on top, which is why frontMouth draws
// no other one for bearded looks. The inner edge runs from the cheeks to just above the mouth, and
// the moustache then closes that edge.
void frontBeard(Figure& svg, const Look& lk, const HeadSpace& h) {
    PathBuilder beard;
    beard.moveTo(h(-0.98, 0.02))
        .quadTo(h(-1.0, 0.76), h(-0.45, 1.0))
        .quadTo(h(0, 1.16), h(0.45, 1.0))
        .quadTo(h(1.0, 0.76), h(0.98, 0.02))
        .lineTo(h(0.8, 0.06))
        .quadTo(h(0.74, 0.5), h(0.36, 0.5))
        .quadTo(h(0, 0.4), h(-0.36, 0.5))
        .quadTo(h(-0.74, 0.5), h(-0.8, 0.06))
        .close();
    svg.shape(beard, lk.hair.base);
    svg.stroke(PathBuilder().moveTo(h(-0.42, 0.82)).quadTo(h(0, 1.0), h(0.42, 0.82)), lk.hair.light,
               3);
    // The fill is closed by a straight upper lip, while the stroke after it follows only the lower
    // curve, so the top of the smile has no dark line.
    svg.fill(PathBuilder().moveTo(h(-0.2, 0.58)).quadTo(h(0, 0.74), h(0.2, 0.58)).close(),
             "#F7E3DA");
    svg.stroke(PathBuilder().moveTo(h(-0.2, 0.58)).quadTo(h(0, 0.74), h(0.2, 0.58)), ink::outline,
               2.5);
    PathBuilder moustache;
    moustache.moveTo(h(-0.34, 0.56))
        .quadTo(h(-0.2, 0.38), h(0, 0.46))
        .quadTo(h(0.2, 0.38), h(0.34, 0.56))
        .quadTo(h(0, 0.5), h(-0.34, 0.56))
        .close();
    svg.shape(moustache, lk.hair.base);
}

// Chooses one of three mouths. The beard is tested first and so wins over the hair style; the open
// grin is tied to the curls, so another look given that hair would grin as well.
void frontMouth(Figure& svg, const Look& lk, const HeadSpace& h) {
    if (lk.beard) return frontBeard(svg, lk, h);
    if (lk.hairStyle == Hair::Curls) {
        // the kid grins with an open mouth
        PathBuilder mouth;
        mouth.moveTo(h(-0.22, 0.46))
            .quadTo(h(0, 0.78), h(0.22, 0.46))
            .quadTo(h(0, 0.52), h(-0.22, 0.46));
        svg.shape(mouth.close(), "#8E3B46");
        svg.fill(PathBuilder()
                     .moveTo(h(-0.1, 0.62))
                     .quadTo(h(0, 0.56), h(0.1, 0.62))
                     .quadTo(h(0, 0.68), h(-0.1, 0.62)),
                 kCheek);
        return;
    }
    svg.stroke(PathBuilder().moveTo(h(-0.2, 0.5)).quadTo(h(0, 0.66), h(0.2, 0.5)), ink::outline, 3);
}

// Drawn last on the head, over the eyes and hair. The lens is white at 0.3 opacity, which leaves
// the eye under it visible.
void frontGlasses(Figure& svg, const HeadSpace& h) {
    for (double s : {-1.0, 1.0}) {
        const double x = s * 0.36;
        svg.ellipse(h(x, 0.07), 0.22 * h.r, 0.22 * h.r, ink::white, false, 0.3);
        PathBuilder rim;
        // Four quadratic curves with their control points on the corners of a square make a nearly
        // round rim of radius 0.22 around the eye.
        rim.moveTo(h(x - 0.22, 0.07))
            .quadTo(h(x - 0.22, -0.15), h(x, -0.15))
            .quadTo(h(x + 0.22, -0.15), h(x + 0.22, 0.07))
            .quadTo(h(x + 0.22, 0.29), h(x, 0.29))
            .quadTo(h(x - 0.22, 0.29), h(x - 0.22, 0.07));
        svg.stroke(rim, ink::outline, 2.5);
    }
    // The bridge ends at 0.14 because that is the inner edge of each lens: 0.36 - 0.22.
    svg.stroke(PathBuilder().moveTo(h(-0.14, 0.04)).quadTo(h(0, -0.02), h(0.14, 0.04)),
               ink::outline, 2.5);
}

// A head facing the player: ears, round face, two big eyes, cheeks, a smile, hair on top.
void frontHead(Figure& svg, const Look& lk, Point centre, bool blink) {
    // The order from here on is back to front: hair behind, ears, face, cheeks, eyes, mouth, front
    // hair, glasses. Everything is placed through h, so a look's head radius scales the features,
    // while most stroke widths stay fixed.
    const HeadSpace h{centre, lk.body.head};
    frontHairBehind(svg, lk, h);
    for (double s : {-1.0, 1.0}) {
        // The ears reach from 0.81 to 1.13 of the radius; the face drawn next covers the part
        // inside 1.
        svg.ellipse(h(s * 0.97, 0.12), 0.16 * h.r, 0.2 * h.r, lk.skin.base);
        svg.stroke(
            PathBuilder().moveTo(h(s * 1.0, 0.04)).quadTo(h(s * 0.94, 0.12), h(s * 1.0, 0.2)),
            lk.skin.shade, 2.5);
    }
    PathBuilder head;
    head.moveTo(h(0, -1))
        .cubicTo(h(0.58, -1), h(1, -0.6), h(1, 0.02))
        .cubicTo(h(1, 0.64), h(0.56, 0.98), h(0, 0.98))
        .cubicTo(h(-0.56, 0.98), h(-1, 0.64), h(-1, 0.02))
        .cubicTo(h(-1, -0.6), h(-0.58, -1), h(0, -1))
        .close();
    svg.fill(head, lk.skin.base);
    // The shade repeats the lower right curve of the face exactly, so it cannot spill outside, and
    // the outline drawn afterwards covers the shared edge.
    svg.fill(PathBuilder()
                 .moveTo(h(1, 0.02))
                 .cubicTo(h(1, 0.64), h(0.56, 0.98), h(0, 0.98))
                 .quadTo(h(0.72, 0.8), h(0.84, 0.1))
                 .close(),
             lk.skin.shade);
    svg.outlineOnly(head);
    for (double s : {-1.0, 1.0}) {
        svg.ellipse(h(s * 0.56, 0.36), 0.15 * h.r, 0.09 * h.r, kCheek, false, 0.55);
    }
    frontEyes(svg, lk, h, blink);
    svg.stroke(PathBuilder().moveTo(h(-0.07, 0.3)).quadTo(h(0, 0.36), h(0.07, 0.3)), lk.skin.shade,
               3);
    frontMouth(svg, lk, h);
    frontHair(svg, lk, h);
    if (lk.glasses) frontGlasses(svg, h);
}

// The print or cut of the top: a heart, a star, a hoodie pocket or a cardigan over a blouse.
void frontTopMotif(Figure& svg, const Look& lk, double sy, double hem) {
    // `sy` is the shoulder line and `hem` the lower edge of the top. The offsets below are fixed
    // pixels, not fractions of the torso, so a much shorter torso would need them checked.
    const double l = kCentre - lk.body.frontHalf;
    const double r = kCentre + lk.body.frontHalf;
    // Half the neck width: frontFrame draws the neck as a band 0.4 of the head radius wide, and
    // frontNeckline uses the same 0.2.
    const double neck = lk.body.head * 0.2;
    switch (lk.topStyle) {
        case Top::Tee: {
            // a little heart on the tee
            const Point c = {kCentre - 10, sy + 44};
            PathBuilder heart;
            heart.moveTo({c.x, c.y + 8})
                .cubicTo({c.x - 14, c.y - 2}, {c.x - 6, c.y - 12}, {c.x, c.y - 4})
                .cubicTo({c.x + 6, c.y - 12}, {c.x + 14, c.y - 2}, {c.x, c.y + 8})
                .close();
            svg.fill(heart, ink::cream);
            break;
        }
        case Top::KidTee: {
            const Point c = {kCentre, sy + 38};
            PathBuilder star;
            // Ten points, 36 degrees apart, alternate between radius 10 for the tips and 4.5 for
            // the notches. Subtracting a quarter turn puts point 0 at (c.x, c.y - 10), so one tip
            // points straight up.
            for (int i = 0; i < 10; ++i) {
                const double a = std::numbers::pi * i / 5 - std::numbers::pi / 2;
                const double rr = i % 2 == 0 ? 10 : 4.5;
                const Point p = {c.x + std::cos(a) * rr, c.y + std::sin(a) * rr};
                if (i == 0) {
                    star.moveTo(p);
                } else {
                    star.lineTo(p);
                }
            }
            svg.shape(star.close(), lk.prop.base);
            break;
        }
        case Top::Hoodie: {
            PathBuilder pocket;
            // The pocket is left open at the bottom; the hem line drawn next crosses its two legs
            // 4 pixels above their ends.
            pocket.moveTo({kCentre - 24, hem - 6})
                .lineTo({kCentre - 16, hem - 34})
                .lineTo({kCentre + 16, hem - 34})
                .lineTo({kCentre + 24, hem - 6});
            svg.stroke(pocket, lk.top.shade, 3);
            svg.stroke(PathBuilder().moveTo({l + 4, hem - 10}).lineTo({r - 4, hem - 10}),
                       lk.top.shade, 3);
            break;
        }
        case Top::Cardigan: {
            PathBuilder blouse;
            // The blouse narrows from the neck to 6 pixels either side of the centre at sy + 44.
            // The two dark lines follow its edges and then run on to the hem as the cardigan's
            // front edges.
            blouse.moveTo({kCentre - neck - 2, sy}).lineTo({kCentre + neck + 2, sy});
            blouse.lineTo({kCentre + 6, sy + 44}).lineTo({kCentre - 6, sy + 44}).close();
            svg.fill(blouse, ink::cream);
            svg.stroke(PathBuilder()
                           .moveTo({kCentre - neck - 2, sy})
                           .lineTo({kCentre - 6, sy + 44})
                           .lineTo({kCentre - 4, hem}),
                       ink::outline, 2.5);
            svg.stroke(PathBuilder()
                           .moveTo({kCentre + neck + 2, sy})
                           .lineTo({kCentre + 6, sy + 44})
                           .lineTo({kCentre + 4, hem}),
                       ink::outline, 2.5);
            // Buttons at sy + 52, 66 and 80, which starts them below the blouse. With the cardigan
            // look's torso of 96 the hem is at about sy + 108, so the last one still fits.
            for (int i = 0; i < 3; ++i) {
                svg.circle({kCentre + 12, sy + 52 + i * 14.0}, 3.5, ink::cream);
            }
            break;
        }
    }
}

// Must run after the torso is outlined: the skin fills begin above `sy` and so cover the piece of
// the shoulder outline that would otherwise cut across the neck. The cardigan gets a fill only, as
// its edges are already drawn by frontTopMotif.
void frontNeckline(Figure& svg, const Look& lk, double sy) {
    const double neck = lk.body.head * 0.2;
    if (lk.topStyle == Top::Hoodie) {
        PathBuilder hood;
        hood.moveTo({kCentre - neck - 16, sy - 2})
            .quadTo({kCentre, sy - 10}, {kCentre + neck + 16, sy - 2})
            .quadTo({kCentre + neck + 12, sy + 18}, {kCentre, sy + 20})
            .quadTo({kCentre - neck - 12, sy + 18}, {kCentre - neck - 16, sy - 2})
            .close();
        svg.shape(hood, lk.top.shade);
        svg.fill(PathBuilder()
                     .moveTo({kCentre - neck, sy - 6})
                     .lineTo({kCentre + neck, sy - 6})
                     .quadTo({kCentre + neck, sy + 10}, {kCentre, sy + 10})
                     .quadTo({kCentre - neck, sy + 10}, {kCentre - neck, sy - 6})
                     .close(),
                 lk.skin.shade);
        // An open curve: the top is not joined, so no line runs across the throat. The scoop neck
        // below does the same.
        svg.stroke(PathBuilder()
                       .moveTo({kCentre - neck, sy - 1})
                       .quadTo({kCentre - neck, sy + 10}, {kCentre, sy + 10})
                       .quadTo({kCentre + neck, sy + 10}, {kCentre + neck, sy - 1}),
                   ink::outline, kOutline);
        for (double s : {-1.0, 1.0}) {
            svg.outlinedBand({{kCentre + s * 8, sy + 14}, {kCentre + s * 9, sy + 38}}, 3,
                             ink::cream);
        }
    } else if (lk.topStyle != Top::Cardigan) {
        PathBuilder scoop;
        scoop.moveTo({kCentre - neck - 3, sy - 3})
            .lineTo({kCentre + neck + 3, sy - 3})
            .quadTo({kCentre + neck + 2, sy + 14}, {kCentre, sy + 14})
            .quadTo({kCentre - neck - 2, sy + 14}, {kCentre - neck - 3, sy - 3})
            .close();
        svg.fill(scoop, lk.skin.shade);
        svg.stroke(PathBuilder()
                       .moveTo({kCentre - neck - 3, sy})
                       .quadTo({kCentre - neck - 2, sy + 14}, {kCentre, sy + 14})
                       .quadTo({kCentre + neck + 2, sy + 14}, {kCentre + neck + 3, sy}),
                   ink::outline, kOutline);
    } else {
        svg.fill(PathBuilder()
                     .moveTo({kCentre - neck, sy - 3})
                     .lineTo({kCentre + neck, sy - 3})
                     .quadTo({kCentre + neck, sy + 8}, {kCentre, sy + 10})
                     .quadTo({kCentre - neck, sy + 8}, {kCentre - neck, sy - 3})
                     .close(),
                 lk.skin.shade);
    }
}

// The top ends 12 pixels below the hips, and the legwear starts 16 above them. As frontLegs runs
// first, the top overlaps the waist by 28 pixels and no gap can show. Breathing changes only `sy`,
// so the torso stretches upward while the hem stays still.
void frontTorso(Figure& svg, const Look& lk, double sy, double hipY) {
    const Body& b = lk.body;
    const double hem = hipY + 12;
    const double l = kCentre - b.frontHalf;
    const double r = kCentre + b.frontHalf;
    PathBuilder body;
    body.moveTo({l + 12, sy})
        .lineTo({r - 12, sy})
        .quadTo({r, sy}, {r + 1, sy + 16})
        .lineTo({r - 3, hem - 6})
        .quadTo({r - 3, hem}, {r - 9, hem})
        .lineTo({l + 9, hem})
        .quadTo({l + 3, hem}, {l + 3, hem - 6})
        .lineTo({l - 1, sy + 16})
        .quadTo({l, sy}, {l + 12, sy})
        .close();
    svg.fill(body, lk.top.base);
    // Follows the right side of the body path point by point; a change to that side must be made
    // here too, or the shade leaves the outline.
    svg.fill(PathBuilder()
                 .moveTo({r - 12, sy})
                 .quadTo({r, sy}, {r + 1, sy + 16})
                 .lineTo({r - 3, hem - 6})
                 .quadTo({r - 3, hem}, {r - 9, hem})
                 .lineTo({r - 14, hem})
                 .quadTo({r - 10, sy + 40}, {r - 12, sy})
                 .close(),
             lk.top.shade);
    svg.stroke(PathBuilder().moveTo({l + 8, sy + 14}).quadTo({l + 6, sy + 36}, {l + 8, sy + 56}),
               lk.top.light, 5);
    // The print goes under the body outline and the neckline over it, so the order of these three
    // calls matters.
    frontTopMotif(svg, lk, sy, hem);
    svg.outlineOnly(body);
    frontNeckline(svg, lk, sy);
}

// A shoe seen from the front, nudged outward (`side` is -1 for the left foot, 1 for the right).
void frontShoe(Figure& svg, const Look& lk, Point ankle, double side) {
    // A leg width of 22 gives size 1; the kid's 20 gives about 0.91. The sole is 10 * size below
    // the ankle, so at size 1 it lands on kGround, because standingHipY leaves 10 pixels for the
    // shoe.
    const double size = lk.body.legWidth / 22.0;
    auto p = [&](double x, double y) {
        return Point{ankle.x + side * 3 + x * size, ankle.y + y * size};
    };
    PathBuilder shoe;
    shoe.moveTo(p(-15, 10)).quadTo(p(-16, -6), p(0, -6)).quadTo(p(16, -6), p(15, 10)).close();
    svg.fill(shoe, lk.shoe.base);
    svg.fill(PathBuilder()
                 .moveTo(p(-15.5, 5))
                 .lineTo(p(15.5, 5))
                 .lineTo(p(15, 10))
                 .lineTo(p(-15, 10))
                 .close(),
             lk.shoe.shade);
    svg.stroke(PathBuilder().moveTo(p(-7, -1)).quadTo(p(-3, -3), p(2, -3)), lk.shoe.light, 2.5);
    svg.outlineOnly(shoe);
}

void frontShorts(Figure& svg, const Look& lk, double hipY) {
    const double l = kCentre - lk.body.frontHalf;
    const double r = kCentre + lk.body.frontHalf;
    PathBuilder shorts;
    // The same 0.62 of the thigh at which leg() ends the legs of the shorts, so both pieces share
    // a hem; with a thigh of 46 it lies 28.5 pixels below the hips.
    const double y = hipY + lk.body.thigh * 0.62;
    shorts.moveTo({l + 4, hipY - 16})
        .lineTo({r - 4, hipY - 16})
        .lineTo({r + 1, y})
        .lineTo({kCentre + 3, y})
        .lineTo({kCentre, hipY + 12})
        .lineTo({kCentre - 3, y})
        .lineTo({l - 1, y})
        .close();
    svg.shape(shorts, lk.bottom.base);
    svg.stroke(PathBuilder().moveTo({r - 8, hipY - 4}).lineTo({r - 5, y - 4}), lk.bottom.shade, 4);
}

void frontSkirt(Figure& svg, const Look& lk, double hipY) {
    const double l = kCentre - lk.body.frontHalf;
    const double r = kCentre + lk.body.frontHalf;
    // Slightly more than the thigh, so the skirt hides the knees: a thigh of 58 gives 60.9. The
    // sides end at hem - 4 and the middle sags to hem + 1, halfway to its control point.
    const double hem = hipY + lk.body.thigh * 1.05;
    PathBuilder skirt;
    skirt.moveTo({l + 4, hipY - 16})
        .lineTo({r - 4, hipY - 16})
        .quadTo({r + 2, hipY + 10}, {r + 10, hem - 4})
        .quadTo({kCentre, hem + 6}, {l - 10, hem - 4})
        .quadTo({l - 2, hipY + 10}, {l + 4, hipY - 16})
        .close();
    svg.fill(skirt, lk.bottom.base);
    svg.fill(PathBuilder()
                 .moveTo({r - 16, hipY - 16})
                 .lineTo({r - 4, hipY - 16})
                 .quadTo({r + 2, hipY + 10}, {r + 10, hem - 4})
                 .quadTo({r, hem}, {r - 8, hem + 1})
                 .quadTo({r - 8, hipY + 10}, {r - 16, hipY - 16})
                 .close(),
             lk.bottom.shade);
    for (double x : {-14.0, 10.0}) {
        // Each fold moves away from the centre as it goes down, by the factor 1.4, for example
        // from -14 to -19.6, to follow the flare.
        svg.stroke(
            PathBuilder().moveTo({kCentre + x, hipY + 4}).lineTo({kCentre + x * 1.4, hem - 6}),
            lk.bottom.light, 3);
    }
    svg.outlineOnly(skirt);
}

// Draws both legs with their shoes, then whatever joins them at the top. The legs are straight,
// and since hipY comes from standingHipY the ankles end at kGround - 10 = 376 whatever the thigh
// and shin lengths.
void frontLegs(Figure& svg, const Look& lk, double hipY) {
    const Body& b = lk.body;
    const double spread = b.frontHalf * 0.42;
    const double ankleY = hipY + b.thigh + b.shin;
    const double l = kCentre - b.frontHalf;
    const double r = kCentre + b.frontHalf;
    if (lk.legwear == Legwear::Trousers) {
        PathBuilder seat;
        // Trouser legs are two separate bands with a gap between them, so this block fills the
        // hips; it comes first so that the legs overlap it.
        seat.moveTo({l + 5, hipY - 16}).lineTo({r - 5, hipY - 16}).lineTo({r - 5, hipY + 16});
        seat.lineTo({l + 5, hipY + 16}).close();
        svg.shape(seat, lk.bottom.base);
    }
    for (double s : {-1.0, 1.0}) {
        const Point hip = {kCentre + s * spread, hipY};
        const Point knee = {kCentre + s * (spread + 1), hipY + b.thigh};
        const Point ankle = {kCentre + s * (spread + 2), ankleY};
        // Neither leg is farther away in this view, so both take the normal colours instead of the
        // shaded ones.
        leg(svg, lk, hip, knee, ankle, false);
        if (lk.legwear == Legwear::Trousers && s > 0) {
            // Only the right leg is shaded, in keeping with the shade on the right of the torso
            // and face.
            svg.band({{hip.x - 3, hip.y + 20}, {ankle.x - 5, ankle.y - 4}}, 5, lk.bottom.shade);
        }
        frontShoe(svg, lk, ankle, s);
    }
    // Shorts and skirt come after both legs because they have to cover the leg tops and the gap
    // between them.
    if (lk.legwear == Legwear::Shorts) frontShorts(svg, lk, hipY);
    if (lk.legwear == Legwear::Skirt) frontSkirt(svg, lk, hipY);
}

// The bag hangs on the viewer's left. frontFrame draws it before the torso, which hides the upper
// straps and part of the bag's inner edge, and draws the arm after it. The strap starts at the
// shoulder and moves with the breathing, while the bag is tied to the hips and stays still.
void frontTote(Figure& svg, const Look& lk, double sy, double hipY) {
    const Tone& bag = lk.prop;
    const double l = kCentre - lk.body.frontHalf;
    const Point strap = {l + 10, sy + 2};
    const double top = hipY - 24;
    const double x0 = l - 34;
    const double x1 = l + 6;
    // Both straps run from one shoulder point to 8 pixels inside the bag's edges; the bag is
    // filled afterwards and covers their rounded ends.
    svg.outlinedBand({strap, {x0 + 8, top}}, 5, bag.shade);
    svg.outlinedBand({strap, {x1 - 8, top}}, 5, bag.shade);
    PathBuilder tote;
    tote.moveTo({x0, top})
        .lineTo({x1, top})
        .lineTo({x1 + 3, top + 46})
        .quadTo({x1 + 3, top + 50}, {x1 - 1, top + 50})
        .lineTo({x0 + 1, top + 50})
        .quadTo({x0 - 3, top + 50}, {x0 - 3, top + 46})
        .close();
    svg.fill(tote, bag.base);
    svg.fill(PathBuilder()
                 .moveTo({x1 - 10, top})
                 .lineTo({x1, top})
                 .lineTo({x1 + 3, top + 46})
                 .quadTo({x1 + 3, top + 50}, {x1 - 1, top + 50})
                 .lineTo({x1 - 8, top + 50})
                 .close(),
             bag.shade);
    svg.stroke(PathBuilder().moveTo({x0 + 5, top + 8}).lineTo({x0 + 4, top + 30}), bag.light, 4);
    svg.outlineOnly(tote);
}

// Called twice for one frame, because the pack lies behind the body and its straps in front: first
// with `straps` false, before the legs and torso, then with true, after the torso.
void frontBackpack(Figure& svg, const Look& lk, double sy, bool straps) {
    const Tone& bag = lk.prop;
    const double l = kCentre - lk.body.frontHalf;
    const double r = kCentre + lk.body.frontHalf;
    if (!straps) {
        // the pack shows a little above and beside the shoulders
        PathBuilder pack;
        // Twelve pixels wider than the shoulders on each side and twelve higher, which is the part
        // left visible once the torso covers the rest.
        pack.moveTo({l - 12, sy + 56})
            .lineTo({l - 12, sy + 6})
            .quadTo({l - 12, sy - 12}, {l + 8, sy - 12})
            .lineTo({r - 8, sy - 12})
            .quadTo({r + 12, sy - 12}, {r + 12, sy + 6})
            .lineTo({r + 12, sy + 56})
            .close();
        svg.shape(pack, bag.shade);
        return;
    }
    for (double s : {-1.0, 1.0}) {
        // For the kid's half width of 34 the straps run 18 pixels either side of the centre.
        const double x = kCentre + s * (lk.body.frontHalf - 16);
        svg.outlinedBand({{x + s * 2, sy + 1}, {x, sy + 50}}, 8, bag.base);
        svg.circle({x, sy + 38}, 3, bag.light);
    }
}

// One arc on each side of the hand. The sign s also moves the control point, so both arcs bow away
// from the hand. At size 1 they start 19 pixels out, clear of the widest hand, whose radius is
// about 11.8.
void frontWaveLines(Figure& svg, Point hand, double size) {
    for (double s : {-1.0, 1.0}) {
        const double x = hand.x + s * 19 * size;
        svg.stroke(PathBuilder()
                       .moveTo({x, hand.y - 12 * size})
                       .quadTo({x + s * 5 * size, hand.y}, {x, hand.y + 12 * size}),
                   ink::outline, 3);
    }
}

}  // namespace

FrontPose idlePose(int frame) {
    static const double breath[kFrontFrames] = {0, -1.5, -2.5, -1.5};
    FrontPose pose;
    pose.breath = breath[frame];
    pose.blink = frame == 1;
    pose.wave = frame == 3;
    return pose;
}

// Paints one front view from back to front in unscaled body pixels and returns the finished SVG
// text. Parts overlap on purpose to hide their joints, so a call that moves up or down the list
// changes what is visible.
std::string frontFrame(const Look& lk, const FrontPose& pose) {
    const Body& b = lk.body;
    // The group below is scaled, so the line is made thicker by the same factor: at scale 0.8 it
    // is kOutline / 0.8 here and comes out as kOutline.
    Figure svg(kOutline / b.scale);
    // Stays outside the scaled group because dropShadow applies the scale itself: 48 becomes 38.4
    // for the kid, and inside the group it would shrink a second time.
    dropShadow(svg, lk, 48);
    svg.begin(figureScale(lk));

    const double hipY = standingHipY(b);
    // For look 0 without breath the hips are at 386 - 10 - 62 - 58 = 256 and the shoulders at 256
    // - 98 = 158.
    const double sy = hipY - b.torso + pose.breath;
    // `sy` already contains the breath, so the head moves one and a half times as far as the
    // shoulders: 3.75 pixels at a breath of -2.5. The centre is only 0.8 of a radius above the
    // shoulders, so the chin overlaps the collar and the head must come after the torso.
    const Point headCentre = {kCentre, sy - b.head * 0.8 + pose.breath * 0.5};
    const Point leftShoulder = {kCentre - b.frontHalf + 7, sy + 14};
    const Point rightShoulder = {kCentre + b.frontHalf - 7, sy + 14};

    if (lk.carry == Carry::Backpack) frontBackpack(svg, lk, sy, false);
    frontLegs(svg, lk, hipY);
    // The neck reaches up into the face and down below the shoulder line, so both of its rounded
    // ends are covered by the torso and head drawn later.
    svg.outlinedBand({{kCentre, headCentre.y + b.head * 0.6}, {kCentre, sy + 6}}, b.head * 0.4,
                     lk.skin.base);
    if (lk.carry == Carry::Tote) frontTote(svg, lk, sy, hipY);
    frontTorso(svg, lk, sy, hipY);
    if (lk.carry == Carry::Backpack) frontBackpack(svg, lk, sy, true);
    frontHead(svg, lk, headCentre, pose.blink);

    // left arm (viewer's left); angles are mirrored so positive means outward
    if (lk.carry == Carry::Basket) {
        // reach() turns negative angles toward -x, so these swing the arm out to the viewer's left
        // and hold the basket away from the body.
        arm(svg, lk, leftShoulder, -12, -26, false);
        // Needs the same shoulder and angles as the arm() call, or the basket hangs beside the
        // hand.
        const Point hand = handOf(lk, leftShoulder, -12, -26);
        basket(svg, lk, hand, 0.95);
        // The basket's handle was just painted over the hand, so the hand is drawn again at the
        // same size to look closed around it.
        svg.circle(hand, b.armWidth * 0.62, lk.skin.base);
    } else {
        arm(svg, lk, leftShoulder, -9, -4, false);
    }
    if (pose.wave) {
        // The upper arm points down and outward and the forearm, at 172 degrees, almost straight
        // up. For look 0 the elbow is about 46 pixels below the shoulder and the hand ends up
        // roughly level with it.
        arm(svg, lk, rightShoulder, 24, 172, false);
        frontWaveLines(svg, handOf(lk, rightShoulder, 24, 172), 1.0);
    } else {
        arm(svg, lk, rightShoulder, 9, 4, false);
    }

    svg.end();
    return svg.document();
}

}  // namespace tilltime::art::customer
