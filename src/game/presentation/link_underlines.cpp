/*
 * Builds the underlines as child objects when the component is enabled. Bars from an earlier
 * showing are recognised by their name and destroyed, then the text is laid out and each line is
 * compared with each link span, one bar for every overlap. Text changed while the object stays
 * shown keeps its old bars until the next enable.
 */
#include "game/presentation/link_underlines.hpp"

#include <algorithm>
#include <string>

#include "engine/render/graphics.hpp"
#include "engine/ui/rich_text.hpp"
#include "engine/ui/text_layout.hpp"
#include "engine/world.hpp"

namespace tilltime {

namespace {
constexpr std::string_view kBarName = "LinkUnderline";
}  // namespace

void LinkUnderlines::onEnable() {
    const RichText* rich = getComponent<RichText>();
    const Text* text = getComponent<Text>();
    if (!rich || !text) return;
    // Laid out afresh each time: the words or the font may have changed since.
    for (std::size_t i = object().childCount(); i-- > 0;)
        if (Object* bar = object().child(i); bar->name() == kBarName) bar->destroy();

    const TextMetrics& metrics = world().service<TextMetrics>();
    const std::string_view s = text->text;
    const auto widthOf = [&](std::size_t from, std::size_t to) {
        return metrics.width(s.substr(from, to - from), *text);
    };
    for (const TextLine& line : layoutText(*text, metrics)) {
        for (const RichText::Span& span : rich->spans()) {
            // The part of the span on this line: a span of 5 to 12 on a line of 8 to 20 leaves 8
            // to 12. Without an overlap begin reaches end and no bar is made.
            const std::size_t begin = std::max(span.begin, line.begin);
            const std::size_t end = std::min(span.end, line.end);
            if (begin >= end) continue;
            // The words before the link are measured to find where the bar starts.
            const float left = line.left + widthOf(line.begin, begin);
            const float width = widthOf(begin, end);
            const float middle = (line.top + line.bottom) / 2;
            Object& bar = object().createChild(std::string(kBarName));
            // With the default drop, a line from 15 down to -15 puts the bar at 0 - 0.36 * 30 =
            // -10.8.
            bar.transform.position = {left + width / 2, middle - drop * (line.top - line.bottom),
                                      0};
            Image& image = bar.add<Image>();
            image.size = {width, thickness};
            image.color = color;
            // Keeps the bar from catching taps meant for the link.
            image.raycastTarget = false;
        }
    }
}

}  // namespace tilltime
