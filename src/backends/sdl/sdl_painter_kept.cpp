// What frames that begin alike under a veil drew at their beginning: kept, and copied back in
// where drawing those commands again would cost more (a whole screen dimmed under a panel).
#include <cstring>

#include "backends/sdl/sdl_painter.hpp"

namespace tilltime::sdl {

namespace {

// Commands drawn before the veil (the veil too) that make keeping what they drew worth it: a
// backdrop and a veil over it cost several times the copy.
constexpr std::size_t kWorthKeeping = 2;

}  // namespace

std::size_t SdlPainter::keptBeginningOf(const DrawList& list) {
    if (!kept_) return 0;
    const DrawList& was = kept_->list;
    bool alike = kept_->count <= list.size() && was.background == list.background;
    for (std::size_t i = 0; alike && i < kept_->count; ++i)
        alike = sameDrawing(was, was.commands[i], list, list.commands[i]);
    if (!alike) {
        kept_.reset();
        return 0;
    }
    kept_->used = frame_;
    return kept_->count;
}

std::size_t SdlPainter::beginningToKeep(const DrawList& list) {
    if (!last_) return 0;
    std::size_t same = 0;
    while (same < list.size() && same < last_->size() &&
           sameDrawing(*last_, last_->commands[same], list, list.commands[same]))
        ++same;
    const SDL_Rect view{0, 0, ReferenceView::kWidth, ReferenceView::kHeight};
    for (std::size_t i = same; i-- > 0;) {
        const auto& bounds = bounds_[i];
        if (!bounds || !SDL_RectEquals(&*bounds, &view)) continue;
        const std::size_t drawnFrom = coveredFrom(list).value_or(0);
        return i + 1 >= drawnFrom + kWorthKeeping ? i + 1 : 0;
    }
    return 0;
}

void SdlPainter::keepBeginning(const DrawList& list) {
    beforeBlit();  // what the renderer has queued lands first
    if (!kept_) kept_.emplace();
    SDL_Surface* kept = kept_->pixels.get();
    if (!kept || kept->w != target_->w || kept->h != target_->h ||
        kept->format->format != target_->format->format) {
        kept_->pixels.reset(
            SDL_CreateRGBSurfaceWithFormat(0, target_->w, target_->h, 32, target_->format->format));
        kept = kept_->pixels.get();
        if (!kept) {
            kept_.reset();
            return;
        }
        SDL_SetSurfaceBlendMode(kept, SDL_BLENDMODE_NONE);  // copied back as it is
    }
    const auto rowBytes = static_cast<std::size_t>(target_->w) * 4;
    for (int y = 0; y < target_->h; ++y)
        std::memcpy(static_cast<Uint8*>(kept->pixels) + y * kept->pitch,
                    static_cast<const Uint8*>(target_->pixels) + y * target_->pitch, rowBytes);
    kept_->list = list;
    kept_->count = keepAfter_;
    kept_->used = frame_;
}

}  // namespace tilltime::sdl
