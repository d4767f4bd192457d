// What frames that begin alike under a veil drew at their beginning: kept, and copied back in
// where drawing those commands again would cost more (a whole screen dimmed under a panel).
#include "backends/sdl/rect_pieces.hpp"
#include "backends/sdl/sdl_painter.hpp"
#include "backends/sdl/surface_ops.hpp"

namespace tilltime::sdl {

namespace {

// Commands drawn before the veil (the veil too) that make keeping what they drew worth it: a
// backdrop and a veil over it cost several times the copy.
constexpr std::size_t kWorthKeeping = 2;
// Pixels under the veil that may change from frame to frame while what the beginning drew is
// kept, and mended there (goods pulsing on a dimmed shelf): an eighth of the view.
constexpr long kMostMended = 1280L * 720 / 8;

}  // namespace

bool SdlPainter::changedLittleBefore(const DrawList& was, const DrawList& now, std::size_t count,
                                     std::vector<SDL_Rect>& areas) {
    if (count == 0 || count > was.size() || count > now.size() ||
        !(was.background == now.background) ||
        !sameDrawing(was, was.commands[count - 1], now, now.commands[count - 1]))
        return false;
    for (std::size_t i = 0; i + 1 < count; ++i) {
        if (sameDrawing(was, was.commands[i], now, now.commands[i])) continue;
        for (const std::optional<SDL_Rect>& box : {boundsOf(was, was.commands[i]), bounds_[i]})
            if (box) addDisjoint(areas, *box, 0);
        // Where it was and where it is overlap, for a picture moving a little: counted once.
        if (areaOf(areas) > kMostMended) return false;
    }
    return true;
}

std::size_t SdlPainter::keptBeginningOf(const DrawList& list, std::vector<SDL_Rect>& changed) {
    if (!kept_) return 0;
    std::vector<SDL_Rect> mend;
    const auto cover = coveredFrom(list);
    if (!changedLittleBefore(kept_->list, list, kept_->count, mend) ||
        (!mend.empty() && cover && *cover >= kept_->count)) {
        kept_.reset();
        return 0;
    }
    kept_->used = frame_;
    if (mend.empty()) return kept_->count;
    // What changed under the veil is drawn again there and kept, and the frame is drawn again
    // there too, over it.
    beforeBlit();
    const std::size_t keepAfter = keepAfter_;
    keepAfter_ = kept_->count;  // drawn whole: what hides the beginning now may move
    for (const SDL_Rect& area : mend) {
        damage_ = area;
        clip_ = -2;
        setClip(-1, list);
        drawFromTheBottom(list, cover, area, &area, kept_->count);
        beforeBlit();
        queue_.keep(kept_->pixels, area);
        addDisjoint(changed, area, 0);
    }
    damage_.reset();
    clip_ = -2;
    keepAfter_ = keepAfter;
    kept_->list = list;
    return kept_->count;
}

std::size_t SdlPainter::beginningToKeep(const DrawList& list) {
    if (!last_) return 0;
    const SDL_Rect view{0, 0, ReferenceView::kWidth, ReferenceView::kHeight};
    for (std::size_t i = std::min(list.size(), last_->size()); i-- > 0;) {
        const auto& bounds = bounds_[i];
        if (!bounds || !SDL_RectEquals(&*bounds, &view)) continue;
        // The last veil over the whole view with little changed under it since last frame.
        std::vector<SDL_Rect> changed;
        if (!changedLittleBefore(*last_, list, i + 1, changed)) continue;
        const std::size_t drawnFrom = coveredFrom(list).value_or(0);
        return i + 1 >= drawnFrom + kWorthKeeping ? i + 1 : 0;
    }
    return 0;
}

void SdlPainter::keepBeginning(const DrawList& list) {
    beforeBlit();
    if (!kept_) kept_.emplace();
    SDL_Surface* kept = kept_->pixels.get();
    if (!kept || kept->w != target_->w || kept->h != target_->h ||
        kept->format->format != target_->format->format) {
        kept_->pixels = shared(SurfacePtr(SDL_CreateRGBSurfaceWithFormat(
            0, target_->w, target_->h, 32, target_->format->format)));
        kept = kept_->pixels.get();
        if (!kept) {
            kept_.reset();
            return;
        }
    }
    queue_.keep(kept_->pixels, {0, 0, target_->w, target_->h});
    kept_->list = list;
    kept_->count = keepAfter_;
    kept_->used = frame_;
}

}  // namespace tilltime::sdl
