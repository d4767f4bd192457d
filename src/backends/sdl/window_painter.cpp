#include "backends/sdl/window_painter.hpp"

namespace tilltime::sdl {

WindowPainter::WindowPainter(SdlWindow& window, SurfaceSource& source) : window_(window) {
    SDL_Renderer* r = window.renderer();
    if (window.software()) {
        view_ = std::make_unique<Offscreen>(source);
        frame_.reset(SDL_CreateTexture(r, kPixelFormat, SDL_TEXTUREACCESS_STREAMING,
                                       ReferenceView::kWidth, ReferenceView::kHeight));
        if (frame_) SDL_SetTextureBlendMode(frame_.get(), SDL_BLENDMODE_NONE);
    }
    // Without the picture or its texture, draw through the window's renderer after all.
    if (!view_ || !view_->ok() || !frame_) {
        view_.reset();
        direct_ = std::make_unique<SdlPainter>(r, source);
    }
}

void WindowPainter::paint(const DrawList& list) {
    if (!window_.takeExposed() && list == shown_) return;
    shown_ = list;
    SDL_Renderer* r = window_.renderer();
    if (direct_) {
        direct_->paint(list);
    } else {
        SDL_Surface* picture = view_->draw(list);
        SDL_UpdateTexture(frame_.get(), nullptr, picture->pixels, picture->pitch);
        SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
        SDL_RenderClear(r);  // the letterbox bars
        SDL_RenderCopy(r, frame_.get(), nullptr, nullptr);
    }
    SDL_RenderPresent(r);
    ++framesShown_;
}

}  // namespace tilltime::sdl
