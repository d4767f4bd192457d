#pragma once

#include "engine/component.hpp"
#include "engine/render/color.hpp"

namespace tilltime {

// Underlines the link spans of the rich text on its object, each time the object is shown:
// a thin bar of `color` under the words of every span, on every line the span runs over.
class LinkUnderlines : public Behaviour<LinkUnderlines> {
  public:
    static constexpr std::string_view kType = "LinkUnderlines";

    Color color = Color::white();
    float thickness = 3;
    // Where the bar sits below the middle of its line, as a share of the line height.
    float drop = 0.36f;

    void onEnable() override;
};

}  // namespace tilltime
