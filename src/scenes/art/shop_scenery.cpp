// The shop's big backgrounds: the aisle wall with its shelves and the checkout counter.

#include <cmath>
#include <numbers>

#include "game/state/shop_facts.hpp"
#include "scenes/art/shop_art.hpp"
#include "scenes/art/shop_art_parts.hpp"
#include "scenes/art/shop_canvas.hpp"

namespace tilltime::art::parts {
namespace {

// Cream wallpaper with soft vertical stripes.
void wallpaper(Canvas& c, double x, double y, double w, double h) {
    c.rect(x, y, w, h, 0, solid(ink::cream));
    // Stripes repeat after 64 px. Only a stripe's left edge is tested, so the last may pass x + w;
    // both callers give the whole canvas width, where the canvas edge cuts it off.
    for (double sx = x + 20; sx < x + w; sx += 64) {
        c.rect(sx, y, 26, h, 0, solid(ink::stripe));
    }
}

// Wood panelling along the lower wall, with a white rail on top and a skirting board.
void wainscot(Canvas& c, double x, double top, double w, double bottom) {
    // `top` and `bottom` are both heights on the canvas, not a top and a size. The panelling goes
    // over wallpaper that already reaches the floor, so no gap can open between the two.
    c.rect(x, top, w, bottom - top, 0, solid(ink::wood));
    for (double px = x + 30; px < x + w; px += 60) {
        c.line({px, top + 14}, {px, bottom - 14}, stroke(ink::woodShade, 2.5));
        c.line({px + 3, top + 14}, {px + 3, bottom - 14}, stroke(ink::woodLight, 1.5));
    }
    c.rect(x, bottom - 16, w, 16, 0, solid(ink::woodShade));
    c.line({x, bottom - 16}, {x + w, bottom - 16}, stroke(ink::outline, 2));
    c.rect(x - 4, top - 10, w + 8, 14, 0, inked(ink::white));
}

// Two rows of cream tiles, a checker of two tones with grout lines.
void floorTiles(Canvas& c, double top, double w, double h) {
    c.rect(0, top, w, h, 0, solid(ink::tile));
    // The back row gets 42 percent of the depth, so it looks further away: with h 140 it is 58.8
    // deep and the front row 81.2.
    const double rowSplit = top + h * 0.42;
    int column = 0;
    for (double x = 0; x < w; x += 96, ++column) {
        // One dark tile per column is enough, as the base colour gives the other: even columns
        // darken the back tile, odd ones the front.
        if (column % 2 == 0) {
            c.rect(x, top, 96, rowSplit - top, 0, solid(ink::tileShade));
        } else {
            c.rect(x, rowSplit, 96, top + h - rowSplit, 0, solid(ink::tileShade));
        }
        c.line({x, top}, {x, top + h}, stroke(ink::grout, 3));
    }
    c.line({0, rowSplit}, {w, rowSplit}, stroke(ink::grout, 3));
    c.rect(0, top, w, 10, 0, solid(ink::outline, 0.12));
    c.line({0, top}, {w, top}, stroke(ink::outline, 3));
}

// The wooden ceiling beam the lamps and signs hang from.
void ceilingBeam(Canvas& c, double w) {
    // The beam ends at y 26. Lamps are given that as their `cordTop` and hangingSign() starts its
    // rods there, so the three have to change together.
    c.rect(0, 0, w, 26, 0, solid(ink::wood));
    c.rect(0, 18, w, 8, 0, solid(ink::woodShade));
    c.rect(0, 0, w, 5, 0, solid(ink::woodLight));
    c.line({0, 26}, {w, 26}, stroke(ink::outline, 3));
    c.rect(0, 26, w, 8, 0, solid(ink::outline, 0.08));
}

// `cordTop` is where the cord starts, and the dome hangs `cordLength` below it. The other heights
// are taken from `domeTop`, so a longer cord lowers the whole lamp, glow included.
void pendantLamp(Canvas& c, double x, double cordTop, double cordLength) {
    const double domeTop = cordTop + cordLength;
    c.circle({x, domeTop + 40}, 90, solid(ink::lampGlow, 0.18));
    c.circle({x, domeTop + 40}, 60, solid(ink::lampGlow, 0.25));
    c.line({x, cordTop}, {x, domeTop}, stroke(ink::outline, 3));
    c.rect(x - 8, domeTop - 6, 16, 10, 3, inked(ink::charcoal, 2.5));
    PathBuilder dome;
    dome.moveTo({x - 46, domeTop + 38})
        .cubicTo({x - 44, domeTop + 6}, {x - 20, domeTop}, {x, domeTop})
        .cubicTo({x + 20, domeTop}, {x + 44, domeTop + 6}, {x + 46, domeTop + 38})
        .close();
    // Painted before the dome, whose flat lower edge is 38 below `domeTop`, so just the part of
    // the bulb below that is seen.
    c.circle({x, domeTop + 40}, 14, inked(ink::lampGlow, 2.5));
    c.path(dome.str(), solid(ink::sunflower));
    PathBuilder domeShade;
    domeShade.moveTo({x + 10, domeTop + 2})
        .cubicTo({x + 30, domeTop + 6}, {x + 44, domeTop + 14}, {x + 46, domeTop + 38})
        .lineTo({x + 22, domeTop + 38})
        .close();
    c.path(domeShade.str(), solid(ink::sunflowerShade));
    c.path(dome.str(), stroke(ink::outline, kOutline));
    c.ellipse({x - 20, domeTop + 16}, 8, 5, solid(ink::white, 0.7));
}

// A leaf from `base` to `tip`, `width` wide at its fattest.
std::string leafPath(Point base, Point tip, double width) {
    const double dx = tip.x - base.x;
    const double dy = tip.y - base.y;
    const double len = std::hypot(dx, dy);
    // (nx, ny) points across the leaf and is half of `width` long. `base` and `tip` must differ,
    // since a zero length would divide by zero and put NaN into the path.
    const double nx = -dy / len * width / 2;
    const double ny = dx / len * width / 2;
    const Point mid{base.x + dx * 0.5, base.y + dy * 0.5};
    PathBuilder b;
    // The two curves share both ends and bend to opposite sides. A quadratic curve gets only
    // halfway to its control point, so these, set 0.8 of `width` from the middle, give a leaf 0.8
    // of `width` across: 35.2 for 44.
    b.moveTo(base)
        .quadTo({mid.x + nx * 1.6, mid.y + ny * 1.6}, tip)
        .quadTo({mid.x - nx * 1.6, mid.y - ny * 1.6}, base)
        .close();
    return b.str();
}

// A potted plant standing on the floor, its pot's bottom centre at `base`.
void plant(Canvas& c, Point base, double size) {
    softShadow(c, {base.x, base.y + 4}, 70 * size, 12 * size);
    const double potTop = base.y - 86 * size;
    struct Leaf {
        // In degrees, with 0 pointing right. y grows downwards, so negative angles point up and
        // -90 is straight up.
        double angle;
        double length;
        double width;
    };
    static const Leaf kLeaves[] = {{-150, 130, 44}, {-125, 165, 48}, {-100, 180, 46},
                                   {-78, 175, 48},  {-55, 160, 46},  {-30, 125, 42},
                                   {-112, 120, 40}, {-68, 125, 40}};
    for (int i = 0; i < 8; ++i) {
        const Leaf& leaf = kLeaves[i];
        const double a = leaf.angle * std::numbers::pi / 180;
        // Leaf bases are spread from 14 left to 14 right of the middle at size 1, and 6 px below
        // the pot's top, where the rim painted later hides them. The loop's 8 is the length of the
        // table.
        const Point from{base.x + (i - 3.5) * 4 * size, potTop + 6};
        const Point tip{from.x + std::cos(a) * leaf.length * size,
                        from.y + std::sin(a) * leaf.length * size};
        // The last two entries are the dark leaves. Their place in the table matters, because
        // later leaves are painted in front of earlier ones.
        const bool dark = i >= 6;
        c.path(leafPath(from, tip, leaf.width * size), inked(dark ? ink::leafShade : ink::leaf));
        const Point vein{from.x + (tip.x - from.x) * 0.7, from.y + (tip.y - from.y) * 0.7};
        c.line(from, vein, stroke(dark ? ink::leaf : ink::leafShade, 2));
    }
    // The pot: a tapered tub with a rim.
    const double halfTop = 52 * size;
    const double halfBottom = 38 * size;
    c.polygon({{base.x - halfTop, potTop + 14 * size},
               {base.x + halfTop, potTop + 14 * size},
               {base.x + halfBottom, base.y},
               {base.x - halfBottom, base.y}},
              inked(ink::pot));
    c.polygon({{base.x + halfTop * 0.45, potTop + 14 * size},
               {base.x + halfTop - 2, potTop + 14 * size},
               {base.x + halfBottom - 2, base.y - 2},
               {base.x + halfBottom * 0.4, base.y - 2}},
              solid(ink::potShade));
    c.rect(base.x - halfTop - 6 * size, potTop, (halfTop + 6 * size) * 2, 20 * size, 6 * size,
           inked(ink::pot));
    c.rect(base.x - halfTop, potTop + 4 * size, halfTop * 0.8, 5 * size, 2.5 * size,
           solid(ink::tomatoLight, 0.8));
}

void wallClock(Canvas& c, Point centre, double r) {
    c.circle({centre.x + 4, centre.y + 6}, r + 4, solid(ink::outline, 0.12));
    c.circle(centre, r + 8, inked(ink::tomato));
    c.circle(centre, r, inked(ink::white));
    for (int i = 0; i < 12; ++i) {
        const double a = i * std::numbers::pi / 6;
        // Angle 0 is three o'clock and a step is 30 degrees, so every third mark falls on 3, 6, 9
        // or 12 and is drawn longer and thicker.
        const double inner = (i % 3 == 0) ? r - 12 : r - 7;
        c.line({centre.x + std::cos(a) * inner, centre.y + std::sin(a) * inner},
               {centre.x + std::cos(a) * (r - 3), centre.y + std::sin(a) * (r - 3)},
               stroke(ink::outline, i % 3 == 0 ? 3.5 : 2));
    }
    c.line(centre, {centre.x + r * 0.35, centre.y - r * 0.45}, stroke(ink::outline, 5));
    c.line(centre, {centre.x - r * 0.1, centre.y + r * 0.7}, stroke(ink::outline, 3.5));
    c.circle(centre, 5, solid(ink::tomato));
    c.ellipse({centre.x - r * 0.45, centre.y - r * 0.55}, r * 0.18, r * 0.09,
              solid(ink::tomatoLight, 0.9));
}

// A sunburst "special offer" sticker on the wall.
void offerSticker(Canvas& c, Point centre, double r) {
    // The shadow is the same star built round a centre moved by (4, 6). The inner radius of 0.8 r
    // keeps the notches clear of the red disc, which has a radius of 0.62 r.
    c.polygon(starPoints({centre.x + 4, centre.y + 6}, r, r * 0.8, 14), solid(ink::outline, 0.12));
    c.polygon(starPoints(centre, r, r * 0.8, 14), inked(ink::sunflower));
    c.circle(centre, r * 0.62, inked(ink::tomato));
    c.circle(centre, r * 0.48, stroke(ink::white, 3, 0.9));
    c.polygon(starPoints(centre, r * 0.3, r * 0.13, 5), solid(ink::white));
}

// A small framed landscape picture.
void framedPicture(Canvas& c, double x, double y, double w, double h) {
    c.rect(x + 4, y + 6, w, h, 6, solid(ink::outline, 0.12));
    c.rect(x, y, w, h, 6, inked(ink::wood));
    c.rect(x + 12, y + 12, w - 24, h - 24, 2, inked(ink::skyLight, 2.5));
    c.circle({x + w - 34, y + 38}, 10, solid(ink::sunflower));
    PathBuilder hill;
    hill.moveTo({x + 13.5, y + h - 13.5})
        .lineTo({x + 13.5, y + h - 44})
        .quadTo({x + w * 0.35, y + h - 74}, {x + w * 0.6, y + h - 48})
        .quadTo({x + w * 0.8, y + h - 62}, {x + w - 13.5, y + h - 40})
        .lineTo({x + w - 13.5, y + h - 13.5})
        .close();
    c.path(hill.str(), solid(ink::leaf));
    outlineRect(c, x + 12, y + 12, w - 24, h - 24, 2, 2.5);
}

// One shelf board: a lit top face, a teal front and a white price strip with a label under
// each of its five places from `firstLabel` on, `labels` of them: one label for each good.
void shelfBoard(Canvas& c, double left, double right, double top, bool castsShadow,
                int firstLabel = 0, int labels = 5) {
    const double w = right - left;
    // The shadow falls on the panel below, starting at top + 40, because the three bands of 8, 18
    // and 14 make the board 40 high.
    if (castsShadow) c.rect(left, top + 40, w, 14, 0, solid(ink::tealShade, 0.25));
    c.rect(left, top, w, 8, 0, solid(ink::tealLight));
    c.rect(left, top + 8, w, 18, 0, solid(ink::teal));
    c.rect(left, top + 26, w, 14, 0, solid(ink::white));
    c.line({left, top + 8}, {right, top + 8}, stroke(ink::tealShade, 2));
    c.line({left, top + 26}, {right, top + 26}, stroke(ink::outline, 2));
    outlineRect(c, left, top, w, 40, 2);
    static const std::string_view kLabels[] = {ink::sunflower, ink::skyLight, ink::tomatoLight,
                                               ink::greenLight, ink::sunflower};
    // `i` is the place, not a count, so colour and position stay tied to it: `firstLabel` 1 with 3
    // labels draws places 1, 2 and 3. The test against 5 keeps the index inside the table, and
    // zero labels draw nothing.
    for (int i = firstLabel; i < firstLabel + labels && i < 5; ++i) {
        const double cx = left + w * (i + 0.5) / 5;
        c.rect(cx - 24, top + 29, 48, 8, 2, inked(kLabels[i], 1.5));
    }
}

// Nested shopping baskets standing in a bottom-shelf place that no good takes, so that the
// stop with fewer goods has no gap on its shelf. `baseY` is the shelf top they stand on.
void basketStack(Canvas& c, double cx, double baseY) {
    constexpr double kTop = 100, kBottom = 78, kHeight = 40, kNest = 15;
    softShadow(c, {cx, baseY - 2}, 52, 6, 0.25);
    for (int i = 0; i < 3; ++i) {
        // The lowest basket is painted first and the next ones are 15 higher each, covering most
        // of the one below but leaving a strip at its foot and the ends of its rim.
        const double bottom = baseY - i * kNest;
        const double top = bottom - kHeight;
        c.polygon({{cx - kBottom / 2, bottom},
                   {cx + kBottom / 2, bottom},
                   {cx + kTop / 2, top},
                   {cx - kTop / 2, top}},
                  inked(i == 2 ? ink::tomato : ink::tomatoShade, 2.5));
        if (i == 2) {
            for (int slit = -2; slit <= 2; ++slit) {
                const double x = cx + slit * 15;
                // The lower end is pulled 4 percent towards the middle, an offset of 30 becoming
                // 28.8, so the slits lean with the tapering sides.
                c.line({x, top + 12}, {x * 0.96 + cx * 0.04, bottom - 8},
                       stroke(ink::tomatoShade, 4));
            }
        }
        c.rect(cx - kTop / 2 - 4, top - 6, kTop + 8, 10, 4, inked(ink::tomatoLight, 2.5));
    }
    // The top basket's handle, folded back over its rim.
    const double rim = baseY - 2 * kNest - kHeight - 6;
    PathBuilder handle;
    handle.moveTo({cx - 34, rim}).quadTo({cx, rim - 38}, {cx + 34, rim});
    c.path(handle.str(), stroke(ink::outline, 9));
    c.path(handle.str(), stroke(ink::greyLight, 5));
}

// One teal shelf unit across a stop, standing on the floor at `floorY`, priced for the goods
// of stop `stop`: two full shelves, and on the bottom one the places after the first (the
// trolley stands before it).
void shelfUnit(Canvas& c, double stopX, int stop) {
    const double left = stopX + 150;
    const double right = stopX + 1130;
    // The unit's foot is fixed here. aisleWall() starts its floor at 580, so the unit stands 24 px
    // out from the wall's foot.
    const double bottom = 604;
    softShadow(c, {(left + right) / 2, bottom}, 540, 16, 0.3);
    // Back panel, lighter at the top where the lamps shine.
    const std::string back =
        c.linearGradient({0, 0}, {0, 1}, {{0, std::string(ink::tealPale)}, {1, "#B6E4DC"}});
    c.rect(left, 170, right - left, bottom - 170, 0, solid(back));
    c.rect(left + 40, 176, right - left - 80, 12, 0, solid(ink::tealShade, 0.25));
    for (int row = 0; row < 2; ++row)
        shelfBoard(c, left + 36, right - 36, AisleLayout::kShelfTop[row], true);
    // Two full shelves hold ten goods, and the rest go on the bottom one from place 1 on. With 13
    // goods there are 3, which get labels at places 1 to 3, and place 4 gets baskets. A stop needs
    // at least 10 goods, or the count turns negative and the basket loop starts too far left.
    const int bottomGoods = goodsAtStop(stop) - 10;
    shelfBoard(c, left + 36, right - 36, AisleLayout::kShelfTop[2], false, 1, bottomGoods);
    const double span = AisleLayout::kGoodsRight - AisleLayout::kGoodsLeft;
    // The position is the middle of that fifth of the goods area, span * (place + 0.5) / 5 written
    // with whole numbers, so the baskets stand where a good in that place would.
    for (int place = 1 + bottomGoods; place < 5; ++place)
        basketStack(c, stopX + AisleLayout::kGoodsLeft + span * (2 * place + 1) / 10,
                    AisleLayout::kShelfTop[2]);
    // The uprights on both sides.
    for (double ux : {left, right - 40}) {
        // The uprights come after the boards and overlap their ends by 4 px, hiding them; the
        // crown then covers the tops of the uprights in the same way.
        c.rect(ux, 160, 40, bottom - 160, 6, solid(ink::teal));
        c.rect(ux + 28, 164, 10, bottom - 168, 4, solid(ink::tealShade));
        c.line({ux + 12, 190}, {ux + 12, bottom - 20}, stroke(ink::white, 4));
        outlineRect(c, ux, 160, 40, bottom - 160, 6);
    }
    // The crown with its white trim.
    c.rect(left - 16, 138, right - left + 32, 40, 8, solid(ink::teal));
    c.rect(left - 16, 164, right - left + 32, 14, 6, solid(ink::tealShade));
    c.rect(left - 4, 150, right - left + 8, 6, 3, solid(ink::white));
    c.rect(left, 141, right - left, 4, 2, solid(ink::tealLight));
    outlineRect(c, left - 16, 138, right - left + 32, 40, 8);
    // A kick plate along the bottom.
    c.rect(left + 36, bottom - 4, right - left - 72, 4, 0, solid(ink::tealShade));
}

// The blank hanging sign over a stop; the stop's name is written on it by the game.
void hangingSign(Canvas& c, double x, double y, double w, double h) {
    for (double rx : {x + 60, x + w - 60}) {
        // The rods start at the beam's lower edge and end 4 px below the board's top, where the
        // board painted over them hides their ends.
        c.line({rx, 26}, {rx, y - 8}, stroke(ink::outline, 3));
        c.circle({rx, 30}, 5, inked(ink::steel, 2));
    }
    c.rect(x - 6, y - 4, w + 20, h + 22, 14, solid(ink::outline, 0.12));
    c.rect(x - 12, y - 12, w + 24, h + 24, 14, solid(ink::wood));
    c.rect(x - 12, y + h + 2, w + 24, 10, 6, solid(ink::woodShade));
    c.rect(x - 6, y - 9, w + 12, 4, 2, solid(ink::woodLight));
    outlineRect(c, x - 12, y - 12, w + 24, h + 24, 14);
    // The panel takes exactly the given box and the wooden frame lies 12 px outside it, so the
    // caller has to leave that much room around the sign.
    c.rect(x, y, w, h, 8, inked("#FFFDF6", 2.5));
    for (double nx : {x - 4, x + w + 4}) {
        c.circle({nx, y + h / 2}, 3.5, solid(ink::woodShade));
    }
}

SvgAsset aisleWall() {
    constexpr int kW = AisleLayout::kStopWidth * AisleLayout::kStops;
    constexpr int kH = 720;
    constexpr double kFloorY = 580;
    Canvas c(kW, kH);
    // Painting runs from the back forwards, because later shapes cover earlier ones: wall, floor,
    // shelves, what stands between them, the beam, then what hangs from it.
    wallpaper(c, 0, 0, kW, kFloorY);
    wainscot(c, 0, 446, kW, kFloorY);
    floorTiles(c, kFloorY, kW, kH - kFloorY);
    for (int stop = 0; stop < AisleLayout::kStops; ++stop) {
        shelfUnit(c, stop * AisleLayout::kStopWidth, stop);
    }
    // Between the stops: a clock on the wall and a plant on the floor.
    for (int seam = 1; seam < AisleLayout::kStops; ++seam) {
        // Seams 1 to kStops - 1 lie between two stops. The outer ends of the wall have no
        // neighbour and get the sticker and the picture instead.
        const double x = seam * AisleLayout::kStopWidth;
        wallClock(c, {x, 270}, 46);
        // The foot at 640 is lower than the shelves' 604, so the plant stands nearer the viewer
        // and has to be painted after them.
        plant(c, {x, 640}, 1.0);
    }
    offerSticker(c, {75, 300}, 54);
    framedPicture(c, kW - 130, 230, 110, 140);
    ceilingBeam(c, kW);
    for (int stop = 0; stop < AisleLayout::kStops; ++stop) {
        const double x = stop * AisleLayout::kStopWidth;
        pendantLamp(c, x + 250, 26, 44);
        pendantLamp(c, x + 1030, 26, 44);
        hangingSign(c, x + AisleLayout::kSign.x, AisleLayout::kSign.y, AisleLayout::kSign.w,
                    AisleLayout::kSign.h);
    }
    return c.finish("aisle_wall");
}

// A shop window with a sunny street outside.
void shopWindow(Canvas& c, double x, double y, double w, double h) {
    // The given box is the glass. The frame takes 18 px more on each side and the awning rises to
    // about 84 above it, so both need room on the wall.
    c.rect(x - 18, y - 18, w + 36, h + 36, 12, inked(ink::wood));
    c.rect(x - 18, y + h + 6, w + 36, 12, 6, solid(ink::woodShade));
    const std::string sky =
        c.linearGradient({0, 0}, {0, 1}, {{0, "#8ED6F5"}, {1, std::string(ink::skyLight)}});
    c.rect(x, y, w, h, 4, solid(sky));
    // Clouds.
    for (Point p : {Point{x + 100, y + 44}, Point{x + 340, y + 64}}) {
        c.ellipse(p, 46, 18, solid(ink::white));
        c.circle({p.x - 14, p.y - 12}, 20, solid(ink::white));
        c.circle({p.x + 16, p.y - 16}, 24, solid(ink::white));
    }
    // Houses across the street.
    struct House {
        double x;
        double w;
        double h;
        std::string_view wall;
        std::string_view roof;
    };
    static const House kHouses[] = {{20, 120, 100, "#FFD9B3", "#D9483A"},
                                    {150, 100, 124, "#CDEBD9", "#3592BC"},
                                    {262, 130, 92, "#FFE9A8", "#B9783F"},
                                    {400, 96, 116, "#F9D0D8", "#1E8277"}};
    const double ground = y + h - 60;
    for (const House& house : kHouses) {
        const double hx = x + house.x;
        // Nothing clips the street to the window, so a house that would pass the right edge is
        // left out. In a window 470 wide the fourth, ending at 496, is dropped.
        if (hx + house.w > x + w) continue;
        c.rect(hx, ground - house.h, house.w, house.h, 0, inked(house.wall, 2.5));
        c.polygon({{hx - 8, ground - house.h},
                   {hx + house.w / 2, ground - house.h - 40},
                   {hx + house.w + 8, ground - house.h}},
                  inked(house.roof, 2.5));
        // A window is placed only if more than 24 px of house remain from its left edge: a house
        // 120 wide gets two, at 16 and 56, and one of 130 gets three.
        for (double wx = hx + 16; wx + 24 < hx + house.w; wx += 40) {
            c.rect(wx, ground - house.h + 24, 22, 26, 2, inked(ink::skyLight, 2));
        }
    }
    // A tree and the pavement.
    c.rect(x + w - 70, ground - 70, 14, 70, 3, inked(ink::woodShade, 2.5));
    c.circle({x + w - 63, ground - 96}, 40, inked(ink::leaf, 2.5));
    c.circle({x + w - 78, ground - 108}, 14, solid(ink::greenLight, 0.7));
    c.rect(x, ground, w, 60, 0, solid("#D8D4CC"));
    c.rect(x, ground, w, 10, 0, solid("#BDB7AC"));
    c.line({x, ground}, {x + w, ground}, stroke(ink::outline, 2.5));
    // Glass sheen and the window bars.
    c.polygon({{x + 40, y}, {x + 110, y}, {x + 10, y + 130}, {x, y + 130}, {x, y + 52}},
              solid(ink::white, 0.35));
    c.line({x + w / 2, y}, {x + w / 2, y + h}, stroke(ink::wood, 14));
    c.line({x + w / 2 - 7, y}, {x + w / 2 - 7, y + h}, stroke(ink::outline, 2));
    c.line({x + w / 2 + 7, y}, {x + w / 2 + 7, y + h}, stroke(ink::outline, 2));
    outlineRect(c, x, y, w, h, 4);
    // A striped awning over the window.
    const double top = y - 74;
    const int stripes = 10;
    // The awning reaches 30 px past the glass on each side, so with a width of 470 the ten stripes
    // are 53 wide.
    const double sw = (w + 60) / stripes;
    for (int i = 0; i < stripes; ++i) {
        const double sx = x - 30 + i * sw;
        PathBuilder b;
        // The lower edge runs right to left with rx half the stripe's width, so the clockwise arc
        // is a half ellipse hanging down, about 22 px deep for a stripe of 53.
        b.moveTo({sx, top})
            .lineTo({sx + sw, top})
            .lineTo({sx + sw, top + 36})
            .arcTo(sw / 2, sw / 2.4, false, true, {sx, top + 36})
            .close();
        c.path(b.str(), inked(i % 2 == 0 ? ink::tomato : ink::white, 2.5));
    }
    c.rect(x - 34, top - 10, w + 68, 14, 6, inked(ink::tomatoShade));
}

// A back-wall shelf with jars and boxes, softer than the aisle so the counter reads first.
void backShelf(Canvas& c, double x, double y, double w, double h) {
    c.rect(x, y, w, h, 6, inked(ink::tealPale));
    // Upper faces of the two boards. The second leaves 14 px, a board's thickness, so that it ends
    // level with the cabinet.
    const double boards[] = {y + h * 0.48, y + h - 14};
    struct Item {
        double dx;
        double w;
        double h;
        std::string_view colour;
        bool jar;
    };
    static const Item kTop[] = {
        {20, 60, 90, ink::tomato, false},     {88, 46, 70, ink::sky, true},
        {142, 60, 96, ink::sunflower, false}, {212, 46, 66, ink::green, true},
        {266, 60, 84, ink::sky, false},       {334, 46, 70, ink::tomato, true}};
    for (int row = 0; row < 2; ++row) {
        const double board = boards[row];
        for (const Item& item : kTop) {
            // The margin of 20 also takes in the 14 px shift of the lower row, which the test
            // itself does not add. At a width of 380 the last jar, ending at 380, is left out of
            // both rows.
            if (item.dx + item.w > w - 20) continue;
            const double ix = x + item.dx + row * 14;
            const double ih = item.h * (row == 0 ? 1.0 : 0.9);
            if (item.jar) {
                c.rect(ix, board - ih, item.w, ih, 12, inked(ink::white, 2.5));
                c.rect(ix + 5, board - ih * 0.62, item.w - 10, ih * 0.55, 8,
                       solid(item.colour, 0.85));
                c.rect(ix + 4, board - ih - 10, item.w - 8, 14, 4, inked(ink::woodShade, 2.5));
            } else {
                c.rect(ix, board - ih, item.w, ih, 4, inked(item.colour, 2.5));
                c.rect(ix + 8, board - ih * 0.7, item.w - 16, ih * 0.32, 4,
                       solid(ink::white, 0.85));
                c.rect(ix + item.w - 12, board - ih + 2, 10, ih - 4, 0, solid(ink::outline, 0.15));
            }
        }
        // The board follows its goods so that it covers the outlines at their feet.
        c.rect(x - 8, board, w + 16, 14, 4, inked(ink::teal));
        c.line({x - 6, board + 10}, {x + w + 6, board + 10}, stroke(ink::white, 3));
    }
}

SvgAsset counterBackground() {
    constexpr int kW = 1280;
    constexpr int kH = 720;
    Canvas c(kW, kH);
    // The next three calls have to agree on 600, the line where wall meets floor.
    wallpaper(c, 0, 0, kW, 600);
    wainscot(c, 0, 420, kW, 600);
    floorTiles(c, 600, kW, kH - 600);
    shopWindow(c, 110, 130, 470, 250);
    backShelf(c, 820, 150, 380, 250);
    wallClock(c, {700, 200}, 40);
    ceilingBeam(c, kW);
    pendantLamp(c, 1010, 26, 20);
    return c.finish("counter_bg");
}

SvgAsset counterDesk() {
    constexpr int kW = 1280;
    constexpr int kH = 260;
    Canvas c(kW, kH);
    // The front: teal panels with white trims.
    c.rect(14, 30, kW - 28, kH - 30, 0, inked(ink::teal));
    c.rect(14, 44, kW - 28, 14, 0, solid(ink::outline, 0.15));
    const int panels = 4;
    // Four panels and five gaps of 40 fill the front: (1280 - 28 - 200) / 4 = 263. The panels
    // start at 54, 357, 660 and 963, and the last ends 40 short of the front's side.
    const double panelW = (kW - 28 - 40.0 * (panels + 1)) / panels;
    for (int i = 0; i < panels; ++i) {
        const double px = 14 + 40 + i * (panelW + 40);
        c.rect(px, 70, panelW, 136, 12, solid("#27A394"));
        c.rect(px, 70, panelW, 16, 8, solid(ink::tealShade));
        c.rect(px + 10, 190, panelW - 20, 8, 4, solid(ink::tealLight, 0.6));
        c.rect(px - 6, 64, panelW + 12, 148, 16, stroke(ink::white, 5));
    }
    c.rect(14, kH - 26, kW - 28, 26, 0, solid(ink::tealShade));
    c.line({14, kH - 26}, {kW - 14, kH - 26}, stroke(ink::outline, 2.5));
    c.line({14, kH - 34}, {kW - 14, kH - 34}, stroke(ink::white, 3));
    outlineRect(c, 14, 30, kW - 28, kH - 30, 0);
    // The wooden worktop overhanging the front.
    c.rect(0, 4, kW, 34, 10, solid(ink::wood));
    c.rect(0, 24, kW, 14, 7, solid(ink::woodShade));
    c.rect(12, 9, kW - 24, 5, 2.5, solid(ink::woodLight));
    outlineRect(c, 0, 4, kW, 34, 10);
    return c.finish("counter_desk");
}

}  // namespace

void addScenery(SvgAssets& out) {
    out.push_back(aisleWall());
    out.push_back(counterBackground());
    out.push_back(counterDesk());
}

}  // namespace tilltime::art::parts
