#pragma once

// Pixel sums on premultiplied colour, a kPixelFormat pixel a 32-bit word, two channels at a
// time at 16-bit spacing: shared by the drawings that blend run by run and sample by sample,
// so that both round alike.
#include <cstdint>

namespace tilltime::sdl {

inline constexpr std::uint32_t kRedBlue = 0x00ff00ff;

// x * m / 255, rounded, on two channels at 16-bit spacing, for m from 0 to 255.
inline std::uint32_t scaleTwo(std::uint32_t x, std::uint32_t m) {
    const std::uint32_t t = x * m + 0x00800080;
    return ((t + ((t >> 8) & kRedBlue)) >> 8) & kRedBlue;
}

// A premultiplied colour over a pixel.
inline std::uint32_t over(std::uint32_t s, std::uint32_t d) {
    const std::uint32_t rest = 255 - (s >> 24);
    return s + (scaleTwo(d & kRedBlue, rest) | (scaleTwo((d >> 8) & kRedBlue, rest) << 8));
}

// A pixel with straight alpha, premultiplied.
inline std::uint32_t premultiplied(std::uint32_t v) {
    const std::uint32_t a = v >> 24;
    return a == 255 ? v
                    : (a << 24) | scaleTwo(v & kRedBlue, a) | (scaleTwo((v >> 8) & 0xff, a) << 8);
}

}  // namespace tilltime::sdl
