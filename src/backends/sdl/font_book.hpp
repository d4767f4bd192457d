#pragma once

#include <map>
#include <string>
#include <string_view>
#include <tuple>

#include "backends/sdl/sdl_handles.hpp"
#include "engine/log.hpp"
#include "engine/render/graphics.hpp"
#include "engine/ui/text_layout.hpp"

namespace tilltime::sdl {

enum class FontFace { Regular, Bold, Emoji };

// The font files of the game and their opened sizes. Text is in a rounded face (Quicksand from
// fonts-quicksand, its bold for bold text), with DejaVu Sans as the fallback; emoji
// come from Noto Color Emoji, a bitmap font opened at its one size and scaled afterwards.
// A font that cannot be found or opened is said once in the log; what needs it is not drawn.
class FontBook {
  public:
    // The files to use; an empty or unreadable one is looked for (known paths, then fc-match).
    struct Files {
        std::string regular, bold, emoji;
        bool search = true;  // false: use exactly these files
    };

    explicit FontBook(Log& log) : FontBook(log, Files{}) {}
    FontBook(Log& log, Files files);
    ~FontBook();
    FontBook(const FontBook&) = delete;
    FontBook& operator=(const FontBook&) = delete;

    static constexpr int kEmojiPixelSize = 109;  // Noto Color Emoji's bitmap size

    const std::string& file(FontFace face) const { return files_[static_cast<int>(face)]; }
    // The font of a face at a pixel size (with an outline of `outline` pixels); nullptr when the
    // face has no usable file.
    TTF_Font* font(FontFace face, int pixelSize, int outline = 0);

    // Text in white, lines broken at '\n' and, with `wrapWidth` > 0, between words.
    SurfacePtr renderText(std::string_view text, int pixelSize, bool bold, int wrapWidth,
                          TextAlign align, int outline);
    // The width of one line, and the distance between lines, in pixels (0 and an estimate
    // without a font).
    float textWidth(std::string_view line, int pixelSize, bool bold);
    float lineHeight(int pixelSize, bool bold);

    // One emoji at the font's own size, in colour; nullptr with the reason in `error`.
    SurfacePtr renderEmoji(std::string_view utf8, std::string& error);
    // Its size at kEmojiPixelSize, without drawing it; false with the reason in `error`.
    bool measureEmoji(std::string_view utf8, int& width, int& height, std::string& error);

  private:
    void locate(Files requested);
    Log& log_;
    bool ready_ = false;
    std::string files_[3];
    bool failed_[3] = {};
    std::map<std::tuple<int, int, int>, FontPtr> open_;
    // Emoji measured so far: measuring one decodes its picture, and each is asked for at
    // several sizes.
    std::map<std::string, std::pair<int, int>, std::less<>> emojiSizes_;
};

// Makes the engine's text layout (rich-text links) measure with these fonts.
void connectTextMetrics(TextMetrics& metrics, FontBook& fonts);

// The first code point of UTF-8 text (0 when there is none).
Uint32 firstCodePoint(std::string_view utf8);

}  // namespace tilltime::sdl
