#pragma once

#include "engine/core/math.h"

namespace Orv {

using namespace Engine;

/// The cross product in the plane.
inline float PseudoDot(Vec2 v, Vec2 w) {
    return v.x * w.y - v.y * w.x;
}
/// A quarter turn counter-clockwise.
inline Vec2 PerpendicularL(Vec2 v) {
    return {-v.y, v.x};
}
inline Vec2 PerpendicularR(Vec2 v) {
    return {v.y, -v.x};
}
inline Vec3 To3D(Vec2 v, float height) {
    return {v.x, height, v.y};
}
inline Vec2 To2D(Vec3 v) {
    return {v.x, v.z};
}
/// The unit direction of the level part of a vector, or zero.
inline Vec3 GetHorizontalIdentity(Vec3 v) {
    return Normalized(Vec3(v.x, 0, v.z));
}
inline Vec3 GetVerticalIdentity(Vec3 v) {
    return Normalized(Vec3(0, v.y, 0));
}

/// Projection between the world and the plane of two of its axes, at first x and z.
namespace VectorHelp2D3D {

Vec3 UseAxes();
/// Exactly two components must be above 0; any other mask is logged and ignored.
void SetUseAxes(Vec3 mask);
Vec2 From3DTo2D(Vec3 v);
/// `value` goes to the axis that is not used.
Vec3 From2DTo3D(Vec2 point, float value = 0);
Vec3 ToZero(Vec3 v);

}  // namespace VectorHelp2D3D
}  // namespace Orv
