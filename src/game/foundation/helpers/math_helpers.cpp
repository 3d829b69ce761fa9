/*
 * Works out roundings, angles, response curves and boxes for the rest of the game. The functions
 * keep no state, and apart from GetFadingAlpha, which reads the game clock, their results depend
 * on their arguments alone. ApplySensitivity relies on PowerA for its cube root and so is
 * approximate above 0.5.
 */
#include "game/foundation/helpers/math_helpers.h"

#include <bit>
#include <limits>

#include <glm/matrix.hpp>

#include "engine/core/clock.h"

namespace Orv {

float ExtensionMethods::Round(float value, int power) {
    const float scale = std::pow(10.0f, static_cast<float>(power));
    return Engine::Round(value * scale) / scale;
}

// The sine and cosine parts both carry the lengths of `from` and `to`, which cancel out, so these
// need not be unit vectors. The normal scales only the sine part and must be.
float ExtensionMethods::AngleSigned(Vec3 from, Vec3 to, Vec3 normal) {
    return std::atan2(Dot(normal, Cross(from, to)), Dot(from, to)) * kRadToDeg;
}

float ExtensionMethods::AngleSigned(Vec2 direction) {
    return -std::atan2(direction.x, direction.y) * 57.29578f;
}

int ExtensionMethods::ToColor(float channel) {
    // Converting an infinite float to int is undefined in C++, so it gets a fixed result.
    return std::isinf(channel) ? std::numeric_limits<int>::min() : ToInt(channel * 255);
}

float HelpTools::ApplySensitivity(float value, float sensitivity) {
    if (std::abs(sensitivity - 0.5f) < 1e-6f) return value;
    // `a` is the share of the curve against the straight line: at 0.25 it is 0.5, and a value of
    // 0.5 gives 0.25 + 0.0625 = 0.3125.
    const float a = std::abs(1 - 2 * sensitivity);
    if (sensitivity < 0.5f) return (1 - a) * value + a * value * value * value;
    // PowerA needs a positive base, so the root is taken of the magnitude and the sign is put back
    // afterwards.
    const auto root = static_cast<float>(PowerA(std::abs(value), 0.33333334f));
    return Sign(value) * ((1 - a) * std::abs(value) + a * root);
}

// The bits of a positive double, read as an integer, grow roughly like its logarithm, so scaling
// their distance from those of about 1 approximates a power. Both constants are the same number,
// so an exponent of 1 gives back nearly the base.
double HelpTools::PowerA(double base, double exponent) {
    constexpr std::int64_t kOne = 0x3FEF127F00000000;
    constexpr double kOffset = 4606921280493453312.0;
    const auto bits = static_cast<double>(std::bit_cast<std::int64_t>(base) - kOne);
    return std::bit_cast<double>(static_cast<std::int64_t>(bits * exponent + kOffset));
}

// Differences are wrapped to above -180 and up to 180 before their signs are tested. With limits
// -30 and 30, a value of 350 gives -20 and 40, so it is inside and comes back as 350, not as -10.
float HelpTools::ClampAngle(float value, float min, float max) {
    const auto wrap = [](float angle) {
        angle = std::clamp(angle - std::floor(angle / 360) * 360, 0.0f, 360.0f);
        return angle > 180 ? angle - 360 : angle;
    };
    if (wrap(min - value) > 0) return min;
    if (wrap(max - value) < 0) return max;
    return value;
}

float HelpTools::GetFadingAlpha(float interval, float minimum, float initialTime) {
    const float half = (1 - minimum) * 0.5f;
    const float phase = (Time::Now() / interval - initialTime) * kPi / (kPi / 2) + 1;
    // The cosine's 1 maps to 1 and its -1 to 1 - 2 * half, which is `minimum`: for 0.2, half is
    // 0.4.
    return 1 - half + half * static_cast<float>(std::cos(static_cast<double>(phase)));
}

std::int64_t MiscTools::Round(Decimal value, int step) {
    const std::int64_t whole = value.ToInt64();
    // With a step of 5, 17 leaves 2 and gives 15, while 18 leaves 3 and gives 20. The lower bound
    // of 1 avoids a division by zero, so a step of 0 returns the whole part.
    const std::int64_t rest = whole % std::max(step, 1);
    return whole - rest + (rest > step / 2 ? step : 0);
}

Vec3 ArrayExtensions::Min(std::span<const Vec3> points) {
    Vec3 lowest(kInfinity);
    for (const Vec3& point : points) lowest = glm::min(lowest, point);
    return lowest;
}

Vec3 ArrayExtensions::Max(std::span<const Vec3> points) {
    Vec3 highest(-kInfinity);
    for (const Vec3& point : points) highest = glm::max(highest, point);
    return highest;
}

// Index i + 4 is the corner straight above index i, so code that joins corners by index depends on
// this order.
std::array<Vec3, 8> BoundsExtensions::GetCorners(const Bounds& box) {
    const Vec3 low = box.Min();
    const Vec3 high = box.Max();
    return {low,
            {low.x, low.y, high.z},
            {high.x, low.y, high.z},
            {high.x, low.y, low.z},
            {low.x, high.y, low.z},
            {low.x, high.y, high.z},
            high,
            {high.x, high.y, low.z}};
}

Bounds BoundsExtensions::Transform(const Bounds& box, const Mat4& matrix, bool inverse) {
    return box.Transformed(inverse ? glm::inverse(matrix) : matrix);
}

}  // namespace Orv
