#pragma once

#include <SDL.h>

#include <algorithm>
#include <vector>

namespace tilltime::sdl {

inline long areaOf(const SDL_Rect& r) {
    return static_cast<long>(r.w) * r.h;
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

// Adds `r` to `areas`, rectangles that do not overlap, so that they cover what they covered and
// `r`, and still do not overlap. Two rectangles whose box is little more than the two of them
// become that box; otherwise only what `r` adds beyond the other is added. `slack` is the most
// of the box, in pixels, that neither of them covers and still makes it worth one rectangle.
void addDisjoint(std::vector<SDL_Rect>& areas, const SDL_Rect& r, long slack);

}  // namespace tilltime::sdl
