/*
 * Resizes, crops, turns, tints and measures pictures and paints onto surfaces on the CPU, reading
 * pixels as 32-bit words with alpha in the top byte, then red, green and blue. The copying
 * functions return a new surface and leave their source as it was. Those that filter, scaled and
 * turnedCopy, convert first, work on premultiplied colour and go back to straight alpha at the
 * end; the others take kPixelFormat for granted. The drawing functions write into the caller's
 * surface, cut to a clip and to the surface itself, and a turned rectangle goes through fillRect
 * one row at a time.
 */
#include "backends/sdl/surface_ops.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <numbers>
#include <vector>

namespace tilltime::sdl {

namespace {

// Steps by the pitch in bytes, since a surface's rows may be padded beyond w * 4. Nothing is
// checked here: callers keep y from 0 to h - 1.
Uint32* row(SDL_Surface* s, int y) {
    return reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
}

// Cuts `area` to the surface; false when nothing of it is left.
bool withinSurface(SDL_Surface* s, SDL_Rect& area) {
    // The clip overloads take any rectangle from the caller, so this cut is what keeps the raw row
    // writes inside the pixel memory.
    const SDL_Rect all{0, 0, s->w, s->h};
    return SDL_IntersectRect(&area, &all, &area);
}

// Scales each colour channel by its pixel's alpha, in place, so that averaging neighbours weighs
// them by how much they show. The division truncates: 200 at alpha 128 becomes 25600 / 255 = 100,
// and unpremultiply brings that back as 199.
void premultiply(SDL_Surface* s) {
    for (int y = 0; y < s->h; ++y) {
        Uint32* p = row(s, y);
        for (int x = 0; x < s->w; ++x) {
            const Uint32 v = p[x], a = v >> 24;
            const Uint32 r = ((v >> 16) & 0xff) * a / 255, g = ((v >> 8) & 0xff) * a / 255,
                         b = (v & 0xff) * a / 255;
            p[x] = (a << 24) | (r << 16) | (g << 8) | b;
        }
    }
}

// Undoes premultiply in place, once filtering is over. The low bits lost at small alpha do not
// come back, so running the pair without need costs colour.
void unpremultiply(SDL_Surface* s) {
    for (int y = 0; y < s->h; ++y) {
        Uint32* p = row(s, y);
        for (int x = 0; x < s->w; ++x) {
            const Uint32 v = p[x], a = v >> 24;
            // Alpha 0 would divide by zero, and at 255 the colour is the same either way.
            if (a == 0 || a == 255) continue;
            // A channel above its alpha would come out over 255 and spill into the next channel's
            // bits, hence the cap: 130 at alpha 128 gives 258, stored as 255.
            auto un = [a](Uint32 c) { return c * 255 / a > 255 ? 255u : c * 255 / a; };
            p[x] = (a << 24) | (un((v >> 16) & 0xff) << 16) | (un((v >> 8) & 0xff) << 8) |
                   un(v & 0xff);
        }
    }
}

// Half the size, each pixel the average of a 2x2 block.
SurfacePtr halved(SDL_Surface* s) {
    // An odd last column or row is dropped: 5 wide becomes 2, made from columns 0 to 3. A side
    // never falls below 1, and the clamps below then read that single row or column twice.
    const int w = s->w / 2 > 0 ? s->w / 2 : 1, h = s->h / 2 > 0 ? s->h / 2 : 1;
    SurfacePtr out(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, kPixelFormat));
    if (!out) return nullptr;
    for (int y = 0; y < h; ++y) {
        const Uint32* a = row(s, 2 * y < s->h ? 2 * y : s->h - 1);
        const Uint32* b = row(s, 2 * y + 1 < s->h ? 2 * y + 1 : s->h - 1);
        Uint32* o = row(out.get(), y);
        for (int x = 0; x < w; ++x) {
            const int x0 = 2 * x < s->w ? 2 * x : s->w - 1;
            const int x1 = 2 * x + 1 < s->w ? 2 * x + 1 : s->w - 1;
            const Uint32 px[4] = {a[x0], a[x1], b[x0], b[x1]};
            Uint32 result = 0;
            for (int shift = 0; shift < 32; shift += 8) {
                // Adding half the divisor rounds to nearest: 1, 2, 2, 2 sum to 7, and 9 / 4 gives
                // 2. The most it can reach is 1022 / 4 = 255, so no channel runs into its
                // neighbour.
                Uint32 sum = 2;  // rounds
                for (const Uint32 v : px) sum += (v >> shift) & 0xff;
                result |= (sum / 4) << shift;
            }
            o[x] = result;
        }
    }
    return out;
}

}  // namespace

// Makes a new surface even when the source is in kPixelFormat already, which lets scaled and
// turnedCopy premultiply the result in place without touching the caller's picture.
SurfacePtr converted(SDL_Surface* source) {
    return SurfacePtr(SDL_ConvertSurfaceFormat(source, kPixelFormat, 0));
}

// Halves while both sides are at least twice the target, then lets one linear stretch do the rest.
// From 1000 x 800 to 200 x 100 it goes by 500 x 400 to 250 x 200, where the width is under 400,
// and stretches from there. The stretch blends few neighbouring pixels, so a large reduction
// without the halving would skip over much of the source.
SurfacePtr scaled(SDL_Surface* source, int width, int height) {
    SurfacePtr work = converted(source);
    if (!work || width <= 0 || height <= 0) return nullptr;
    // Must come before premultiply: at the right size the plain conversion is returned, with no
    // rounding loss.
    if (work->w == width && work->h == height) return work;
    premultiply(work.get());
    while (work->w >= 2 * width && work->h >= 2 * height) {
        work = halved(work.get());
        if (!work) return nullptr;
    }
    SurfacePtr out(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, kPixelFormat));
    if (!out) return nullptr;
    // Still premultiplied at this point; the straight alpha that callers expect is restored just
    // after.
    if (SDL_SoftStretchLinear(work.get(), nullptr, out.get(), nullptr) != 0) return nullptr;
    unpremultiply(out.get());
    return out;
}

// Cuts the part to the picture first, so a part that sticks out gives a smaller result than asked
// for, and one wholly outside gives nullptr. Pixels are copied as whole words, with no conversion.
SurfacePtr cropped(SDL_Surface* source, const SDL_Rect& part) {
    const SDL_Rect whole{0, 0, source->w, source->h};
    SDL_Rect area;
    if (!SDL_IntersectRect(&part, &whole, &area)) return nullptr;
    SurfacePtr out(SDL_CreateRGBSurfaceWithFormat(0, area.w, area.h, 32, kPixelFormat));
    if (!out) return nullptr;
    for (int y = 0; y < area.h; ++y)
        std::copy_n(row(source, area.y + y) + area.x, area.w, row(out.get(), y));
    return out;
}

// Goes over the result's pixels and asks where each came from in the source, so the result has no
// holes, then blends the four source pixels around that point.
SurfacePtr turnedCopy(SDL_Surface* source, float angle, bool flipX, bool flipY) {
    SurfacePtr work = converted(source);
    if (!work || work->w <= 0 || work->h <= 0) return nullptr;
    premultiply(work.get());
    const double rad = angle * std::numbers::pi / 180;
    const double cs = std::cos(rad), sn = std::sin(rad);
    const int w = work->w, h = work->h;
    // The turned box, and a pixel around it for the soft edge.
    const int boxW = static_cast<int>(std::ceil(std::abs(w * cs) + std::abs(h * sn) - 1e-6)) + 2;
    // The 1e-6 absorbs the rounding of cos and sin: at 90 degrees a 100 x 50 picture spans a hair
    // over 50 across, which would round up to 51. With the border the box is 52 x 102.
    const int boxH = static_cast<int>(std::ceil(std::abs(w * sn) + std::abs(h * cs) - 1e-6)) + 2;
    SurfacePtr out(SDL_CreateRGBSurfaceWithFormat(0, boxW, boxH, 32, kPixelFormat));
    if (!out) return nullptr;
    // The loop below skips pixels that lie outside the picture, so they have to start out
    // see-through.
    SDL_FillRect(out.get(), nullptr, 0);
    // Outside the picture reads as see-through, which is what fades the border pixels into a soft
    // edge.
    auto texel = [&](int x, int y) -> Uint32 {
        return x < 0 || y < 0 || x >= w || y >= h ? 0 : row(work.get(), y)[x];
    };
    for (int y = 0; y < boxH; ++y) {
        Uint32* to = row(out.get(), y);
        // Measured from the box's middle to the pixel's centre, hence the 0.5. The 0.5 taken off
        // again below makes whole numbers fall on source pixel centres: for a picture 4 wide, the
        // middle maps to 1.5, halfway between pixels 1 and 2.
        const double py = y + 0.5 - boxH / 2.0;
        for (int x = 0; x < boxW; ++x) {
            const double px = x + 0.5 - boxW / 2.0;
            // Back from the screen into the picture: the turn undone, then the mirror.
            double sx = px * cs + py * sn + w / 2.0 - 0.5;
            double sy = -px * sn + py * cs + h / 2.0 - 0.5;
            // Pixel 0 swaps with pixel w - 1. Done in source coordinates, after the turn is
            // undone, so the picture is mirrored along its own axes whatever the angle.
            if (flipX) sx = w - 1 - sx;
            if (flipY) sy = h - 1 - sy;
            const double fx0 = std::floor(sx), fy0 = std::floor(sy);
            // None of the four taps would be inside. At -1 the second tap still reaches pixel 0,
            // so that column and row are kept.
            if (fx0 < -1 || fy0 < -1 || fx0 >= w || fy0 >= h) continue;
            const int x0 = static_cast<int>(fx0), y0 = static_cast<int>(fy0);
            const double fx = sx - fx0, fy = sy - fy0;
            const Uint32 taps[4] = {texel(x0, y0), texel(x0 + 1, y0), texel(x0, y0 + 1),
                                    texel(x0 + 1, y0 + 1)};
            const double weights[4] = {(1 - fx) * (1 - fy), fx * (1 - fy), (1 - fx) * fy, fx * fy};
            Uint32 result = 0;
            for (int shift = 0; shift < 32; shift += 8) {
                double sum = 0.5;  // rounds
                for (int i = 0; i < 4; ++i) sum += weights[i] * ((taps[i] >> shift) & 0xff);
                result |= static_cast<Uint32>(std::min(sum, 255.0)) << shift;
            }
            to[x] = result;
        }
    }
    unpremultiply(out.get());
    return out;
}

// Truncating multiply on straight alpha, channel by channel: a white pixel takes the tint's colour
// exactly, and alpha 128 under a tint alpha of 128 becomes 16384 / 255 = 64.
SurfacePtr tintedCopy(SDL_Surface* white, SDL_Color color) {
    SurfacePtr out(SDL_CreateRGBSurfaceWithFormat(0, white->w, white->h, 32, kPixelFormat));
    if (!out) return nullptr;
    const Uint32 r = color.r, g = color.g, b = color.b, a = color.a;
    for (int y = 0; y < white->h; ++y) {
        const Uint32* from = row(white, y);
        Uint32* to = row(out.get(), y);
        for (int x = 0; x < white->w; ++x) {
            const Uint32 v = from[x];
            to[x] = (((v >> 24) * a / 255) << 24) | ((((v >> 16) & 0xff) * r / 255) << 16) |
                    ((((v >> 8) & 0xff) * g / 255) << 8) | ((v & 0xff) * b / 255);
        }
    }
    // Has a later SDL blit of the copy blend by its alpha instead of replacing what is there.
    SDL_SetSurfaceBlendMode(out.get(), SDL_BLENDMODE_BLEND);
    return out;
}

// Merges the two layers ahead of time with the usual "over" rule, so that drawing the result once
// replaces drawing outline and fill in turn. Parts of the fill outside the outline's bounds are
// dropped, and x and y may be negative.
SurfacePtr fillOverOutline(SDL_Surface* outline, SDL_Color outlineTint, SDL_Surface* fill,
                           SDL_Color fillTint, int x, int y) {
    SurfacePtr out(SDL_CreateRGBSurfaceWithFormat(0, outline->w, outline->h, 32, kPixelFormat));
    if (!out) return nullptr;
    // A pixel tinted, as fractions: colour and alpha.
    struct Tinted {
        float r, g, b, a;
    };
    // 65025 is 255 * 255, the largest product of a channel and its tint, so the results run from 0
    // to 1.
    const auto tinted = [](Uint32 v, SDL_Color t) {
        return Tinted{((v >> 16) & 0xff) * t.r / 65025.0f, ((v >> 8) & 0xff) * t.g / 65025.0f,
                      (v & 0xff) * t.b / 65025.0f, (v >> 24) * t.a / 65025.0f};
    };
    const auto byte = [](float f) {
        return static_cast<Uint32>(std::lround(std::clamp(f, 0.0f, 1.0f) * 255));
    };
    for (int line = 0; line < outline->h; ++line) {
        const Uint32* under = row(outline, line);
        Uint32* to = row(out.get(), line);
        const int fy = line - y;
        // Null on lines the fill does not reach; those pixels then take a fill of zero alpha and
        // show the outline alone.
        const Uint32* above = fy >= 0 && fy < fill->h ? row(fill, fy) : nullptr;
        for (int col = 0; col < outline->w; ++col) {
            const Tinted o = tinted(under[col], outlineTint);
            const int fx = col - x;
            const Tinted f =
                above && fx >= 0 && fx < fill->w ? tinted(above[fx], fillTint) : Tinted{0, 0, 0, 0};
            // With both layers at 0.5 the result is 0.5 + 0.5 * 0.5 = 0.75, and the colour is two
            // thirds fill (0.5 / 0.75) and one third outline (0.25 / 0.75).
            const float a = f.a + o.a * (1 - f.a);
            // Nothing shows here, and the mix below divides by this alpha.
            if (a <= 0) {
                to[col] = 0;
                continue;
            }
            const auto mixed = [&](float fc, float oc) {
                return byte((fc * f.a + oc * o.a * (1 - f.a)) / a);
            };
            to[col] =
                byte(a) << 24 | mixed(f.r, o.r) << 16 | mixed(f.g, o.g) << 8 | mixed(f.b, o.b);
        }
    }
    return out;
}

namespace {

SDL_Rect clipOf(SDL_Surface* surface) {
    SDL_Rect clip;
    SDL_GetClipRect(surface, &clip);
    return clip;
}

}  // namespace

void fillRect(SDL_Surface* surface, const SDL_Rect& rect, SDL_Color color) {
    fillRect(surface, rect, color, clipOf(surface));
}

// Gives the drawn pixels full alpha whatever they had before, so it suits an opaque target such as
// a frame, not building up a see-through picture. An empty overlap or a colour of zero alpha draws
// nothing.
void fillRect(SDL_Surface* surface, const SDL_Rect& rect, SDL_Color color, const SDL_Rect& clip) {
    SDL_Rect area;
    if (!SDL_IntersectRect(&rect, &clip, &area) || !withinSurface(surface, area)) return;
    const Uint32 a = color.a;
    if (a == 0) return;
    if (a == 255) {
        // SDL_MapRGB sets the alpha bits to full, so this matches the 255 that the blending path
        // writes.
        const Uint32 fill = SDL_MapRGB(surface->format, color.r, color.g, color.b);
        for (int y = area.y; y < area.y + area.h; ++y)
            std::fill_n(row(surface, y) + area.x, area.w, fill);
        return;
    }
    // dst = dst * (1 - a) + colour * a, rounded, each channel in a 16-bit lane: eight pixels
    // at a time (the compiler's vectors), the rest one by one with red and blue in one word.
    const Uint32 keep = 255 - a;
    // The 0x80 in each lane is the rounding for the division by 255, done below as (v + (v >> 8))
    // >> 8. With 100 under 200 at alpha 128: 12700 + 25600 + 128 = 38428, plus 150, shifted down
    // gives 150. The largest v is 65025 + 128 = 65153, and 65407 after the addition, so a lane
    // never overflows its 16 bits.
    const Uint32 rb = ((color.r * a) << 16 | color.b * a) + 0x00800080u, g = color.g * a + 0x80u;
    using Bytes = std::uint8_t __attribute__((vector_size(32)));
    using Lanes = std::uint16_t __attribute__((vector_size(64)));
    Lanes add{}, opaque{};
    for (int i = 0; i < 32; i += 4) {  // bytes of a pixel in memory: blue, green, red, alpha
        add[i] = static_cast<std::uint16_t>(color.b * a + 0x80u);
        add[i + 1] = static_cast<std::uint16_t>(color.g * a + 0x80u);
        add[i + 2] = static_cast<std::uint16_t>(color.r * a + 0x80u);
        opaque[i + 3] = 0xff;
    }
    const auto keepLanes = static_cast<std::uint16_t>(keep);
    const int x0 = area.x, y0 = area.y, w = area.w,
              h = area.h;  // locals: loops the compiler can widen
    for (int y = y0; y < y0 + h; ++y) {
        Uint32* p = row(surface, y) + x0;
        int x = 0;
        // A row 20 wide takes two turns of this loop and four of the one after it.
        for (; x + 8 <= w; x += 8) {
            Bytes d;
            // memcpy because the row may start at any pixel, while a Bytes object accessed through
            // a cast pointer would have to be aligned to its full size.
            std::memcpy(&d, p + x, sizeof d);
            Lanes v = __builtin_convertvector(d, Lanes) * keepLanes + add;
            // The alpha lanes hold at most 255 after the shift, so the OR makes them exactly 255
            // and the narrowing below loses nothing.
            v = ((v + (v >> 8)) >> 8) | opaque;
            const Bytes out = __builtin_convertvector(v, Bytes);
            std::memcpy(p + x, &out, sizeof out);
        }
        for (; x < w; ++x) {
            const Uint32 d = p[x];
            // Red and blue sit 16 bits apart, so both products fit in one word without carrying
            // into each other. It has to give the same result as the vector loop, or a seam would
            // show where that one stops.
            Uint32 outRb = (d & 0x00ff00ffu) * keep + rb;
            outRb = ((outRb + ((outRb >> 8) & 0x00ff00ffu)) >> 8) & 0x00ff00ffu;
            Uint32 outG = ((d >> 8) & 0xffu) * keep + g;
            outG = ((outG + (outG >> 8)) >> 8) & 0xffu;
            p[x] = 0xff000000u | outRb | outG << 8;
        }
    }
}

void copyRows(SDL_Surface* from, const SDL_Rect* part, SDL_Surface* to, int x, int y) {
    copyRows(from, part, to, x, y, clipOf(to));
}

// Cuts twice, to the source and then to the target, and moves the other side by the same amount. A
// part starting at x = -5 placed at 100 lands at 105, since its first 5 columns do not exist; a
// clip starting at 110 then makes fromX 5. The rows go by memcpy, so the two areas must not
// overlap in memory.
void copyRows(SDL_Surface* from, const SDL_Rect* part, SDL_Surface* to, int x, int y,
              const SDL_Rect& clip) {
    const SDL_Rect whole{0, 0, from->w, from->h};
    SDL_Rect source;
    if (!SDL_IntersectRect(part ? part : &whole, &whole, &source)) return;
    // Where the part lands, cut to the clip; the source cut alike.
    const SDL_Rect landing{x + source.x - (part ? part->x : 0), y + source.y - (part ? part->y : 0),
                           source.w, source.h};
    SDL_Rect area;
    if (!SDL_IntersectRect(&landing, &clip, &area) || !withinSurface(to, area)) return;
    const int fromX = source.x + area.x - landing.x, fromY = source.y + area.y - landing.y;
    const auto bytes = static_cast<std::size_t>(area.w) * sizeof(Uint32);
    for (int r = 0; r < area.h; ++r)
        std::memcpy(row(to, area.y + r) + area.x, row(from, fromY + r) + fromX, bytes);
}

void fillTurnedRect(SDL_Surface* surface, float centerX, float centerY, float width, float height,
                    float angle, SDL_Color color) {
    fillTurnedRect(surface, centerX, centerY, width, height, angle, color, clipOf(surface));
}

// Works out, for each row the shape may touch, the run of pixels whose centres are inside, and
// hands it to fillRect, which does the clipping and blending. A pixel belongs to one run at most,
// so a see-through colour is not laid on twice.
void fillTurnedRect(SDL_Surface* surface, float centerX, float centerY, float width, float height,
                    float angle, SDL_Color color, const SDL_Rect& clip) {
    if (color.a == 0 || width <= 0 || height <= 0) return;
    const double turn = angle * std::numbers::pi / 180;
    const double c = std::cos(turn), s = std::sin(turn);
    const double hx = width / 2.0, hy = height / 2.0;
    const double reachY = std::abs(hx * s) + std::abs(hy * c);
    // Along a row, a point is within the rectangle where both of its distances from the
    // centre, along the rectangle's sides, are within half the side: two ranges of x.
    const auto within = [](double along, double per, double half, double& lo, double& hi) {
        // |along + per * dx| <= half
        if (std::abs(per) < 1e-12) {
            // The row runs parallel to this pair of sides, so dx changes nothing: the whole row is
            // in or out. Setting hi below lo marks it empty, and a later call can only narrow the
            // range further.
            if (std::abs(along) > half) hi = lo - 1;
            return;
        }
        double a = (-half - along) / per, b = (half - along) / per;
        // A negative per, as -s is for angles between 0 and 180, turns the two ends around.
        if (a > b) std::swap(a, b);
        lo = std::max(lo, a);
        hi = std::min(hi, b);
    };
    const int top = static_cast<int>(std::floor(centerY - reachY));
    const int bottom = static_cast<int>(std::ceil(centerY + reachY));
    for (int y = top; y <= bottom; ++y) {
        const double dy = y + 0.5 - centerY;
        double lo = -1e9, hi = 1e9;
        within(dy * s, c, hx, lo, hi);   // along the width: dx * cos + dy * sin
        within(dy * c, -s, hy, lo, hi);  // along the height: -dx * sin + dy * cos
        if (hi < lo) continue;
        // Rounds inward to pixel centres. Unturned, 10 wide about 50: lo and hi are -5 and 5,
        // first is ceil(44.5) = 45 and last is floor(54.5) = 54, ten pixels.
        const int first = static_cast<int>(std::ceil(centerX + lo - 0.5));
        const int last = static_cast<int>(std::floor(centerX + hi - 0.5));
        if (last >= first) fillRect(surface, {first, y, last - first + 1, 1}, color, clip);
    }
}

// Grows from the middle pixel: down its column first, then sideways in each row found, and keeps
// the columns that all remaining rows share. It is not a search for the largest such rectangle,
// and a middle pixel that is not opaque gives an empty one at once.
SDL_Rect opaqueCore(SDL_Surface* picture) {
    const int w = picture->w, h = picture->h, midX = w / 2, midY = h / 2;
    const auto opaque = [&](int x, int y) { return (row(picture, y)[x] >> 24) == 0xff; };
    // The size test comes first because opaque reads the pixel without checking bounds.
    if (w <= 0 || h <= 0 || !opaque(midX, midY)) return {};
    int top = midY, bottom = midY + 1;  // the opaque run down the middle column
    while (top > 0 && opaque(midX, top - 1)) --top;
    while (bottom < h && opaque(midX, bottom)) ++bottom;
    // Each of those rows' opaque run about the middle.
    std::vector<int> lefts, rights;
    // Entry i of both lists belongs to row top + i, which is how the result's y is found from
    // first.
    int widest = 0;
    for (int y = top; y < bottom; ++y) {
        int l = midX, r = midX + 1;
        while (l > 0 && opaque(l - 1, y)) --l;
        while (r < w && opaque(r, y)) ++r;
        lefts.push_back(l);
        rights.push_back(r);
        widest = std::max(widest, r - l);
    }
    // Rows much narrower than the widest (a rounded corner's) are left out at either end.
    const auto narrow = [&](std::size_t i) { return (rights[i] - lefts[i]) * 20 < widest * 19; };
    // Narrow means under 95% of the widest: with 100 as the widest, a row of 94 goes and one of 95
    // stays. Trimming stops at the first row that is wide enough, so a narrow row further in stays
    // and cuts the width instead.
    std::size_t first = 0, last = lefts.size();
    while (first < last && narrow(first)) ++first;
    while (last > first && narrow(last - 1)) --last;
    if (first >= last) return {};
    // The rightmost left end and the leftmost right end, so the columns between are opaque in
    // every row kept.
    const int x0 = *std::max_element(lefts.begin() + static_cast<std::ptrdiff_t>(first),
                                     lefts.begin() + static_cast<std::ptrdiff_t>(last));
    const int x1 = *std::min_element(rights.begin() + static_cast<std::ptrdiff_t>(first),
                                     rights.begin() + static_cast<std::ptrdiff_t>(last));
    return {x0, top + static_cast<int>(first), x1 - x0, static_cast<int>(last - first)};
}

// Looks at the outermost showing pixels of each row alone, since pixels between them are no
// farther from the middle. A 4 x 4 picture that shows everywhere reaches its corners, sqrt(2 * 2 +
// 2 * 2), about 2.83.
float contentReach(SDL_Surface* picture) {
    const float midX = picture->w / 2.0f, midY = picture->h / 2.0f;
    float farthest = 0;  // squared
    for (int y = 0; y < picture->h; ++y) {
        const Uint32* p = row(picture, y);
        int first = 0, last = picture->w - 1;
        while (first <= last && (p[first] >> 24) == 0) ++first;
        while (last >= first && (p[last] >> 24) == 0) --last;
        // The scans have crossed: the whole row is see-through.
        if (first > last) continue;
        // The farthest corners of the row's first and last pixels that show.
        const float down = std::max(std::abs(y - midY), std::abs(y + 1 - midY));
        const float across = std::max(std::abs(first - midX), std::abs(last + 1 - midX));
        // Squares order the same way as distances, so one root at the end is enough.
        farthest = std::max(farthest, across * across + down * down);
    }
    return std::sqrt(farthest);
}

}  // namespace tilltime::sdl
