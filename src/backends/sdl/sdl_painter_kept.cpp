// What frames that begin alike under a veil drew at their beginning: kept, and copied back in
// where drawing those commands again would cost more (a whole screen dimmed under a panel).
#include <algorithm>

#include "backends/sdl/list_alignment.hpp"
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
// Frames running a command drawn straight into the kept pixels, alike, is drawn again there: a
// picture come to rest gets its copy within five (a resized one waits that long).
constexpr int kMostTimesDrawnAgain = 8;

}  // namespace

bool SdlPainter::changedLittleBefore(const DrawList& was, const DrawList& now, std::size_t count,
                                     std::size_t nowCount, std::vector<SDL_Rect>& areas,
                                     const std::vector<std::size_t>& drawnAgain) {
    if (count == 0 || nowCount == 0 || count > was.size() || nowCount > now.size() ||
        !(was.background == now.background) ||
        !sameDrawing(was, was.commands[count - 1], now, now.commands[nowCount - 1]))
        return false;
    const auto changed = [&](const std::optional<SDL_Rect>& box) {
        if (box) addDisjoint(areas, *box, 0);
        // Where it was and where it is overlap, for a picture moving a little: counted once.
        return areaOf(areas) > kMostMended;
    };
    const auto alike = [&](std::size_t inWas, std::size_t inNow) {
        return sameDrawing(was, was.commands[inWas], now, now.commands[inNow]) &&
               std::find(drawnAgain.begin(), drawnAgain.end(), inWas) == drawnAgain.end();
    };
    // Side by side, or lined up where commands came or went under the veil (a speech bubble
    // popping up): what differs, came or went changed.
    const std::size_t wasVeiled = count - 1, nowVeiled = nowCount - 1;
    const LinedUp lined(wasVeiled, nowVeiled,
                        [&](std::size_t i, std::size_t j) { return !alike(i, j); });
    for (std::size_t i = 0; i < wasVeiled; ++i) {
        const auto j = lined.nowOf(i);
        if (j && alike(i, *j)) continue;
        if (changed(boundsOf(was, was.commands[i])) || (j && changed(bounds_[*j]))) return false;
    }
    for (std::size_t j = 0; j < nowVeiled; ++j)
        if (!lined.wasOf(j) && changed(bounds_[j])) return false;
    return true;
}

std::size_t SdlPainter::keptEndIn(const DrawList& now) const {
    const DrawList& was = kept_->list;
    const std::size_t end = kept_->count;
    if (end == 0 || end > was.size()) return 0;
    const DrawCommand& veil = was.commands[end - 1];
    // Near where it was: a few commands come or gone under it.
    constexpr std::size_t kMostMoved = 8;
    for (std::size_t moved = 0; moved <= kMostMoved; ++moved)
        for (const std::size_t at : {end + moved, end - std::min(end - 1, moved)})
            if (at >= 1 && at <= now.size() && sameDrawing(was, veil, now, now.commands[at - 1]))
                return at;
    return 0;
}

std::size_t SdlPainter::keptBeginningOf(const DrawList& list, std::vector<SDL_Rect>& changed) {
    if (!kept_) return 0;
    std::vector<SDL_Rect> mend;
    const auto cover = coveredFrom(list);
    const std::size_t end = keptEndIn(list);
    std::vector<std::size_t> drawnAgain;
    for (const KeptBeginning::Straight& s : kept_->straight)
        if (s.times < kMostTimesDrawnAgain) drawnAgain.push_back(s.command);
    if (end == 0 || !changedLittleBefore(kept_->list, list, kept_->count, end, mend, drawnAgain) ||
        (!mend.empty() && cover && *cover >= end)) {
        kept_.reset();
        return 0;
    }
    kept_->count = end;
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
    std::vector<KeptBeginning::Straight> straight;
    for (const std::size_t k : keptStraight_) {
        int times = 1;
        if (std::find(drawnAgain.begin(), drawnAgain.end(), k) != drawnAgain.end())
            for (const KeptBeginning::Straight& s : kept_->straight)
                if (s.command == k) times = s.times + 1;
        straight.push_back({k, times});
    }
    kept_->straight = std::move(straight);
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
        if (!changedLittleBefore(*last_, list, i + 1, i + 1, changed)) continue;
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
    kept_->straight.clear();
    for (const std::size_t k : keptStraight_) kept_->straight.push_back({k});
}

}  // namespace tilltime::sdl
