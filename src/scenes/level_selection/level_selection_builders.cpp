#include "scenes/level_selection/level_selection_builders.hpp"

#include "engine/audio/audio.hpp"
#include "engine/tween/tweener.hpp"
#include "game/presentation/sound_cue.hpp"
#include "scenes/common/ui_build.hpp"

namespace tilltime::level_selection {

Text& caption(Object& parent, std::string name, std::string text, int fontSize, Vec2 position,
              Vec2 size, Color color) {
    return ui::label(parent, std::move(name), std::move(text), fontSize, position, size, color);
}

void shakeWhenTapped(Button& button, Object& o) {
    const Vec3 at = o.transform.position;
    TweenPosition& shake = o.add<TweenPosition>();
    shake.from = {at.x - 12, at.y, at.z};
    shake.to = at;
    shake.duration = 0.4f;
    shake.ease = Ease::Bounce;
    shake.setEnabled(false);
    SoundCue& tick = button.object().add<SoundCue>();
    tick.clip = o.world().service<Audio>().clip("key");
    tick.volume = 0.6f;
    button.onClick.add(tick, "Play");
    button.onClick.add(shake, "ResetToBeginning");
    button.onClick.add(shake, "PlayForward");
}

void pulse(Object& o) {
    constexpr float kPeriod = 0.85f;
    TweenScale& swell = o.add<TweenScale>();
    swell.from = {1, 1, 1};
    swell.to = {1.07f, 1.07f, 1};
    swell.duration = kPeriod;
    swell.style = TweenStyle::PingPong;
    swell.ease = Ease::InOut;
    TweenAlpha& glow = o.add<TweenAlpha>();
    glow.from = 1;
    glow.to = 0.45f;
    glow.duration = kPeriod;
    glow.style = TweenStyle::PingPong;
    glow.ease = Ease::InOut;
}

}  // namespace tilltime::level_selection
