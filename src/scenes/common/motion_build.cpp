/*
 * Connects events to tweens and sets up particle bursts.
 */
#include "scenes/common/motion_build.hpp"

#include "engine/render/assets.hpp"

namespace tilltime::ui {

void replayOn(SceneEvent& event, Tweener& tween) {
    // The reset comes first, so a press during a running tween starts it over.
    event.add(tween, "ResetToBeginning");
    event.add(tween, "PlayForward");
}

ParticleSystem& burst(Object& o, std::string_view sprite, const ParticleShape& shape) {
    ParticleSystem& p = o.add<ParticleSystem>();
    p.sprite = o.world().service<Assets>().sprite(sprite);
    p.shape() = shape;
    return p;
}

}  // namespace tilltime::ui
