#pragma once

#include "engine/handle.hpp"
#include "engine/render/graphics.hpp"

namespace tilltime {

// A button that takes one tap each time its object is shown: "Taken" (wired to its click)
// makes the Button on its object non-interactable and hides the `hint`, and showing the
// object again, or "Again", makes it tappable with its hint once more.
class TapOnce : public Behaviour<TapOnce> {
  public:
    static constexpr std::string_view kType = "TapOnce";
    static void describe(OpTable& t);

    Ref<Graphic> hint;  // drawn only while the button can be tapped; optional

    void Taken();
    void Again();

    void onEnable() override;

  private:
    void setTappable(bool tappable);
};

}  // namespace tilltime
