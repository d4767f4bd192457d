/*
 * Breaks text into lines, gives each line a box around the object's centre, and finds the
 * character at a point. layoutText splits at newlines, wraps the paragraphs if asked, then
 * measures and places the lines; characterAt runs the same layout again and walks along the line
 * that was hit. Widths come from TextMetrics throughout, so breaks, boxes and hits agree while its
 * measure stays the same. Offsets are in bytes, but steps within a line go by code point.
 */
#include "engine/ui/text_layout.hpp"

#include <string>

namespace tilltime {

namespace {

bool continuationByte(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

std::size_t codePoints(std::string_view s) {
    std::size_t n = 0;
    for (char c : s) n += continuationByte(c) ? 0 : 1;
    return n;
}

std::size_t nextCodePoint(std::string_view s, std::size_t at) {
    ++at;
    while (at < s.size() && continuationByte(s[at])) ++at;
    return at;
}

// Breaks one paragraph [begin, end) of `s` into lines at spaces.
void wrapParagraph(std::string_view s, std::size_t begin, std::size_t end, float maxWidth,
                   const std::function<float(std::string_view)>& width,
                   std::vector<TextLine>& out) {
    std::size_t lineBegin = begin, lineEnd = begin;
    bool hasWord = false;
    for (std::size_t i = begin; i < end;) {
        std::size_t j = i;
        while (j < end && s[j] == ' ') ++j;
        const std::size_t wordBegin = j;
        while (j < end && s[j] != ' ') ++j;
        // The first word is taken whatever its width; without that, a word too wide for the box
        // would put an empty line before it.
        if (!hasWord || width(s.substr(lineBegin, j - lineBegin)) <= maxWidth) {
            lineEnd = j;
            hasWord = true;
        } else {
            out.push_back({lineBegin, lineEnd});
            lineBegin = wordBegin;
            lineEnd = j;
        }
        i = j;
    }
    out.push_back({lineBegin, lineEnd});
}

}  // namespace

float TextMetrics::width(std::string_view utf8, const Text& style) const {
    if (measure_) return measure_(utf8, style);
    // Counts code points, not bytes: four characters at font size 20 are 44 wide, accented or not.
    return 0.55f * static_cast<float>(style.fontSize) * static_cast<float>(codePoints(utf8));
}

float TextMetrics::lineHeight(const Text& style) const {
    if (lineHeight_) return lineHeight_(style);
    return 1.2f * static_cast<float>(style.fontSize);
}

std::vector<TextLine> layoutText(const Text& text, const TextMetrics& metrics) {
    const std::string_view s = text.text;
    const auto width = [&](std::string_view part) { return metrics.width(part, text); };
    std::vector<TextLine> lines;
    // Ends only after a paragraph with no newline behind it, so empty text gives one line and a
    // trailing newline adds an empty one.
    for (std::size_t begin = 0;;) {
        const std::size_t newline = s.find('\n', begin);
        const std::size_t end = newline == std::string_view::npos ? s.size() : newline;
        if (text.wrap && text.size.x > 0)
            wrapParagraph(s, begin, end, text.size.x, width, lines);
        else
            lines.push_back({begin, end});
        if (newline == std::string_view::npos) break;
        begin = newline + 1;
    }
    const float lineHeight = metrics.lineHeight(text);
    // Three lines of height 24 run from 36 down to -36.
    const float top = lineHeight * static_cast<float>(lines.size()) / 2;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        TextLine& line = lines[i];
        line.width = width(s.substr(line.begin, line.end - line.begin));
        switch (text.align) {
            case TextAlign::Left:
                line.left = -text.size.x / 2;
                break;
            case TextAlign::Center:
                line.left = -line.width / 2;
                break;
            case TextAlign::Right:
                line.left = text.size.x / 2 - line.width;
                break;
        }
        line.top = top - lineHeight * static_cast<float>(i);
        line.bottom = line.top - lineHeight;
    }
    return lines;
}

std::size_t characterAt(const Text& text, const TextMetrics& metrics, Vec2 local) {
    const std::string_view s = text.text;
    for (const TextLine& line : layoutText(text, metrics)) {
        if (local.y > line.top || local.y < line.bottom) continue;
        if (local.x < line.left || local.x > line.left + line.width) return std::string_view::npos;
        for (std::size_t at = line.begin; at < line.end;) {
            const std::size_t next = nextCodePoint(s, at);
            // Measured from the line's start, as line.width is, so the last character's right edge
            // is the edge of the box.
            const float right =
                line.left + metrics.width(s.substr(line.begin, next - line.begin), text);
            if (local.x <= right) return at;
            at = next;
        }
        return std::string_view::npos;
    }
    return std::string_view::npos;
}

}  // namespace tilltime
