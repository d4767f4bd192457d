/*
 * Swaps the track's picture at once, while the knob is moved by update, interpolating from where
 * it stood when show was called.
 */
#include "game/presentation/pill_switch.hpp"

#include <algorithm>

#include "engine/world.hpp"

namespace tilltime {

void PillSwitch::show(bool on, bool animate) {
    on_ = on;
    if (Image* t = track.get()) t->sprite = on ? onSprite : offSprite;
    Object* k = knob.get();
    if (!k) return;
    // Starting from the current place keeps a knob reversed in mid-slide from jumping.
    from_ = k->transform.position;
    progress_ = animate ? 0 : 1;
    if (!animate) k->transform.position = on ? knobOn : knobOff;
}

void PillSwitch::update() {
    Object* k = knob.get();
    if (!k || progress_ >= 1) return;
    // With 0.15 seconds a frame of 0.03 adds 0.2; a slide time of zero finishes in one update.
    const float step =
        slideSeconds > 0 ? static_cast<float>(time().unscaledDeltaTime) / slideSeconds : 1;
    progress_ = std::min(1.0f, progress_ + step);
    const Vec3 to = on_ ? knobOn : knobOff;
    k->transform.position = from_ + (to - from_) * progress_;
}

}  // namespace tilltime
