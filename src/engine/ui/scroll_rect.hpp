#pragma once

#include "engine/input/input.hpp"
#include "engine/render/graphics.hpp"

namespace tilltime {

// A scroll view: a viewport of `viewportSize` pixels around its object (it clips drawing and
// pointer hits like a RectMask) and a content object, centred on its own position, that is
// dragged inside it. The content's parent is the scroll view's object (or a child of it at its
// origin); its local position is kept so that the content covers the viewport, and content
// smaller than the viewport on an axis sits at the viewport's left (or top) edge.
//
// Normalised positions run 0 to 1: x 0 shows the content's left edge, 1 its right edge; y 0
// its bottom edge, 1 its top edge. Setting one clamps it into 0..1.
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

    bool takesDrags() const override { return true; }
    bool tappable() const override { return false; }  // it scrolls; what it holds takes taps
    void onBeginDrag(const PointerEvent& e) override;
    void onDrag(const PointerEvent& e) override;
    void onEndDrag(const PointerEvent& e) override;
    void lateUpdate() override;  // keeps the content inside its bounds

  private:
    // How far the content's centre may move from the viewport's centre on each axis (negative
    // where the content is smaller than the viewport).
    Vec2 slack() const;
    Vec2 clamped(Vec2 p) const;

    Vec2 dragStartContent_;
    Vec2 dragStartPointer_;
    bool dragging_ = false;
};

}  // namespace tilltime
