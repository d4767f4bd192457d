#pragma once

// Pictures of noise for pixel-exact comparisons of drawings: opaque targets, on which every
// blend shows, and pictures whose alphas take in see-through, opaque and everything between.
#include <SDL.h>

#include <cstdint>

#include "backends/sdl/sdl_handles.hpp"

namespace tilltime::test {

inline Uint32& pixel(SDL_Surface* s, int x, int y) {
    return reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch)[x];
}

inline std::uint32_t nextRandom(std::uint32_t& seed) {
    seed = seed * 1664525u + 1013904223u;
    return seed >> 8;
}

inline sdl::SurfacePtr surface(int w, int h) {
    return sdl::SurfacePtr(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, sdl::kPixelFormat));
}

inline sdl::SurfacePtr noisyTarget(int w, int h, std::uint32_t seed) {
    sdl::SurfacePtr s = surface(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) pixel(s.get(), x, y) = 0xff000000u | nextRandom(seed);
    return s;
}

inline sdl::SurfacePtr noisyPicture(int w, int h, std::uint32_t seed) {
    sdl::SurfacePtr s = surface(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const std::uint32_t r = nextRandom(seed);
            const std::uint32_t a = r % 5 == 0 ? 0 : r % 5 == 1 ? 255 : (r >> 12) & 0xff;
            pixel(s.get(), x, y) = (a << 24) | (nextRandom(seed) & 0xffffff);
        }
    return s;
}

// How many pixels two pictures of one size differ in.
inline int pixelsDiffering(SDL_Surface* a, SDL_Surface* b) {
    int differing = 0;
    for (int y = 0; y < a->h; ++y)
        for (int x = 0; x < a->w; ++x) differing += pixel(a, x, y) != pixel(b, x, y);
    return differing;
}

}  // namespace tilltime::test
