#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "backends/sdl/sdl_handles.hpp"
#include "backends/sdl/surface_source.hpp"
#include "engine/render/renderer.hpp"

namespace tilltime::sdl {

// Draws draw lists with an SDL renderer, in the reference view's pixels. Makes the renderer's
// textures from the source's surfaces on first use; renders each text once, in white, and
// tints it as it is drawn.
//
// Given the surface a software renderer draws into, pictures drawn unturned and unmirrored are
// blitted straight onto it from run-length encoded copies, tinted and resized (smoothly) in
// advance: several times faster than the renderer's blending, which has no run-length path
// and slow ones for tints and sizes.
class SdlPainter : public Painter {
  public:
    SdlPainter(SDL_Renderer* renderer, SurfaceSource& source, SDL_Surface* target = nullptr);
    // Clears and draws; the caller presents.
    void paint(const DrawList& list) override;

    // Texts rendered and kept right now, for tests.
    std::size_t cachedTexts() const { return texts_.size(); }

  private:
    // A picture in the forms it is drawn in: a renderer texture, and tinted copies for blits.
    struct Tinted {
        Color color;
        int width = 0, height = 0;  // the picture's own size, or what it was resized to
        SDL_Rect part{};            // of the picture, when resized
        SurfacePtr surface;
        std::int64_t used = 0;
    };
    struct Picture {
        SDL_Surface* white = nullptr;  // not owned for sprites (the source's)
        SurfacePtr owned;              // the rendered text
        TexturePtr texture;
        std::vector<Tinted> tints;
        int width = 0, height = 0;
        bool tried = false;
        bool opaque = false;  // a backdrop without a see-through pixel
    };
    struct TextPictures {
        Picture fill, outline;
        std::int64_t used = 0;
    };

    Picture* sprite(int id);
    TextPictures* text(const TextRun& run);
    SDL_Texture* textureOf(Picture& p);
    // A run-length encoded copy for blits, tinted, and resized to width x height (of `part`,
    // when given) unless that is its own size.
    SDL_Surface* tinted(Picture& p, Color color, const SDL_Rect* part, int width, int height);
    void setClip(int clip, const DrawList& list);
    void drawQuad(const DrawCommand& c);
    void drawText(const DrawCommand& c, const TextRun& run);
    // Draws a whole picture or its `source` part over `size` around `center`.
    void drawPicture(Picture& p, const SDL_Rect* source, Vec2 center, Vec2 size, float angle,
                     SDL_RendererFlip flip, Color color);
    void fillRect(const DrawCommand& c);
    void rendererDrew() { rendererPending_ = true; }
    // Lets queued renderer drawing land before a blit onto the same surface.
    void beforeBlit();
    void forgetOldPictures();
    // The last command that covers the whole view with an opaque picture, if any: what lies
    // under it (the background too) would not be seen.
    std::optional<std::size_t> coveredFrom(const DrawList& list);

    SDL_Renderer* renderer_;
    SurfaceSource& source_;
    SDL_Surface* target_;
    std::vector<Picture> sprites_;
    std::unordered_map<std::string, TextPictures> texts_;
    std::int64_t frame_ = 0;
    float outputScale_ = 1;    // output pixels per reference pixel, when above 1
    float picturesScale_ = 1;  // the scale the sprites' pictures were made for
    int clip_ = -1;
    SDL_Rect clipRect_{};
    bool rendererPending_ = false;  // renderer drawing not yet done on the target
};

}  // namespace tilltime::sdl
