#pragma once

#include <string>

#include "engine/component.hpp"
#include "engine/render/color.hpp"
#include "engine/render/sprite.hpp"
#include "engine/render/view.hpp"

namespace tilltime {

// Something drawn with a colour; the pointer can hit it when it is a raycast target.
class Graphic : public Component {
  public:
    Color color;
    bool raycastTarget = true;
    // The rectangle it covers: in reference screen pixels for UI under a canvas, else in world
    // units. Used for drawing and for pointer hits.
    virtual Rect bounds() const = 0;
};

// A sprite in the world, centred on its object.
class SpriteRenderer : public Behaviour<SpriteRenderer, Graphic> {
  public:
    static constexpr std::string_view kType = "SpriteRenderer";
    SpriteRenderer() { raycastTarget = false; }
    SpritePtr sprite;
    int sortingOrder = 0;  // higher draws later (on top)
    bool flipX = false;
    Rect bounds() const override;  // world units
};

enum class FillMethod { None, Horizontal, Vertical };

// A UI picture under a canvas, centred on its object, `size` in canvas pixels.
class Image : public Behaviour<Image, Graphic> {
  public:
    static constexpr std::string_view kType = "Image";
    SpritePtr sprite;  // none: a plain rectangle of `color`
    Vec2 size{100, 100};
    FillMethod fillMethod = FillMethod::None;
    int fillOrigin = 0;    // 0: from the left (or bottom), 1: from the right (or top)
    float fillAmount = 1;  // 0 to 1, with a fill method
    bool preserveAspect = false;

    // Sets `size` to the sprite's pixel size.
    void setNativeSize();
    // Sets the sprite and the native size, as the game always does together.
    void show(SpritePtr s) {
        sprite = std::move(s);
        setNativeSize();
    }
    Rect bounds() const override;  // canvas pixels, in world orientation (y up)
};

enum class TextAlign { Left, Center, Right };

// A UI text under a canvas, laid out in `size` canvas pixels around its object.
class Text : public Behaviour<Text, Graphic> {
  public:
    static constexpr std::string_view kType = "Text";
    Text() { raycastTarget = false; }
    std::string text;
    int fontSize = 32;
    bool bold = false;  // the font's bold face, else its regular one
    TextAlign align = TextAlign::Center;
    bool wrap = true;
    Vec2 size{300, 60};
    Color outline = Color::clear();  // a drawn outline when its alpha is above 0
    Rect bounds() const override;
};

enum class RenderMode { ScreenSpace, WorldSpace };

// The root of a UI tree. Screen-space canvases are drawn over the world, ignoring the camera;
// world-space canvases are drawn through the camera (their children in pixels, scaled by the
// canvas object's scale, 0.01 for one unit per 100 pixels).
class Canvas : public Behaviour<Canvas> {
  public:
    static constexpr std::string_view kType = "Canvas";
    RenderMode renderMode = RenderMode::ScreenSpace;
    int sortingOrder = 0;
};

// Clips the drawing (and pointer hits) of its descendants to `size` pixels around its object.
class RectMask : public Behaviour<RectMask> {
  public:
    static constexpr std::string_view kType = "RectMask";
    Vec2 size{100, 100};
};

// The orthographic camera. Its object's position is the view centre; `orthographicSize` is
// half the view height in world units.
class Camera : public Behaviour<Camera> {
  public:
    static constexpr std::string_view kType = "Camera";
    float orthographicSize = 3.6f;
    Color background = Color::hex(0xFFF4E0);

    // The first active camera tagged "MainCamera", else the first active camera.
    static Camera* main(World& world);
    Vec2 screenToWorld(Vec2 screen) const;
    Vec2 worldToScreen(Vec2 world) const;
    float pixelsPerUnit() const { return ReferenceView::kHeight / (2 * orthographicSize); }
};

// The canvas an object is drawn on: the outermost Canvas on it or above it, or nullptr. A
// canvas nested in another is drawn as part of the outer one's tree.
Canvas* canvasOf(const Object& object);

}  // namespace tilltime
