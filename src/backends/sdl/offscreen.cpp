/*
 * Draws frames into memory with SDL's software renderer and writes them out as PNG files. The
 * constructor makes the surface, the renderer and the painter in that order, each needing the one
 * before; a failure leaves the painter null, and draw then returns nullptr.
 */
#include "backends/sdl/offscreen.hpp"

#include <SDL_image.h>
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace tilltime::sdl {

Offscreen::Offscreen(SurfaceSource& source) {
    surface_.reset(SDL_CreateRGBSurfaceWithFormat(0, ReferenceView::kWidth, ReferenceView::kHeight,
                                                  32, kPixelFormat));
    if (surface_) renderer_.reset(SDL_CreateSoftwareRenderer(surface_.get()));
    // Covers a missing surface too, since renderer_ then stays null.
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
    // Encoded in memory first and written with every write checked: SDL_image's own file
    // writing does not report a full disk.
    std::string png;
    SDL_RWops* sink = SDL_AllocRW();
    if (!sink) {
        error = SDL_GetError();
        return false;
    }
    sink->type = SDL_RWOPS_UNKNOWN;
    sink->hidden.unknown.data1 = &png;
    // SDL wants the number of items back, not bytes: 4 items of 10 bytes append 40 bytes and
    // return 4.
    sink->write = [](SDL_RWops* rw, const void* data, size_t size, size_t count) -> size_t {
        static_cast<std::string*>(rw->hidden.unknown.data1)
            ->append(static_cast<const char*>(data), size * count);
        return count;
    };
    sink->close = [](SDL_RWops* rw) {
        SDL_FreeRW(rw);
        return 0;
    };
    // The 1 hands the sink over to be closed, and its close callback frees it, so it must not be
    // used afterwards.
    if (IMG_SavePNG_RW(surface_.get(), sink, 1) != 0) {
        error = IMG_GetError();
        return false;
    }
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    bool ok = fd >= 0;
    for (std::size_t done = 0; ok && done < png.size();) {
        // A write may take fewer bytes than offered, so `done` moves on by what was taken and the
        // rest is offered again.
        const ssize_t n = ::write(fd, png.data() + done, png.size() - done);
        if (n < 0 && errno == EINTR) continue;
        ok = n > 0;
        if (ok) done += static_cast<std::size_t>(n);
    }
    if (fd >= 0) ok = (::close(fd) == 0) && ok;
    if (!ok) error = path + ": " + std::strerror(errno);
    return ok;
}

SDL_Color pixelAt(SDL_Surface* surface, int x, int y) {
    // The pitch counts bytes, so the row is found before the cast to 32-bit pixels. x and y must
    // lie inside the surface.
    const auto* row = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch;
    const Uint32 v = reinterpret_cast<const Uint32*>(row)[x];
    SDL_Color c;
    SDL_GetRGBA(v, surface->format, &c.r, &c.g, &c.b, &c.a);
    return c;
}

}  // namespace tilltime::sdl
