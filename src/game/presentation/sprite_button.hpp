#pragma once

#include "engine/handle.hpp"
#include "engine/input/input.hpp"
#include "engine/render/graphics.hpp"
#include "engine/scene_event.hpp"

namespace tilltime {

// Makes the sprite renderer (or else the UI image) of its object a button: tinted `onPress`
// while held down, and showing `onPressSprite` then when `SpriteHovers`; `onRelease` and its
// own sprite again once let go; a click fires `onClick`. A world sprite takes presses through
// a 2D collider on its object.
class SpriteButton : public Behaviour<SpriteButton>, public PointerTarget {
  public:
    static constexpr std::string_view kType = "SpriteButton";
    // "TestClick".
    static void describe(OpTable& t);

    enum class RendererMode { SpriteRenderer = 0, UIImage = 1 };

    Color onPress = Color::white();
    Color onRelease = Color::white();
    bool SpriteHovers = false;
    SpritePtr onPressSprite;
    SceneEvent onClick;

    RendererMode mode() const { return _mode; }

    // Writes "<object name> is Showing Click Debug" to the log: a trace of clicks.
    void TestClick();

    void start() override;
    void onPointerDown(const PointerEvent& e) override;
    void onPointerUp(const PointerEvent& e) override;
    void onPointerClick(const PointerEvent& e) override;

  private:
    void show(Color tint, const SpritePtr& sprite);

    Ref<SpriteRenderer> _spriteRenderer;
    Ref<Image> _image;
    SpritePtr _normalSprite;
    RendererMode _mode = RendererMode::SpriteRenderer;
};

}  // namespace tilltime
