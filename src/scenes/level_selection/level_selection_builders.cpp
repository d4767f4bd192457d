/*
 * Adds motion to objects already built: a tap sets off a sound and a shake, while the pulse plays
 * unprompted.
 */
#include "scenes/level_selection/level_selection_builders.hpp"

#include "engine/tween/tweener.hpp"
#include "scenes/common/motion_build.hpp"
#include "scenes/common/sound_build.hpp"
#include "scenes/common/ui_build.hpp"

namespace tilltime::level_selection {

Text& caption(Object& parent, std::string name, std::string text, int fontSize, Vec2 position,
              Vec2 size, Color color) {
    return ui::label(parent, std::move(name), std::move(text), fontSize, position, size, color);
}

void shakeWhenTapped(Button& button, Object& o) {
    // Read once, at build time, so `o` must already be in place: the shake starts 12 px to the
    // left and ends here.
    const Vec3 at = o.transform.position;
    TweenPosition& shake = ui::tween<TweenPosition>(o, {at.x - 12, at.y, at.z}, at,
                                                    {.seconds = 0.4f, .ease = Ease::Bounce});
    button.onClick.add(ui::soundCue(button.object(), "key", 0.6f), "Play");
    ui::replayOn(button.onClick, shake);
}

void pulse(Object& o) {
    constexpr float kPeriod = 0.85f;
    // One timing for both tweens keeps them in step, so the ring is faintest (0.45) when largest
    // (1.07).
    constexpr ui::TweenTiming kBreath{
        .seconds = kPeriod, .ease = Ease::InOut, .style = TweenStyle::PingPong, .playing = true};
    ui::tween<TweenScale>(o, {1, 1, 1}, {1.07f, 1.07f, 1}, kBreath);
    ui::tween<TweenAlpha>(o, 1, 0.45f, kBreath);
}

}  // namespace tilltime::level_selection
