#include "engine/ui/button.hpp"

#include "engine/object.hpp"

namespace tilltime {

Graphic* Button::target() const {
    if (targetGraphic) return targetGraphic.get();
    return getComponent<Graphic>();
}

Color Button::stateColor() const {
    if (!interactable) return disabledColor;
    return pressed_ ? pressedColor : normalColor;
}

void Button::onPointerDown(const PointerEvent& /*e*/) {
    if (interactable) pressed_ = true;
}

void Button::onPointerUp(const PointerEvent& /*e*/) {
    pressed_ = false;
}

void Button::onPointerClick(const PointerEvent& /*e*/) {
    if (interactable && isActiveAndEnabled()) onClick.fire();
}

void Button::lateUpdate() {
    if (!interactable) pressed_ = false;
    Graphic* g = target();
    if (!g) return;
    // A colour other than the one last written was set by someone else: it is the new base.
    if (!tinted_ || !(tintedGraphic_ == g) || !(g->color == written_)) base_ = g->color;
    written_ = base_ * stateColor();
    g->color = written_;
    tinted_ = true;
    tintedGraphic_ = g;
}

void Button::onDisable() {
    pressed_ = false;
    Graphic* g = target();
    if (tinted_ && g && tintedGraphic_ == g && g->color == written_) g->color = base_;
    tinted_ = false;
}

}  // namespace tilltime
