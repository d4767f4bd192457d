#include "scenes/common/ui_build.hpp"

#include "engine/input/key_shortcut.hpp"
#include "engine/render/assets.hpp"
#include "engine/tween/tweener.hpp"
#include "game/presentation/pop_in.hpp"

namespace tilltime::ui {

Image& image(Object& parent, std::string name, std::string_view sprite, Vec2 position, Vec2 size) {
    Object& o = parent.createChild(std::move(name));
    o.transform.position = {position.x, position.y, 0};
    Image& img = o.add<Image>();
    img.sprite = o.world().service<Assets>().sprite(sprite);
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

Image& rect(Object& parent, std::string name, Vec2 position, Vec2 size, Color color) {
    Object& o = parent.createChild(std::move(name));
    o.transform.position = {position.x, position.y, 0};
    Image& img = o.add<Image>();
    img.size = size;
    img.color = color;
    return img;
}

Text& label(Object& parent, std::string name, std::string text, int fontSize, Vec2 position,
            Vec2 size, Color color, bool bold) {
    Object& o = parent.createChild(std::move(name));
    o.transform.position = {position.x, position.y, 0};
    Text& t = o.add<Text>();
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
    if (!text.empty())
        label(img.object(), "Label", std::move(text), fontSize, {0, 4}, img.size - Vec2{24, 16});
    return b;
}

void keys(Object& o, std::initializer_list<const char*> names) {
    KeyShortcut& shortcut = o.add<KeyShortcut>();
    for (const char* name : names) shortcut.keys.emplace_back(name);
}

Object& panel(Object& parent, std::string name, std::string_view sprite, std::string title) {
    Object& root = parent.createChild(std::move(name));
    rect(root, "Veil", {0, 0}, {ReferenceView::kWidth, ReferenceView::kHeight},
         Color::black().withAlpha(0.6f));
    Image& card = image(root, "Card", sprite, {0, 0});
    const float barY = card.size.y / 2 - 46;
    label(card.object(), "Title", std::move(title), 44, {0, barY}, {card.size.x - 60, 80},
          Color::white());
    TweenScale& pop = card.object().add<TweenScale>();
    pop.from = {0.6f, 0.6f, 1};
    pop.to = {1, 1, 1};
    pop.duration = 0.35f;
    pop.ease = Ease::BackOut;
    pop.ignoreTimeScale = true;  // the pause panel pops in while the game is frozen
    card.object().add<PopIn>();
    root.setActive(false);
    return card.object();
}

}  // namespace tilltime::ui
