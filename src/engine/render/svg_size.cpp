/*
 * Reads an SVG's size by scanning the text of its first svg tag, without a full XML parse. svgSize
 * cuts the tag out, attribute picks quoted values from it, and number accepts only positive ones.
 * If either width or height fails, both are taken from the viewBox instead.
 */
#include "engine/render/svg_size.hpp"

#include <charconv>
#include <cmath>
#include <string>

namespace tilltime {

namespace {

// The value of attribute `name` inside the tag text, or an empty view.
std::string_view attribute(std::string_view tag, std::string_view name) {
    for (std::size_t at = tag.find(name); at != std::string_view::npos;
         at = tag.find(name, at + 1)) {
        // A match counts only at the start or after whitespace, so a search for width passes over
        // the one inside stroke-width.
        const bool wordStart = at == 0 || tag[at - 1] == ' ' || tag[at - 1] == '\n' ||
                               tag[at - 1] == '\t' || tag[at - 1] == '\r';
        std::size_t p = at + name.size();
        while (p < tag.size() && tag[p] == ' ') ++p;
        if (!wordStart || p >= tag.size() || tag[p] != '=') continue;
        ++p;
        while (p < tag.size() && tag[p] == ' ') ++p;
        if (p >= tag.size() || (tag[p] != '"' && tag[p] != '\'')) continue;
        const char quote = tag[p];
        const std::size_t end = tag.find(quote, p + 1);
        if (end == std::string_view::npos) return {};
        return tag.substr(p + 1, end - p - 1);
    }
    return {};
}

bool number(std::string_view text, double& out) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    const auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    // The negated comparison also turns away NaN, which from_chars can parse.
    if (ec != std::errc() || !(out > 0)) return false;
    const std::string_view unit(p, static_cast<std::size_t>(text.data() + text.size() - p));
    // "64px" leaves "px" and passes; "100%" leaves "%" and fails, which sends svgSize to the
    // viewBox.
    return unit.empty() || unit == "px";
}

}  // namespace

bool svgSize(std::string_view svg, int& width, int& height) {
    const std::size_t open = svg.find("<svg");
    if (open == std::string_view::npos) return false;
    const std::size_t close = svg.find('>', open);
    if (close == std::string_view::npos) return false;
    const std::string_view tag = svg.substr(open + 4, close - open - 4);

    double w = 0, h = 0;
    if (!number(attribute(tag, "width"), w) || !number(attribute(tag, "height"), h)) {
        // viewBox="minX minY width height"
        std::string box(attribute(tag, "viewBox"));
        // The list may be separated by commas or spaces, so "0,0,24,32" becomes "0 0 24 32" and
        // yields 24 by 32.
        for (char& ch : box)
            if (ch == ',') ch = ' ';
        std::string_view rest = box;
        double values[4] = {};
        for (double& v : values) {
            while (!rest.empty() && rest.front() == ' ') rest.remove_prefix(1);
            const auto [p, ec] = std::from_chars(rest.data(), rest.data() + rest.size(), v);
            if (ec != std::errc()) return false;
            rest.remove_prefix(static_cast<std::size_t>(p - rest.data()));
        }
        w = values[2];
        h = values[3];
        if (!(w > 0) || !(h > 0)) return false;
    }
    width = static_cast<int>(std::lround(w));
    height = static_cast<int>(std::lround(h));
    // A size under half a pixel, such as 0.4, rounds to 0 and gives false, though the outputs are
    // already written.
    return width > 0 && height > 0;
}

}  // namespace tilltime
