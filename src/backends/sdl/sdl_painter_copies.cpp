// The software painter's copies of its pictures, made ready for blits, and what it lets go of
// as they stop being drawn.
#include <algorithm>

#include "backends/sdl/painter_colour.hpp"
#include "backends/sdl/sdl_painter.hpp"
#include "backends/sdl/surface_ops.hpp"

namespace tilltime::sdl {

namespace {

// Texts not drawn for this many frames are let go (a clock's old readings, closed panels).
constexpr std::int64_t kKeepTextFrames = 300;
// Copies and textures not drawn, and plain pictures not made copies of, for this many frames
// are let go (the steps of a fade or a pop-in, a picture once it has its copy).
constexpr std::int64_t kKeepFrames = 60;
// How often the painter looks for what to let go.
constexpr std::int64_t kTidyEvery = 30;
constexpr std::size_t kCopiesPerPicture = 4;
// Pictures ready to be drawn at any size and turn kept of one picture, at different sizes.
constexpr std::size_t kSampledPerPicture = 2;
// Frames running a picture that was changing size is drawn at one size before that size is
// copied.
constexpr std::int64_t kFramesToKeepASize = 5;

}  // namespace

SdlPainter::Copy& SdlPainter::copyFor(Picture& p, Color color, const SDL_Rect& part, int width,
                                      int height, float angle, int flip) {
    for (Copy& c : p.copies)
        if (sameBytes(c.color, color) && c.width == width && c.height == height &&
            SDL_RectEquals(&c.part, &part) && c.angle == angle && c.flip == flip)
            return c;
    if (p.copies.size() >= kCopiesPerPicture) {
        auto oldest =
            std::min_element(p.copies.begin(), p.copies.end(),
                             [](const Copy& a, const Copy& b) { return a.used < b.used; });
        p.copies.erase(oldest);
    }
    Copy& made = p.copies.emplace_back();
    made.color = color;
    made.width = width;
    made.height = height;
    made.part = part;
    made.angle = angle;
    made.flip = flip;
    made.used = frame_ - 2;  // not seen before
    return made;
}

const SdlPainter::Copy* SdlPainter::tinted(Picture& p, Color color, const SDL_Rect* part, int width,
                                           int height, bool waitForRepeat) {
    // At its own size a copy serves every part of the picture; resized, only its own part.
    const bool resized =
        width != (part ? part->w : p.width) || height != (part ? part->h : p.height);
    const SDL_Rect whole{0, 0, p.width, p.height};
    const SDL_Rect from = resized && part ? *part : whole;
    if (!resized) width = p.width, height = p.height;
    Copy& copy = copyFor(p, color, from, width, height, 0, SDL_FLIP_NONE);
    const bool seenLastFrame = seenBefore(copy);
    if (copy.made()) return &copy;
    // A picture changing size is drawn straight from it until it keeps a size: it would be
    // copied afresh every frame. Another size drawn last frame and not this size: it may be
    // changing size. Another size given up lately: it was, and this size is copied once drawn
    // a few frames running, as a pulse holds its widest and narrowest sizes for two or three.
    // A picture drawn at several sizes in each frame gives up none of them.
    const auto drawnAtAnotherSize = [&](std::int64_t since, std::int64_t until) {
        return std::any_of(p.copies.begin(), p.copies.end(), [&](const Copy& c) {
            return c.used >= since && c.used <= until && c.angle == 0 && c.flip == SDL_FLIP_NONE &&
                   (c.width != width || c.height != height);
        });
    };
    const bool mayBeResizing = !seenLastFrame && drawnAtAnotherSize(frame_ - 1, frame_ - 1);
    const bool wasResizing = frame_ - copy.since + 1 < kFramesToKeepASize &&
                             drawnAtAnotherSize(frame_ - kFramesToKeepASize, frame_ - 2);
    if (resized && waitForRepeat && (mayBeResizing || wasResizing)) return nullptr;
    if (resized) ++resizedCopiesMade_;
    SDL_Surface* base = whiteOf(p);
    if (!base) return nullptr;
    SurfacePtr cut, sized;
    if (resized) {
        if (part) {
            cut = cropped(base, from);
            if (!cut) return nullptr;
            base = cut.get();
        }
        sized = scaled(base, width, height);  // smooth, unlike the renderer's scaling
        if (!sized) return nullptr;
        base = sized.get();
    }
    SurfacePtr made = tintedCopy(base, bytesOf(color));
    if (!made) return nullptr;
    // A backdrop without a see-through pixel is copied in rows, not blended run by run.
    if (p.opaque && channel(color.a) == 255)
        copy.rows = shared(std::move(made));
    else
        copy.runs = std::make_shared<const RunPicture>(made.get());
    return &copy;
}

const SdlPainter::Copy* SdlPainter::turned(Picture& p, Color color, const SDL_Rect* part, int width,
                                           int height, float angle, int flip) {
    const SDL_Rect from = part ? *part : SDL_Rect{0, 0, p.width, p.height};
    Copy& copy = copyFor(p, color, from, width, height, angle, flip);
    const bool seenLastFrame = seenBefore(copy);
    if (copy.made() || !seenLastFrame) return copy.made() ? &copy : nullptr;
    SDL_Surface* white = whiteOf(p);
    if (!white) return nullptr;
    SurfacePtr cut = cropped(white, from);
    SurfacePtr sized = cut ? scaled(cut.get(), width, height) : nullptr;
    if (!sized) return nullptr;
    SurfacePtr turnedOver = turnedCopy(sized.get(), angle, (flip & SDL_FLIP_HORIZONTAL) != 0,
                                       (flip & SDL_FLIP_VERTICAL) != 0);
    if (!turnedOver) return nullptr;
    SurfacePtr made = tintedCopy(turnedOver.get(), bytesOf(color));
    if (!made) return nullptr;
    copy.runs = std::make_shared<const RunPicture>(made.get());
    ++turnedCopiesMade_;
    return &copy;
}

std::shared_ptr<const SampledPicture> SdlPainter::togetherOf(TextPictures& t, Color outline,
                                                             Color fill) {
    t.togetherUsed = frame_;
    if (t.together && sameBytes(t.togetherOutline, outline) && sameBytes(t.togetherFill, fill))
        return t.together;
    SDL_Surface* under = whiteOf(t.outline);
    SDL_Surface* over = whiteOf(t.fill);
    if (!under || !over) return nullptr;
    const int dx = under->w - over->w, dy = under->h - over->h;
    if (dx < 0 || dy < 0 || dx % 2 != 0 || dy % 2 != 0) return nullptr;
    SurfacePtr both = fillOverOutline(under, bytesOf(outline), over, bytesOf(fill), dx / 2, dy / 2);
    if (!both) return nullptr;
    auto made =
        std::make_shared<const SampledPicture>(both.get(), SDL_Rect{0, 0, both->w, both->h});
    t.together = made->empty() ? nullptr : std::move(made);
    t.togetherOutline = outline;
    t.togetherFill = fill;
    return t.together;
}

std::shared_ptr<const SampledPicture> SdlPainter::sampledOf(Picture& p, const SDL_Rect* part,
                                                            int halvings) {
    const SDL_Rect from = part ? *part : SDL_Rect{0, 0, p.width, p.height};
    for (Sampled& s : p.sampled)
        if (SDL_RectEquals(&s.part, &from) && s.halvings == halvings) {
            s.used = frame_;
            // Kept while the picture moves: its copy is made from it once it comes to rest.
            if (p.holdsWhite) p.whiteUsed = ticks_;
            return s.picture;
        }
    SDL_Surface* white = whiteOf(p);
    if (!white) return nullptr;
    std::shared_ptr<const SampledPicture> made;
    if (halvings == 0) {
        made = std::make_shared<const SampledPicture>(white, from);
    } else {
        const int w = std::max(1, from.w >> halvings), h = std::max(1, from.h >> halvings);
        SurfacePtr cut = cropped(white, from);
        SurfacePtr small = cut ? scaled(cut.get(), w, h) : nullptr;
        if (!small) return nullptr;
        made = std::make_shared<const SampledPicture>(small.get(), SDL_Rect{0, 0, w, h});
    }
    ++sampledPicturesMade_;
    if (made->empty()) return nullptr;
    // A picture drawn straight at two sizes at once (an icon on a card and, shrunk, in a
    // tip) keeps one for each, rather than making them in turn frame after frame.
    if (p.sampled.size() >= kSampledPerPicture)
        p.sampled.erase(
            std::min_element(p.sampled.begin(), p.sampled.end(),
                             [](const Sampled& a, const Sampled& b) { return a.used < b.used; }));
    p.sampled.push_back({made, from, halvings, frame_});
    return made;
}

void SdlPainter::idle() {
    ++ticks_;
    if (ticks_ % kTidyEvery == 0) letGoOfPlainPictures();
}

void SdlPainter::letGoOfPlainPictures() {
    auto letGo = [&](Picture& p) {
        if (!p.holdsWhite || ticks_ - p.whiteUsed <= kKeepFrames) return;
        p.holdsWhite = false;
        p.rendered.reset();
        if (p.sprite >= 0) source_.letGo(p.sprite);
    };
    for (Picture& p : sprites_) letGo(p);
    for (auto& entry : texts_) {
        letGo(entry.second.fill);
        letGo(entry.second.outline);
    }
}

void SdlPainter::forgetOldPictures() {
    if (frame_ % kTidyEvery != 0) return;
    letGoOfPlainPictures();
    const auto old = [&](std::int64_t used) { return frame_ - used > kKeepFrames; };
    if (kept_ && old(kept_->used)) kept_.reset();
    const std::vector<bool> shown = markWhatTheViewShows();
    std::erase_if(texts_,
                  [&](const auto& entry) { return frame_ - entry.second.used > kKeepTextFrames; });
    auto tidy = [&](Picture& p) {
        if (p.texture && old(p.textureUsed)) p.texture.reset();
        std::erase_if(p.sampled, [&](const Sampled& s) { return old(s.used); });
        // Once its plain picture is let go, a backdrop keeps its last copy while it lives: out
        // of view for a while, it comes back without being made again.
        const Copy* last = nullptr;
        if (p.opaque && !p.holdsWhite && source_.has(p.sprite))
            for (const Copy& c : p.copies)
                if (c.made() && (!last || c.used > last->used)) last = &c;
        const bool showing = p.sprite >= 0 && shown[static_cast<std::size_t>(p.sprite)];
        std::vector<Copy> kept;
        for (Copy& c : p.copies)
            if (!old(c.used) || &c == last || showing) kept.push_back(std::move(c));
        p.copies = std::move(kept);
    };
    for (Picture& p : sprites_) tidy(p);
    for (auto& entry : texts_) {
        if (entry.second.together && old(entry.second.togetherUsed)) entry.second.together.reset();
        tidy(entry.second.fill);
        tidy(entry.second.outline);
    }
}

}  // namespace tilltime::sdl
