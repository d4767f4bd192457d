/*
 * Gives buttons their shared press feedback and builds complete menu buttons on top of it. A click
 * event collects the feedback first and the button's own operation after it.
 */
#include "scenes/common/menu_button.hpp"

#include "game/presentation/tweens_on_show.hpp"
#include "scenes/common/motion_build.hpp"
#include "scenes/common/sound_build.hpp"
#include "scenes/common/ui_build.hpp"

namespace tilltime::ui {

void pressFeedback(Button& button, std::string_view clip) {
    Object& o = button.object();
    // Read once, here: a scale set later would be undone by the next press. A button at 0.9 dips
    // to 0.774 and returns to 0.9.
    const Vec3 size = o.transform.scale;
    TweenScale& dip =
        tween<TweenScale>(o, {size.x * 0.86f, size.y * 0.86f, size.z}, size,
                          {.seconds = 0.3f, .ease = Ease::BackOut, .ignoreTimeScale = true});
    replayOn(button.onClick, dip);
    // A button hidden mid-dip (its panel closed by the press) springs back when shown again.
    o.add<TweensOnShow>().tweens.push_back(&dip);
    if (!clip.empty()) button.onClick.add(soundCue(o, clip), "Play");
}

Button& menuButton(Object& parent, std::string name, std::string_view sprite, Vec2 position,
                   float scale, std::string text, int fontSize, Component& target,
                   std::string_view op) {
    Button& b = button(parent, std::move(name), sprite, position, std::move(text), fontSize);
    // Must come before pressFeedback, which records this scale.
    b.object().transform.scale = {scale, scale, 1};
    pressFeedback(b);
    b.onClick.add(target, op);
    return b;
}

}  // namespace tilltime::ui
