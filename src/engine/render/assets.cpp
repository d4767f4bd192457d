/*
 * Turns SVG text, PNG paths and emoji into named sprites, and hands back the sprite on record when
 * the same content is added again. Those three adders hash their input, ask cached, have the
 * texture source make a texture and pass the outcome to store, which alone writes the map. A
 * picture that failed or had no source is stored too, with texture -1, so a later lookup by name
 * still finds a sprite.
 */
#include "engine/render/assets.hpp"

#include <functional>

#include "engine/render/svg_size.hpp"

namespace tilltime {

namespace {

// The kind is mixed in so that equal bytes of different kinds, such as a path and an SVG text,
// normally hash apart.
std::size_t contentHash(std::string_view kind, std::string_view data, int size = 0) {
    const std::size_t h = std::hash<std::string_view>{}(data);
    return h ^ (std::hash<std::string_view>{}(kind)*31) ^ (static_cast<std::size_t>(size) << 7);
}

}  // namespace

SpritePtr Assets::cached(const std::string& name, std::size_t content) const {
    const auto it = sprites_.find(name);
    return it != sprites_.end() && it->second.content == content ? it->second.sprite : nullptr;
}

SpritePtr Assets::store(const std::string& name, std::size_t content, int texture, int width,
                        int height) {
    auto sprite = std::make_shared<Sprite>();
    sprite->name = name;
    sprite->texture = texture;
    sprite->width = width;
    sprite->height = height;
    auto& entry = sprites_[name];
    // The old texture is released only when the map holds the last reference to its sprite (a
    // count of 1); a sprite still held elsewhere goes on using it. The test must come before the
    // entry is overwritten.
    if (entry.sprite && entry.sprite->texture >= 0 && source_ && entry.sprite.use_count() == 1)
        source_->release(entry.sprite->texture);
    entry = {sprite, content};
    return sprite;
}

SpritePtr Assets::addSvg(const std::string& name, std::string_view svg) {
    const std::size_t content = contentHash("svg", svg);
    if (SpritePtr same = cached(name, content)) return same;
    int width = 0, height = 0;
    if (!source_) {
        if (!svgSize(svg, width, height))
            world_.log().warning("The SVG picture '" + name + "' declares no size");
        return store(name, content, -1, width, height);
    }
    std::string error;
    const int texture = source_->fromSvg(name, svg, width, height, error);
    if (texture < 0) {
        world_.log().error("Cannot make the picture '" + name + "' from its SVG: " + error);
        // With no texture made, the empty sprite takes its size from the SVG text itself.
        svgSize(svg, width, height);
    }
    return store(name, content, texture, width, height);
}

SpritePtr Assets::addPng(const std::string& name, const std::string& path) {
    // Only the path is hashed, not the file's bytes: the same path under the same name returns the
    // sprite on record.
    const std::size_t content = contentHash("png", path);
    if (SpritePtr same = cached(name, content)) return same;
    int width = 0, height = 0;
    if (!source_) return store(name, content, -1, width, height);
    std::string error;
    const int texture = source_->fromPng(name, path, width, height, error);
    if (texture < 0)
        world_.log().error("Cannot load the picture '" + name + "' from " + path + ": " + error);
    return store(name, content, texture, width, height);
}

SpritePtr Assets::addEmoji(const std::string& name, std::string_view utf8, int pixelSize) {
    const std::size_t content = contentHash("emoji", utf8, pixelSize);
    if (SpritePtr same = cached(name, content)) return same;
    int width = pixelSize, height = pixelSize;
    if (!source_) return store(name, content, -1, width, height);
    std::string error;
    const int texture = source_->fromEmoji(name, utf8, pixelSize, width, height, error);
    if (texture < 0) {
        world_.log().error("Cannot make the emoji picture '" + name + "': " + error);
        // Undoes whatever size the failed call may have written.
        width = height = pixelSize;
    }
    return store(name, content, texture, width, height);
}

SpritePtr Assets::addBlank(const std::string& name, int width, int height) {
    // Makes a new sprite on every call, without asking cached.
    return store(name, contentHash("blank", {}, width * 65536 + height), -1, width, height);
}

SpritePtr Assets::sprite(std::string_view name) const {
    const auto it = sprites_.find(name);
    if (it != sprites_.end()) return it->second.sprite;
    world_.log().error("There is no picture named '" + std::string(name) + "'");
    return nullptr;
}

}  // namespace tilltime
