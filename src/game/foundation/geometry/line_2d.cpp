/*
 * Answers questions of crossing, perpendicularity and membership for a line held as three
 * coefficients. TransformC puts a point into the line's equation, and both the membership test and
 * the circle intersection rest on it. SegmentLineInCircle combines the rim points with
 * PointBetween, which checks each point through RequireOnLine before comparing positions.
 */
#include "game/foundation/geometry/line_2d.h"

#include "engine/core/log.h"

namespace Orv {
namespace {

// Compared with distance times the length of (a, b): for a line built from points 10 apart it
// allows 0.025.
constexpr float kOnLineTolerance = 0.25f;
constexpr float kTangentTolerance = 0.1f;

}  // namespace

bool Line2D::IsParallelLine(const Line2D& other) const {
    // Zero coefficients are settled here so that the ratios below never divide by zero.
    if ((m_a == 0 && other.m_a == 0) || (m_b == 0 && other.m_b == 0)) return true;
    if (m_a == 0 || other.m_a == 0 || m_b == 0 || other.m_b == 0) return false;
    return m_a / other.m_a == m_b / other.m_b;
}

Line2D Line2D::GetPerpendicularFromPoint(Vec2 point) const {
    return {m_b, -m_a, -(point.x * m_b - point.y * m_a)};
}

Vec2 Line2D::GetIntersect(const Line2D& other) const {
    if (IsParallelLine(other)) {
        Log::Error("Прямые парралельны и не пересекаются");
        return Vec2(0);
    }
    // Cramer's rule: x - 2 = 0 and y - 3 = 0 give determinant 1 and the point (2, 3).
    const float determinant = m_a * other.m_b - m_b * other.m_a;
    return -Vec2(m_c * other.m_b - other.m_c * m_b, other.m_c * m_a - m_c * other.m_a) / determinant;
}

bool Line2D::PointLiesOnTheLine(Vec2 point) const {
    return std::abs(TransformC(point)) < kOnLineTolerance;
}
float Line2D::TransformC(Vec2 origin) const {
    return m_a * origin.x + m_b * origin.y + m_c;
}

std::vector<Vec2> Line2D::GetPointsIntersectCircle(const Circle& circle) const {
    const Vec2 normal(m_a, m_b);
    const float square = SqrLength(normal);
    // Signed distance times the normal's length. For x - 3 = 0 and radius 5 about the origin,
    // reach is 3, slack 16, and the points are (3, -4) and (3, 4).
    const float reach = -TransformC(circle.center);
    const float slack = circle.SqrRadius() * square - reach * reach;
    if (slack < 0) return {};

    const Vec2 foot = circle.center + normal * reach / square;
    if (slack < kTangentTolerance) return {foot};
    const Vec2 halfChord = PerpendicularR(normal) * std::sqrt(slack) / square;
    return {foot + halfChord, foot - halfChord};
}

bool Line2D::SegmentLineInCircle(const Circle& circle, Vec2 point1, Vec2 point2) const {
    if (!RequireOnLine(point1, "Точка 1") || !RequireOnLine(point2, "Точка 2")) return false;
    const std::vector<Vec2> rim = GetPointsIntersectCircle(circle);
    // A single rim point is a tangent, which counts as touching.
    if (rim.size() < 2) return !rim.empty();
    // The last case is a segment that reaches past the circle at both ends.
    return PointBetween(point1, rim[0], rim[1]) || PointBetween(point2, rim[0], rim[1]) ||
           (PointBetween(rim[0], point1, point2) && PointBetween(rim[1], point1, point2));
}

bool Line2D::PointBetween(Vec2 check, Vec2 point1, Vec2 point2) const {
    return RequireOnLine(check, "Проверяемая точка") && RequireOnLine(point1, fmt::format("Точка 1({})", point1)) &&
           RequireOnLine(point2, fmt::format("Точка 2({})", point2)) && IsWithinCorners(check, point1, point2);
}

std::string Line2D::ToString() const {
    return fmt::format("{} {} {}", m_a, m_b, m_c);
}

bool Line2D::RequireOnLine(Vec2 point, std::string_view label) const {
    if (PointLiesOnTheLine(point)) return true;
    Log::Error("{} не лежит на данной прямой", label);
    return false;
}

bool IsWithinCorners(Vec2 point, Vec2 corner1, Vec2 corner2) {
    // Clamping leaves a point unchanged only if it is already within the bounds.
    return glm::clamp(point, glm::min(corner1, corner2), glm::max(corner1, corner2)) == point;
}

}  // namespace Orv
