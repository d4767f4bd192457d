// The icon the desktop shows for the game (launcher, task bar, window).

#include "scenes/art/app_icon.hpp"

#include <cmath>
#include <numbers>

#include "scenes/art/shop_canvas.hpp"

namespace tilltime::art {

namespace {

constexpr double kSize = 256;

// The rounded tile behind everything, warm at the top and deeper below.
void tile(Canvas& c) {
    const std::string warm = c.linearGradient(
        {0, 0}, {0, 1}, {{0, std::string(ink::sunflowerLight)}, {1, std::string(ink::sunflower)}});
    c.rect(8, 8, kSize - 16, kSize - 16, 52, solid(warm));
    c.rect(8, kSize - 44, kSize - 16, 36, 30, solid(ink::sunflowerShade, 0.45));
    outlineRect(c, 8, 8, kSize - 16, kSize - 16, 52, 6);
}

// The till: a body with a keypad and a display head holding the clock.
void till(Canvas& c) {
    softShadow(c, {128, 214}, 92, 14, 0.3);
    c.rect(40, 132, 176, 80, 18, inked(ink::charcoal, 6));
    c.rect(46, 136, 164, 10, 5, solid(ink::charcoalLight));
    for (int row = 0; row < 2; ++row) {
        for (int col = 0; col < 4; ++col) {
            const double x = 58 + col * 38;
            const double y = 156 + row * 26;
            const bool total = row == 1 && col == 3;
            block(c, x, y, 30, 20, 6, 4,
                  total ? BlockColours{ink::sunflower, ink::sunflowerShade, ink::sunflowerLight}
                        : BlockColours{ink::white, ink::greyShade, ink::greyLight});
        }
    }
    c.rect(108, 114, 40, 24, 6, inked(ink::charcoalShade, 5));
    c.rect(52, 34, 152, 90, 24, inked(ink::charcoal, 6));
    c.rect(66, 46, 124, 66, 14, inked(ink::display, 4));
}

// The clock face in the display: a ring, four ticks and hands at ten past ten.
void clock(Canvas& c) {
    const Point centre{128, 79};
    c.circle(centre, 26, inked(ink::white, 4));
    for (int i = 0; i < 4; ++i) {
        const double a = i * std::numbers::pi / 2;
        c.line({centre.x + 18 * std::cos(a), centre.y + 18 * std::sin(a)},
               {centre.x + 22 * std::cos(a), centre.y + 22 * std::sin(a)},
               stroke(ink::displayText, 4));
    }
    auto hand = [&](double degreesFromTwelve, double length, double width) {
        const double a = (degreesFromTwelve - 90) * std::numbers::pi / 180;
        c.line(centre, {centre.x + length * std::cos(a), centre.y + length * std::sin(a)},
               stroke(ink::displayText, width));
    };
    hand(300, 13, 5);  // the hour hand towards ten
    hand(60, 19, 4);   // the minute hand on two
    c.circle(centre, 4, solid(ink::tomato));
}

}  // namespace

SvgAsset appIcon() {
    Canvas c(static_cast<int>(kSize), static_cast<int>(kSize));
    tile(c);
    till(c);
    clock(c);
    return c.finish("app_icon");
}

}  // namespace tilltime::art
