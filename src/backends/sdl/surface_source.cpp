/*
 * Keeps the game's pictures in a list and hands out each one's index as its texture number. Adding
 * an SVG or an emoji normally settles just its size; the pixels are made when surface first asks
 * for them, and again after letGo, from the text kept in the entry. PNG pictures are decoded when
 * added and keep no source to redraw from. A picture that cannot be drawn, or was released, is
 * marked failed and stays so, while its place in the list remains and the other numbers hold. SVG
 * drawings that took long also go through a cache.
 */
#include "backends/sdl/surface_source.hpp"

#include <SDL_image.h>

#include <chrono>
#include <cmath>

#include "backends/sdl/surface_ops.hpp"
#include "engine/render/svg_size.hpp"

namespace tilltime::sdl {

namespace {

// At its own size, or at width x height when they are given.
SurfacePtr loadSvg(std::string_view svg, int width = 0, int height = 0) {
    // Reads the caller's bytes in place, so svg has to stay alive until the load is done. The
    // loaders leave the stream open, which is why it is closed here.
    SDL_RWops* rw = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
    if (!rw) return nullptr;
    SurfacePtr s(width > 0 ? IMG_LoadSizedSVG_RW(rw, width, height) : IMG_LoadSVG_RW(rw));
    SDL_RWclose(rw);
    return s;
}

}  // namespace

// The index is the texture number. Entries are not erased in release or letGo, as that would shift
// the numbers after them.
int SurfaceSource::add(Entry entry) {
    entries_.push_back(std::move(entry));
    return static_cast<int>(entries_.size()) - 1;
}

// Takes the size from the SVG's own text where it can, which spares drawing a picture that may not
// be shown. On failure it returns -1 with the reason in error and adds nothing.
int SurfaceSource::fromSvg(const std::string& name, std::string_view svg, int& width, int& height,
                           std::string& error) {
    Entry e;
    e.kind = Kind::Svg;
    e.name = name;
    e.data = std::string(svg);
    if (!svgSize(svg, e.width, e.height)) {
        // No declared size: only the rasteriser can tell.
        SurfacePtr s = loadSvg(svg);
        if (!s || s->w <= 0 || s->h <= 0) {
            error = s ? "it has no size" : IMG_GetError();
            return -1;
        }
        e.width = s->w;
        e.height = s->h;
        // Already drawn to learn the size, so it is kept for the first call of surface.
        e.surface = converted(s.get());
        ++rasterised_;
    }
    width = e.width;
    height = e.height;
    return add(std::move(e));
}

// Decodes at once, as the size comes from the loaded picture. The entry keeps no path or data, so
// this surface is the sole copy of the pixels.
int SurfaceSource::fromPng(const std::string& name, const std::string& path, int& width,
                           int& height, std::string& error) {
    SurfacePtr loaded(IMG_Load(path.c_str()));
    if (!loaded) {
        error = IMG_GetError();
        return -1;
    }
    Entry e;
    e.kind = Kind::Png;
    e.name = name;
    e.width = loaded->w;
    e.height = loaded->h;
    e.surface = converted(loaded.get());
    if (!e.surface) {
        error = SDL_GetError();
        return -1;
    }
    ++rasterised_;
    width = e.width;
    height = e.height;
    return add(std::move(e));
}

int SurfaceSource::fromEmoji(const std::string& name, std::string_view utf8, int pixelSize,
                             int& width, int& height, std::string& error) {
    int w = 0, h = 0;
    if (pixelSize <= 0) {
        error = "its size is not positive";
        return -1;
    }
    if (!fonts_.measureEmoji(utf8, w, h, error)) return -1;
    Entry e;
    e.kind = Kind::Emoji;
    e.name = name;
    e.data = std::string(utf8);
    e.height = pixelSize;
    // Keeps the measured proportions at the height asked for: 136 x 128 measured, at 64 high,
    // gives 68 wide. At least 1, so a very thin one does not round away to nothing.
    e.width = std::max(1, static_cast<int>(std::lround(double(w) * pixelSize / h)));
    width = e.width;
    height = e.height;
    return add(std::move(e));
}

// Gives the picture up for good: has turns false and surface returns nullptr from then on. Numbers
// out of range are ignored.
void SurfaceSource::release(int texture) {
    if (texture < 0 || texture >= static_cast<int>(entries_.size())) return;
    Entry& e = entries_[static_cast<std::size_t>(texture)];
    e.surface.reset();
    e.data.clear();
    e.failed = true;  // never made again
}

// Frees the pixels but keeps the source text, so the next call of surface draws the picture again.
// Pointers handed out earlier for this texture are dead afterwards.
void SurfaceSource::letGo(int texture) {
    if (texture < 0 || texture >= static_cast<int>(entries_.size())) return;
    Entry& e = entries_[static_cast<std::size_t>(texture)];
    // A PNG could not be made again, so its pixels stay.
    if (e.kind == Kind::Png || e.failed) return;
    e.surface.reset();
    e.detailed.reset();
    e.detailScale = 0;
}

// Tells whether the number can still give a picture, not whether its pixels exist now; holds
// answers that.
bool SurfaceSource::has(int texture) const {
    return texture >= 0 && texture < static_cast<int>(entries_.size()) &&
           !entries_[static_cast<std::size_t>(texture)].failed;
}

bool SurfaceSource::holds(int texture) const {
    return has(texture) && entries_[static_cast<std::size_t>(texture)].surface != nullptr;
}

// Makes the pixels at exactly width x height: from the cache if an SVG is kept there, else by
// drawing and then scaling. The cache goes by the SVG text and the size, so the same drawing at
// another size is a separate lookup.
SurfacePtr SurfaceSource::rasterise(const Entry& e, int width, int height, std::string& error) {
    // Reading a kept picture back costs far less than this (a customer's 200 x 400 frame takes
    // 1.6 ms to draw, a speech bubble 0.8 ms, and both are drawn again each time they come
    // back after their copies were let go).
    constexpr std::chrono::microseconds kSlowToDraw{500};
    const bool keepable = e.kind == Kind::Svg && cache_.enabled();
    if (keepable)
        if (SurfacePtr kept = cache_.load(e.data, width, height)) return kept;
    // Started after the cache lookup, so the time compared below is that of drawing and scaling
    // alone.
    const auto started = std::chrono::steady_clock::now();
    SurfacePtr raw;
    if (e.kind == Kind::Svg) {
        raw = loadSvg(e.data, width, height);
        if (!raw) error = IMG_GetError();
    } else if (e.kind == Kind::Emoji) {
        raw = fonts_.renderEmoji(e.data, error);
    }
    if (!raw) return nullptr;
    // An emoji comes back at the font's own size, so it is brought to the wanted one here. At the
    // right size already, this is just a conversion.
    SurfacePtr out = scaled(raw.get(), width, height);
    if (!out) {
        error = SDL_GetError();
        return nullptr;
    }
    if (keepable && std::chrono::steady_clock::now() - started >= kSlowToDraw)
        cache_.store(e.data, out.get());
    return out;
}

// The entry owns the surface returned; callers must not free it or hold it past letGo or release.
SDL_Surface* SurfaceSource::surface(int texture) {
    if (texture < 0 || texture >= static_cast<int>(entries_.size())) return nullptr;
    Entry& e = entries_[static_cast<std::size_t>(texture)];
    if (e.surface || e.failed) return e.surface.get();
    std::string error;
    e.surface = rasterise(e, e.width, e.height, error);
    if (!e.surface) {
        // Keeps the next frames from trying again and logging the same error each time.
        e.failed = true;
        log_.error("Cannot draw the picture '" + e.name + "': " + error);
        return nullptr;
    }
    ++rasterised_;
    return e.surface.get();
}

// For drawing enlarged: redraws from the source at the larger size, so 40 x 30 at 1.5 becomes a
// sharp 60 x 45 instead of a stretched picture. Scales up to 1 use the plain surface, which is
// also what comes back when the larger one cannot be made, so callers should take the size from
// the surface they get.
SDL_Surface* SurfaceSource::surface(int texture, float scale) {
    SDL_Surface* plain = surface(texture);
    if (!plain || scale <= 1) return plain;
    Entry& e = entries_[static_cast<std::size_t>(texture)];
    if (e.kind == Kind::Png) return plain;
    // One enlarged copy is kept per picture. Asking for another scale replaces it and ends the
    // earlier pointer, and switching between two scales redraws at every switch.
    if (e.detailed && e.detailScale == scale) return e.detailed.get();
    std::string error;
    e.detailed = rasterise(e, static_cast<int>(std::lround(e.width * scale)),
                           static_cast<int>(std::lround(e.height * scale)), error);
    e.detailScale = scale;
    return e.detailed ? e.detailed.get() : plain;
}

}  // namespace tilltime::sdl
