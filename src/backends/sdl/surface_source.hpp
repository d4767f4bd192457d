#pragma once

#include <string>
#include <vector>

#include <filesystem>

#include "backends/sdl/font_book.hpp"
#include "backends/sdl/picture_cache.hpp"
#include "backends/sdl/sdl_handles.hpp"
#include "engine/render/assets.hpp"

namespace tilltime::sdl {

// Pictures kept as SDL surfaces, from which each painter makes textures for its own renderer
// (a window's, or the software renderer of an offscreen picture). SVG pictures and emoji are
// measured when added and rasterised on first use, so a headless run that never draws pays
// nothing for them. A picture that cannot be rasterised is said once in the log.
class SurfaceSource : public TextureSource {
  public:
    SurfaceSource(FontBook& fonts, Log& log) : fonts_(fonts), log_(log) {}

    int fromSvg(const std::string& name, std::string_view svg, int& width, int& height,
                std::string& error) override;
    int fromPng(const std::string& name, const std::string& path, int& width, int& height,
                std::string& error) override;
    int fromEmoji(const std::string& name, std::string_view utf8, int pixelSize, int& width,
                  int& height, std::string& error) override;
    void release(int texture) override;

    // The picture of a texture id in kPixelFormat, at its sprite's size; nullptr when there is
    // none or it cannot be made.
    SDL_Surface* surface(int texture);
    // The picture at `scale` times that size, for a window that shows the view scaled up: SVG
    // pictures and emoji are rasterised afresh at that size (kept until another scale is
    // asked for); PNG pictures come at their own size.
    SDL_Surface* surface(int texture, float scale);
    // Lets the picture's surfaces go until they are asked for again, when they are made
    // afresh (a PNG picture, which cannot be, is kept).
    void letGo(int texture);
    // Whether the texture id names a picture that can still be drawn (not released).
    bool has(int texture) const;
    // Whether the picture's surface is in memory now.
    bool holds(int texture) const;
    FontBook& fonts() { return fonts_; }
    // SVG pictures slow to rasterise are kept in `folder` and read back from there in later
    // runs; without it (as in headless runs) every picture is rasterised afresh.
    void keepPicturesIn(std::filesystem::path folder) { cache_ = PictureCache(std::move(folder)); }
    // How many pictures have been rasterised so far.
    int rasterised() const { return rasterised_; }

  private:
    enum class Kind { Svg, Png, Emoji };
    struct Entry {
        Kind kind = Kind::Svg;
        std::string name;
        std::string data;  // SVG text or emoji
        int width = 0, height = 0;
        SurfacePtr surface;
        SurfacePtr detailed;  // at detailScale
        float detailScale = 0;
        bool failed = false;
    };
    int add(Entry entry);
    SurfacePtr rasterise(const Entry& e, int width, int height, std::string& error);

    FontBook& fonts_;
    Log& log_;
    PictureCache cache_;
    std::vector<Entry> entries_;
    int rasterised_ = 0;
};

}  // namespace tilltime::sdl
