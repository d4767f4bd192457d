#pragma once

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace tilltime::sdl {

inline long areaOf(const SDL_Rect& r) {
    return static_cast<long>(r.w) * r.h;
}

// Of rectangles that do not overlap.
inline long areaOf(const std::vector<SDL_Rect>& rects) {
    long sum = 0;
    for (const SDL_Rect& r : rects) sum += areaOf(r);
    return sum;
}

// Calls `each` with the pieces of `whole` outside `hole` (none, or up to four: the bands above
// and below, then the sides between them).
template <class Each>
void forEachPieceAround(const SDL_Rect& whole, const SDL_Rect& hole, Each&& each) {
    SDL_Rect in;
    if (!SDL_IntersectRect(&whole, &hole, &in)) {
        each(whole);
        return;
    }
    const int right = whole.x + whole.w, bottom = whole.y + whole.h;
    if (in.y > whole.y) each(SDL_Rect{whole.x, whole.y, whole.w, in.y - whole.y});
    if (in.y + in.h < bottom) each(SDL_Rect{whole.x, in.y + in.h, whole.w, bottom - in.y - in.h});
    if (in.x > whole.x) each(SDL_Rect{whole.x, in.y, in.x - whole.x, in.h});
    if (in.x + in.w < right) each(SDL_Rect{in.x + in.w, in.y, right - in.x - in.w, in.h});
}

// Calls `each` with rectangles that together cover what of `box` lies within `radius` of
// (`x`, `y`): bands of rows, each as wide as the disc is at its widest within the band. With
// `box` alone when the bands would leave out little of it, or when `radius` is not known (0);
// with nothing when the disc misses it.
template <class Each>
void forEachBandWithin(const SDL_Rect& box, float x, float y, float radius, Each&& each) {
    if (radius <= 0) {
        each(box);
        return;
    }
    constexpr int kBands = 8;
    SDL_Rect bands[kBands];
    int count = 0;
    long covered = 0;
    const int top = std::max(box.y, static_cast<int>(std::floor(y - radius)));
    const int bottom = std::min(box.y + box.h, static_cast<int>(std::ceil(y + radius)));
    const int step = std::max(1, (bottom - top + kBands - 1) / kBands);
    for (int y0 = top; y0 < bottom && count < kBands; y0 += step) {
        const int y1 = std::min(bottom, y0 + step);
        const float nearest = y < y0 ? y0 - y : (y > y1 ? y - y1 : 0.0f);
        const float half = std::sqrt(std::max(0.0f, radius * radius - nearest * nearest));
        const int x0 = std::max(box.x, static_cast<int>(std::floor(x - half)));
        const int x1 = std::min(box.x + box.w, static_cast<int>(std::ceil(x + half)));
        if (x0 >= x1) continue;
        bands[count] = {x0, y0, x1 - x0, y1 - y0};
        covered += areaOf(bands[count++]);
    }
    constexpr long kLittle = 10;  // in hundredths of the box
    if (covered * 100 > areaOf(box) * (100 - kLittle)) {
        each(box);
        return;
    }
    for (int i = 0; i < count; ++i) each(bands[i]);
}

// Adds `r` to `areas`, rectangles that do not overlap, so that they cover what they covered and
// `r`, and still do not overlap. Two rectangles whose box is little more than the two of them
// become that box; otherwise only what `r` adds beyond the other is added. `slack` is the most
// of the box, in pixels, that neither of them covers and still makes it worth one rectangle.
void addDisjoint(std::vector<SDL_Rect>& areas, const SDL_Rect& r, long slack);

}  // namespace tilltime::sdl
