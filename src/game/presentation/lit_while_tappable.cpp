/*
 * Matches the Image's sprite to the Button's interactable flag on every late update.
 */
#include "game/presentation/lit_while_tappable.hpp"

#include "engine/object.hpp"
#include "engine/render/graphics.hpp"
#include "engine/ui/button.hpp"

namespace tilltime {

void LitWhileTappable::lateUpdate() {
    Image* image = object().get<Image>();
    const Button* button = object().get<Button>();
    if (!image || !button) return;
    const SpritePtr& shown = button->interactable ? lit : unlit;
    // An unset picture leaves the current one in place instead of blanking it.
    if (shown && image->sprite != shown) image->sprite = shown;
}

}  // namespace tilltime
