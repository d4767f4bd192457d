/*
 * Builds UI pieces in layers: child() makes and places the object, image(), rect() and label() put
 * one component on it, and picture(), pictureOrPlain() and button() refine those results. The
 * returned references point at components owned by the new objects, so callers can go on adjusting
 * them.
 */
#include "ui_kit/builders.hpp"

#include "engine/input/key_shortcut.hpp"
#include "engine/render/assets.hpp"

namespace tilltime::ui {

Object& child(Object& parent, std::string name, Vec2 position) {
    Object& o = parent.createChild(std::move(name));
    o.transform.position = {position.x, position.y, 0};
    return o;
}

Image& image(Object& parent, std::string name, std::string_view sprite, Vec2 position, Vec2 size) {
    Object& o = child(parent, std::move(name), position);
    Image& img = o.add<Image>();
    img.sprite = o.world().service<Assets>().sprite(sprite);
    // Both sides must be positive for `size` to count: {300, 0} falls back to the native size just
    // as {} does. The sprite is set first because the native size comes from it.
    if (size.x > 0 && size.y > 0)
        img.size = size;
    else
        img.setNativeSize();
    return img;
}

Image& picture(Object& parent, std::string name, std::string_view sprite, Vec2 position,
               Vec2 size) {
    Image& img = image(parent, std::move(name), sprite, position, size);
    img.raycastTarget = false;
    return img;
}

Image& pictureOrPlain(Object& parent, std::string name, std::string_view sprite, Vec2 position,
                      Vec2 size, Color color) {
    Image& img = rect(parent, std::move(name), position, size, color);
    // findService() may give null, so the pointer is tested before has() is called. Without the
    // picture the rectangle stays plain; with it, the given size still holds, never the native
    // one.
    if (Assets* assets = parent.world().findService<Assets>(); assets && assets->has(sprite))
        img.sprite = assets->sprite(sprite);
    img.raycastTarget = false;
    return img;
}

Image& rect(Object& parent, std::string name, Vec2 position, Vec2 size, Color color) {
    Image& img = child(parent, std::move(name), position).add<Image>();
    img.size = size;
    img.color = color;
    return img;
}

Text& label(Object& parent, std::string name, std::string text, int fontSize, Vec2 position,
            Vec2 size, Color color, bool bold) {
    Text& t = child(parent, std::move(name), position).add<Text>();
    t.text = std::move(text);
    t.fontSize = fontSize;
    t.size = size;
    t.color = color;
    t.bold = bold;
    return t;
}

Button& button(Object& parent, std::string name, std::string_view sprite, Vec2 position,
               std::string text, int fontSize) {
    Image& img = image(parent, std::move(name), sprite, position);
    Button& b = img.object().add<Button>();
    // The label's box is taken from the image's size, so the image has to be sized first: a 300 x
    // 100 sprite gives a 276 x 84 box, raised by 4. Empty text makes no label object at all.
    if (!text.empty())
        label(img.object(), "Label", std::move(text), fontSize, {0, 4}, img.size - Vec2{24, 16});
    return b;
}

void keys(Object& o, std::initializer_list<const char*> names) {
    KeyShortcut& shortcut = o.add<KeyShortcut>();
    for (const char* name : names) shortcut.keys.emplace_back(name);
}

}  // namespace tilltime::ui
