#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/render/affine.hpp"
#include "engine/render/color.hpp"
#include "engine/render/graphics.hpp"

namespace tilltime {

class World;
class Object;

enum class DrawKind : std::uint8_t { Quad, Text };

// One thing to draw, placed on the reference screen (pixels from the top-left, y down).
// A quad is the texture's `source` part (or a plain rectangle of `color` when `texture` is -1)
// stretched over `size`, flipped, then turned by `angle` about `center`. A text is laid out
// in the box of `size` around `center`: aligned across, centred down.
struct DrawCommand {
    DrawKind kind = DrawKind::Quad;
    int texture = -1;
    Rect source{0, 0, 1, 1};  // fractions of the texture's size, y down
    Vec2 center;
    Vec2 size;
    float angle = 0;  // degrees, clockwise on the screen
    bool flipX = false;
    bool flipY = false;
    Color color;
    int clip = -1;  // index into DrawList::clips; -1 draws unclipped
    int text = -1;  // index into DrawList::texts, for DrawKind::Text
    friend bool operator==(const DrawCommand&, const DrawCommand&) = default;
};

// What a text command draws, at screen pixel sizes.
struct TextRun {
    std::string text;
    int pixelSize = 0;
    bool bold = false;
    TextAlign align = TextAlign::Center;
    int wrapWidth = 0;  // 0: lines break only at '\n'
    Color outline = Color::clear();
    int outlineWidth = 0;
    friend bool operator==(const TextRun&, const TextRun&) = default;
};

// A frame's drawing, back to front.
struct DrawList {
    Color background = Color::black();
    std::vector<DrawCommand> commands;
    std::vector<Rect> clips;  // screen pixels, y down
    std::vector<TextRun> texts;

    void clear() {
        commands.clear();
        clips.clear();
        texts.clear();
    }
    std::size_t size() const { return commands.size(); }
    // The same picture: a frame that equals the last one shown need not be drawn again.
    friend bool operator==(const DrawList&, const DrawList&) = default;
};

// Whether command `x` of list `a` draws what `y` of `b` does: the same in every field, with
// texts and clips alike (wherever they stand in their lists).
bool sameDrawing(const DrawList& a, const DrawCommand& x, const DrawList& b, const DrawCommand& y);

// Turns the world into a draw list. Drawing order: world sprites and particles by sorting
// order, then tree order; then world-space canvases; then screen-space canvases; canvases by
// their sorting order, each in tree order (later siblings on top). RectMask and ScrollRect
// viewports clip their descendants. Nothing wholly off screen or invisible is listed. Keeps
// its scratch buffers between frames.
class DrawListBuilder {
  public:
    void build(World& world, DrawList& out);

  private:
    struct Context {
        std::uint8_t layer = 0;  // 0 world, 1 world-space canvas, 2 screen-space canvas
        bool ui = false;         // under a canvas
        int order = 0;           // the canvas's sorting order
        int canvas = 0;          // canvas sequence number
        int clip = -1;
    };
    struct Key {
        std::uint8_t layer;
        int order;
        int canvas;
    };

    void visit(const Object& object, const Affine& parentToScreen, Context context);
    void drawComponents(const Object& object, const Affine& m, Context& context);
    void quad(const Affine& m, const Rect& local, const Rect& source, int texture, bool flipX,
              Color color, const Context& context, int order);
    void text(const Text& t, const Affine& m, const Context& context);
    void particles(const Component& system, const Object& object, const Affine& m,
                   const Context& context);
    int pushClip(const Affine& m, Vec2 size, int parent);
    bool visible(const DrawCommand& c) const;
    void push(const DrawCommand& c, Key key);
    void sortInto(DrawList& out);

    DrawList* out_ = nullptr;
    bool worldVisible_ = false;
    Affine worldToScreen_;
    int canvases_ = 0;
    std::vector<DrawCommand> scratch_;
    std::vector<Key> keys_;
    struct Group {
        Key key;
        std::uint32_t count, next;
    };
    std::vector<Group> groups_;
    std::vector<std::uint32_t> groupOf_;
    std::vector<std::uint32_t> order_;
};

// Builds a draw list once (tests and screenshots).
DrawList buildDrawList(World& world);

}  // namespace tilltime
