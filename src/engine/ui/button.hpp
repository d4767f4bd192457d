#pragma once

#include "engine/input/input.hpp"
#include "engine/render/graphics.hpp"
#include "engine/scene_event.hpp"

namespace tilltime {

// A pressable button. While interactable a click fires `onClick`; its target graphic is tinted
// by state (normal, pressed, disabled). A button that is not interactable, or that is covered
// by another hit target, does not fire.
class Button : public Behaviour<Button>, public PointerTarget {
public:
    static constexpr std::string_view kType = "Button";

    bool interactable = true;
    Ref<Graphic> targetGraphic;  // default: the Graphic on the same object
    Color normalColor = Color::white();
    Color pressedColor = Color::hex(0xD8D8D8);
    Color disabledColor = Color::hex(0xA0A0A0, 0.8f);
    SceneEvent onClick;

    void onPointerDown(const PointerEvent& e) override;
    void onPointerUp(const PointerEvent& e) override;
    void onPointerClick(const PointerEvent& e) override;
    void lateUpdate() override;  // keeps the tint in step with the state

private:
    bool pressed_ = false;
};

}  // namespace tilltime
