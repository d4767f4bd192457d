#include "backends/sdl/rect_pieces.hpp"

namespace tilltime::sdl {

namespace {

// Whether two rectangles that do not overlap share a stretch of an edge.
bool touching(const SDL_Rect& a, const SDL_Rect& b) {
    const bool side = (a.x + a.w == b.x || b.x + b.w == a.x) && a.y < b.y + b.h && b.y < a.y + a.h;
    const bool end = (a.y + a.h == b.y || b.y + b.h == a.y) && a.x < b.x + b.w && b.x < a.x + a.w;
    return side || end;
}

}  // namespace

void addDisjoint(std::vector<SDL_Rect>& areas, const SDL_Rect& r, long slack) {
    if (r.w <= 0 || r.h <= 0) return;
    for (std::size_t i = 0; i < areas.size(); ++i) {
        SDL_Rect in;
        if (!SDL_IntersectRect(&areas[i], &r, &in)) continue;
        const SDL_Rect other = areas[i];
        SDL_Rect box;
        SDL_UnionRect(&other, &r, &box);
        if (areaOf(box) - (areaOf(other) + areaOf(r) - areaOf(in)) <= slack) {
            areas.erase(areas.begin() + static_cast<std::ptrdiff_t>(i));
            addDisjoint(areas, box, slack);
        } else {
            forEachPieceAround(r, other,
                               [&](const SDL_Rect& piece) { addDisjoint(areas, piece, slack); });
        }
        return;
    }
    // Overlapping none: one with a rectangle it touches edge to edge, when their box is little
    // more than the two and overlaps no other.
    for (std::size_t i = 0; i < areas.size(); ++i) {
        if (!touching(areas[i], r)) continue;
        SDL_Rect box;
        SDL_UnionRect(&areas[i], &r, &box);
        if (areaOf(box) - areaOf(areas[i]) - areaOf(r) > slack) continue;
        bool alone = true;
        for (std::size_t j = 0; j < areas.size() && alone; ++j)
            alone = j == i || !SDL_HasIntersection(&areas[j], &box);
        if (!alone) continue;
        areas.erase(areas.begin() + static_cast<std::ptrdiff_t>(i));
        addDisjoint(areas, box, slack);
        return;
    }
    areas.push_back(r);
}

}  // namespace tilltime::sdl
