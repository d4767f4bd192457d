#include "backends/sdl/surface_scale.hpp"

#include <cstdint>

namespace tilltime::sdl {

namespace {

Uint32* row(SDL_Surface* s, int y) {
    return reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
}

void premultiply(SDL_Surface* s) {
    for (int y = 0; y < s->h; ++y) {
        Uint32* p = row(s, y);
        for (int x = 0; x < s->w; ++x) {
            const Uint32 v = p[x], a = v >> 24;
            const Uint32 r = ((v >> 16) & 0xff) * a / 255, g = ((v >> 8) & 0xff) * a / 255,
                         b = (v & 0xff) * a / 255;
            p[x] = (a << 24) | (r << 16) | (g << 8) | b;
        }
    }
}

void unpremultiply(SDL_Surface* s) {
    for (int y = 0; y < s->h; ++y) {
        Uint32* p = row(s, y);
        for (int x = 0; x < s->w; ++x) {
            const Uint32 v = p[x], a = v >> 24;
            if (a == 0 || a == 255) continue;
            auto un = [a](Uint32 c) { return c * 255 / a > 255 ? 255u : c * 255 / a; };
            p[x] = (a << 24) | (un((v >> 16) & 0xff) << 16) | (un((v >> 8) & 0xff) << 8) |
                   un(v & 0xff);
        }
    }
}

// Half the size, each pixel the average of a 2x2 block.
SurfacePtr halved(SDL_Surface* s) {
    const int w = s->w / 2 > 0 ? s->w / 2 : 1, h = s->h / 2 > 0 ? s->h / 2 : 1;
    SurfacePtr out(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, kPixelFormat));
    if (!out) return nullptr;
    for (int y = 0; y < h; ++y) {
        const Uint32* a = row(s, 2 * y < s->h ? 2 * y : s->h - 1);
        const Uint32* b = row(s, 2 * y + 1 < s->h ? 2 * y + 1 : s->h - 1);
        Uint32* o = row(out.get(), y);
        for (int x = 0; x < w; ++x) {
            const int x0 = 2 * x < s->w ? 2 * x : s->w - 1;
            const int x1 = 2 * x + 1 < s->w ? 2 * x + 1 : s->w - 1;
            const Uint32 px[4] = {a[x0], a[x1], b[x0], b[x1]};
            Uint32 result = 0;
            for (int shift = 0; shift < 32; shift += 8) {
                Uint32 sum = 2;  // rounds
                for (const Uint32 v : px) sum += (v >> shift) & 0xff;
                result |= (sum / 4) << shift;
            }
            o[x] = result;
        }
    }
    return out;
}

}  // namespace

SurfacePtr converted(SDL_Surface* source) {
    return SurfacePtr(SDL_ConvertSurfaceFormat(source, kPixelFormat, 0));
}

SurfacePtr scaled(SDL_Surface* source, int width, int height) {
    SurfacePtr work = converted(source);
    if (!work || width <= 0 || height <= 0) return nullptr;
    if (work->w == width && work->h == height) return work;
    premultiply(work.get());
    while (work->w >= 2 * width && work->h >= 2 * height) {
        work = halved(work.get());
        if (!work) return nullptr;
    }
    SurfacePtr out(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, kPixelFormat));
    if (!out) return nullptr;
    if (SDL_SoftStretchLinear(work.get(), nullptr, out.get(), nullptr) != 0) return nullptr;
    unpremultiply(out.get());
    return out;
}

}  // namespace tilltime::sdl
