#include "scenes/common/ui_build.hpp"

#include "engine/tween/tweener.hpp"
#include "game/presentation/pop_in.hpp"

namespace tilltime::ui {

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
