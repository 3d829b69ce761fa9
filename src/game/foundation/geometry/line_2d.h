#pragma once

#include <string>
#include <vector>

#include "game/foundation/geometry/plane_vectors.h"

namespace Orv {

/// A disc in the plane.
struct Circle {
    Vec2 center;
    float radius = 0;  ///< Metres.

    float SqrRadius() const { return radius * radius; }
    /// The rim counts as inside.
    bool Inside(Vec2 point) const { return SqrLength(point - center) <= SqrRadius(); }
};

/// The line a x + b y + c = 0. The coefficients are not normalised, so its tolerances shrink as its two points move apart.
class Line2D {
public:
    Line2D(float a, float b, float c) : m_a(a), m_b(b), m_c(c) {}
    Line2D(Vec2 point1, Vec2 point2) : Line2D(point1.y - point2.y, point2.x - point1.x, PseudoDot(point1, point2)) {}

    void ToRebuild(float a, float b, float c) { *this = {a, b, c}; }
    void ToRebuild(Vec2 point1, Vec2 point2) { *this = {point1, point2}; }

    float A() const { return m_a; }
    float B() const { return m_b; }
    float C() const { return m_c; }
    bool ParallelAxisX() const { return m_a == 0; }
    bool ParallelAxisY() const { return m_b == 0; }
    /// Exact: nearly parallel lines cross, far away.
    bool IsParallelLine(const Line2D& other) const;

    Line2D GetPerpendicularFromPoint(Vec2 point) const;
    /// Parallel lines log an error and give (0, 0).
    Vec2 GetIntersect(const Line2D& other) const;
    Vec2 GetIntersectWithPerpendicularFromPoint(Vec2 point) const { return GetIntersect(GetPerpendicularFromPoint(point)); }
    bool PointLiesOnTheLine(Vec2 point) const;
    /// The coefficient c in coordinates whose origin is `origin`.
    float TransformC(Vec2 origin) const;
    std::vector<Vec2> GetPointsIntersectCircle(const Circle& circle) const;

    /// These take points of this line; one that is off it logs an error and gives false.
    bool SegmentLineInCircle(const Circle& circle, Vec2 point1, Vec2 point2) const;
    bool PointBetween(Vec2 check, Vec2 point1, Vec2 point2) const;

    std::string ToString() const;

    /// A zero divisor is left out of the division.
    static float GetYByX(float a, float b, float c, float x) { return (-c - a * x) / (b == 0 ? 1 : b); }
    static float GetXByY(float a, float b, float c, float y) { return GetYByX(b, a, c, y); }

private:
    bool RequireOnLine(Vec2 point, std::string_view label) const;

    float m_a;  ///< The coefficient of x in a x + b y + c = 0.
    float m_b;  ///< The coefficient of y.
    float m_c;  ///< The constant term.
};

/// Whether a point lies in the upright rectangle with these opposite corners, edges included.
bool IsWithinCorners(Vec2 point, Vec2 corner1, Vec2 corner2);

}  // namespace Orv
