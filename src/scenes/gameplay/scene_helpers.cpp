/*
 * Small builders for the gameplay scene's objects: captions, a "nope" response to refused taps,
 * and a pointing hand that moves as soon as it is built.
 */
#include "engine/audio/audio.hpp"
#include "game/presentation/refuse_tap.hpp"
#include "scenes/art/shop_art.hpp"
#include "scenes/common/ui_build.hpp"
#include "scenes/gameplay/gameplay_builders.hpp"

namespace tilltime::gameplay {

Text& caption(Object& parent, std::string name, std::string text, int fontSize, Vec2 position,
              Vec2 size, Color color) {
    return ui::label(parent, std::move(name), std::move(text), fontSize, position, size, color);
}

void refuseTaps(Object& o, std::string what, Object* shaken) {
    RefuseTap& refuse = o.add<RefuseTap>();
    refuse.what = std::move(what);
    refuse.clip = o.world().service<Audio>().clip("nope");
    // With a null `shaken`, the component keeps its own default.
    if (shaken) refuse.shaken = shaken;
}

Object& handHint(Object& parent, std::string name, float scale) {
    // The fingertip of the hand picture, from its centre (y up).
    const Vec2 tip{art::HandLayout::kTipX - 60.0f, 70.0f - art::HandLayout::kTipY};
    // Cancels the fingertip's offset, so the tip, not the picture's centre, starts 12 * scale
    // below the parent's origin: 10.8 units at scale 0.9.
    const Vec2 at{-tip.x * scale, -tip.y * scale - 12 * scale};
    Image& hand = picture(parent, std::move(name), "hand", at);
    Object& o = hand.object();
    o.transform.scale = {scale, scale, 1};
    // The tip dips from 12 to 30 * scale below the origin, and ping-pong brings it back without a
    // jump.
    ui::tween<TweenPosition>(
        o, {at.x, at.y, 0}, {at.x + 6 * scale, at.y - 18 * scale, 0},
        {.seconds = 0.45f, .ease = Ease::InOut, .style = TweenStyle::PingPong, .playing = true});
    return o;
}

}  // namespace tilltime::gameplay
