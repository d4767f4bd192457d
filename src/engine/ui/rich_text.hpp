#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/input/input.hpp"
#include "engine/render/graphics.hpp"

namespace tilltime {

// A text with named link spans, written <link="name">shown words</link> (also <link=name>).
// The formatting tags <b> <i> <u> <color=...> <size=...> and their closers are dropped, any
// other '<' is shown as it is; a link left open runs to the end. The shown text is kept in
// the Text on the same object (made a raycast target, so clicks reach it); a click on a span
// reports the span's name to `onLinkClicked`.
class RichText : public Behaviour<RichText>, public PointerTarget {
  public:
    static constexpr std::string_view kType = "RichText";

    struct Span {
        std::string name;
        std::size_t begin = 0, end = 0;  // byte range in the shown text
        friend bool operator==(const Span&, const Span&) = default;
    };
    struct Parsed {
        std::string text;
        std::vector<Span> spans;
    };
    static Parsed parse(std::string_view markup);

    // Parses the marked-up text into the Text on this object and the spans.
    void setMarkup(const std::string& markup);
    const std::vector<Span>& spans() const { return spans_; }
    std::function<void(const std::string& link)> onLinkClicked;

    // The link under a screen point, or "" (laid out with the world's TextMetrics).
    std::string linkAt(Vec2 screen) const;
    void onPointerClick(const PointerEvent& e) override;

  private:
    std::vector<Span> spans_;
};

}  // namespace tilltime
