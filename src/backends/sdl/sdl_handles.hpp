#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <memory>

namespace tilltime::sdl {

// Owning handles for SDL objects, each freed by its own SDL call.
struct Deleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
    void operator()(SDL_Texture* t) const { SDL_DestroyTexture(t); }
    void operator()(SDL_Renderer* r) const { SDL_DestroyRenderer(r); }
    void operator()(SDL_Window* w) const { SDL_DestroyWindow(w); }
    void operator()(TTF_Font* f) const { TTF_CloseFont(f); }
    void operator()(SDL_Cursor* c) const { SDL_FreeCursor(c); }
};

using SurfacePtr = std::unique_ptr<SDL_Surface, Deleter>;
using TexturePtr = std::unique_ptr<SDL_Texture, Deleter>;
using RendererPtr = std::unique_ptr<SDL_Renderer, Deleter>;
using WindowPtr = std::unique_ptr<SDL_Window, Deleter>;
using FontPtr = std::unique_ptr<TTF_Font, Deleter>;
using CursorPtr = std::unique_ptr<SDL_Cursor, Deleter>;

// The pixel format of every picture we keep: 32-bit with straight alpha, the one SDL's
// software renderer blends fastest from and to.
inline constexpr Uint32 kPixelFormat = SDL_PIXELFORMAT_ARGB8888;

}  // namespace tilltime::sdl
