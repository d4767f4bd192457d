#pragma once

#include <cstddef>
#include <functional>
#include <string_view>
#include <vector>

#include "engine/render/graphics.hpp"
#include "engine/world.hpp"

namespace tilltime {

// Measures text as it is drawn. The backend that draws text sets the measure (and the line
// height); without one, each code point counts 0.55 × the font size and a line is 1.2 × the
// font size, which keeps layouts testable without a font.
class TextMetrics : public Subsystem {
  public:
    using Measure = std::function<float(std::string_view utf8, const Text& style)>;
    using LineHeight = std::function<float(const Text& style)>;

    explicit TextMetrics(World& /*world*/) {}
    void setMeasure(Measure measure) { measure_ = std::move(measure); }
    void setLineHeight(LineHeight lineHeight) { lineHeight_ = std::move(lineHeight); }

    // Width in the text's local pixels.
    float width(std::string_view utf8, const Text& style) const;
    float lineHeight(const Text& style) const;

  private:
    Measure measure_;
    LineHeight lineHeight_;
};

// One laid-out line: a byte range of the text and its box in the Text object's local pixels
// (y up, around the object).
struct TextLine {
    std::size_t begin = 0, end = 0;
    float left = 0, width = 0;
    float top = 0, bottom = 0;
};

// Lays a Text out in its `size`: hard breaks at '\n'; with `wrap`, greedy breaks at spaces
// (the breaking space belongs to no line; a word wider than the box keeps a line of its own);
// each line aligned by `align`; the block centred vertically.
std::vector<TextLine> layoutText(const Text& text, const TextMetrics& metrics);

// The byte offset of the character under a local point, or npos.
std::size_t characterAt(const Text& text, const TextMetrics& metrics, Vec2 local);

}  // namespace tilltime
