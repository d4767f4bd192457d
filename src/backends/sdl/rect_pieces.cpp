#include "backends/sdl/rect_pieces.hpp"

namespace tilltime::sdl {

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
    // Beside rectangles it touches edge to edge, but overlapping none.
    areas.push_back(r);
}

}  // namespace tilltime::sdl
