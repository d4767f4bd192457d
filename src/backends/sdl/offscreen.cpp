#include "backends/sdl/offscreen.hpp"

#include <SDL_image.h>

namespace tilltime::sdl {

Offscreen::Offscreen(SurfaceSource& source) {
    surface_.reset(SDL_CreateRGBSurfaceWithFormat(0, ReferenceView::kWidth, ReferenceView::kHeight,
                                                  32, kPixelFormat));
    if (surface_) renderer_.reset(SDL_CreateSoftwareRenderer(surface_.get()));
    if (!renderer_) {
        error_ = SDL_GetError();
        return;
    }
    painter_ = std::make_unique<SdlPainter>(renderer_.get(), source, surface_.get());
}

SDL_Surface* Offscreen::draw(const DrawList& list) {
    if (!painter_) return nullptr;
    painter_->paint(list);
    return surface_.get();
}

bool Offscreen::savePng(const std::string& path, std::string& error) const {
    if (!surface_) {
        error = error_;
        return false;
    }
    if (IMG_SavePNG(surface_.get(), path.c_str()) != 0) {
        error = IMG_GetError();
        return false;
    }
    return true;
}

SDL_Color pixelAt(SDL_Surface* surface, int x, int y) {
    const auto* row = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch;
    const Uint32 v = reinterpret_cast<const Uint32*>(row)[x];
    SDL_Color c;
    SDL_GetRGBA(v, surface->format, &c.r, &c.g, &c.b, &c.a);
    return c;
}

}  // namespace tilltime::sdl
