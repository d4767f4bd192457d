/*
 * Finds a font file for each face, opens fonts on demand, and measures and draws text and emoji
 * with them. The files are settled once, in the constructor; measuring and drawing then get their
 * fonts from font(), which gives null for a face that failed, so a missing font means no picture
 * rather than a stop. Single lines with digits are measured and drawn from the same tabular
 * layout, so the two widths agree.
 */
#include "backends/sdl/font_book.hpp"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <vector>

extern char** environ;

namespace tilltime::sdl {

namespace {

constexpr std::string_view kFaceNames[] = {"text", "bold text", "emoji"};

bool readable(const std::string& path) {
    return !path.empty() && access(path.c_str(), R_OK) == 0;
}

// The file fontconfig picks for a pattern, run as a program of its own (never through a
// shell); "" when fc-match is missing or fails.
std::string fcMatch(const std::string& pattern) {
    int out[2];
    if (pipe(out) != 0) return {};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    std::string fc = "fc-match", format = "-f", field = "%{file}", what = pattern;
    std::array<char*, 5> argv{fc.data(), format.data(), field.data(), what.data(), nullptr};
    pid_t pid = 0;
    const int spawned = posix_spawnp(&pid, "fc-match", &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent's write end must be closed before reading: while it is open, read() would go on
    // waiting after the child has exited instead of returning 0.
    close(out[1]);
    std::string result;
    if (spawned == 0) {
        char buffer[512];
        for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) > 0;)
            result.append(buffer, static_cast<std::size_t>(n));
        int status = 0;
        waitpid(pid, &status, 0);
        // Output counts only after a normal exit with status 0; text from a failed run is dropped.
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) result.clear();
    }
    close(out[0]);
    return result;
}

// fc-match's answer when it is the family asked for (it always names some font).
std::string fcMatchFamily(const std::string& pattern, std::string_view mustContain) {
    std::string file = fcMatch(pattern);
    // An empty mustContain is found in every string, so the plain sans-serif patterns accept
    // whatever font fc-match names.
    return file.find(mustContain) != std::string::npos ? file : std::string();
}

struct Candidate {
    std::string path;                  // a known path, or
    std::string pattern, mustContain;  // an fc-match pattern
};

// Listed in order of preference, as locate() stops at the first readable file. An entry with a
// path is tested directly; one without costs a run of fc-match.
std::vector<Candidate> candidates(FontFace face) {
    const std::string quicksand = "/usr/share/fonts/truetype/quicksand/";
    const std::string dejavu = "/usr/share/fonts/truetype/dejavu/";
    switch (face) {
        case FontFace::Regular:
            return {{quicksand + "Quicksand-Medium.ttf", "", ""},
                    {quicksand + "Quicksand-Regular.ttf", "", ""},
                    {"", "Quicksand:medium", "Quicksand"},
                    {dejavu + "DejaVuSans.ttf", "", ""},
                    {"", "DejaVu Sans", "DejaVu"},
                    {"", "sans-serif", ""}};
        case FontFace::Bold:
            return {{quicksand + "Quicksand-Bold.ttf", "", ""},
                    {"", "Quicksand:bold", "Quicksand"},
                    {dejavu + "DejaVuSans-Bold.ttf", "", ""},
                    {"", "DejaVu Sans:bold", "DejaVu"},
                    {"", "sans-serif:bold", ""}};
        case FontFace::Emoji:
            return {{"/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf", "", ""},
                    {"", "Noto Color Emoji", "Emoji"}};
    }
    return {};
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// Quicksand's figures are proportional, and its 4 is the widest of them with a deep left
// bearing: "1/4", "0/4" or "24:54" read unevenly, the 4 standing apart. So a line is laid out
// with tabular figures: every digit takes the advance of the 0, its ink centred in it, and the
// text between digits keeps the font's own spacing.
struct Piece {
    std::string text;
    bool digit = false;
    int x = 0;      // where its picture starts in the line
    int width = 0;  // its advance in the line
};

// Places the pieces from left to right, each digit alone and the text between digits in runs:
// "24:54" becomes 2, 4, the colon, 5 and 4. The sum of their advances goes to width.
std::vector<Piece> tabularPieces(TTF_Font* f, std::string_view line, int& width) {
    int zeroMinX = 0, zeroMaxX = 0, minY = 0, maxY = 0, cell = 0;
    TTF_GlyphMetrics32(f, '0', &zeroMinX, &zeroMaxX, &minY, &maxY, &cell);
    std::vector<Piece> pieces;
    for (char c : line) {
        // A digit starts a new piece, and so does whatever follows one. No byte of a multi-byte
        // UTF-8 character equals an ASCII digit, so such a character stays whole.
        if (isDigit(c) || pieces.empty() || pieces.back().digit)
            pieces.push_back({std::string(1, c), isDigit(c)});
        else
            pieces.back().text += c;
    }
    int pen = 0;
    for (Piece& p : pieces) {
        if (p.digit) {
            int minX = 0, maxX = 0, advance = 0;
            TTF_GlyphMetrics32(f, static_cast<Uint32>(p.text[0]), &minX, &maxX, &minY, &maxY,
                               &advance);
            // Puts the middle of the ink on the middle of the cell: with a cell of 10 and ink from
            // 1 to 7, x is pen + 5 - 4, and the ink covers 2 to 8 of the cell.
            p.x = pen + cell / 2 - (minX + maxX) / 2;
            p.width = cell;
        } else {
            int h = 0;
            TTF_SizeUTF8(f, p.text.c_str(), &p.width, &h);
            p.x = pen;
        }
        pen += p.width;
    }
    width = pen;
    return pieces;
}

bool hasDigit(std::string_view line) {
    return std::any_of(line.begin(), line.end(), isDigit);
}

// One line in white with tabular figures.
SurfacePtr renderTabular(TTF_Font* f, std::string_view line) {
    int width = 0;
    const std::vector<Piece> pieces = tabularPieces(f, line, width);
    SurfacePtr out(SDL_CreateRGBSurfaceWithFormat(0, std::max(1, width), TTF_FontHeight(f), 32,
                                                  SDL_PIXELFORMAT_ARGB8888));
    if (!out) return nullptr;
    // Transparent, but white: blending the soft edges of white glyphs onto it changes only the
    // alpha, where a black ground would darken them.
    SDL_FillRect(out.get(), nullptr, SDL_MapRGBA(out->format, 255, 255, 255, 0));
    const SDL_Color white{255, 255, 255, 255};
    for (const Piece& p : pieces) {
        SurfacePtr part(TTF_RenderUTF8_Blended(f, p.text.c_str(), white));
        // A piece that cannot be drawn leaves its space blank; the others keep their places.
        if (!part) continue;
        SDL_SetSurfaceBlendMode(part.get(), SDL_BLENDMODE_BLEND);
        SDL_Rect at{p.x, 0, part->w, part->h};
        SDL_BlitSurface(part.get(), nullptr, out.get(), &at);
    }
    return out;
}

}  // namespace

// The first byte tells how many bytes follow, and each of those adds six bits: C3 A9 gives 3 from
// the first byte, then 3 * 64 + 0x29 = 0xE9. Empty or cut-off text gives 0, which measureEmoji()
// takes as no character.
Uint32 firstCodePoint(std::string_view utf8) {
    if (utf8.empty()) return 0;
    const auto byte = [&](std::size_t i) {
        return static_cast<Uint32>(static_cast<Uint8>(utf8[i]));
    };
    const Uint32 b0 = byte(0);
    int extra = 0;
    Uint32 cp = b0;
    if (b0 >= 0xF0) {
        extra = 3;
        cp = b0 & 0x07;
    } else if (b0 >= 0xE0) {
        extra = 2;
        cp = b0 & 0x0F;
    } else if (b0 >= 0xC0) {
        extra = 1;
        cp = b0 & 0x1F;
    }
    if (utf8.size() <= static_cast<std::size_t>(extra)) return 0;
    for (int i = 1; i <= extra; ++i) cp = (cp << 6) | (byte(static_cast<std::size_t>(i)) & 0x3F);
    return cp;
}

FontBook::FontBook(Log& log, Files files) : log_(log) {
    if (TTF_Init() != 0) {
        log_.error(std::string("Cannot start the font library, texts will not be drawn: ") +
                   TTF_GetError());
        return;
    }
    ready_ = true;
    locate(std::move(files));
}

FontBook::~FontBook() {
    // Fonts must be closed while the library is still running, so the cache is emptied before
    // TTF_Quit().
    open_.clear();
    if (ready_) TTF_Quit();
}

void FontBook::locate(Files requested) {
    const std::string asked[] = {requested.regular, requested.bold, requested.emoji};
    for (int face = 0; face < 3; ++face) {
        std::string& chosen = files_[face];
        if (readable(asked[face])) {
            chosen = asked[face];
            continue;
        }
        if (!asked[face].empty())
            log_.warning("Cannot read the font file " + asked[face] + "; looking for another");
        // Reached when no readable file was asked for; with search off, the face is then marked as
        // failed.
        if (requested.search)
            for (const Candidate& c : candidates(static_cast<FontFace>(face))) {
                const std::string path =
                    c.path.empty() ? fcMatchFamily(c.pattern, c.mustContain) : c.path;
                if (readable(path)) {
                    chosen = path;
                    break;
                }
            }
        if (chosen.empty()) {
            failed_[face] = true;
            log_.error("No font found for " + std::string(kFaceNames[face]) +
                       ", so it will not be drawn");
        }
    }
}

// Opens a font on first use and keeps it in open_, which owns it, so callers must not close the
// pointer. A failed open marks the whole face as failed: later calls for any size not yet open
// return null at once, and the error is logged a single time.
TTF_Font* FontBook::font(FontFace face, int pixelSize, int outline) {
    const int f = static_cast<int>(face);
    if (!ready_ || failed_[f] || pixelSize <= 0) return nullptr;
    // The outline is a setting of the opened font itself, so each width needs a font of its own.
    const auto key = std::make_tuple(f, pixelSize, outline);
    if (const auto it = open_.find(key); it != open_.end()) return it->second.get();
    FontPtr opened(TTF_OpenFont(files_[f].c_str(), pixelSize));
    if (!opened) {
        failed_[f] = true;
        log_.error("Cannot open the font " + files_[f] + " for " + std::string(kFaceNames[f]) +
                   ": " + TTF_GetError());
        return nullptr;
    }
    if (outline > 0) TTF_SetFontOutline(opened.get(), outline);
    return open_.emplace(key, std::move(opened)).first->second.get();
}

SurfacePtr FontBook::renderText(std::string_view text, int pixelSize, bool bold, int wrapWidth,
                                TextAlign align, int outline) {
    TTF_Font* f = font(bold ? FontFace::Bold : FontFace::Regular, pixelSize, outline);
    if (!f || text.empty()) return nullptr;
    // Alignment is also stored in the font, which other calls share, so it is set again for each
    // text.
    TTF_SetFontWrappedAlign(f, align == TextAlign::Left    ? TTF_WRAPPED_ALIGN_LEFT
                               : align == TextAlign::Right ? TTF_WRAPPED_ALIGN_RIGHT
                                                           : TTF_WRAPPED_ALIGN_CENTER);
    const std::string line(text);
    const SDL_Color white{255, 255, 255, 255};
    // One line that fits: a picture as wide as the words, not as the box.
    int w = 0, h = 0;
    // A wrapWidth of 0 or less means no limit, and the line is then not measured at all. If
    // measuring fails, the text goes to the wrapped drawing below.
    if (line.find('\n') == std::string::npos &&
        (wrapWidth <= 0 || (TTF_SizeUTF8(f, line.c_str(), &w, &h) == 0 && w <= wrapWidth)))
        return hasDigit(line) ? renderTabular(f, line)
                              : SurfacePtr(TTF_RenderUTF8_Blended(f, line.c_str(), white));
    // With a width of 0 the library breaks lines only at newlines.
    return SurfacePtr(TTF_RenderUTF8_Blended_Wrapped(f, line.c_str(), white,
                                                     static_cast<Uint32>(std::max(0, wrapWidth))));
}

float FontBook::textWidth(std::string_view line, int pixelSize, bool bold) {
    TTF_Font* f = font(bold ? FontFace::Bold : FontFace::Regular, pixelSize);
    const std::string text(line);
    int w = 0, h = 0;
    if (!f || text.empty() || TTF_SizeUTF8(f, text.c_str(), &w, &h) != 0) return 0;
    // Replaces the font's own width with the tabular one, which is how wide renderTabular() makes
    // the picture; the pieces themselves are not needed.
    if (hasDigit(text)) tabularPieces(f, text, w);
    return static_cast<float>(w);
}

float FontBook::lineHeight(int pixelSize, bool bold) {
    TTF_Font* f = font(bold ? FontFace::Bold : FontFace::Regular, pixelSize);
    // Without a font, lines still get a height in proportion to the text size, so a layout does
    // not collapse.
    return f ? static_cast<float>(TTF_FontLineSkip(f)) : 1.2f * pixelSize;
}

void connectTextMetrics(TextMetrics& metrics, FontBook& fonts) {
    // Both callbacks hold a reference to fonts, so it must outlive their use by metrics.
    metrics.setMeasure([&fonts](std::string_view utf8, const Text& style) {
        return fonts.textWidth(utf8, style.fontSize, style.bold);
    });
    metrics.setLineHeight(
        [&fonts](const Text& style) { return fonts.lineHeight(style.fontSize, style.bold); });
}

bool FontBook::measureEmoji(std::string_view utf8, int& width, int& height, std::string& error) {
    // Only successful measurements are kept, so a text that failed is tried again on the next
    // call.
    if (const auto known = emojiSizes_.find(utf8); known != emojiSizes_.end()) {
        width = known->second.first;
        height = known->second.second;
        return true;
    }
    TTF_Font* f = font(FontFace::Emoji, kEmojiPixelSize);
    if (!f) {
        error = "there is no emoji font";
        return false;
    }
    const Uint32 cp = firstCodePoint(utf8);
    // Only the first code point is looked up, while the size below is that of the whole sequence.
    // Without this test a missing character could be measured and drawn as the font's placeholder
    // glyph.
    if (cp == 0 || !TTF_GlyphIsProvided32(f, cp)) {
        error = "the emoji font has no picture for it";
        return false;
    }
    const std::string text(utf8);
    if (TTF_SizeUTF8(f, text.c_str(), &width, &height) != 0 || width <= 0 || height <= 0) {
        error = TTF_GetError();
        return false;
    }
    emojiSizes_.emplace(text, std::make_pair(width, height));
    return true;
}

SurfacePtr FontBook::renderEmoji(std::string_view utf8, std::string& error) {
    int w = 0, h = 0;
    // Measuring first also checks that the font and the character exist, and fills in error if
    // not.
    if (!measureEmoji(utf8, w, h, error)) return nullptr;
    const std::string text(utf8);
    SurfacePtr s(TTF_RenderUTF8_Blended(font(FontFace::Emoji, kEmojiPixelSize), text.c_str(),
                                        SDL_Color{255, 255, 255, 255}));
    if (!s) error = TTF_GetError();
    return s;
}

}  // namespace tilltime::sdl
