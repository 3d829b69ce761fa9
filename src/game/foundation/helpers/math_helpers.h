#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "engine/core/color.h"
#include "engine/core/decimal.h"
#include "engine/core/math.h"

namespace Orv {

using namespace Engine;

namespace ExtensionMethods {

/// Rounds to `power` decimal places, halves to even.
float Round(float value, int power);
/// Degrees from one vector to the other, signed by the unit normal.
float AngleSigned(Vec3 from, Vec3 to, Vec3 normal);
/// Degrees of a direction on the ground map, clockwise from up: -atan2(x, y).
float AngleSigned(Vec2 direction);
/// A channel from 0..1 to 0..255, cut towards zero; infinite gives the smallest int.
int ToColor(float channel);

}  // namespace ExtensionMethods

namespace MiscTools {

/// Rounds the whole part to a multiple of a positive step. Halves go down, and negative values towards zero.
std::int64_t Round(Decimal value, int step);

}  // namespace MiscTools

namespace HelpTools {

inline bool Approximately(float a, float b, float tolerance) {
    return std::abs(a - b) < tolerance;
}

/// Bends a stick's value: 0.5 leaves it as it is, lower values lean towards its cube, higher ones towards its cube root.
float ApplySensitivity(float value, float sensitivity);
/// A fast, rough power, by the bit patterns of doubles.
double PowerA(double base, double exponent);
/// The value, or the nearer limit when it lies outside them; all in degrees and compared as the shortest turn.
float ClampAngle(float value, float min, float max);
/// Degrees from one vector to the other about the axis.
inline float SignedAngle(Vec3 from, Vec3 to, Vec3 axis) {
    return ExtensionMethods::AngleSigned(from, to, axis);
}
/// Between `minimum` and 1, breathing once every two `interval`s of game time.
float GetFadingAlpha(float interval, float minimum, float initialTime);

}  // namespace HelpTools

/// Neither of these clamps.
namespace FloatExtensions {

constexpr float Remap01(float value, float fromMin, float fromMax) {
    return (value - fromMin) / (fromMax - fromMin);
}
constexpr float Remap(float value, float fromMin, float fromMax, float toMin, float toMax) {
    return LerpUnclamped(toMin, toMax, Remap01(value, fromMin, fromMax));
}

}  // namespace FloatExtensions

namespace IntExtensions {

/// Wraps an offset, counted from `from`, into the range. A negative multiple of the range's length gives `to`.
constexpr int Repeat(int value, int from, int to) {
    return (from == to ? value : value % (to - from)) + (value < 0 ? to : from);
}
constexpr int Repeat(int value, int length) {
    return Repeat(value, 0, length);
}

}  // namespace IntExtensions

namespace VectorsExtensions {

template <glm::length_t N>
float MaxComponent(glm::vec<N, float> vector) {
    float largest = vector[0];
    for (glm::length_t i = 1; i < N; ++i) largest = std::max(largest, vector[i]);
    return largest;
}

template <glm::length_t N>
float MinComponent(glm::vec<N, float> vector) {
    return -MaxComponent(-vector);
}

template <glm::length_t N>
float AverageComponent(glm::vec<N, float> vector, bool x = true, bool y = true, bool z = true, bool w = true) {
    const glm::vec<N, float> selected(Vec4(x, y, z, w));
    return glm::dot(vector, selected) / glm::dot(selected, selected);
}

}  // namespace VectorsExtensions

/// By component; infinite for no points.
namespace ArrayExtensions {

Vec3 Min(std::span<const Vec3> points);
Vec3 Max(std::span<const Vec3> points);

}  // namespace ArrayExtensions

namespace BoundsExtensions {

/// 0 at the lowest face of each axis and 1 at the highest.
inline Vec3 RelativePosition(const Bounds& box, Vec3 point) {
    return (point - box.Min()) / box.Size();
}
/// The lower four, then the upper four, each clockwise from the lowest corner.
std::array<Vec3, 8> GetCorners(const Bounds& box);
/// The box around the carried corners.
Bounds Transform(const Bounds& box, const Mat4& matrix, bool inverse = false);

}  // namespace BoundsExtensions

namespace ColorExtensions {

constexpr Color SetAlpha(Color color, float alpha) {
    return color.WithAlpha(alpha);
}
constexpr Color SetRGB(Color color, Color rgb) {
    return rgb.WithAlpha(color.a);
}
constexpr Color Negative(Color color, float alpha = 1) {
    return (Color::White() - color).WithAlpha(alpha);
}

}  // namespace ColorExtensions
}  // namespace Orv
