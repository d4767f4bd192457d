// The card side of the checkout: the payment terminal, the bank card, the phone with its
// QR code and the eye scanner with its beam.

#include <array>
#include <cmath>
#include <cstdint>
#include <numbers>

#include "scenes/art/shop_art_parts.hpp"
#include "scenes/art/shop_canvas.hpp"

namespace tilltime::art::parts {
namespace {

// Three arcs: the contactless mark.
void contactless(Canvas& c, Point at, double size, std::string_view colour, double opacity) {
    for (int i = 0; i < 3; ++i) {
        // The radii are 0.35, 0.65 and 0.95 of `size`, so at 28 the arcs lie 9.8, 18.2 and 26.6 px
        // from `at`. That point is the centre they share, not the middle of the mark, which lies
        // wholly to its right.
        const double r = size * (0.35 + 0.3 * i);
        const double a = std::numbers::pi / 4;
        PathBuilder arc;
        // y grows downwards, so the angle -a is the upper end. With the sweep flag set, the
        // quarter circle runs clockwise through its rightmost point; without it the arc would bend
        // back towards `at`.
        arc.moveTo({at.x + r * std::cos(-a), at.y + r * std::sin(-a)})
            .arcTo(r, r, false, true, {at.x + r * std::cos(a), at.y + r * std::sin(a)});
        c.path(arc.str(), stroke(colour, size * 0.12, opacity));
    }
}

SvgAsset terminal() {
    Canvas c(300, 420);
    c.rect(16, 14, 280, 404, 42, solid(ink::outline, 0.15));
    c.rect(10, 6, 280, 404, 42, solid(ink::charcoal));
    c.rect(250, 40, 40, 340, 0, solid(ink::charcoalShade, 0.7));
    c.rect(24, 20, 10, 300, 5, solid(ink::charcoalLight));
    // The outline comes after the side shade, which reaches x 290, the body's edge, and would
    // cover the inner half of the line.
    outlineRect(c, 10, 6, 280, 404, 42);
    // The screen.
    c.rect(34, 30, 232, 132, 18, inked(ink::charcoalShade));
    c.rect(48, 44, 204, 104, 10, solid(ink::display));
    c.rect(48, 44, 204, 10, 5, solid("#93D8A1"));
    outlineRect(c, 48, 44, 204, 104, 10, 2.5);
    contactless(c, {236, 184}, 28, ink::white, 0.6);
    // Keypad dots and the three function keys.
    for (int row = 0; row < 4; ++row) {
        for (int col = 0; col < 3; ++col) {
            // Key centres fall at x 90, 150 and 210 and at y 206 to 320 in steps of 38. The darker
            // ellipse goes down first, 3 px lower, so that a rim of it shows below the key.
            const Point k{90.0 + col * 60, 206.0 + row * 38};
            c.ellipse({k.x, k.y + 3}, 20, 13, solid(ink::charcoalShade));
            c.ellipse(k, 20, 13, inked(ink::greyLight, 2.5));
            c.ellipse({k.x - 5, k.y - 5}, 8, 3, solid(ink::white, 0.8));
        }
    }
    static const std::string_view kFunctionKeys[] = {ink::tomato, ink::sunflower, ink::green};
    for (int i = 0; i < 3; ++i) {
        // The keys are 48 wide from x 66, 126 and 186, which centres them under the keypad columns
        // at 90, 150 and 210.
        const double x = 66.0 + i * 60;
        c.rect(x, 354, 48, 22, 11, inked(kFunctionKeys[i], 2.5));
        c.rect(x + 8, 358, 20, 4, 2, solid(ink::white, 0.6));
    }
    // The card slot along the foot.
    c.rect(60, 390, 180, 12, 6, inked(ink::charcoalShade, 2.5));
    c.rect(70, 395, 160, 3, 1.5, solid("#000000", 0.6));
    return c.finish("terminal");
}

SvgAsset card() {
    Canvas c(240, 150);
    c.rect(7, 9, 230, 138, 16, solid(ink::outline, 0.15));
    // The gradient has to be made first, as the call returns the reference that the fill uses. Its
    // points are fractions of the shape's box, so this one runs from corner to corner.
    const std::string body = c.linearGradient(
        {0, 0}, {1, 1}, {{0, std::string(ink::sky)}, {1, std::string(ink::skyShade)}});
    c.rect(3, 3, 230, 138, 16, solid(body));
    PathBuilder swoosh;
    swoosh.moveTo({3, 96})
        .quadTo({110, 40}, {233, 70})
        .lineTo({233, 110})
        .quadTo({120, 80}, {3, 130})
        .close();
    c.path(swoosh.str(), solid(ink::skyLight, 0.45));
    // Chip and contactless mark.
    c.rect(24, 38, 42, 32, 6, inked(ink::sunflower, 2.5));
    c.line({24, 54}, {66, 54}, stroke(ink::sunflowerShade, 2));
    c.line({45, 38}, {45, 70}, stroke(ink::sunflowerShade, 2));
    contactless(c, {80, 54}, 24, ink::white, 0.9);
    // Number dots and a name bar.
    for (int group = 0; group < 4; ++group) {
        for (int d = 0; d < 4; ++d) {
            // Dots are 9 apart and groups 46, so the first group ends at 53 and the next starts at
            // 72. That gap of 19 is what splits the row into fours.
            c.circle({26.0 + group * 46 + d * 9, 96}, 3, solid(ink::white));
        }
    }
    c.rect(24, 114, 84, 8, 4, solid(ink::white, 0.7));
    // The brand mark.
    c.circle({184, 118}, 15, solid(ink::tomato));
    c.circle({204, 118}, 15, solid(ink::sunflower, 0.9));
    c.rect(18, 10, 120, 6, 3, solid(ink::white, 0.35));
    outlineRect(c, 3, 3, 230, 138, 16);
    return c.finish("card");
}

// A 21x21 code pattern: three finder squares, timing lines and a fixed scatter of modules.
std::array<std::array<bool, 21>, 21> qrModules() {
    std::array<std::array<bool, 21>, 21> m{};
    // A fixed seed gives the same scatter on each run. The whole grid is filled first, and the
    // finders and timing lines then overwrite their cells, so the order matters.
    std::uint32_t seed = 0x7A11u;
    for (int y = 0; y < 21; ++y) {
        for (int x = 0; x < 21; ++x) {
            seed = seed * 1664525u + 1013904223u;
            // Unsigned arithmetic wraps by definition, which the generator relies on. Its low bits
            // repeat in short cycles, so bits 16 and 17 are used; values 0 and 1 of the four make
            // a dark module, about half of them.
            m[y][x] = ((seed >> 16) & 3u) < 2u;
        }
    }
    auto finder = [&m](int ox, int oy) {
        // Runs from -1 to 7, one cell beyond the 7x7 square on each side, to clear a light border
        // around it. That border can leave the grid, as finder(14, 0) reaches column 21, hence the
        // skip below.
        for (int y = -1; y < 8; ++y) {
            for (int x = -1; x < 8; ++x) {
                const int gx = ox + x;
                const int gy = oy + y;
                if (gx < 0 || gy < 0 || gx > 20 || gy > 20) continue;
                // The range tests are needed because x == 0 also holds in the border rows: at x 0,
                // y 7 the cell must stay light.
                const bool ring =
                    (x == 0 || x == 6 || y == 0 || y == 6) && x >= 0 && y >= 0 && x <= 6 && y <= 6;
                const bool core = x >= 2 && x <= 4 && y >= 2 && y <= 4;
                m[gy][gx] = ring || core;
            }
        }
    };
    finder(0, 0);
    finder(14, 0);
    finder(0, 14);
    // Cells 8 to 12 are what lies between two finders and their borders, dark at 8, 10 and 12.
    for (int i = 8; i < 13; ++i) {
        m[6][i] = i % 2 == 0;
        m[i][6] = i % 2 == 0;
    }
    return m;
}

SvgAsset phone() {
    Canvas c(150, 280);
    c.rect(7, 8, 140, 270, 24, solid(ink::outline, 0.15));
    c.rect(3, 3, 140, 270, 24, inked(ink::charcoal));
    c.rect(12, 20, 122, 236, 14, solid(ink::white));
    c.rect(56, 9, 34, 6, 3, solid(ink::charcoalShade));
    // App header.
    c.rect(12, 20, 122, 34, 14, solid(ink::sky));
    c.rect(12, 40, 122, 14, 0, solid(ink::sky));
    c.circle({30, 37}, 8, inked(ink::white, 2));
    c.rect(44, 33, 56, 8, 4, solid(ink::white, 0.8));
    // The QR code, one rect per run of dark modules.
    const auto modules = qrModules();
    const double cell = 5;
    // Half of 21 cells is 10.5, so the code is centred on x 73, the middle of the phone, and
    // starts at 20.5.
    const double ox = 73 - cell * 10.5;
    const double oy = 72;
    c.rect(ox - 6, oy - 6, cell * 21 + 12, cell * 21 + 12, 4, stroke(ink::greyLight, 2));
    for (int y = 0; y < 21; ++y) {
        int x = 0;
        while (x < 21) {
            if (!modules[y][x]) {
                ++x;
                continue;
            }
            int run = x;
            while (run < 21 && modules[y][run]) ++run;
            // `run` is one past the last dark cell. The top row of a finder becomes a single rect
            // 35 wide instead of seven with possible seams between them.
            c.rect(ox + x * cell, oy + y * cell, (run - x) * cell, cell, 0, solid(ink::outline));
            x = run;
        }
    }
    // A pay button and the home bar.
    c.rect(30, 202, 86, 28, 14, inked(ink::sunflower, 2.5));
    c.rect(40, 206, 40, 5, 2.5, solid(ink::sunflowerLight));
    c.rect(52, 262, 42, 5, 2.5, solid(ink::greyShade));
    c.rect(12, 20, 122, 236, 14, stroke(ink::outline, 2.5));
    c.polygon({{18, 60}, {40, 60}, {18, 110}}, solid(ink::white, 0.25));
    return c.finish("phone");
}

SvgAsset eyeScanner() {
    Canvas c(300, 300);
    const Point lens{150, 130};
    // A stand and the rounded head.
    c.ellipse({150, 290}, 100, 8, solid(ink::outline, 0.15));
    c.polygon({{110, 240}, {190, 240}, {224, 286}, {76, 286}}, inked(ink::charcoalLight));
    c.rect(72, 280, 156, 12, 6, inked(ink::charcoal));
    c.rect(26, 12, 248, 240, 64, solid(ink::charcoalShade));
    c.rect(26, 12, 248, 222, 64, solid(ink::charcoal));
    c.rect(56, 18, 120, 8, 4, solid(ink::charcoalLight));
    outlineRect(c, 26, 12, 248, 240, 64);
    // The lens: a steel ring, a dark bezel and glass with iris rings.
    const std::string ring = c.linearGradient(
        {0, 0}, {1, 1},
        {{0, "#E9EEF3"}, {0.5, std::string(ink::steel)}, {1, std::string(ink::steelShade)}});
    // Circles go from large to small, since each covers the middle of the one before: 96 and 80
    // leave a steel ring 16 wide, and the bolts at radius 88 sit in its middle.
    c.circle(lens, 96, inked(ring, 3));
    c.circle(lens, 80, inked(ink::charcoalShade, 3));
    const std::string glass = c.radialGradient({0.5, 0.5}, 0.5,
                                               {{0, "#1B2A3A"},
                                                {0.3, std::string(ink::tealShade)},
                                                {0.75, std::string(ink::sky)},
                                                {1, "#2E6E8E"}});
    c.circle(lens, 64, solid(glass));
    c.circle(lens, 46, stroke(ink::skyLight, 2.5, 0.55));
    c.circle(lens, 30, stroke(ink::skyLight, 2, 0.45));
    c.circle(lens, 15, solid("#0E151D"));
    c.ellipse({lens.x - 24, lens.y - 28}, 16, 9, solid(ink::white, 0.8));
    c.circle({lens.x + 26, lens.y + 24}, 5, solid(ink::white, 0.5));
    c.circle(lens, 64, stroke(ink::outline, 2.5));
    for (int i = 0; i < 12; ++i) {
        const double a = i * std::numbers::pi / 6;
        c.circle({lens.x + std::cos(a) * 88, lens.y + std::sin(a) * 88}, 2.2,
                 solid(ink::steelShade));
    }
    // Status lights.
    static const std::string_view kLights[] = {ink::green, ink::sunflower, ink::greyShade};
    for (int i = 0; i < 3; ++i) {
        c.circle({126.0 + i * 24, 236}, 6, inked(kLights[i], 2));
    }
    return c.finish("eye_scanner");
}

SvgAsset scanBeam() {
    Canvas c(300, 40);
    const std::string glow = c.linearGradient(
        {0, 0}, {0, 1}, {{0, "#5CF08A", 0}, {0.5, "#5CF08A", 0.6}, {1, "#5CF08A", 0}});
    c.rect(0, 0, 300, 40, 0, solid(glow));
    // Both ends fade to nothing over 15 percent of the length, 45 px, so the beam has no hard
    // ends. The core is 6 high from y 17, centred on the glow's peak at 20.
    const std::string core = c.linearGradient(
        {0, 0}, {1, 0},
        {{0, "#FFFFFF", 0}, {0.15, "#FFFFFF", 0.95}, {0.85, "#FFFFFF", 0.95}, {1, "#FFFFFF", 0}});
    c.rect(0, 17, 300, 6, 3, solid(core));
    return c.finish("scan_beam");
}

}  // namespace

void addPayment(SvgAssets& out) {
    out.push_back(terminal());
    out.push_back(card());
    out.push_back(phone());
    out.push_back(eyeScanner());
    out.push_back(scanBeam());
}

}  // namespace tilltime::art::parts
