#pragma once

#include "engine/input/input.hpp"
#include "engine/render/graphics.hpp"

namespace tilltime {

// A scroll view: a viewport of `viewportSize` pixels around its object (it clips like a
// RectMask) and a content object that is dragged inside it. Normalised positions run 0 to 1:
// x 0 shows the content's left edge, y 0 its bottom edge.
class ScrollRect : public Behaviour<ScrollRect>, public PointerTarget {
public:
    static constexpr std::string_view kType = "ScrollRect";

    Ref<Object> content;
    Vec2 viewportSize{400, 300};
    Vec2 contentSize{400, 300};
    bool horizontal = true;
    bool vertical = true;

    Vec2 normalizedPosition() const;
    void setNormalizedPosition(Vec2 p);
    float horizontalNormalizedPosition() const { return normalizedPosition().x; }
    float verticalNormalizedPosition() const { return normalizedPosition().y; }
    void setHorizontalNormalizedPosition(float x);
    void setVerticalNormalizedPosition(float y);

    void onBeginDrag(const PointerEvent& e) override;
    void onDrag(const PointerEvent& e) override;
    void lateUpdate() override;  // keeps the content inside its bounds
};

}  // namespace tilltime
