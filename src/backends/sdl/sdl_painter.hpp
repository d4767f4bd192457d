#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "backends/sdl/sdl_handles.hpp"
#include "backends/sdl/surface_source.hpp"
#include "engine/render/renderer.hpp"

namespace tilltime::sdl {

// Draws draw lists with an SDL renderer, in the reference view's pixels (the renderer's
// logical size letterboxes them into a window). Makes the renderer's textures from the
// source's surfaces on first use; renders each text once, in white, and tints it per draw.
class SdlPainter : public Painter {
public:
    // `present`: show the frame (a window) rather than only finish drawing it (offscreen).
    SdlPainter(SDL_Renderer* renderer, SurfaceSource& source, bool present);
    void paint(const DrawList& list) override;

    // Texts rendered and kept right now, for tests.
    std::size_t cachedTexts() const { return texts_.size(); }

private:
    struct Texture {
        TexturePtr texture;
        int width = 0, height = 0;
        bool tried = false;
    };
    struct TextTexture {
        Texture fill, outline;
        std::int64_t used = 0;
    };

    const Texture* texture(int id);
    const TextTexture* textTexture(const TextRun& run);
    void setClip(int clip, const DrawList& list);
    void drawQuad(const DrawCommand& c);
    void drawText(const DrawCommand& c, const TextRun& run);
    void drawTexture(const Texture& t, const SDL_Rect* source, Vec2 center, Vec2 size, float angle,
                     SDL_RendererFlip flip, Color color);
    void forgetOldTexts();

    SDL_Renderer* renderer_;
    SurfaceSource& source_;
    bool present_;
    std::vector<Texture> textures_;
    std::unordered_map<std::string, TextTexture> texts_;
    std::int64_t frame_ = 0;
    int clip_ = -2;  // the clip set now; -2 when unknown
};

}  // namespace tilltime::sdl
