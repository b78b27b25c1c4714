/*
 * Plain value arithmetic on colours: the operators work channel by channel, alpha included, and
 * both equality and `Lerp` are built from them, with no clamping, so results may leave 0 .. 1.
 */
#pragma once

#include <cstdint>

namespace engine {

/// An sRGB colour with straight alpha, each channel nominally 0 .. 1.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    /// From the digits 0xRRGGBB.
    static constexpr Color Rgb(std::uint32_t hex, float alpha = 1) {
        // For 0xFF8000 the shifts 16, 8 and 0 pick out 255, 128 and 0, giving 1, about 0.502 and
        // 0.
        const auto channel = [hex](int shift) { return static_cast<float>((hex >> shift) & 0xFF) / 255; };
        return {channel(16), channel(8), channel(0), alpha};
    }

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    friend constexpr Color operator+(Color x, Color y) { return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a}; }
    friend constexpr Color operator-(Color x, Color y) { return {x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a}; }
    friend constexpr Color operator*(Color x, Color y) { return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a}; }
    friend constexpr Color operator*(Color x, float k) { return {x.r * k, x.g * k, x.b * k, x.a * k}; }

    /// Colours are equal when they differ by no more than rounding.
    friend constexpr bool operator==(Color x, Color y) {
        const Color d = x - y;
        // Compares squared distance, so the tolerance is about 1e-5 over all four channels
        // together.
        return d.r * d.r + d.g * d.g + d.b * d.b + d.a * d.a < 9.99999944e-11f;
    }
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kClear{0, 0, 0, 0};

constexpr Color Lerp(Color from, Color to, float t) {
    // `t` is not clamped: 0 to 1 at `t` = 1.5 gives 1.5.
    return from + (to - from) * t;
}

}  // namespace engine
