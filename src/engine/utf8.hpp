#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tilltime {

// Reads the UTF-8 sequence at text[i] and moves i past it. A byte that does not start a
// well-formed sequence (a stray continuation, an overlong form, a surrogate, a code point past
// U+10FFFF, a sequence cut short) reads as nothing and moves i one byte on.
std::optional<char32_t> nextCodePoint(std::string_view text, std::size_t& i);

// A C0 control, DEL or a C1 control: what a terminal may act on instead of showing.
inline bool isControl(char32_t c) {
    return c < 0x20 || (c >= 0x7f && c <= 0x9f);
}

// The text with what must not reach a terminal written out instead: controls as \xNN (C1 as
// \u00NN), bytes that are not UTF-8 as \xNN, so a message always prints as one plain line.
std::string terminalSafe(std::string_view text);

}  // namespace tilltime
