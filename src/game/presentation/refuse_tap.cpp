/*
 * Decides at pointer down whether the tap is refused and answers at the click with a log line, a
 * sound and a wobble. The wobble runs in update while left_ counts down, and ends in settle, which
 * puts the angle kept in rest_ back.
 */
#include "game/presentation/refuse_tap.hpp"

#include <cmath>
#include <numbers>

#include "engine/object.hpp"
#include "engine/ui/button.hpp"
#include "engine/world.hpp"

namespace tilltime {

void RefuseTap::onPointerDown(const PointerEvent&) {
    const Button* button = object().get<Button>();
    // Judged now and not at the click, by which time the button's own action could have disabled
    // it.
    refusedAtPress_ = !button || !button->isActiveAndEnabled() || !button->interactable;
}

void RefuseTap::onPointerClick(const PointerEvent&) {
    if (!refusedAtPress_) return;
    refusedAtPress_ = false;
    log().info("Tap refused: " + what);
    if (clip) world().service<Audio>().playOneShot(clip, volume);
    Object* o = target();
    if (!o) return;
    // A second tap during a wobble must not take the tilted angle for the resting one.
    if (!shaking()) rest_ = o->transform.euler.z;
    left_ = seconds;
}

// A turn to one side and the other that dies away, on real time: a refusal answers at once,
// also on a paused screen.
void RefuseTap::update() {
    if (!shaking()) return;
    left_ -= time().unscaledDeltaTime;
    Object* o = target();
    if (!o) return;
    if (left_ <= 0) {
        settle();
        return;
    }
    // Three full swings that shrink evenly: at done = 1/12 the sine is 1, so 12 degrees become 12
    // * 11/12 = 11.
    const double done = 1 - left_ / seconds;
    const double swing = std::sin(done * 3 * 2 * std::numbers::pi) * (1 - done);
    o->transform.euler.z = rest_ + static_cast<float>(swing) * degrees;
}

void RefuseTap::onDisable() {
    // Cut short here, the wobble would otherwise leave the target tilted.
    if (shaking()) settle();
}

void RefuseTap::settle() {
    left_ = 0;
    if (Object* o = target()) o->transform.euler.z = rest_;
}

Object* RefuseTap::target() {
    return shaken ? shaken.get() : &object();
}

}  // namespace tilltime
