#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <string_view>

#include "engine/render/sprite.hpp"
#include "engine/world.hpp"

namespace tilltime {

// Makes textures for the backend that draws them. The SDL backend rasterises SVG and PNG with
// SDL2_image and emoji with SDL2_ttf; headless runs use the same, without a window.
class TextureSource {
  public:
    virtual ~TextureSource() = default;
    // Each returns a texture id (>= 0) and the pixel size, or -1 with the reason in `error`.
    // `name` is the picture's name, for messages.
    virtual int fromSvg(const std::string& name, std::string_view svg, int& width, int& height,
                        std::string& error) = 0;
    virtual int fromPng(const std::string& name, const std::string& path, int& width, int& height,
                        std::string& error) = 0;
    virtual int fromEmoji(const std::string& name, std::string_view utf8, int pixelSize, int& width,
                          int& height, std::string& error) = 0;
    // The texture is no longer used by any sprite.
    virtual void release(int /*texture*/) {}
};

// The game's pictures by name. A picture that cannot be made is a clear message in the log and
// an empty sprite (texture -1) of the asked size, so the game goes on. Without a texture
// source (engine tests, plain headless runs) every picture is an empty sprite of its size.
class Assets : public Subsystem {
  public:
    explicit Assets(World& world) : world_(world) {}
    void setSource(TextureSource* source) { source_ = source; }
    TextureSource* source() const { return source_; }

    // Adding a name again with the same content returns the sprite it already has; with other
    // content it replaces it (sprites held elsewhere keep the old picture).
    SpritePtr addSvg(const std::string& name, std::string_view svg);
    SpritePtr addPng(const std::string& name, const std::string& path);
    // An emoji picture `pixelSize` pixels high.
    SpritePtr addEmoji(const std::string& name, std::string_view utf8, int pixelSize);
    // A sprite with no texture (for tests and plain rectangles).
    SpritePtr addBlank(const std::string& name, int width, int height);

    // The sprite of that name; nullptr and an error in the log when there is none.
    SpritePtr sprite(std::string_view name) const;
    bool has(std::string_view name) const { return sprites_.find(name) != sprites_.end(); }

  private:
    struct Entry {
        SpritePtr sprite;
        std::size_t content = 0;  // hash of what it was made from
    };
    SpritePtr cached(const std::string& name, std::size_t content) const;
    SpritePtr store(const std::string& name, std::size_t content, int texture, int width,
                    int height);

    World& world_;
    TextureSource* source_ = nullptr;
    std::map<std::string, Entry, std::less<>> sprites_;
};

}  // namespace tilltime
