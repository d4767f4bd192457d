/*
 * Holds a colour as four floats, built from a hex value or a named constant and tinted by
 * multiplying.
 */
#pragma once

#include <cstdint>

namespace tilltime {

// A colour with straight alpha, each channel 0 to 1.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    // From 0xRRGGBB, with an alpha.
    static constexpr Color hex(std::uint32_t rgb, float alpha = 1) {
        // The masks ignore bits above the lowest 24: 0xFF8000 gives 1, 128/255 (about 0.5) and 0.
        return {static_cast<float>((rgb >> 16) & 0xff) / 255.0f,
                static_cast<float>((rgb >> 8) & 0xff) / 255.0f,
                static_cast<float>(rgb & 0xff) / 255.0f, alpha};
    }
    constexpr Color withAlpha(float alpha) const { return {r, g, b, alpha}; }
    // Multiplies alpha as well and clamps nothing; white leaves the other colour unchanged.
    friend constexpr Color operator*(Color x, Color y) {
        return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a};
    }
    friend bool operator==(const Color&, const Color&) = default;

    static constexpr Color white() { return {1, 1, 1, 1}; }
    static constexpr Color black() { return {0, 0, 0, 1}; }
    static constexpr Color clear() { return {0, 0, 0, 0}; }
};

}  // namespace tilltime
