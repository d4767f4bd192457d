#pragma once

#include "engine/component.hpp"

namespace tilltime {

// Shows or hides its own object, for scene events ("Show", "Hide").
class ShowHide : public Behaviour<ShowHide> {
  public:
    static constexpr std::string_view kType = "ShowHide";
    static void describe(OpTable& t);

    void Show();
    void Hide();
};

}  // namespace tilltime
