// Where a frame differs from the one before: the software painter draws only there.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "backends/sdl/list_alignment.hpp"
#include "backends/sdl/rect_pieces.hpp"
#include "backends/sdl/sdl_painter.hpp"

namespace tilltime::sdl {

namespace {

// A few pixels more around what a command draws: whole-pixel placing, and the soft edge of
// turned pictures.
constexpr int kPad = 3;

}  // namespace

SDL_Rect SdlPainter::boxAround(Vec2 center, Vec2 half, float angle) {
    const float rad = angle * std::numbers::pi_v<float> / 180.0f;
    const float cs = std::abs(std::cos(rad)), sn = std::abs(std::sin(rad));
    const float hw = half.x * cs + half.y * sn, hh = half.x * sn + half.y * cs;
    const int x0 = static_cast<int>(std::floor(center.x - hw)) - kPad;
    const int y0 = static_cast<int>(std::floor(center.y - hh)) - kPad;
    const int x1 = static_cast<int>(std::ceil(center.x + hw)) + kPad;
    const int y1 = static_cast<int>(std::ceil(center.y + hh)) + kPad;
    return {x0, y0, x1 - x0, y1 - y0};
}

float SdlPainter::reachOf(const DrawCommand& c) {
    if (c.kind != DrawKind::Quad || c.texture < 0 || c.source.x0 != 0 || c.source.y0 != 0 ||
        c.source.x1 != 1 || c.source.y1 != 1)
        return 0;
    const Picture* p = sprite(c.texture);
    if (!p || p->reach <= 0) return 0;
    // A sample within a pixel of what the picture shows still takes some of it.
    const float scale = std::max(std::abs(c.size.x) / static_cast<float>(p->width),
                                 std::abs(c.size.y) / static_cast<float>(p->height));
    return (p->reach + 1) * scale + kPad;
}

std::optional<SDL_Rect> SdlPainter::boundsOf(const DrawList& list, const DrawCommand& c) {
    float alongHalf = c.size.x / 2, acrossHalf = c.size.y / 2;
    if (c.kind == DrawKind::Text) {
        if (c.text < 0) return std::nullopt;
        const TextRun& run = list.texts[static_cast<std::size_t>(c.text)];
        TextPictures* t = text(run);
        if (!t) return std::nullopt;
        const Picture& shown = t->outline.made ? t->outline : t->fill;
        const float width = static_cast<float>(shown.width);
        const float off = run.align == TextAlign::Center ? 0 : std::abs(width - c.size.x) / 2;
        alongHalf = width / 2 + off;
        acrossHalf = static_cast<float>(shown.height) / 2;
    }
    SDL_Rect box = boxAround(c.center, {alongHalf, acrossHalf}, c.angle);
    if (c.clip >= 0) {
        const Rect& r = list.clips[static_cast<std::size_t>(c.clip)];
        const int cx0 = static_cast<int>(std::floor(r.x0)),
                  cy0 = static_cast<int>(std::floor(r.y0));
        const SDL_Rect clip{cx0, cy0, static_cast<int>(std::ceil(r.x1)) - cx0,
                            static_cast<int>(std::ceil(r.y1)) - cy0};
        if (!SDL_IntersectRect(&box, &clip, &box)) return std::nullopt;
    }
    const SDL_Rect view{0, 0, ReferenceView::kWidth, ReferenceView::kHeight};
    if (!SDL_IntersectRect(&box, &view, &box)) return std::nullopt;
    return box;
}

void SdlPainter::findBounds(const DrawList& list) {
    bounds_.clear();
    for (const DrawCommand& c : list.commands) bounds_.push_back(boundsOf(list, c));
}

bool SdlPainter::changedAreas(const DrawList& now, const DrawList& before,
                              std::vector<SDL_Rect>& areas) {
    if (!(now.background == before.background)) return false;
    const auto& a = before.commands;
    const auto& b = now.commands;
    std::size_t start = 0;
    while (start < a.size() && start < b.size() && sameDrawing(before, a[start], now, b[start]))
        ++start;
    std::size_t end = 0;  // alike at the end, after the start
    while (end < a.size() - start && end < b.size() - start &&
           sameDrawing(before, a[a.size() - 1 - end], now, b[b.size() - 1 - end]))
        ++end;
    const std::size_t oldMiddle = a.size() - start - end, newMiddle = b.size() - start - end;
    // The middles side by side, or lined up where commands came or went (a speech bubble
    // popping up): which command of the last frame each is, if any, and whether alike.
    const auto differ = [&](std::size_t i, std::size_t j) {
        return !sameDrawing(before, a[start + i], now, b[start + j]);
    };
    const LinedUp lined(oldMiddle, newMiddle, differ);
    const auto alikeBefore = [&](std::size_t k) -> std::optional<std::size_t> {
        if (k < start) return k;
        if (k >= b.size() - end) return k - b.size() + a.size();
        const auto was = lined.wasOf(k - start);
        if (!was || differ(*was, k - start)) return std::nullopt;
        return start + *was;
    };
    // Opaque pictures drawn alike in both frames, at their place in each list: what changes
    // under them is not seen in either frame.
    struct Still {
        std::size_t before, now;
        SDL_Rect rect;
    };
    std::vector<Still> still;
    for (const Hider& h : hiders_)
        if (const auto was = alikeBefore(h.command)) still.push_back({*was, h.command, h.rect});
    // The box of a changed command, less what a still picture drawn after it hides.
    constexpr long kSlack = 48 * 48;
    const auto add = [&](const SDL_Rect& box, auto drawnAfter) {
        const Still* over = nullptr;
        long most = 0;
        for (const Still& h : still) {
            SDL_Rect hidden;
            if (!drawnAfter(h) || !SDL_IntersectRect(&h.rect, &box, &hidden)) continue;
            if (const long n = areaOf(hidden); n > most) {
                most = n;
                over = &h;
            }
        }
        if (!over) {
            addDisjoint(areas, box, kSlack);
            return;
        }
        forEachPieceAround(box, over->rect,
                           [&](const SDL_Rect& piece) { addDisjoint(areas, piece, kSlack); });
    };
    // A command's box, within its reach of its centre when it turns a picture about it: a
    // picture turning there changes only within that disc.
    const auto addDrawn = [&](const std::optional<SDL_Rect>& box, const DrawCommand& c,
                              auto drawnAfter) {
        if (box)
            forEachBandWithin(*box, c.center.x, c.center.y, reachOf(c),
                              [&](const SDL_Rect& r) { add(r, drawnAfter); });
    };
    constexpr std::size_t kMostAreas = 48;
    const auto addOld = [&](std::size_t at) {
        addDrawn(boundsOf(before, a[at]), a[at], [at](const Still& h) { return h.before > at; });
    };
    const auto addNew = [&](std::size_t at) {
        addDrawn(bounds_[at], b[at], [at](const Still& h) { return h.now > at; });
    };
    for (std::size_t i = 0; i < oldMiddle; ++i) {
        // So many areas are drawn faster as one frame: no need to find the rest.
        if (areas.size() > kMostAreas) return false;
        // Lined up, a command drawn alike changes nothing.
        const auto j = lined.nowOf(i);
        if (j && !differ(i, *j)) continue;
        addOld(start + i);
        if (j) addNew(start + *j);
    }
    for (std::size_t j = 0; j < newMiddle; ++j)
        if (!lined.wasOf(j)) addNew(start + j);  // come
    // Drawn straight last frame and alike now: at rest, it shows as its copy.
    for (const std::size_t k : straightBefore_) {
        if (k >= a.size()) continue;
        std::size_t at = k;
        if (k >= a.size() - end) {
            at = k - a.size() + b.size();
        } else if (k >= start) {
            const auto j = lined.nowOf(k - start);
            if (!j || differ(k - start, *j)) continue;  // changed or gone, so added above
            at = start + *j;
        }
        addNew(at);
    }
    constexpr double kMostOfTheView = 0.6;
    return areas.size() <= kMostAreas &&
           areaOf(areas) <= kMostOfTheView * ReferenceView::kWidth * ReferenceView::kHeight;
}

}  // namespace tilltime::sdl
