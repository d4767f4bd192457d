/*
 * Turns pointer events into tints, sprite swaps and a fired event. At start it settles on the
 * SpriteRenderer or else the Image and remembers its sprite; press and release then both go
 * through show, which writes to the one chosen. Clicks do not depend on that choice.
 */
#include "game/presentation/sprite_button.hpp"

#include "engine/world.hpp"

namespace tilltime {

void SpriteButton::describe(OpTable& t) {
    t.add<&SpriteButton::TestClick>("TestClick");
}

void SpriteButton::start() {
    if (SpriteRenderer* renderer = object().get<SpriteRenderer>()) {
        _spriteRenderer = renderer;
        _mode = RendererMode::SpriteRenderer;
        // Release puts this sprite back when SpriteHovers is set, so a picture swapped in after
        // start is lost at the next release.
        _normalSprite = renderer->sprite;
    } else {
        _image = object().get<Image>();
        _mode = RendererMode::UIImage;
        // With neither component there is no sprite to keep: show then changes nothing, yet clicks
        // still fire.
        _normalSprite = _image ? _image->sprite : nullptr;
    }
}

void SpriteButton::onPointerDown(const PointerEvent& /*e*/) {
    show(onPress, onPressSprite);
    if (SpriteHovers && _mode == RendererMode::SpriteRenderer) log().info("Coming here");
}

void SpriteButton::onPointerUp(const PointerEvent& /*e*/) {
    show(onRelease, _normalSprite);
}

// The sprite changes only with SpriteHovers.
void SpriteButton::show(Color tint, const SpritePtr& sprite) {
    if (_mode == RendererMode::SpriteRenderer) {
        if (SpriteRenderer* renderer = _spriteRenderer.get()) {
            renderer->color = tint;
            if (SpriteHovers) renderer->sprite = sprite;
        }
    } else if (Image* image = _image.get()) {
        image->color = tint;
        if (SpriteHovers) image->sprite = sprite;
    }
}

void SpriteButton::onPointerClick(const PointerEvent& /*e*/) {
    // Fires whatever the tint or sprite shows; the look is left to the press and release handlers.
    onClick.fire();
}

void SpriteButton::TestClick() {
    log().info(object().name() + " is Showing Click Debug");
}

}  // namespace tilltime
