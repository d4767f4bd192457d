/*
 * Assembles a panel under one root, veil first and card over it, and leaves it hidden.
 */
#include "scenes/common/ui_build.hpp"

#include "game/presentation/pop_in.hpp"
#include "scenes/common/motion_build.hpp"

namespace tilltime::ui {

Object& panel(Object& parent, std::string name, std::string_view sprite, std::string title) {
    Object& root = parent.createChild(std::move(name));
    rect(root, "Veil", {0, 0}, {ReferenceView::kWidth, ReferenceView::kHeight},
         Color::black().withAlpha(0.6f));
    Image& card = image(root, "Card", sprite, {0, 0});
    // The title sits 46 below the card's top edge, measured from its centre: a card 400 high gives
    // 154.
    const float barY = card.size.y / 2 - 46;
    label(card.object(), "Title", std::move(title), 44, {0, barY}, {card.size.x - 60, 80},
          Color::white());
    // The pause panel pops in while the game is frozen.
    tween<TweenScale>(
        card.object(), {0.6f, 0.6f, 1}, {1, 1, 1},
        {.seconds = 0.35f, .ease = Ease::BackOut, .ignoreTimeScale = true, .playing = true});
    card.object().add<PopIn>();
    // The root is switched off, not the card, so that the veil goes with it.
    root.setActive(false);
    return card.object();
}

}  // namespace tilltime::ui
