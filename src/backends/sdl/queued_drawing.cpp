/*
 * Queues a frame's drawings and carries them out together, so that the target's rows can be shared
 * among threads. The queueing calls go through add, which also sums an estimated cost; drawOnto
 * weighs that cost, runs drawRows over the whole target or over bands of it, and then empties the
 * queue. Drawings run in the order queued within each band, so later ones land on top of earlier
 * ones.
 */
#include "backends/sdl/queued_drawing.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "backends/sdl/rect_pieces.hpp"
#include "backends/sdl/surface_ops.hpp"

namespace tilltime::sdl {

namespace {

// What a pixel of each kind of drawing costs, roughly, in quarters of a blended pixel.
constexpr long kCopied = 1, kBlended = 4, kSampled = 16;
// The cost of a frame's drawings, summed, that makes sharing them with helper threads worth
// waking the threads: 40,000 pixels blended.
constexpr long kWorthSharing = 40'000 * kBlended;
// And that makes sharing them with the extra helpers worth it too: a third of the view sampled
// (rays turning behind a card).
constexpr long kWorthSharingWidely = 300'000 * kSampled;

// Rectangles that do not meet give an all-zero one, which adds no cost and intersects no band.
SDL_Rect cut(const SDL_Rect& a, const SDL_Rect& b) {
    SDL_Rect both;
    return SDL_IntersectRect(&a, &b, &both) ? both : SDL_Rect{0, 0, 0, 0};
}

// Where a picture `w` x `h` (its `part`, when given) lands with the part's top left at (x, y).
SDL_Rect landing(int w, int h, const SDL_Rect* part, int x, int y) {
    const SDL_Rect whole{0, 0, w, h};
    const SDL_Rect source = cut(part ? *part : whole, whole);
    // A part reaching outside the picture is trimmed, and its landing place moves by as much. For
    // a picture 10 wide, a part at -5 and 20 wide drawn at x = 100 is trimmed to 0 and 10 wide,
    // landing at 105.
    return {x + source.x - (part ? part->x : 0), y + source.y - (part ? part->y : 0), source.w,
            source.h};
}

}  // namespace

QueuedDrawing::Drawing& QueuedDrawing::add(Kind kind, const SDL_Rect& clip, const SDL_Rect& reach,
                                           long cost) {
    Drawing& d = queue_.emplace_back();
    d.kind = kind;
    d.clip = clip;
    d.reach = cut(reach, clip);
    // Just the pixels within the clip are charged: 200 x 100 blended pixels add 20,000 * 4 =
    // 80,000, half of kWorthSharing.
    cost_ += static_cast<long>(d.reach.w) * d.reach.h * cost;
    return d;
}

void QueuedDrawing::fill(const SDL_Rect& rect, SDL_Color color, const SDL_Rect& clip) {
    if (color.a == 0) return;
    Drawing& d = add(Kind::Fill, clip, rect, color.a == 255 ? kCopied : kBlended);
    d.rect = rect;
    d.color = color;
}

void QueuedDrawing::fillTurned(float centerX, float centerY, float width, float height, float angle,
                               SDL_Color color, const SDL_Rect& clip) {
    if (color.a == 0 || width <= 0 || height <= 0) return;
    const double turn = angle * std::numbers::pi / 180;
    // Half the size of the upright box around the turned rectangle: 100 x 20 turned by 90 degrees
    // reaches 10 sideways and 50 up and down.
    const double reachX = std::abs(width / 2.0 * std::cos(turn)) +
                          std::abs(height / 2.0 * std::sin(turn)),
                 reachY = std::abs(width / 2.0 * std::sin(turn)) +
                          std::abs(height / 2.0 * std::cos(turn));
    // The box is rounded outwards and widened by a pixel on each side. drawRows skips bands
    // outside it, so a box too small would lose edge pixels.
    const int x0 = static_cast<int>(std::floor(centerX - reachX)) - 1;
    const int y0 = static_cast<int>(std::floor(centerY - reachY)) - 1;
    const int x1 = static_cast<int>(std::ceil(centerX + reachX)) + 1;
    const int y1 = static_cast<int>(std::ceil(centerY + reachY)) + 1;
    Drawing& d = add(Kind::FillTurned, clip, {x0, y0, x1 - x0, y1 - y0}, kBlended);
    d.centerX = centerX;
    d.centerY = centerY;
    d.width = width;
    d.height = height;
    d.angle = angle;
    d.color = color;
}

void QueuedDrawing::copy(SharedSurface from, const SDL_Rect* part, int x, int y,
                         const SDL_Rect& clip) {
    if (!from) return;
    Drawing& d = add(Kind::Copy, clip, landing(from->w, from->h, part, x, y), kCopied);
    d.surface = std::move(from);
    d.hasPart = part != nullptr;
    // Held by value, so the caller's rectangle need not outlive the call. For copies and blits
    // `rect` is the part of the source, while for fills it is the place on the target.
    if (part) d.rect = *part;
    d.x = x;
    d.y = y;
}

void QueuedDrawing::blit(std::shared_ptr<const RunPicture> from, const SDL_Rect* part, int x, int y,
                         const SDL_Rect& clip) {
    if (!from) return;
    Drawing& d =
        add(Kind::Blit, clip, landing(from->width(), from->height(), part, x, y), kBlended);
    d.runs = std::move(from);
    d.hasPart = part != nullptr;
    if (part) d.rect = *part;
    d.x = x;
    d.y = y;
}

// Saves an area of the target into another surface at the same coordinates. Its place in the queue
// matters: it takes in what was queued before it and nothing queued after.
void QueuedDrawing::keep(SharedSurface into, const SDL_Rect& area) {
    if (!into) return;
    Drawing& d = add(Kind::Keep, area, area, kCopied);
    d.surface = std::move(into);
}

void QueuedDrawing::transformed(std::shared_ptr<const SampledPicture> picture, const Placement& at,
                                SDL_Color tint, std::vector<SDL_Rect> pieces) {
    if (!picture || pieces.empty()) return;
    SDL_Rect box = pieces.front();
    for (const SDL_Rect& piece : pieces) SDL_UnionRect(&box, &piece, &box);
    // Charged nothing for the box, which may be far larger than the pieces spread in it; the cost
    // comes from the pieces on the next line.
    Drawing& d = add(Kind::Transformed, box, box, 0);
    cost_ += areaOf(pieces) * kSampled;
    d.sampled = std::move(picture);
    d.at = at;
    d.color = tint;
    d.pieces = std::move(pieces);
}

bool QueuedDrawing::worthSharing() const {
    return cost_ >= kWorthSharing;
}

bool QueuedDrawing::worthSharingWidely() const {
    return cost_ >= kWorthSharingWidely;
}

void QueuedDrawing::drawOnto(SDL_Surface* target, RowWorkers* workers) {
    if (queue_.empty()) return;
    if (target) {
        // The workers are used at one level only. Bands run with a null `workers`, so a helper
        // does not ask for helpers in turn, while the single pass hands them on to
        // drawTransformed.
        if (workers && workers->helpers() > 0 && worthSharing())
            workers->forEachBand(
                0, target->h, [&](int top, int bottom) { drawRows(target, top, bottom, nullptr); },
                worthSharingWidely());
        else
            drawRows(target, 0, target->h, workers);
    }
    // Emptied even without a target, so that neither old drawings nor their cost carry over into
    // the next frame.
    queue_.clear();
    cost_ = 0;
}

void QueuedDrawing::drawRows(SDL_Surface* target, int top, int bottom, RowWorkers* workers) const {
    const SDL_Rect band{0, top, target->w, bottom - top};
    std::vector<SDL_Rect> pieces;
    for (const Drawing& d : queue_) {
        if (!SDL_HasIntersection(&d.reach, &band)) continue;
        // Keeps each call within its own rows, so that calls running at once on different bands do
        // not write the same pixels.
        const SDL_Rect clip = cut(d.clip, band);
        const SDL_Rect* part = d.hasPart ? &d.rect : nullptr;
        switch (d.kind) {
            case Kind::Fill:
                sdl::fillRect(target, d.rect, d.color, clip);
                break;
            case Kind::FillTurned:
                fillTurnedRect(target, d.centerX, d.centerY, d.width, d.height, d.angle, d.color,
                               clip);
                break;
            case Kind::Copy:
                copyRows(d.surface.get(), part, target, d.x, d.y, clip);
                break;
            case Kind::Blit:
                d.runs->blit(target, part, d.x, d.y, clip);
                break;
            case Kind::Keep:
                // The target is the source here, and `clip` is both the part read and the place
                // written.
                copyRows(target, &clip, d.surface.get(), clip.x, clip.y, clip);
                break;
            case Kind::Transformed:
                pieces.clear();
                for (const SDL_Rect& piece : d.pieces) {
                    // A piece across the edge of two bands is drawn by both, each its own rows:
                    // rows 90 to 109 with an edge at 100 give ten to each.
                    const SDL_Rect inBand = cut(piece, band);
                    if (inBand.w > 0 && inBand.h > 0) pieces.push_back(inBand);
                }
                if (!pieces.empty())
                    drawTransformed(target, *d.sampled, d.at, d.color, workers, pieces);
                break;
        }
    }
}

}  // namespace tilltime::sdl
