/*
 * Turns a size wanted in pixels into a transform scale by dividing it by the sprite's own size in
 * pixels. That size is measured again on every update, and on demand when a scaling call finds
 * none yet.
 */
#include "game/presentation/custom_sprite.hpp"

#include "engine/object.hpp"

namespace tilltime {

void CustomSprite::describe(OpTable& t) {
    t.add<&CustomSprite::PixelPerfect>("PixelPerfect");
    t.add<&CustomSprite::CustomPixel>("CustomPixel");
}

void CustomSprite::start() {
    _sp = object().get<SpriteRenderer>();
}

void CustomSprite::update() {
    measure();
}

bool CustomSprite::measure() {
    // _sp is filled in by start, so a call made before that looks the renderer up directly.
    const SpriteRenderer* renderer = _sp ? _sp.get() : object().get<SpriteRenderer>();
    // Without a renderer or sprite the size is zero, which counts as not measured; scaleTo then
    // returns before it would divide by zero.
    const Vec2 units = renderer && renderer->sprite ? renderer->sprite->unitSize() : Vec2{};
    s_width = units.x * pixel_per_unit;
    s_height = units.y * pixel_per_unit;
    return s_width > 0 && s_height > 0;
}

bool CustomSprite::measured() {
    return (s_width > 0 && s_height > 0) || measure();
}

void CustomSprite::scaleTo(float pixelsX, float pixelsY) {
    if (!measured()) return;
    // A sprite of 2 by 1 units at 100 pixels per unit measures 200 by 100, so asking for 100 by
    // 100 gives a scale of 0.5 by 1.
    object().transform.scale = {pixelsX / s_width, pixelsY / s_height, 1};
}

void CustomSprite::PixelPerfect() {
    const SpriteRenderer* renderer = _sp ? _sp.get() : object().get<SpriteRenderer>();
    const Vec2 units = renderer && renderer->sprite ? renderer->sprite->unitSize() : Vec2{};
    height = units.y * pixel_per_unit;
    width = units.x * pixel_per_unit;
    // Overwrites the custom size too, so a later CustomPixel uses these values until the vector is
    // set again.
    customPixelVector = {width, height};
    scaleTo(width, height);
}

void CustomSprite::CustomPixel() {
    scaleTo(customPixelVector.x, customPixelVector.y);
}

}  // namespace tilltime
