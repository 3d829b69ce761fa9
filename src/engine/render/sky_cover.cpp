#include "engine/render/sky_cover.h"

#include <array>

namespace Engine {
namespace {

constexpr float kMarginPixels = 2;  ///< Pixels. Keeps the pixels that the dome's edge only grazes.

}  // namespace

std::optional<Rect> BelowHorizon(const Mat4& clipToDirection, Vec3 up, Vec2 targetSize) {
    // A direction is linear across the screen, so its height over the horizon is too: the pixels below it form a half-plane,
    // and its part of the screen is the square of clip space cut along one line.
    const auto height = [&](Vec2 clip) { return glm::dot(up, Vec3(clipToDirection * Vec4(clip, 1, 1))); };
    const std::array<Vec2, 4> corners = {Vec2(-1, -1), Vec2(1, -1), Vec2(1, 1), Vec2(-1, 1)};
    Vec2 low(2);
    Vec2 high(-2);
    const auto keep = [&](Vec2 point) {
        low = glm::min(low, point);
        high = glm::max(high, point);
    };
    for (size_t i = 0; i < corners.size(); ++i) {
        const Vec2 from = corners[i];
        const Vec2 to = corners[(i + 1) % corners.size()];
        const float fromHeight = height(from);
        const float toHeight = height(to);
        if (fromHeight <= 0) keep(from);
        if ((fromHeight <= 0) != (toHeight <= 0)) keep(glm::mix(from, to, fromHeight / (fromHeight - toHeight)));
    }
    if (low.x > high.x) return std::nullopt;
    const Vec2 min = glm::max(glm::floor((low + 1.0f) * 0.5f * targetSize) - kMarginPixels, Vec2(0));
    const Vec2 max = glm::min(glm::ceil((high + 1.0f) * 0.5f * targetSize) + kMarginPixels, targetSize);
    return Rect::FromMinMax(min, max);
}

}  // namespace Engine
