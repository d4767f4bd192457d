// What a later opaque picture hides (the screen under a panel's inside, the rays under a won
// level's card) is not drawn: the commands before it are drawn around it.
#include <cmath>

#include "backends/sdl/painter_colour.hpp"
#include "backends/sdl/rect_pieces.hpp"
#include "backends/sdl/sdl_painter.hpp"

namespace tilltime::sdl {

namespace {

// Drawing around a hider costs a few clips: worth it when it hides a good part of the drawing.
constexpr long kWorthHiding = 64 * 64;
// Pixels left at the hider's sides: its copy's or sample's soft edge, and whole-pixel placing.
constexpr int kEdge = 2;

}  // namespace

void SdlPainter::findHiders(const DrawList& list) {
    hiders_.clear();
    if (!target_) return;
    for (std::size_t i = 0; i < list.commands.size(); ++i) {
        const DrawCommand& c = list.commands[i];
        if (c.kind != DrawKind::Quad || c.texture < 0 || c.clip >= 0 || c.angle != 0 || c.flipX ||
            c.flipY || channel(c.color.a) != 255 || c.source.x0 != 0 || c.source.y0 != 0 ||
            c.source.x1 != 1 || c.source.y1 != 1)
            continue;
        const Picture* p = sprite(c.texture);
        if (!p || p->core.w <= 0 || p->core.h <= 0) continue;
        // Placed as drawPicture places it, the core scaled with it.
        const SDL_Rect at = placedAt(c);
        const auto x0 = static_cast<float>(at.x), y0 = static_cast<float>(at.y);
        const float kx = static_cast<float>(at.w) / static_cast<float>(p->width),
                    ky = static_cast<float>(at.h) / static_cast<float>(p->height);
        const int left = static_cast<int>(std::ceil(x0 + p->core.x * kx)) + kEdge;
        const int top = static_cast<int>(std::ceil(y0 + p->core.y * ky)) + kEdge;
        const int right = static_cast<int>(std::floor(x0 + (p->core.x + p->core.w) * kx)) - kEdge;
        const int bottom = static_cast<int>(std::floor(y0 + (p->core.y + p->core.h) * ky)) - kEdge;
        if (right - left <= 0 || bottom - top <= 0) continue;
        hiders_.push_back({i, {left, top, right - left, bottom - top}});
    }
}

const SDL_Rect* SdlPainter::hiderOver(std::size_t i, const SDL_Rect& part) const {
    const SDL_Rect* best = nullptr;
    long most = kWorthHiding - 1;
    for (const Hider& h : hiders_) {
        SDL_Rect hidden;
        if (h.command <= i || !SDL_IntersectRect(&h.rect, &part, &hidden)) continue;
        if (areaOf(hidden) > most) {
            most = areaOf(hidden);
            best = &h.rect;
        }
    }
    return best;
}

void SdlPainter::drawWithin(const DrawList& list, const DrawCommand& c, const SDL_Rect& piece) {
    const std::optional<SDL_Rect> area = damage_;
    damage_ = piece;
    clip_ = -2;  // set afresh for the piece
    if (setClip(c.clip, list)) drawOne(list, c);
    landRendererDrawing();  // within this piece's clip
    damage_ = area;
    clip_ = -2;
}

}  // namespace tilltime::sdl
