#pragma once

#include <string_view>

#include "engine/anim/particles.hpp"
#include "engine/tween/tweener.hpp"
#include "engine/world.hpp"

namespace tilltime::ui {

// Builders for what moves in a scene: tweens and particle bursts, each set up in one call
// from its numbers.

// How a tween runs. Most of the game's tweens are played by its events, so unless `playing`
// says otherwise a tween starts switched off.
struct TweenTiming {
    float seconds = 1;
    Ease ease = Ease::Linear;
    TweenStyle style = TweenStyle::Once;
    float delay = 0;
    bool ignoreTimeScale = false;  // runs on while the game is paused
    bool playing = false;          // runs as soon as its object is live
};

// A tween of kind `Tween` (TweenScale, TweenPosition, TweenAlpha) on `o`, from `from` to `to`.
template <class Tween>
Tween& tween(Object& o, decltype(Tween::from) from, decltype(Tween::to) to,
             const TweenTiming& timing) {
    Tween& t = o.add<Tween>();
    t.from = from;
    t.to = to;
    t.duration = timing.seconds;
    t.ease = timing.ease;
    t.style = timing.style;
    t.delay = timing.delay;
    t.ignoreTimeScale = timing.ignoreTimeScale;
    if (!timing.playing) t.setEnabled(false);
    return t;
}

// Wires `event` to reset `tween` and play it forward.
void replayOn(SceneEvent& event, Tweener& tween);

// A burst of the named sprite on `o`.
ParticleSystem& burst(Object& o, std::string_view sprite, const ParticleShape& shape);

}  // namespace tilltime::ui
