/*
 * Decodes UTF-8 strictly, one code point at a time, and uses that to copy text with controls and
 * malformed bytes escaped. Each nextCodePoint call moves i on by at least one byte, so the loop in
 * terminalSafe ends.
 */
#include "engine/utf8.hpp"

#include <cstdio>

namespace tilltime {

std::optional<char32_t> nextCodePoint(std::string_view text, std::size_t& i) {
    // Needs i below text.size(); the end is not checked here.
    const auto lead = static_cast<unsigned char>(text[i]);
    ++i;
    if (lead < 0x80) return lead;
    const int extra = lead >= 0xf0 ? 3 : lead >= 0xe0 ? 2 : lead >= 0xc0 ? 1 : 0;
    if (extra == 0 || lead > 0xf4 || i + extra > text.size()) return std::nullopt;
    // Keeps the lead's 5, 4 or 3 payload bits for 1, 2 or 3 extra bytes. E2 82 AC goes 0x2, 0x82,
    // 0x20AC.
    char32_t c = lead & (0x3f >> extra);
    for (int k = 0; k < extra; ++k) {
        const auto next = static_cast<unsigned char>(text[i + k]);
        if ((next & 0xc0) != 0x80) return std::nullopt;
        c = (c << 6) | (next & 0x3f);
    }
    constexpr char32_t kLeast[] = {0, 0x80, 0x800, 0x10000};
    if (c < kLeast[extra] || c > 0x10ffff || (c >= 0xd800 && c <= 0xdfff)) return std::nullopt;
    // Only success skips the extra bytes; after a failure they are read again one by one.
    i += extra;
    return c;
}

std::string terminalSafe(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    char buf[8];
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t start = i;
        const auto c = nextCodePoint(text, i);
        if (!c) {
            std::snprintf(buf, sizeof buf, "\\x%02x", static_cast<unsigned char>(text[start]));
            out += buf;
        } else if (isControl(*c)) {
            std::snprintf(buf, sizeof buf, *c < 0x80 ? "\\x%02x" : "\\u%04x",
                          static_cast<unsigned>(*c));
            out += buf;
        } else {
            out.append(text.substr(start, i - start));
        }
    }
    return out;
}

}  // namespace tilltime
