#include "game/foundation/helpers/math_helpers.h"

#include <glm/matrix.hpp>

namespace Orv {

float ExtensionMethods::Round(float value, int power) {
    const float scale = std::pow(10.0f, static_cast<float>(power));
    return Engine::Round(value * scale) / scale;
}

float ExtensionMethods::AngleSigned(Vec3 from, Vec3 to, Vec3 normal) {
    return std::atan2(Dot(normal, Cross(from, to)), Dot(from, to)) * kRadToDeg;
}

std::int64_t MiscTools::Round(Decimal value, int step) {
    const std::int64_t whole = value.ToInt64();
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
