#include "backends/sdl/sdl_painter.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "backends/sdl/painter_colour.hpp"
#include "backends/sdl/rect_pieces.hpp"
#include "backends/sdl/surface_ops.hpp"

namespace tilltime::sdl {

namespace {

// Pictures this big (panels, cards, boards) are looked at once for what of them hides what
// lies under them.
constexpr int kBigPicture = 200 * 200;

// Threads besides the painter's that draw bands of a frame's rows with it: more would take
// cores a player's machine has other work for. And the extra ones that join them only in
// frames that sample much of the view, on a machine with the cores.
constexpr int kMostHelpers = 3, kMostExtraHelpers = 4;

// Changed areas that make a veiled beginning worth keeping when it is drawn again there: a
// quarter of the view.
constexpr long kWorthKeepingDrawn = 1280L * 720 / 4;

// Pictures that can cover the whole view (backdrops): looked at once for see-through pixels.
bool coversTheView(int width, int height) {
    return width >= ReferenceView::kWidth && height >= ReferenceView::kHeight;
}

bool plainWhite(Color c) {
    return channel(c.r) == 255 && channel(c.g) == 255 && channel(c.b) == 255 && channel(c.a) == 255;
}

bool noSeeThroughPixel(SDL_Surface* s) {
    for (int y = 0; y < s->h; ++y) {
        const auto* p =
            reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < s->w; ++x)
            if ((p[x] >> 24) != 0xff) return false;
    }
    return true;
}

// The colour of a small picture whose every pixel is the same, if it is one.
std::optional<SDL_Color> oneColour(SDL_Surface* s) {
    constexpr int kSmall = 64 * 64;
    if (s->w * s->h > kSmall || s->w <= 0 || s->h <= 0) return std::nullopt;
    const Uint32 first = *static_cast<const Uint32*>(s->pixels);
    for (int y = 0; y < s->h; ++y) {
        const auto* p =
            reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < s->w; ++x)
            if (p[x] != first) return std::nullopt;
    }
    return SDL_Color{static_cast<Uint8>(first >> 16), static_cast<Uint8>(first >> 8),
                     static_cast<Uint8>(first), static_cast<Uint8>(first >> 24)};
}

TexturePtr makeTexture(SDL_Renderer* renderer, SDL_Surface* surface) {
    TexturePtr t(SDL_CreateTextureFromSurface(renderer, surface));
    if (t) SDL_SetTextureBlendMode(t.get(), SDL_BLENDMODE_BLEND);
    return t;
}

std::string textKey(const TextRun& r) {
    std::string key = r.text;
    key += '\x1f';
    key += std::to_string(r.pixelSize) + ',' + std::to_string(r.wrapWidth) + ',' +
           std::to_string(r.outlineWidth) + ',' +
           static_cast<char>('0' + static_cast<int>(r.align)) + (r.bold ? 'b' : 'r');
    return key;
}

}  // namespace

SdlPainter::SdlPainter(SDL_Renderer* renderer, SurfaceSource& source, SDL_Surface* target)
    : renderer_(renderer), source_(source), target_(target) {}

SdlPainter::Picture* SdlPainter::sprite(int id) {
    if (id < 0) return nullptr;
    const auto index = static_cast<std::size_t>(id);
    if (index >= sprites_.size()) sprites_.resize(index + 1);
    Picture& p = sprites_[index];
    if (!p.tried) {
        p.tried = true;
        p.sprite = id;
        if (SDL_Surface* white = whiteOf(p)) {
            p.made = true;
            p.width = white->w;
            p.height = white->h;
            if (coversTheView(p.width, p.height)) p.opaque = noSeeThroughPixel(white);
            if (p.width * p.height >= kBigPicture) {
                p.core = opaqueCore(white);
                if (!p.opaque) p.reach = contentReach(white);
            }
            p.plain = oneColour(white);
        }
    }
    return p.made ? &p : nullptr;
}

SdlPainter::TextPictures* SdlPainter::text(const TextRun& run) {
    const std::string key = textKey(run);
    auto it = texts_.find(key);
    if (it == texts_.end()) {
        it = texts_.emplace(key, TextPictures{}).first;
        TextPictures& made = it->second;
        made.run = run;
        auto prepare = [&](int outline, Picture& into) {
            into.tried = true;
            into.run = &made.run;
            into.outline = outline;
            if (SDL_Surface* white = whiteOf(into)) {
                into.made = true;
                into.width = white->w;
                into.height = white->h;
            }
        };
        prepare(0, made.fill);
        if (run.outlineWidth > 0) prepare(run.outlineWidth, made.outline);
    }
    it->second.used = frame_;
    return it->second.fill.made ? &it->second : nullptr;
}

std::vector<bool> SdlPainter::markWhatTheViewShows() {
    std::vector<bool> shown(sprites_.size());
    if (!last_ || !shown_) return shown;
    for (const DrawCommand& c : last_->commands) {
        if (c.kind == DrawKind::Quad && c.texture >= 0 &&
            static_cast<std::size_t>(c.texture) < shown.size())
            shown[static_cast<std::size_t>(c.texture)] = true;
        else if (c.kind == DrawKind::Text && c.text >= 0)
            if (auto it = texts_.find(textKey(last_->texts[static_cast<std::size_t>(c.text)]));
                it != texts_.end())
                it->second.used = frame_;
    }
    return shown;
}

SDL_Surface* SdlPainter::whiteOf(Picture& p) {
    p.holdsWhite = true;
    p.whiteUsed = ticks_;
    if (p.sprite >= 0) return source_.surface(p.sprite, outputScale_);
    if (!p.rendered && p.run)
        p.rendered = source_.fonts().renderText(p.run->text, p.run->pixelSize, p.run->bold,
                                                p.run->wrapWidth, p.run->align, p.outline);
    return p.rendered.get();
}

SDL_Texture* SdlPainter::textureOf(Picture& p) {
    p.textureUsed = frame_;
    if (!p.texture)
        if (SDL_Surface* white = whiteOf(p)) p.texture = makeTexture(renderer_, white);
    return p.texture.get();
}

bool SdlPainter::setClip(int clip, const DrawList& list) {
    if (clip == clip_) return !clipEmpty_;
    clip_ = clip;
    const bool whole = clip < 0 && !damage_;
    clipEmpty_ = false;
    if (whole) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        clipRect_ = target_ ? SDL_Rect{0, 0, target_->w, target_->h}
                            : SDL_Rect{0, 0, ReferenceView::kWidth, ReferenceView::kHeight};
        return true;
    }
    SDL_Rect area =
        damage_ ? *damage_ : SDL_Rect{0, 0, ReferenceView::kWidth, ReferenceView::kHeight};
    if (clip >= 0) {
        const Rect& r = list.clips[static_cast<std::size_t>(clip)];
        const int x0 = static_cast<int>(std::floor(r.x0)), y0 = static_cast<int>(std::floor(r.y0));
        const int x1 = static_cast<int>(std::ceil(r.x1)), y1 = static_cast<int>(std::ceil(r.y1));
        const SDL_Rect own{x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
        if (!SDL_IntersectRect(&area, &own, &area)) area = {0, 0, 0, 0};
    }
    clipRect_ = area;
    clipEmpty_ = area.w <= 0 || area.h <= 0;
    SDL_RenderSetClipRect(renderer_, &clipRect_);
    return !clipEmpty_;
}

void SdlPainter::beforeBlit() {
    drawWaitingStraight();
    landRendererDrawing();
}

void SdlPainter::finishDrawing() {
    drawWaitingStraight();
    landRendererDrawing();
    if (queue_.empty()) return;
    sharedThisFrame_ = sharedThisFrame_ || queue_.worthSharing();
    sharedWidelyThisFrame_ = sharedWidelyThisFrame_ || queue_.worthSharingWidely();
    queue_.drawOnto(target_, helpers());
}

void SdlPainter::landRendererDrawing() {
    if (!rendererPending_) return;
    drawWaitingStraight();
    SDL_RenderFlush(renderer_);  // the software renderer draws what it has queued
    rendererPending_ = false;
}

void SdlPainter::drawWaitingStraight() {
    if (!waiting_.picture) return;
    queue_.transformed(std::move(waiting_.picture), waiting_.at, bytesOf(waiting_.color),
                       std::move(waiting_.pieces));
    waiting_.picture.reset();
    waiting_.pieces.clear();
}

void SdlPainter::drawPicture(Picture& p, const SDL_Rect* source, Vec2 center, Vec2 size,
                             float angle, SDL_RendererFlip flip, Color color) {
    // Whole pixels when unturned: crisp, and the unscaled blit when sizes match.
    const float w = std::round(size.x), h = std::round(size.y);
    const int sw = source ? source->w : p.width, sh = source ? source->h : p.height;
    const int iw = static_cast<int>(w), ih = static_cast<int>(h);
    if (target_ && iw > 0 && ih > 0) {
        if (angle == 0 && p.plain) {  // mirrored or not, one colour all over
            beforeBlit();
            queue_.fill({static_cast<int>(std::round(center.x - w / 2)),
                         static_cast<int>(std::round(center.y - h / 2)), iw, ih},
                        tintedBytes(*p.plain, color), clipRect_);
            return;
        }
        // Sizes and turns that change from frame to frame are drawn straight from the
        // picture; a resized copy would blur a picture shrunk to less than half.
        const bool direct = size.x * 2 >= sw && size.y * 2 >= sh;
        auto drawDirect = [&] { return drawStraight(p, source, center, size, angle, flip, color); };
        if (angle == 0 && flip == SDL_FLIP_NONE) {
            if (const Copy* copy = tinted(p, color, source, iw, ih, direct)) {
                beforeBlit();
                const int x = static_cast<int>(std::round(center.x - w / 2)),
                          y = static_cast<int>(std::round(center.y - h / 2));
                // A copy at its own size is blitted in part; a resized one is that part already.
                const SDL_Rect* part = iw == sw && ih == sh ? source : nullptr;
                if (copy->rows)
                    queue_.copy(copy->rows, part, x, y, clipRect_);
                else
                    queue_.blit(copy->runs, part, x, y, clipRect_);
                return;
            }
            if (direct && drawDirect()) return;
        } else if (const Copy* copy = turned(p, color, source, iw, ih, angle, flip)) {
            beforeBlit();
            const RunPicture& runs = *copy->runs;
            queue_.blit(copy->runs, nullptr,
                        static_cast<int>(std::round(center.x - runs.width() / 2.0f)),
                        static_cast<int>(std::round(center.y - runs.height() / 2.0f)), clipRect_);
            return;
        } else if (drawDirect()) {
            // Shrunk to less than half, from a smaller picture of it: turning, it has no copy
            // until it keeps a turn, and the renderer's turning would not smooth it.
            return;
        }
    }
    SDL_Texture* t = textureOf(p);
    if (!t) return;
    finishDrawing();  // what is queued lands under what the renderer draws
    SDL_SetTextureColorMod(t, channel(color.r), channel(color.g), channel(color.b));
    SDL_SetTextureAlphaMod(t, channel(color.a));
    if (angle == 0 && flip == SDL_FLIP_NONE && outputScale_ == 1) {
        const SDL_FRect dst{std::round(center.x - w / 2), std::round(center.y - h / 2), w, h};
        SDL_RenderCopyF(renderer_, t, source, &dst);
    } else if (angle == 0 && flip == SDL_FLIP_NONE) {
        // Scaled up, whole reference pixels would be coarse steps for anything moving.
        const SDL_FRect dst{center.x - size.x / 2, center.y - size.y / 2, size.x, size.y};
        SDL_RenderCopyF(renderer_, t, source, &dst);
    } else {
        const SDL_FRect dst{center.x - size.x / 2, center.y - size.y / 2, size.x, size.y};
        SDL_RenderCopyExF(renderer_, t, source, &dst, angle, nullptr, flip);
    }
    rendererDrew();
}

bool SdlPainter::drawStraight(Picture& p, const SDL_Rect* source, Vec2 center, Vec2 size,
                              float angle, int flip, Color color) {
    // Sampled from a picture halved until the drawing is at least half its size.
    int halvings = 0;
    const int sw = source ? source->w : p.width, sh = source ? source->h : p.height;
    while (halvings < 16 && (size.x * 2 < (sw >> halvings) || size.y * 2 < (sh >> halvings)))
        ++halvings;
    std::shared_ptr<const SampledPicture> sampled = sampledOf(p, source, halvings);
    if (!sampled) return false;
    drawSampled(std::move(sampled), center, size, angle, flip, color);
    return true;
}

void SdlPainter::drawSampled(std::shared_ptr<const SampledPicture> sampled, Vec2 center, Vec2 size,
                             float angle, int flip, Color color) {
    ++straightDrawings_;
    if (drawnStraight_.empty() || drawnStraight_.back() != drawing_)
        drawnStraight_.push_back(drawing_);
    if (drawing_ < keepAfter_ && (keptStraight_.empty() || keptStraight_.back() != drawing_))
        keptStraight_.push_back(drawing_);
    const Placement at{center.x,
                       center.y,
                       size.x,
                       size.y,
                       angle,
                       (flip & SDL_FLIP_HORIZONTAL) != 0,
                       (flip & SDL_FLIP_VERTICAL) != 0};
    const SDL_Rect clip = clipRect_;
    // The same drawing in another area of the frame, with nothing drawn since: one more piece.
    const bool same = waiting_.picture == sampled && !rendererPending_ && waiting_.at == at &&
                      sameBytes(waiting_.color, color);
    if (!same) {
        beforeBlit();
        waiting_.picture = std::move(sampled);
        waiting_.at = at;
        waiting_.color = color;
    }
    waiting_.pieces.push_back(clip);
}

bool SdlPainter::drawTurningTogether(TextPictures& t, Vec2 center, float angle, Color outline,
                                     Color fill) {
    // Faded, the fill shows the outline through it: drawn one over the other as they are.
    if (!target_ || angle == 0 || !t.outline.made || channel(outline.a) != 255 ||
        channel(fill.a) != 255)
        return false;
    // Turned the same way two frames running, they get their copies, as any picture does.
    const bool outlineCopied = turned(t.outline, outline, nullptr, t.outline.width,
                                      t.outline.height, angle, SDL_FLIP_NONE) != nullptr;
    const bool fillCopied =
        turned(t.fill, fill, nullptr, t.fill.width, t.fill.height, angle, SDL_FLIP_NONE) != nullptr;
    if (outlineCopied && fillCopied) return false;
    std::shared_ptr<const SampledPicture> together = togetherOf(t, outline, fill);
    if (!together) return false;
    drawSampled(std::move(together), center,
                {static_cast<float>(t.outline.width), static_cast<float>(t.outline.height)}, angle,
                SDL_FLIP_NONE, Color::white());
    return true;
}

RowWorkers* SdlPainter::helpers() {
    if (!workers_) {
        const int helpers = RowWorkers::helpersHere(kMostHelpers);
        workers_ = std::make_unique<RowWorkers>(
            helpers, RowWorkers::helpersHere(kMostHelpers + kMostExtraHelpers) - helpers);
    }
    return workers_.get();
}

void SdlPainter::drawOne(const DrawList& list, const DrawCommand& c) {
    if (c.kind == DrawKind::Quad)
        drawQuad(c);
    else if (c.text >= 0)
        drawText(c, list.texts[static_cast<std::size_t>(c.text)]);
}

void SdlPainter::fillRect(const DrawCommand& c) {
    const SDL_Color col = bytesOf(c.color);
    if (c.angle == 0) {
        const SDL_FRect r{std::round(c.center.x - c.size.x / 2),
                          std::round(c.center.y - c.size.y / 2), std::round(c.size.x),
                          std::round(c.size.y)};
        if (target_) {
            beforeBlit();
            queue_.fill({static_cast<int>(r.x), static_cast<int>(r.y), static_cast<int>(r.w),
                         static_cast<int>(r.h)},
                        col, clipRect_);
            return;
        }
        SDL_SetRenderDrawColor(renderer_, col.r, col.g, col.b, col.a);
        SDL_RenderFillRectF(renderer_, &r);
        rendererDrew();
        return;
    }
    if (target_) {
        beforeBlit();
        queue_.fillTurned(c.center.x, c.center.y, c.size.x, c.size.y, c.angle, col, clipRect_);
        return;
    }
    const float rad = c.angle * std::numbers::pi_v<float> / 180.0f;
    const float cs = std::cos(rad), sn = std::sin(rad);
    const float hx = c.size.x / 2, hy = c.size.y / 2;
    SDL_Vertex v[4];
    const float corners[4][2] = {{-hx, -hy}, {hx, -hy}, {hx, hy}, {-hx, hy}};
    for (int i = 0; i < 4; ++i) {
        const float x = corners[i][0], y = corners[i][1];
        v[i] = {{c.center.x + x * cs - y * sn, c.center.y + x * sn + y * cs}, col, {0, 0}};
    }
    const int indices[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(renderer_, nullptr, v, 4, indices, 6);
    rendererDrew();
}

void SdlPainter::drawQuad(const DrawCommand& c) {
    if (c.texture < 0) {
        fillRect(c);
        return;
    }
    Picture* p = sprite(c.texture);
    if (!p) return;
    const SDL_Rect source{static_cast<int>(std::lround(c.source.x0 * p->width)),
                          static_cast<int>(std::lround(c.source.y0 * p->height)),
                          static_cast<int>(std::lround((c.source.x1 - c.source.x0) * p->width)),
                          static_cast<int>(std::lround((c.source.y1 - c.source.y0) * p->height))};
    if (source.w <= 0 || source.h <= 0) return;
    const bool whole =
        source.x == 0 && source.y == 0 && source.w == p->width && source.h == p->height;
    const int flip = (c.flipX ? SDL_FLIP_HORIZONTAL : 0) | (c.flipY ? SDL_FLIP_VERTICAL : 0);
    drawPicture(*p, whole ? nullptr : &source, c.center, c.size, c.angle,
                static_cast<SDL_RendererFlip>(flip), c.color);
}

void SdlPainter::drawText(const DrawCommand& c, const TextRun& run) {
    // Rendered at the size it shows at on the output, so that a view scaled up into a big
    // window keeps its words sharp.
    const float k = outputScale_;
    TextRun shown = run;
    if (k != 1) {
        shown.pixelSize = std::max(1, static_cast<int>(std::lround(run.pixelSize * k)));
        shown.wrapWidth = static_cast<int>(std::lround(run.wrapWidth * k));
        shown.outlineWidth = static_cast<int>(std::lround(run.outlineWidth * k));
    }
    TextPictures* t = text(shown);
    if (!t) return;
    auto sizeOf = [k](const Picture& p) {
        return Vec2{static_cast<float>(p.width) / k, static_cast<float>(p.height) / k};
    };
    // Across the box by the alignment, along the text's own axis; centred down it.
    const float width = sizeOf(t->fill).x;
    float along = 0;
    if (run.align == TextAlign::Left) along = (width - c.size.x) / 2;
    if (run.align == TextAlign::Right) along = (c.size.x - width) / 2;
    const float rad = c.angle * std::numbers::pi_v<float> / 180.0f;
    const Vec2 center{c.center.x + along * std::cos(rad), c.center.y + along * std::sin(rad)};
    const Color outline = run.outline.withAlpha(run.outline.a * c.color.a);
    if (drawTurningTogether(*t, center, c.angle, outline, c.color)) return;
    if (t->outline.made)
        drawPicture(t->outline, nullptr, center, sizeOf(t->outline), c.angle, SDL_FLIP_NONE,
                    outline);
    drawPicture(t->fill, nullptr, center, sizeOf(t->fill), c.angle, SDL_FLIP_NONE, c.color);
}

std::optional<std::size_t> SdlPainter::coveredFrom(const DrawList& list) {
    for (std::size_t i = list.commands.size(); i-- > 0;) {
        const DrawCommand& c = list.commands[i];
        if (c.kind != DrawKind::Quad || c.texture < 0 || c.clip >= 0 || c.angle != 0 || c.flipX ||
            c.flipY || !plainWhite(c.color) || c.source.x0 != 0 || c.source.y0 != 0 ||
            c.source.x1 != 1 || c.source.y1 != 1)
            continue;
        const SDL_Rect at = placedAt(c);
        if (!overTheView(at)) continue;
        const Picture* p = sprite(c.texture);
        if (p && p->opaque && at.w == p->width && at.h == p->height) return i;
    }
    return std::nullopt;
}

SDL_Rect SdlPainter::placedAt(const DrawCommand& c) {
    const float w = std::round(c.size.x), h = std::round(c.size.y);
    return {static_cast<int>(std::round(c.center.x - w / 2)),
            static_cast<int>(std::round(c.center.y - h / 2)), static_cast<int>(w),
            static_cast<int>(h)};
}

bool SdlPainter::overTheView(const SDL_Rect& r) {
    return r.x <= 0 && r.y <= 0 && r.x + r.w >= ReferenceView::kWidth &&
           r.y + r.h >= ReferenceView::kHeight;
}

bool SdlPainter::isBackdrop(const DrawCommand& c) {
    if (c.kind != DrawKind::Quad || c.texture < 0) return false;
    const Picture* p = sprite(c.texture);
    return p && p->opaque;
}

void SdlPainter::invalidate() {
    shown_ = false;
}

void SdlPainter::paint(const DrawList& list) {
    ++frame_;
    ++ticks_;
    outputScale_ = 1;
    if (!target_) {  // a window's renderer: its letterboxing scale
        float sx = 1, sy = 1;
        SDL_RenderGetScale(renderer_, &sx, &sy);
        const float k = std::min(sx, sy);
        if (k > 1.05f) outputScale_ = k;
        // Pictures made for another scale are made again, in detail for this one.
        if (std::abs(outputScale_ - picturesScale_) > 0.01f) {
            sprites_.clear();
            picturesScale_ = outputScale_;
        }
    }
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    if (!target_) {
        clearTheView(list.background);
        drawCommands(list, 0, nullptr);
    } else {
        paintTarget(withVeilsFolded(list));
    }
    damage_.reset();
    clip_ = -1;
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_RenderFlush(renderer_);
    rendererPending_ = false;
    forgetOldPictures();
}

// Draws where the list differs from the last frame the target shows (and where pictures were
// drawn straight from the picture last frame), from the kept beginning when it serves.
void SdlPainter::paintTarget(const DrawList& list) {
    // Frames like the last are likely to share their drawing as it did: the helpers wake while
    // this one is worked out.
    if (workers_ && sharedThisFrame_) workers_->rouse(sharedWidelyThisFrame_);
    sharedThisFrame_ = sharedWidelyThisFrame_ = false;
    keptStraight_.clear();
    findBounds(list);
    findHiders(list);
    std::vector<SDL_Rect> changed;
    if (!last_ || !shown_ || !changedAreas(list, *last_, changed))
        changed = {{0, 0, target_->w, target_->h}};
    keptShown_ = keptBeginningOf(list, changed);
    bool whole = changed.size() == 1 && coversTheTarget(changed[0]);
    // Much of a veiled beginning that is not kept drawn again: the frame is drawn whole, once,
    // so that the frames after it copy the beginning back in. Looked for only where a frame
    // draws that much; a longer beginning than the one kept (another veil come over it) is
    // kept in its place.
    const bool worthKeeping = whole || areaOf(changed) >= kWorthKeepingDrawn;
    std::size_t toKeep = worthKeeping ? beginningToKeep(list) : 0;
    if (toKeep <= keptShown_) toKeep = 0;
    if (toKeep > 0 && !whole) {
        changed = {{0, 0, target_->w, target_->h}};
        whole = true;
    }
    keepAfter_ = whole ? toKeep : 0;
    drawnStraight_.clear();
    if (whole)
        drawWhole(list);
    else
        drawAreas(list, changed);
    finishDrawing();
    keepAfter_ = 0;
    std::swap(straightBefore_, drawnStraight_);
    if (!last_) last_.emplace();
    *last_ = list;
    shown_ = true;
}

void SdlPainter::clearTheView(Color bg) {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);  // the letterbox bars
    SDL_SetRenderDrawColor(renderer_, channel(bg.r), channel(bg.g), channel(bg.b), 255);
    const SDL_Rect view{0, 0, ReferenceView::kWidth, ReferenceView::kHeight};
    SDL_RenderFillRect(renderer_, &view);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

void SdlPainter::drawWhole(const DrawList& list) {
    damage_.reset();
    clip_ = -2;  // none set yet
    setClip(-1, list);
    const SDL_Rect all{0, 0, target_->w, target_->h};
    drawCommands(list, drawBottom(list, coveredFrom(list), all), nullptr);
}

void SdlPainter::drawAreas(const DrawList& list, const std::vector<SDL_Rect>& areas) {
    const auto cover = coveredFrom(list);
    std::size_t from = 0;
    for (const SDL_Rect& area : areas) {
        damage_ = area;
        clip_ = -2;  // none set yet
        setClip(-1, list);
        from = drawBottom(list, cover, area);
    }
    // Areas do not overlap: drawn command by command, each area shows what it would drawn
    // area by area.
    for (std::size_t i = from; i < list.commands.size(); ++i)
        for (const SDL_Rect& area : areas) {
            damage_ = area;
            clip_ = -2;
            drawCommands(list, i, &area, i + 1);
        }
}

std::size_t SdlPainter::drawBottom(const DrawList& list, std::optional<std::size_t> cover,
                                   const SDL_Rect& drawn) {
    if (keptShown_ > cover.value_or(0)) {
        auto copyBack = [&](const SDL_Rect& piece) {
            queue_.copy(kept_->pixels, &piece, piece.x, piece.y, clipRect_);
        };
        if (const SDL_Rect* hider = hiderOver(keptShown_ - 1, drawn))
            forEachPieceAround(drawn, *hider, copyBack);
        else
            copyBack(drawn);
        return keptShown_;
    }
    if (!cover) fillBackground(list, drawn);
    return cover.value_or(0);
}

void SdlPainter::fillBackground(const DrawList& list, const SDL_Rect& drawn) {
    const Color& bg = list.background;
    queue_.fill(drawn, {channel(bg.r), channel(bg.g), channel(bg.b), 255}, clipRect_);
}

void SdlPainter::drawFromTheBottom(const DrawList& list, std::optional<std::size_t> cover,
                                   const SDL_Rect& drawn, const SDL_Rect* area, std::size_t until) {
    if (!cover) fillBackground(list, drawn);
    drawCommands(list, cover.value_or(0), area, until);
}

void SdlPainter::drawCommands(const DrawList& list, std::size_t from, const SDL_Rect* area,
                              std::size_t until) {
    const SDL_Rect view{0, 0, ReferenceView::kWidth, ReferenceView::kHeight};
    for (std::size_t i = from; i < std::min(until, list.commands.size()); ++i) {
        const DrawCommand& c = list.commands[i];
        drawing_ = i;
        // A beginning to be kept is drawn whole: what hides it now may move away. A backdrop
        // is a plain copy, cheaper whole than in pieces.
        const bool mayHide = target_ && i >= keepAfter_ && !hiders_.empty() && !isBackdrop(c);
        if (area || mayHide) {
            const auto& bounds = bounds_[i];
            SDL_Rect part;
            if (!bounds || !SDL_IntersectRect(&*bounds, area ? area : &view, &part)) continue;
            if (const SDL_Rect* hider = mayHide ? hiderOver(i, part) : nullptr) {
                forEachPieceAround(part, *hider,
                                   [&](const SDL_Rect& piece) { drawWithin(list, c, piece); });
                continue;
            }
        }
        if (setClip(c.clip, list)) drawOne(list, c);
        if (i + 1 == keepAfter_ && !area) keepBeginning(list);
    }
}

}  // namespace tilltime::sdl
