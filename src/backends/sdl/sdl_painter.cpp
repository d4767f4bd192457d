#include "backends/sdl/sdl_painter.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tilltime::sdl {

namespace {

// Texts not drawn for this many frames are let go (a clock's old readings, closed panels).
constexpr std::int64_t kTextKeepFrames = 300;

Uint8 channel(float v) {
    return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255));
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
           static_cast<char>('0' + static_cast<int>(r.align)) + ((r.bold || r.display) ? 'b' : 'r');
    return key;
}

}  // namespace

SdlPainter::SdlPainter(SDL_Renderer* renderer, SurfaceSource& source, bool present)
    : renderer_(renderer), source_(source), present_(present) {}

const SdlPainter::Texture* SdlPainter::texture(int id) {
    if (id < 0) return nullptr;
    if (static_cast<std::size_t>(id) >= textures_.size())
        textures_.resize(static_cast<std::size_t>(id) + 1);
    Texture& t = textures_[static_cast<std::size_t>(id)];
    if (!t.tried) {
        t.tried = true;
        if (SDL_Surface* s = source_.surface(id)) {
            t.texture = makeTexture(renderer_, s);
            t.width = s->w;
            t.height = s->h;
        }
    }
    return t.texture ? &t : nullptr;
}

const SdlPainter::TextTexture* SdlPainter::textTexture(const TextRun& run) {
    const std::string key = textKey(run);
    auto it = texts_.find(key);
    if (it == texts_.end()) {
        TextTexture made;
        FontBook& fonts = source_.fonts();
        const bool bold = run.bold || run.display;
        auto render = [&](int outline, Texture& into) {
            SurfacePtr s =
                fonts.renderText(run.text, run.pixelSize, bold, run.wrapWidth, run.align, outline);
            if (!s) return;
            into.texture = makeTexture(renderer_, s.get());
            into.width = s->w;
            into.height = s->h;
        };
        render(0, made.fill);
        if (run.outlineWidth > 0) render(run.outlineWidth, made.outline);
        it = texts_.emplace(key, std::move(made)).first;
    }
    it->second.used = frame_;
    return it->second.fill.texture ? &it->second : nullptr;
}

void SdlPainter::setClip(int clip, const DrawList& list) {
    if (clip == clip_) return;
    clip_ = clip;
    if (clip < 0) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        return;
    }
    const Rect& r = list.clips[static_cast<std::size_t>(clip)];
    const int x0 = static_cast<int>(std::floor(r.x0)), y0 = static_cast<int>(std::floor(r.y0));
    const int x1 = static_cast<int>(std::ceil(r.x1)), y1 = static_cast<int>(std::ceil(r.y1));
    const SDL_Rect rect{x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
    SDL_RenderSetClipRect(renderer_, &rect);
}

void SdlPainter::drawTexture(const Texture& t, const SDL_Rect* source, Vec2 center, Vec2 size,
                             float angle, SDL_RendererFlip flip, Color color) {
    SDL_SetTextureColorMod(t.texture.get(), channel(color.r), channel(color.g), channel(color.b));
    SDL_SetTextureAlphaMod(t.texture.get(), channel(color.a));
    if (angle == 0 && flip == SDL_FLIP_NONE) {
        // Whole pixels: crisp, and the software renderer's unscaled blit when sizes match.
        const float w = std::round(size.x), h = std::round(size.y);
        const SDL_FRect dst{std::round(center.x - w / 2), std::round(center.y - h / 2), w, h};
        SDL_RenderCopyF(renderer_, t.texture.get(), source, &dst);
        return;
    }
    const SDL_FRect dst{center.x - size.x / 2, center.y - size.y / 2, size.x, size.y};
    SDL_RenderCopyExF(renderer_, t.texture.get(), source, &dst, angle, nullptr, flip);
}

void SdlPainter::drawQuad(const DrawCommand& c) {
    if (c.texture < 0) {
        const SDL_Color col{channel(c.color.r), channel(c.color.g), channel(c.color.b),
                            channel(c.color.a)};
        if (c.angle == 0) {
            SDL_SetRenderDrawColor(renderer_, col.r, col.g, col.b, col.a);
            const SDL_FRect r{std::round(c.center.x - c.size.x / 2),
                              std::round(c.center.y - c.size.y / 2), std::round(c.size.x),
                              std::round(c.size.y)};
            SDL_RenderFillRectF(renderer_, &r);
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
        return;
    }
    const Texture* t = texture(c.texture);
    if (!t) return;
    const SDL_Rect source{static_cast<int>(std::lround(c.source.x0 * t->width)),
                          static_cast<int>(std::lround(c.source.y0 * t->height)),
                          static_cast<int>(std::lround((c.source.x1 - c.source.x0) * t->width)),
                          static_cast<int>(std::lround((c.source.y1 - c.source.y0) * t->height))};
    if (source.w <= 0 || source.h <= 0) return;
    const bool whole =
        source.x == 0 && source.y == 0 && source.w == t->width && source.h == t->height;
    const int flip = (c.flipX ? SDL_FLIP_HORIZONTAL : 0) | (c.flipY ? SDL_FLIP_VERTICAL : 0);
    drawTexture(*t, whole ? nullptr : &source, c.center, c.size, c.angle,
                static_cast<SDL_RendererFlip>(flip), c.color);
}

void SdlPainter::drawText(const DrawCommand& c, const TextRun& run) {
    const TextTexture* t = textTexture(run);
    if (!t) return;
    // Across the box by the alignment, along the text's own axis; centred down it.
    float along = 0;
    if (run.align == TextAlign::Left) along = (t->fill.width - c.size.x) / 2;
    if (run.align == TextAlign::Right) along = (c.size.x - t->fill.width) / 2;
    const float rad = c.angle * std::numbers::pi_v<float> / 180.0f;
    const Vec2 center{c.center.x + along * std::cos(rad), c.center.y + along * std::sin(rad)};
    if (t->outline.texture) {
        const Vec2 size{static_cast<float>(t->outline.width),
                        static_cast<float>(t->outline.height)};
        drawTexture(t->outline, nullptr, center, size, c.angle, SDL_FLIP_NONE,
                    run.outline.withAlpha(run.outline.a * c.color.a));
    }
    const Vec2 size{static_cast<float>(t->fill.width), static_cast<float>(t->fill.height)};
    drawTexture(t->fill, nullptr, center, size, c.angle, SDL_FLIP_NONE, c.color);
}

void SdlPainter::forgetOldTexts() {
    if (frame_ % 60 != 0) return;
    std::erase_if(texts_,
                  [&](const auto& entry) { return frame_ - entry.second.used > kTextKeepFrames; });
}

void SdlPainter::paint(const DrawList& list) {
    ++frame_;
    SDL_RenderSetClipRect(renderer_, nullptr);
    clip_ = -1;
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);  // the letterbox bars
    const Color& bg = list.background;
    SDL_SetRenderDrawColor(renderer_, channel(bg.r), channel(bg.g), channel(bg.b), 255);
    const SDL_Rect view{0, 0, ReferenceView::kWidth, ReferenceView::kHeight};
    SDL_RenderFillRect(renderer_, &view);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);

    for (const DrawCommand& c : list.commands) {
        setClip(c.clip, list);
        if (c.kind == DrawKind::Quad)
            drawQuad(c);
        else if (c.text >= 0)
            drawText(c, list.texts[static_cast<std::size_t>(c.text)]);
    }
    SDL_RenderSetClipRect(renderer_, nullptr);
    if (present_)
        SDL_RenderPresent(renderer_);
    else
        SDL_RenderFlush(renderer_);
    forgetOldTexts();
}

}  // namespace tilltime::sdl
