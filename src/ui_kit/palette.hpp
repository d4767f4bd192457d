/*
 * Holds each colour once as text and converts it to a Color on demand, so that art and UI cannot
 * drift apart. The entries are views of string literals, which live as long as the program, and
 * can be passed around freely. inkColor() parses an entry during compilation and leaves no parsing
 * for run time. Only entries that go through it are checked: a malformed one used solely as text
 * still compiles.
 */
#pragma once

#include <cstdint>
#include <string_view>

#include "engine/render/color.hpp"

// The house palette, written once: the SVG art takes these as "#RRGGBB" text, and the drawn
// UI of the scenes and of the local ad service (texts, plain rectangles) takes the same colours
// through inkColor().

namespace tilltime::art {

namespace ink {
// builders.hpp turns this entry into kInk, the default colour of label(), so a change here also
// recolours the labels and button texts that name no colour of their own.
inline constexpr std::string_view outline = "#2D2A32";
inline constexpr std::string_view muted = "#5A5862";  // the ink of second lines and small print
inline constexpr std::string_view white = "#FFFFFF";
inline constexpr std::string_view cream = "#FFF4E0";
inline constexpr std::string_view creamShade = "#F6E4C6";
inline constexpr std::string_view wood = "#E0A86A";
inline constexpr std::string_view woodShade = "#B9783F";
inline constexpr std::string_view woodLight = "#F0C48F";
inline constexpr std::string_view tile = "#F3E3C8";
inline constexpr std::string_view tileShade = "#E6D0AC";
// The shade, light and pale variants are separate literals and nothing derives them from the base
// colour. When a base changes, its variants have to be adjusted by hand, here and in the other
// families.
inline constexpr std::string_view teal = "#2BB3A3";
inline constexpr std::string_view tealShade = "#1E8277";
inline constexpr std::string_view tealLight = "#6FD3C6";
inline constexpr std::string_view tealPale = "#D3F1EC";
inline constexpr std::string_view charcoal = "#34383F";
inline constexpr std::string_view charcoalShade = "#24272C";
inline constexpr std::string_view charcoalLight = "#4B515B";
inline constexpr std::string_view display = "#B8F2C2";
inline constexpr std::string_view displayText = "#15311C";
inline constexpr std::string_view tomato = "#FF6B5B";
inline constexpr std::string_view tomatoShade = "#D9483A";
inline constexpr std::string_view tomatoLight = "#FF9A8E";
inline constexpr std::string_view sunflower = "#FFC83D";
inline constexpr std::string_view sunflowerShade = "#E09A12";
inline constexpr std::string_view sunflowerLight = "#FFE38A";
inline constexpr std::string_view sky = "#5BC0EB";
inline constexpr std::string_view skyShade = "#3592BC";
inline constexpr std::string_view skyLight = "#A6E0F7";
inline constexpr std::string_view green = "#5CD65C";
inline constexpr std::string_view greenShade = "#3AA545";
inline constexpr std::string_view greenLight = "#A3EDA3";
inline constexpr std::string_view leaf = "#58B85C";
inline constexpr std::string_view leafShade = "#3C8C45";
inline constexpr std::string_view grey = "#C9C8CF";
inline constexpr std::string_view greyShade = "#9D9BA6";
inline constexpr std::string_view greyLight = "#E6E5EA";
inline constexpr std::string_view steel = "#B8C3CE";
inline constexpr std::string_view steelShade = "#8595A5";
// Colours of single pictures: the shop front, props, scenery, till and icons.
inline constexpr std::string_view peach = "#FFB27A";
inline constexpr std::string_view coral = "#FF8C6E";
inline constexpr std::string_view brick = "#E9A07A";
inline constexpr std::string_view brickShade = "#D5835E";
inline constexpr std::string_view glass = "#CDEFFA";
inline constexpr std::string_view glassShade = "#9FD9EE";
inline constexpr std::string_view paper = "#FFFDF7";
inline constexpr std::string_view rule = "#CFE6F2";
inline constexpr std::string_view gloveShade = "#E2DEE9";
inline constexpr std::string_view stripe = "#FBEBD2";
inline constexpr std::string_view grout = "#E8D3B0";
inline constexpr std::string_view pot = "#E07B4F";
inline constexpr std::string_view potShade = "#B85A35";
inline constexpr std::string_view lampGlow = "#FFF1B8";
inline constexpr std::string_view keyFace = "#F8F5EF";
inline constexpr std::string_view keyShade = "#CBC2B2";
inline constexpr std::string_view displayShade = "#93D8A1";
inline constexpr std::string_view trayInside = "#23262B";
inline constexpr std::string_view leather = "#A8683B";
inline constexpr std::string_view leatherShade = "#7E4A26";
inline constexpr std::string_view leatherLight = "#C98B5A";
inline constexpr std::string_view note = "#A9E3B0";
inline constexpr std::string_view noteShade = "#5FAF6D";
inline constexpr std::string_view noteLight = "#DDF6E0";
inline constexpr std::string_view skin = "#F6C9A0";
inline constexpr std::string_view skinShade = "#E0A47A";
inline constexpr std::string_view hair = "#6B4226";
}  // namespace ink

// The ink outline width at reference size.
inline constexpr double kOutline = 3.0;

// A palette entry as a colour: inkColor(ink::outline). Evaluated at compile time, so a
// malformed entry stops the build.
consteval Color inkColor(std::string_view hex, float alpha = 1) {
    // The length is tested first, so hex[0] is never read from an empty view. Exactly seven
    // characters also means six digits of 4 bits each, which fit the 32-bit value with room to
    // spare. Reaching a throw is not allowed in a constant evaluation, which is what turns a bad
    // entry into a compile error.
    if (hex.size() != 7 || hex[0] != '#') throw "a palette colour is #RRGGBB";
    std::uint32_t rgb = 0;
    for (const char c : hex.substr(1)) {
        // Upper and lower case both work, so "#ff6b5b" gives the same colour as "#FF6B5B". The -1
        // marks any other character and has to be rejected before the cast below, which would turn
        // it into a huge unsigned number.
        const int digit = c >= '0' && c <= '9'   ? c - '0'
                          : c >= 'A' && c <= 'F' ? c - 'A' + 10
                          : c >= 'a' && c <= 'f' ? c - 'a' + 10
                                                 : -1;
        if (digit < 0) throw "a palette colour is #RRGGBB";
        // Each digit moves the earlier ones up by 4 bits and fills the gap; the shift binds
        // tighter than the |. For "#FF6B5B" the value runs 0xF, 0xFF, 0xFF6, 0xFF6B, 0xFF6B5,
        // 0xFF6B5B, leaving red in the top byte of the 24 bits, then green, then blue.
        rgb = rgb << 4 | static_cast<std::uint32_t>(digit);
    }
    // Alpha travels beside the 24-bit value because the text has no digits for it.
    return Color::hex(rgb, alpha);
}

}  // namespace tilltime::art
