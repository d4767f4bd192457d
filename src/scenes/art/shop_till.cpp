// The checkout's cash side: the till with its keys, the open drawer, coins, the note and
// the customer's wallet.

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "scenes/art/shop_art.hpp"
#include "scenes/art/shop_art_parts.hpp"
#include "scenes/art/shop_canvas.hpp"

namespace tilltime::art::parts {
namespace {

// The till: a display head on the left, a receipt printer on the right and the keypad
// plate on the body below. Digits and keys are drawn on top by the game.
SvgAsset tillBody() {
    using L = TillLayout;
    Canvas c(420, 520);
    // Body.
    c.rect(10, 140, 400, 376, 26, solid(ink::charcoal));
    c.rect(10, 140, 400, 30, 14, solid(ink::charcoalLight));
    c.rect(10, 486, 400, 30, 14, solid(ink::charcoalShade));
    c.rect(388, 170, 22, 316, 0, solid(ink::charcoalShade, 0.6));
    outlineRect(c, 10, 140, 400, 376, 26);
    // Keypad plate, sunk into the body.
    c.rect(L::kKeypad.x, L::kKeypad.y, L::kKeypad.w, L::kKeypad.h, 18, solid(ink::charcoalShade));
    c.rect(L::kKeypad.x + 8, L::kKeypad.y + L::kKeypad.h - 8, L::kKeypad.w - 16, 4, 2,
           solid(ink::charcoalLight));
    outlineRect(c, L::kKeypad.x, L::kKeypad.y, L::kKeypad.w, L::kKeypad.h, 18, 2.5);
    // Neck and display head.
    c.rect(130, 112, 80, 40, 6, inked(ink::charcoalShade));
    c.rect(L::kDisplay.x - 22, 8, L::kDisplay.w + 44, 122, 20, solid(ink::charcoal));
    c.rect(L::kDisplay.x - 22, 108, L::kDisplay.w + 44, 22, 12, solid(ink::charcoalShade));
    c.rect(L::kDisplay.x - 10, 13, L::kDisplay.w + 20, 5, 2.5, solid(ink::charcoalLight));
    outlineRect(c, L::kDisplay.x - 22, 8, L::kDisplay.w + 44, 122, 20);
    c.rect(L::kDisplay.x, L::kDisplay.y, L::kDisplay.w, L::kDisplay.h, 10, solid(ink::display));
    c.rect(L::kDisplay.x, L::kDisplay.y, L::kDisplay.w, 9, 5, solid(ink::displayShade));
    outlineRect(c, L::kDisplay.x, L::kDisplay.y, L::kDisplay.w, L::kDisplay.h, 10);
    // Receipt printer with a strip of paper coming out of its slot.
    c.rect(318, 74, 84, 78, 14, inked(ink::charcoalLight));
    c.rect(318, 132, 84, 20, 10, solid(ink::charcoal));
    outlineRect(c, 318, 74, 84, 78, 14);
    PathBuilder paper;
    paper.moveTo({338, 90}).lineTo({338, 28});
    bool up = true;
    for (double x = 338; x < 382;) {
        x = std::min(382.0, x + 7.33);
        paper.lineTo({x, up ? 20.0 : 28.0});
        up = !up;
    }
    paper.lineTo({382, 90}).close();
    c.path(paper.str(), inked(ink::white, 2.5));
    for (double y = 40; y < 80; y += 10) {
        c.line({346, y}, {y < 60 ? 374.0 : 364.0, y}, stroke(ink::greyShade, 2.5));
    }
    c.rect(330, 84, 60, 10, 5, inked(ink::trayInside, 2.5));
    // A power light and a sunflower brand stripe.
    c.circle({380, 168}, 6, inked(ink::green, 2));
    c.rect(40, 150, 90, 8, 4, solid(ink::sunflower));
    return c.finish("till_body");
}

struct KeyLook {
    std::string_view face;
    std::string_view shade;
    std::string_view highlight;
    bool lit;
};

SvgAsset tillKey(std::string name, int width, const KeyLook& look) {
    Canvas c(width, 80);
    const double w = width - 6;
    if (look.lit) {
        c.rect(1, 1, width - 2, 78, 18, solid(ink::sunflowerLight, 0.7));
    }
    block(c, 3, 3, w, 74, 16, 12, {look.face, look.shade, look.highlight});
    if (look.lit) {
        // A bright ring inside the face and a sparkle in the corner.
        c.rect(9, 9, w - 12, 50, 11, stroke(ink::white, 3, 0.8));
        const Point s{width - 20.0, 18};
        c.polygon(starPoints(s, 9, 2.5, 4), solid(ink::white));
    }
    return c.finish(std::move(name));
}

SvgAsset drawer() {
    using L = DrawerLayout;
    Canvas c(640, 220);
    c.rect(4, 8, 632, 208, 20, inked(ink::charcoal));
    c.rect(18, 20, 604, 160, 12, solid(ink::trayInside));
    // Note tray (no clip across it: the change owed is written there).
    const double noteW = 236;
    const double top = 34;
    const double h = 132;
    c.rect(L::kNoteX - noteW / 2, top, noteW, h, 12, solid(ink::charcoalLight));
    c.rect(L::kNoteX - noteW / 2, top, noteW, 16, 8, solid(ink::charcoalShade));
    outlineRect(c, L::kNoteX - noteW / 2, top, noteW, h, 12, 2.5);
    // Three coin cups.
    for (const double x : L::kCoinX) {
        const double cw = 96;
        c.rect(x - cw / 2, top, cw, h, 30, solid(ink::charcoalLight));
        c.rect(x - cw / 2, top, cw, 22, 11, solid(ink::charcoalShade));
        c.ellipse({x, top + h - 18.0}, 34, 8, solid(ink::white, 0.08));
        outlineRect(c, x - cw / 2, top, cw, h, 30, 2.5);
    }
    // The front lip with its finger pull.
    c.rect(4, 178, 632, 38, 14, solid(ink::charcoalLight));
    c.rect(16, 182, 608, 5, 2.5, solid(ink::white, 0.18));
    outlineRect(c, 4, 178, 632, 38, 14);
    c.rect(270, 192, 100, 12, 6, inked(ink::trayInside, 2.5));
    outlineRect(c, 4, 8, 632, 208, 20);
    return c.finish("drawer");
}

struct CoinLook {
    std::string_view face;
    std::string_view shade;
    std::string_view highlight;
    double radius;
    int rimMarks;  // ridges around the rim; 0 for a plain raised ring
    bool beads;    // beads instead of ridges
};

SvgAsset coin(std::string name, const CoinLook& look) {
    Canvas c(96, 96);
    const Point centre{48, 48};
    const double r = look.radius;
    c.circle({centre.x, centre.y + 2}, r, inked(look.shade));
    c.circle({centre.x - 1.5, centre.y - 1}, r - 3.5, solid(look.face));
    // Embossed rim around a plain middle where the value is written.
    const double inner = r * 0.72;
    for (int i = 0; i < look.rimMarks; ++i) {
        const double a = 2 * std::numbers::pi * i / look.rimMarks;
        const Point dir{std::cos(a), std::sin(a)};
        if (look.beads) {
            const double mr = (inner + r - 3.5) / 2;
            c.circle({centre.x - 1.5 + dir.x * mr, centre.y - 1 + dir.y * mr}, 2.2,
                     solid(look.highlight));
        } else {
            c.line({centre.x - 1.5 + dir.x * (inner + 3), centre.y - 1 + dir.y * (inner + 3)},
                   {centre.x - 1.5 + dir.x * (r - 5), centre.y - 1 + dir.y * (r - 5)},
                   stroke(look.shade, 2));
        }
    }
    c.circle({centre.x - 1.5, centre.y - 1}, inner, solid(look.shade));
    c.circle({centre.x - 1.5, centre.y}, inner - 2.5, solid(look.face));
    c.circle({centre.x - 1.5, centre.y - 1}, inner, stroke(ink::outline, 1.5, 0.5));
    // Shine along the upper left.
    PathBuilder shine;
    const double sr = r - 7;
    const double a0 = std::numbers::pi * 1.1;
    const double a1 = std::numbers::pi * 1.42;
    shine.moveTo({centre.x + std::cos(a0) * sr, centre.y + std::sin(a0) * sr})
        .arcTo(sr, sr, false, true, {centre.x + std::cos(a1) * sr, centre.y + std::sin(a1) * sr});
    c.path(shine.str(), stroke(ink::white, 4, 0.75));
    c.circle({centre.x, centre.y + 2}, r, stroke(ink::outline, kOutline));
    return c.finish(std::move(name));
}

// A wave line for the note's engraving.
std::vector<Point> wave(double x0, double x1, double y, double amplitude, double period) {
    std::vector<Point> points;
    for (double x = x0; x <= x1 + 0.01; x += 3) {
        points.push_back({x, y + amplitude * std::sin((x - x0) / period * 2 * std::numbers::pi)});
    }
    return points;
}

SvgAsset note10() {
    Canvas c(180, 90);
    c.rect(3, 5, 174, 82, 8, solid(ink::outline, 0.15));
    c.rect(3, 3, 174, 82, 8, inked(ink::note));
    c.rect(11, 10, 158, 68, 5, stroke(ink::noteShade, 2));
    for (int i = 0; i < 3; ++i) {
        c.polyline(wave(16, 52, 26 + i * 16, 3, 18), stroke(ink::noteShade, 1.5));
        c.polyline(wave(128, 164, 26 + i * 16, 3, 18), stroke(ink::noteShade, 1.5));
    }
    c.ellipse({90, 44}, 34, 26, solid(ink::noteLight));
    c.ellipse({90, 44}, 34, 26, stroke(ink::noteShade, 2));
    for (Point p : {Point{22, 20}, Point{158, 20}, Point{22, 68}, Point{158, 68}}) {
        c.circle(p, 6, inked(ink::noteLight, 1.5));
    }
    return c.finish("note10");
}

SvgAsset wallet() {
    Canvas c(260, 180);
    // Opened flat: the card side on the left, the note pocket on the right.
    c.rect(8, 16, 248, 160, 18, solid(ink::outline, 0.15));
    c.rect(4, 10, 248, 160, 18, inked(ink::leather));
    c.rect(122, 12, 12, 156, 0, solid(ink::leatherShade));
    c.rect(12, 18, 232, 144, 12, Paint{"none", std::string(ink::leatherLight), 2, 1, "6 5"});
    // Cards peeking out of three slots.
    static const std::string_view kCards[] = {ink::sky, ink::sunflower, ink::tomato};
    for (int i = 0; i < 3; ++i) {
        const double y = 34 + i * 34;
        c.rect(22 + i * 4, y - 14, 90, 40, 6, inked(kCards[i], 2.5));
        c.rect(30 + i * 4, y - 8, 16, 10, 2, solid(ink::sunflowerLight));
        PathBuilder pocket;
        pocket.moveTo({16, y + 4})
            .quadTo({68, y - 4}, {118, y + 4})
            .lineTo({118, y + 30})
            .lineTo({16, y + 30})
            .close();
        c.path(pocket.str(), inked(i % 2 == 0 ? ink::leatherLight : ink::leather, 2.5));
    }
    // A note standing up in the note pocket and a snap-button coin pocket.
    c.rect(146, 22, 92, 70, 6, inked(ink::note, 2.5));
    c.ellipse({192, 46}, 18, 13, solid(ink::noteLight));
    c.rect(152, 28, 80, 58, 4, stroke(ink::noteShade, 1.5));
    c.rect(140, 60, 104, 100, 12, inked(ink::leatherLight));
    c.rect(148, 70, 88, 6, 3, solid(ink::white, 0.25));
    c.rect(140, 118, 104, 42, 12, inked(ink::leather));
    c.circle({192, 128}, 7, inked(ink::steel, 2));
    c.rect(4, 10, 248, 160, 18, stroke(ink::outline, kOutline));
    return c.finish("wallet");
}

}  // namespace

void addTill(SvgAssets& out) {
    out.push_back(tillBody());
    const KeyLook normal{ink::keyFace, ink::keyShade, ink::white, false};
    const KeyLook lit{ink::sunflower, ink::sunflowerShade, ink::sunflowerLight, true};
    out.push_back(tillKey("till_key", 96, normal));
    out.push_back(tillKey("till_key_wide", 200, normal));
    out.push_back(tillKey("till_key_lit", 96, lit));
    out.push_back(tillKey("till_key_wide_lit", 200, lit));
    out.push_back(drawer());
    out.push_back(coin("coin1", {"#DE8B55", "#A9592C", "#F6BE93", 38, 0, false}));
    out.push_back(coin("coin2", {"#DCE3EA", "#97A3B0", "#FFFFFF", 41, 36, false}));
    out.push_back(
        coin("coin5", {ink::sunflower, ink::sunflowerShade, ink::sunflowerLight, 44, 18, true}));
    out.push_back(note10());
    out.push_back(wallet());
}

}  // namespace tilltime::art::parts
