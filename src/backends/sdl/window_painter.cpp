#include "backends/sdl/window_painter.hpp"

namespace tilltime::sdl {

WindowPainter::WindowPainter(SdlWindow& window, SurfaceSource& source)
    : window_(window), source_(source) {}

SDL_Surface* WindowPainter::windowPixels() const {
    if (!window_.software()) return nullptr;
    SDL_Surface* pixels = SDL_GetWindowSurface(window_.window());
    if (!pixels || pixels->w != ReferenceView::kWidth || pixels->h != ReferenceView::kHeight)
        return nullptr;
    // The painter's own fills and blends take 8-bit channels in these places.
    const Uint32 format = pixels->format->format;
    return format == SDL_PIXELFORMAT_RGB888 || format == SDL_PIXELFORMAT_ARGB8888 ? pixels
                                                                                  : nullptr;
}

bool WindowPainter::paintScaled(const DrawList& list) {
    SDL_Renderer* r = window_.renderer();
    if (!view_) {
        auto view = std::make_unique<Offscreen>(source_);
        TexturePtr frame(SDL_CreateTexture(r, kPixelFormat, SDL_TEXTUREACCESS_STREAMING,
                                           ReferenceView::kWidth, ReferenceView::kHeight));
        if (!view->ok() || !frame) return false;
        SDL_SetTextureBlendMode(frame.get(), SDL_BLENDMODE_NONE);
        view_ = std::move(view);
        frame_ = std::move(frame);
    }
    SDL_Surface* picture = view_->draw(list);
    SDL_UpdateTexture(frame_.get(), nullptr, picture->pixels, picture->pitch);
    SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
    SDL_RenderClear(r);  // the letterbox bars
    SDL_RenderCopy(r, frame_.get(), nullptr, nullptr);
    return true;
}

void WindowPainter::paint(const DrawList& list) {
    const bool exposed = window_.takeExposed();
    const bool settling =
        (direct_ && direct_->settling()) || (view_ && view_->painter().settling());
    if (!exposed && !settling && list == shown_) {
        if (direct_) direct_->idle();
        if (renderer_) renderer_->idle();
        return;
    }
    shown_ = list;
    SDL_Renderer* r = window_.renderer();
    // One way of drawing at a time, so that each picture is held in one painter only.
    if (SDL_Surface* pixels = windowPixels()) {
        if (!direct_ || directTarget_ != pixels) {
            view_.reset();
            frame_.reset();
            direct_ = std::make_unique<SdlPainter>(r, source_, pixels);
            directTarget_ = pixels;
        }
        if (exposed) direct_->invalidate();  // what the window showed may be gone
        direct_->paint(list);
    } else {
        direct_.reset();
        directTarget_ = nullptr;
        // Without the view, or with a GPU, through the window's renderer.
        if (!window_.software() || !paintScaled(list)) {
            if (!renderer_) renderer_ = std::make_unique<SdlPainter>(r, source_);
            renderer_->paint(list);
        }
    }
    SDL_RenderPresent(r);
    ++framesShown_;
}

}  // namespace tilltime::sdl
