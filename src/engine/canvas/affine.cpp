/*
 * Inverts an affine map, bounds transformed rectangles and intersects upright ones.
 */
#include "engine/canvas/affine.h"

namespace Engine {

// Solves the two equations by Cramer's rule. With both axes scaled by 2 and the origin at {10, 0},
// {14, 6} goes back to {2, 3}.
Vec2 Affine::InversePoint(Vec2 p) const {
    const float determinant = right.x * up.y - right.y * up.x;
    if (determinant == 0) return {kInfinity, kInfinity};
    const Vec2 d = p - origin;
    return Vec2(d.x * up.y - d.y * up.x, d.y * right.x - d.x * right.y) / determinant;
}

// The centre maps exactly, and the axes' absolute shares add up to the size: a 4 by 2 rectangle
// turned by 90 degrees gives 2 by 4.
Rect Affine::Enclose(const Rect& rect) const {
    const Vec2 center = Point(rect.Center());
    const float width = std::abs(right.x * rect.width) + std::abs(up.x * rect.height);
    const float height = std::abs(right.y * rect.width) + std::abs(up.y * rect.height);
    return {center.x - width / 2, center.y - height / 2, width, height};
}

bool Affine::IsPlainScale(float scale) const {
    constexpr float kTolerance = 1e-4f;
    return std::abs(right.x - scale) + std::abs(right.y) + std::abs(up.x) + std::abs(up.y - scale) < kTolerance;
}

Rect Intersection(const Rect& a, const Rect& b) {
    const float x = std::max(a.x, b.x);
    const float y = std::max(a.y, b.y);
    return {x, y, std::max(std::min(a.x + a.width, b.x + b.width) - x, 0.0f),
            std::max(std::min(a.y + a.height, b.y + b.height) - y, 0.0f)};
}

}  // namespace Engine
