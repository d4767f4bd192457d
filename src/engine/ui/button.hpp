#pragma once

#include "engine/input/input.hpp"
#include "engine/render/graphics.hpp"
#include "engine/scene_event.hpp"

namespace tilltime {

// A pressable button. While interactable a click fires `onClick`; a button that is not
// interactable, or that is covered by another hit target, does not fire.
//
// Its target graphic is tinted by state (normal, pressed, disabled): the tint multiplies the
// colour the graphic has of its own, which other code may go on changing (the button notices
// and tints the new colour). With the default white normal colour an idle button leaves its
// graphic's colour as it is.
class Button : public Behaviour<Button>, public PointerTarget {
  public:
    static constexpr std::string_view kType = "Button";

    bool interactable = true;
    Ref<Graphic> targetGraphic;  // default: the Graphic on the same object
    Color normalColor = Color::white();
    Color pressedColor = Color::hex(0xD8D8D8);
    Color disabledColor = Color::hex(0xA0A0A0, 0.8f);
    SceneEvent onClick;

    bool pressed() const { return pressed_; }
    // The tint of the current state.
    Color stateColor() const;

    bool tappable() const override { return interactable; }
    void onPointerDown(const PointerEvent& e) override;
    void onPointerUp(const PointerEvent& e) override;
    void onPointerClick(const PointerEvent& e) override;
    void lateUpdate() override;  // keeps the tint in step with the state
    void onDisable() override;   // gives the graphic back its own colour

  private:
    Graphic* target() const;

    bool pressed_ = false;
    bool tinted_ = false;  // `written_` is what the button last gave the graphic
    Color base_;           // the graphic's own colour
    Color written_;
    Ref<Graphic> tintedGraphic_;
};

}  // namespace tilltime
