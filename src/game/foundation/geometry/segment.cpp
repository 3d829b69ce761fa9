/*
 * Keeps two end points together with the line through them, and finds where such sections cross.
 * Both forms of IntersectSection take the crossing of the whole lines from MeetingPoint and then
 * test it against the ends. The line is held by pointer: Section2D copies clone it, while Segment
 * copies share it through ShareWith. Queries use the line as last rebuilt, even if an end has
 * moved since.
 */
#include "game/foundation/geometry/segment.h"

namespace Orv {

Section2D::Section2D(Vec2 point1, Vec2 point2, bool autoRebuildLine, float shortestLength)
    : m_point1(point1),
      m_point2(point2),
      m_line(std::make_shared<Line2D>(point1, point2)),
      m_autoRebuildLine(autoRebuildLine),
      m_shortestLength(shortestLength) {}

Section2D::Section2D(const Section2D& other)
    : m_point1(other.m_point1),
      m_point2(other.m_point2),
      m_line(std::make_shared<Line2D>(*other.m_line)),
      m_autoRebuildLine(other.m_autoRebuildLine),
      m_shortestLength(other.m_shortestLength) {}

Section2D& Section2D::operator=(const Section2D& other) {
    if (this == &other) return *this;
    m_point1 = other.m_point1;
    m_point2 = other.m_point2;
    // A new line is made instead of writing into the old one, which other segments may still
    // share.
    m_line = std::make_shared<Line2D>(*other.m_line);
    m_autoRebuildLine = other.m_autoRebuildLine;
    m_shortestLength = other.m_shortestLength;
    return *this;
}

void Section2D::ShareWith(const Section2D& other) {
    m_point1 = other.m_point1;
    m_point2 = other.m_point2;
    // Only the line is shared; the end points stay separate, so moving an end here leaves the
    // other's ends as they were.
    m_line = other.m_line;
    m_autoRebuildLine = other.m_autoRebuildLine;
    m_shortestLength = other.m_shortestLength;
}

void Section2D::SetPoint1(Vec2 point) {
    m_point1 = point;
    if (m_autoRebuildLine) ToRebuildLine();
}

void Section2D::SetPoint2(Vec2 point) {
    m_point2 = point;
    if (m_autoRebuildLine) ToRebuildLine();
}

bool Section2D::PointLiesOnSection(Vec2 point) const {
    // The rectangle test alone would accept points beside a slanting section; the line test rules
    // them out.
    return m_line->PointLiesOnTheLine(point) && IsWithinCorners(point, m_point1, m_point2);
}

std::optional<Vec2> Section2D::MeetingPoint(const Section2D& other) const {
    // Parallel lines are ruled out here, so GetIntersect does not log an error for them.
    if (Degenerate() || other.Degenerate() || m_line->IsParallelLine(*other.m_line)) return std::nullopt;
    Vec2 crossing = m_line->GetIntersect(*other.m_line);
    // A section along an axis has no breadth, so the least rounding would put the crossing beside it.
    for (const Section2D* section : {this, &other}) {
        // For a section from (2, 0) to (2, 10) the crossing's x is set to exactly 2 and its y is
        // kept, because IsWithinCorners compares exactly.
        crossing = glm::mix(crossing, section->m_point1, glm::equal(section->m_point1, section->m_point2));
    }
    return crossing;
}

std::optional<Vec2> Section2D::IntersectSection(const Section2D& other) const {
    auto crossing = MeetingPoint(other);
    if (!crossing || !PointLiesOnSection(*crossing) || !other.PointLiesOnSection(*crossing)) return std::nullopt;
    return crossing;
}

void Segment::Set(Vec2 point1, Vec2 point2) {
    SetPoint1(point1);
    SetPoint2(point2);
    // Needed when automatic rebuilding is off; when it is on, the line is already right after the
    // second point.
    ToRebuildLine();
}

bool Segment::IntersectSection(const Segment& other, Vec2& intersect) const {
    const auto crossing = MeetingPoint(other);
    if (!crossing) return false;
    intersect = *crossing;
    return PointLiesOnSegment(intersect) && other.PointLiesOnSegment(intersect);
}

Vec2 Segment::GetIntersectWithPerpendicularFromPoint(Vec2 point, bool& existsPoint) const {
    const Vec2 foot = GetIntersectWithPerpendicularFromPoint(point);
    existsPoint = PointLiesOnSegment(foot);
    return foot;
}

RelativePos Segment::GetRelativePos(Vec2 point) const {
    constexpr float kTolerance = 0.1f;
    // The cross product is the distance from the line times the segment's length, so for a segment
    // 10 long the On band is 0.01 to either side. From (0, 0) to (0, 1), the point (-1, 0) gives 1
    // and is Left.
    const float cross = PseudoDot(Point2() - Point1(), point - Point1());
    if (std::abs(cross) <= kTolerance) return RelativePos::On;
    return cross > 0 ? RelativePos::Left : RelativePos::Right;
}

}  // namespace Orv
