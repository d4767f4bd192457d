#pragma once

#include "engine/handle.hpp"
#include "engine/render/graphics.hpp"

namespace tilltime {

// Sizes the sprite of the SpriteRenderer on its object by pixels (100 to a world unit, and
// one canvas pixel each under a canvas): at the sprite's natural size (PixelPerfect) or at
// `customPixelVector` pixels (CustomPixel), whatever size the picture itself has. The sprite
// shown is measured every frame, so a swapped one is taken into account on the next frame.
class CustomSprite : public Behaviour<CustomSprite> {
  public:
    static constexpr std::string_view kType = "CustomSprite";
    // "PixelPerfect" and "CustomPixel".
    static void describe(OpTable& t);

    float width = 0;  // natural size in pixels, recorded by PixelPerfect
    float height = 0;
    Vec2 customPixelVector;  // the size CustomPixel gives, in pixels

    void PixelPerfect();
    void CustomPixel();

    void start() override;
    void update() override;

  private:
    // The current sprite's size in pixels; false (and no sizes) without a sprite of some size.
    bool measure();
    // Before the first frame's measurement the sprite is measured on the spot; a sprite of no
    // size leaves the scale as it is.
    bool measured();
    void scaleTo(float pixelsX, float pixelsY);

    float pixel_per_unit = 100;
    Ref<SpriteRenderer> _sp;
    float s_width = 0;
    float s_height = 0;
};

}  // namespace tilltime
