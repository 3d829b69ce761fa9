#pragma once

#include "engine/core/math.h"

namespace Engine {

/// Carries points of the plane from one space into another.
struct Affine {
    Vec2 right{1, 0};
    Vec2 up{0, 1};
    Vec2 origin{0, 0};

    Vec2 Direction(Vec2 v) const { return {right.x * v.x + up.x * v.y, right.y * v.x + up.y * v.y}; }
    Vec2 Point(Vec2 p) const { return {right.x * p.x + up.x * p.y + origin.x, right.y * p.x + up.y * p.y + origin.y}; }
    /// The way back. A space that has collapsed to a line gives a point that lies in no rectangle.
    Vec2 InversePoint(Vec2 p) const;
    /// First `inner`, then this.
    Affine operator*(const Affine& inner) const { return {Direction(inner.right), Direction(inner.up), Point(inner.origin)}; }
    /// The upright rectangle around the image of `rect`.
    Rect Enclose(const Rect& rect) const;
    /// Whether it only moves, and scales both axes by `scale`.
    bool IsPlainScale(float scale) const;
};

/// What the two have in common; empty when they do not meet.
Rect Intersection(const Rect& a, const Rect& b);

}  // namespace Engine
