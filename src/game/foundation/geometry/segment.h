#pragma once

#include <memory>
#include <optional>

#include "game/foundation/geometry/line_2d.h"

namespace Orv {

/// Where a point lies, seen along a segment.
enum class RelativePos { On = 0, Left = 1, Right = 2 };

/// Two end points and the line through them. Without `autoRebuildLine`, moving an end leaves the line until `ToRebuildLine`.
/// A copy has a line of its own.
class Section2D {
public:
    Section2D(Vec2 point1, Vec2 point2, bool autoRebuildLine = true) : Section2D(point1, point2, autoRebuildLine, 1e-5f) {}
    Section2D(const Section2D& other);
    Section2D& operator=(const Section2D& other);

    Vec2 Point1() const { return m_point1; }
    Vec2 Point2() const { return m_point2; }
    void SetPoint1(Vec2 point);
    void SetPoint2(Vec2 point);
    void ToRebuildLine() { m_line->ToRebuild(m_point1, m_point2); }

    bool Degenerate() const { return Distance(m_point1, m_point2) < m_shortestLength; }
    bool PointLiesOnSection(Vec2 point) const;
    /// Where the two cross, end points included.
    std::optional<Vec2> IntersectSection(const Section2D& other) const;
    /// The foot of the perpendicular on the line, which may lie beyond the ends.
    Vec2 GetIntersectWithPerpendicularFromPoint(Vec2 point) const {
        return m_line->GetIntersectWithPerpendicularFromPoint(point);
    }

protected:
    Section2D(Vec2 point1, Vec2 point2, bool autoRebuildLine, float shortestLength);
    /// Takes the other's points and shares its line.
    void ShareWith(const Section2D& other);
    /// Where the two lines meet, or nothing when either section is a point or the lines are parallel.
    std::optional<Vec2> MeetingPoint(const Section2D& other) const;

private:
    Vec2 m_point1;  ///< Metres.
    Vec2 m_point2;  ///< Metres.
    std::shared_ptr<Line2D> m_line;
    bool m_autoRebuildLine;
    float m_shortestLength;  ///< Metres: a section shorter than this is degenerate.
};

/// A section that counts as a point when shorter than a millimetre, and that tells its sides apart. Its copies share its line,
/// so that rebuilding the line through one of them rebuilds it for all.
class Segment : public Section2D {
public:
    explicit Segment(bool autoRebuildLine = true) : Segment(Vec2(0), Vec2(1), autoRebuildLine) {}
    Segment(Vec2 point1, Vec2 point2, bool autoRebuildLine = true) : Section2D(point1, point2, autoRebuildLine, 1e-3f) {}
    Segment(const Segment& other) : Section2D(other) { ShareWith(other); }
    Segment& operator=(const Segment& other) {
        ShareWith(other);
        return *this;
    }

    /// Always rebuilds the line.
    void Set(Vec2 point1, Vec2 point2);
    /// Tests against the whole line, not only between the ends.
    RelativePos GetRelativePos(Vec2 point) const;
    bool PointLiesOnSegment(Vec2 point) const { return PointLiesOnSection(point); }
    using Section2D::IntersectSection;
    /// Writes where the lines meet even when that is beyond an end; keeps `intersect` when they do not meet.
    bool IntersectSection(const Segment& other, Vec2& intersect) const;
    using Section2D::GetIntersectWithPerpendicularFromPoint;
    /// `existsPoint` tells whether the foot lies on the segment.
    Vec2 GetIntersectWithPerpendicularFromPoint(Vec2 point, bool& existsPoint) const;
};

}  // namespace Orv
