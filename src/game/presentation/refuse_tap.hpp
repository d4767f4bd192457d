#pragma once

#include <string>

#include "engine/audio/audio.hpp"
#include "engine/component.hpp"
#include "engine/handle.hpp"
#include "engine/input/input.hpp"

namespace tilltime {

// The answer to a tap that does nothing: a good nobody wants, a till key that is not the next
// one, anything tapped while the shop is busy moving. A tap on its object is refused when the
// Button there was not interactable as the finger came down (or when there is no Button: a
// veil that takes taps while something moves); then `shaken` wobbles for a moment, `clip`
// plays softly and "Tap refused: " + `what` goes to the log. Nothing else changes.
class RefuseTap : public Behaviour<RefuseTap>, public PointerTarget {
  public:
    static constexpr std::string_view kType = "RefuseTap";

    std::string what;  // what was tapped, for the log
    ClipPtr clip;      // the soft "no"
    float volume = 0.6f;
    Ref<Object> shaken;  // what wobbles; its own object when empty
    float degrees = 12;  // how far it turns either way
    float seconds = 0.35f;

    // Whether a wobble is under way.
    bool shaking() const { return left_ > 0; }

    // A refused tap does nothing: no hand over it, and keys pass it by.
    bool tappable() const override { return false; }
    void onPointerDown(const PointerEvent& e) override;
    void onPointerClick(const PointerEvent& e) override;
    void update() override;
    void onDisable() override;

  private:
    Object* target();
    void settle();

    bool refusedAtPress_ = false;
    double left_ = 0;  // seconds of wobble still to go
    float rest_ = 0;   // the turn the target had before it wobbled
};

}  // namespace tilltime
