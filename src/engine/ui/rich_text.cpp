/*
 * Turns marked-up text into shown text plus the byte ranges of its links, and maps a click back to
 * a link's name. setMarkup runs parse, keeps the spans and hands the shown text to the Text on the
 * same object. A click goes the other way: screen point to local point, to a byte offset through
 * characterAt, to the span that holds it. Both directions count bytes of the same string, so the
 * spans fit only the text set along with them.
 */
#include "engine/ui/rich_text.hpp"

#include <array>

#include "engine/input/ui_space.hpp"
#include "engine/object.hpp"
#include "engine/ui/text_layout.hpp"

namespace tilltime {

namespace {

// A formatting tag we drop: "b", "/b", "color=#ff0000", ...
bool isFormattingTag(std::string_view tag) {
    if (tag.starts_with('/')) tag.remove_prefix(1);
    const std::string_view name = tag.substr(0, tag.find('='));
    static constexpr std::array<std::string_view, 5> names = {"b", "i", "u", "color", "size"};
    for (std::string_view n : names)
        if (name == n) return true;
    return false;
}

// The name in a link tag's "link=..." body, without quotes.
std::string linkName(std::string_view value) {
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
        value.back() == value.front())
        value = value.substr(1, value.size() - 2);
    return std::string(value);
}

}  // namespace

RichText::Parsed RichText::parse(std::string_view markup) {
    Parsed out;
    bool open = false;
    // Ends the open span at the text written so far and does nothing if no link is open, so a
    // stray closer just vanishes. Links don't nest: a new one ends the one before it.
    auto close = [&] {
        if (open) out.spans.back().end = out.text.size();
        open = false;
    };
    for (std::size_t i = 0; i < markup.size();) {
        const std::size_t gt = markup[i] == '<' ? markup.find('>', i) : std::string_view::npos;
        if (gt == std::string_view::npos) {
            out.text += markup[i++];
            continue;
        }
        const std::string_view tag = markup.substr(i + 1, gt - i - 1);
        if (tag.starts_with("link=")) {
            close();
            // The span begins at the length of the text so far: after "see ", a link showing "map"
            // runs from 4 to 7.
            out.spans.push_back({linkName(tag.substr(5)), out.text.size(), out.text.size()});
            open = true;
        } else if (tag == "/link") {
            close();
        } else if (!isFormattingTag(tag)) {
            // Only the opening bracket is copied, so a real tag that starts before the same
            // closing bracket is still found.
            out.text += markup[i++];  // not a tag of ours: shown as written
            continue;
        }
        i = gt + 1;
    }
    close();
    return out;
}

void RichText::setMarkup(const std::string& markup) {
    Parsed parsed = parse(markup);
    spans_ = std::move(parsed.spans);
    Text* text = getComponent<Text>();
    if (!text) {
        log().error("The RichText on " + object().path() + " has no Text to show its words");
        return;
    }
    text->text = std::move(parsed.text);
    text->raycastTarget = true;
}

std::string RichText::linkAt(Vec2 screen) const {
    const Text* text = getComponent<Text>();
    if (!text) return {};
    const auto local = screenToLocal(object(), screen);
    if (!local) return {};
    // Off the text this is npos, which is below no span's end, so no span matches.
    const std::size_t at = characterAt(*text, world().service<TextMetrics>(), *local);
    for (const Span& span : spans_)
        if (at >= span.begin && at < span.end) return span.name;
    return {};
}

void RichText::onPointerClick(const PointerEvent& e) {
    const std::string link = linkAt(e.position);
    if (!link.empty() && onLinkClicked) onLinkClicked(link);
}

}  // namespace tilltime
