/*
 * Holds a colour as four floats with opacity last, and builds it from bytes, packed integers,
 * constants or text. Arithmetic works channel by channel, opacity included, and does not clamp, so
 * intermediate results may leave 0..1. `ToHex` clamps when it writes.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

/// Red, green, blue and opacity, each normally in 0..1.
struct Color {
    float r = 0;  ///< 0 to 1.
    float g = 0;  ///< 0 to 1.
    float b = 0;  ///< 0 to 1.
    float a = 1;  ///< 0 is clear, 1 opaque.

    /// Reads "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA" or a common name such as "red".
    static std::optional<Color> Parse(std::string_view text);
    // Maps 255 to 1 without a range check: 510 would give 2.
    static constexpr Color FromBytes(int r, int g, int b, int a = 255) {
        return {static_cast<float>(r) / 255, static_cast<float>(g) / 255, static_cast<float>(b) / 255,
                static_cast<float>(a) / 255};
    }
    /// From 0xRRGGBB.
    static constexpr Color FromHex(int rgb) { return FromBytes(rgb >> 16 & 255, rgb >> 8 & 255, rgb & 255); }
    static constexpr Color White() { return {1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0}; }
    static constexpr Color Gray() { return {0.5f, 0.5f, 0.5f}; }
    static constexpr Color Red() { return {1, 0, 0}; }
    static constexpr Color Green() { return {0, 1, 0}; }
    static constexpr Color Blue() { return {0, 0, 1}; }
    // Not the same as the parsed name "yellow", which is 0xFFFF00.
    static constexpr Color Yellow() { return {1, 0.92f, 0.016f}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }

    /// "RRGGBB" or "RRGGBBAA", without a leading '#'.
    std::string ToHex(bool withAlpha = false) const;
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    constexpr Color operator+(Color other) const { return {r + other.r, g + other.g, b + other.b, a + other.a}; }
    // Opacity is subtracted as well, so the difference of two opaque colours has an opacity of 0.
    // `Lerp` relies on such signed differences.
    constexpr Color operator-(Color other) const { return {r - other.r, g - other.g, b - other.b, a - other.a}; }
    // Works as a tint: white leaves the other colour unchanged.
    constexpr Color operator*(Color other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    // Fades opacity along with the colour.
    constexpr Color operator*(float factor) const { return {r * factor, g * factor, b * factor, a * factor}; }
    // Compares the floats exactly, without a tolerance.
    bool operator==(const Color&) const = default;
};

Color Lerp(Color from, Color to, float t);

}  // namespace Engine
