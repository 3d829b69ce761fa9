/*
 * Tells where points lie relative to a ball or a square, and where a segment crosses the square's
 * outline. The square is tested edge by edge, in the order in which its corners are stored.
 */
#include "game/foundation/geometry/areas.h"

namespace Orv {
namespace {

// With centre (0, 0) and half diagonal (1, 1) the corners are (-1, -1), (-1, 1), (1, 1), (1, -1).
std::array<Vec2, 4> CornersAround(Vec2 center, Vec2 halfDiagonal) {
    const Vec2 across = PerpendicularR(halfDiagonal);
    return {center - halfDiagonal, center - across, center + halfDiagonal, center + across};
}

}  // namespace

RelativeAreaPos Sphere::GetRelativePos(Vec3 point) const {
    // Comparing squares avoids a root: with radius 10 and tolerance 1, a point 10.04 away has an
    // excess of 0.8 and is On.
    const float excess = SqrLength(point - m_center) - SqrRadius();
    if (std::abs(excess) < m_calculationErrors) return RelativeAreaPos::On;
    return excess < 0 ? RelativeAreaPos::Inside : RelativeAreaPos::Outside;
}

Square::Square(Vec2 point1, Vec2 point3) : m_corners(CornersAround((point1 + point3) * 0.5f, (point3 - point1) * 0.5f)) {}

Square::Square(Vec2 center, Vec2 axisY, float sideSize) {
    // Half a side up plus half a side across makes the half diagonal.
    const Vec2 up = Normalized(axisY) * std::abs(sideSize) * 0.5f;
    m_corners = CornersAround(center, up + PerpendicularR(up));
}

RelativeAreaPos Square::GetRelativePos(Vec2 point) const {
    // Inside means the same side of all four edges, so either winding works.
    const RelativePos firstSide = Edge(0).GetRelativePos(point);
    for (std::size_t index = 0; index < m_corners.size(); ++index) {
        const RelativePos side = Edge(index).GetRelativePos(point);
        if (side == RelativePos::On) return RelativeAreaPos::On;
        if (side != firstSide) return RelativeAreaPos::Outside;
    }
    return RelativeAreaPos::Inside;
}

std::optional<Square::Crossing> Square::Intersect(const Segment& segment) const {
    for (std::size_t index = 0; index < m_corners.size(); ++index) {
        if (const std::optional<Vec2> point = Edge(index).IntersectSection(segment)) return Crossing{*point, Edge(index)};
    }
    return std::nullopt;
}

void Square::Replace(Vec2 position) {
    const Vec2 shift = position - (m_corners[0] + m_corners[2]) * 0.5f;
    for (Vec2& corner : m_corners) corner += shift;
}

}  // namespace Orv
