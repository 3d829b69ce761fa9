/*
 * Answers ray, gap and sweep queries against boxes, capsules and triangles. The public functions
 * at the end pick an overload by the solid's type. A ray goes to Pierce. A capsule is reduced to
 * the segment at its core: CoreGap measures from that segment to the solid, Separation takes off
 * the moving capsule's radius, and SweepCapsule asks Separation again after each advance. When the
 * core itself pierces the solid no nearest point gives a direction, so each CoreGap has its own
 * fallback. No state is kept between calls.
 */
#include "engine/physics/solid.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

constexpr float kTiny = 1e-4f;
constexpr float kGrazing = 1e-3f;  ///< A slower approach, per metre moved, counts as moving alongside.
// Sixteen halvings leave 1/65536 of the segment: on a core 2 m long, about 0.03 mm.
constexpr int kBisections = 16;
constexpr int kMaxAdvances = 24;

Vec3 Axis(int index, float sign = 1) {
    Vec3 axis(0);
    axis[index] = sign;
    return axis;
}

// The conjugate undoes a rotation only when the quaternion has unit length, so a box's rotation
// must be normalized.
Vec3 ToLocal(const BoxSolid& box, Vec3 point) {
    return glm::conjugate(box.rotation) * (point - box.center);
}

Vec3 ClosestOnSegment(Vec3 from, Vec3 to, Vec3 point) {
    const Vec3 along = to - from;
    const float lengthSquared = Dot(along, along);
    // The ends of a sphere coincide, and dividing by their squared distance would give NaN.
    if (lengthSquared < kTiny * kTiny) return from;
    return from + along * std::clamp(Dot(point - from, along) / lengthSquared, 0.0f, 1.0f);
}

// The normal follows the winding of the corners. A triangle without area gets the up axis in place
// of a division by zero.
Vec3 FaceNormal(const TriangleSolid& triangle) {
    const Vec3 normal = Cross(triangle.b - triangle.a, triangle.c - triangle.a);
    const float length = Length(normal);
    return length > 0 ? normal / length : Axis(1);
}

Vec3 Facing(Vec3 normal, Vec3 side) {
    return Dot(normal, side) < 0 ? -normal : normal;
}

// Starts with the projection onto the plane, which stands if the point is inside all three edges.
// Otherwise the nearest point on the edges it lies outside of wins. `normal` must come straight
// from FaceNormal: one turned round by Facing would swap inside and outside.
Vec3 ClosestOnTriangle(const TriangleSolid& triangle, Vec3 normal, Vec3 point) {
    const Vec3 corners[] = {triangle.a, triangle.b, triangle.c, triangle.a};
    Vec3 closest = point - normal * Dot(point - triangle.a, normal);
    float nearest = kInfinity;
    for (int edge = 0; edge < 3; ++edge) {
        const Vec3 from = corners[edge], to = corners[edge + 1];
        if (Dot(Cross(to - from, point - from), normal) > 0) continue;
        const Vec3 onEdge = ClosestOnSegment(from, to, point);
        const float distance = Dot(point - onEdge, point - onEdge);
        if (distance >= nearest) continue;
        nearest = distance;
        closest = onEdge;
    }
    return closest;
}

/// The point of a segment nearest to a convex set. The distance is convex along the segment, so its slope changes sign once.
template <class Closest>
Vec3 NearestOnSegment(Vec3 from, Vec3 to, const Closest& closest) {
    const Vec3 along = to - from;
    // The sign of the distance's slope towards `to`. Inside the set the difference is zero, which
    // counts as receding, and so does a segment of no length, so a sphere's core returns at once.
    const auto recedes = [&](Vec3 point) { return Dot(point - closest(point), along) >= 0; };
    if (recedes(from)) return from;
    if (!recedes(to)) return to;
    // `from` always still approaches and `to` always recedes. If the segment enters the set, `to`
    // therefore closes in on the entry from within, which lets SegmentGap see a distance near
    // zero.
    for (int step = 0; step < kBisections; ++step) {
        const Vec3 middle = (from + to) * 0.5f;
        (recedes(middle) ? to : from) = middle;
    }
    return to;
}

/// Nothing when the segment itself reaches the set, which leaves no direction to tell.
template <class Closest>
std::optional<SolidTouch> SegmentGap(Vec3 from, Vec3 to, const Closest& closest) {
    const Vec3 nearest = NearestOnSegment(from, to, closest);
    const Vec3 point = closest(nearest);
    const float distance = Length(nearest - point);
    if (distance < kTiny) return std::nullopt;
    return SolidTouch{distance, point, (nearest - point) / distance};
}

/// The shortest way out for a segment that pierces a box, in the box's space. Never downwards, where the floor is.
SolidTouch WayOut(const BoxSolid& box, Vec3 from, Vec3 to) {
    SolidTouch best{-kInfinity, glm::clamp(from, -box.halfSize, box.halfSize), Axis(1)};
    for (int axis = 0; axis < 3; ++axis) {
        for (const float sign : {1.0f, -1.0f}) {
            // The depth of the deeper end behind this face, as a negative gap; the largest is the
            // shortest way out. With a half height of 1 and ends at heights 0.8 and 2.5, the top
            // gives 0.8 - 1 = -0.2.
            const float gap = std::min(from[axis] * sign, to[axis] * sign) - box.halfSize[axis];
            // The box may be tilted, so the face is turned into world space before its direction
            // is judged. Faces pointing more than 30 degrees below the horizontal are passed over.
            if (gap <= best.distance || (box.rotation * Axis(axis, sign)).y < -0.5f) continue;
            best.distance = gap;
            best.normal = Axis(axis, sign);
        }
    }
    return best;
}

// In the box's own space its nearest point is a plain clamp. Turning the result back changes the
// point and the normal but not the distance.
SolidTouch CoreGap(const BoxSolid& box, Vec3 from, Vec3 to) {
    from = ToLocal(box, from);
    to = ToLocal(box, to);
    const auto gap = SegmentGap(from, to, [&](Vec3 point) { return glm::clamp(point, -box.halfSize, box.halfSize); });
    const SolidTouch local = gap ? *gap : WayOut(box, from, to);
    return {local.distance, box.center + box.rotation * local.point, box.rotation * local.normal};
}

// Measures core to core, then moves the touch out to this capsule's surface. Cores that cross
// offer no direction, so the x axis stands in with a distance of 0, and the gap becomes minus the
// radius.
SolidTouch CoreGap(const CapsuleSolid& capsule, Vec3 from, Vec3 to) {
    const SolidTouch gap = SegmentGap(from, to, [&](Vec3 point) {
                               return ClosestOnSegment(capsule.from, capsule.to, point);
                           }).value_or(SolidTouch{0, capsule.from, Axis(0)});
    return {gap.distance - capsule.radius, gap.point + gap.normal * capsule.radius, gap.normal};
}

SolidTouch CoreGap(const TriangleSolid& triangle, Vec3 from, Vec3 to) {
    const Vec3 face = FaceNormal(triangle);
    if (const auto gap = SegmentGap(from, to, [&](Vec3 point) { return ClosestOnTriangle(triangle, face, point); })) return *gap;
    // The way out is towards the side that holds the segment's middle, and the depth is that of
    // the end furthest behind. With ends 1.5 above and 0.2 below the plane, the middle is above
    // and the depth is -0.2.
    const Vec3 normal = Facing(face, (from + to) * 0.5f - triangle.a);
    const float depth = std::min(Dot(from - triangle.a, normal), Dot(to - triangle.a, normal));
    return {depth, ClosestOnTriangle(triangle, face, from), normal};
}

std::optional<SolidTouch> Pierce(const BoxSolid& box, Vec3 origin, Vec3 direction) {
    const Vec3 start = ToLocal(box, origin);
    const Vec3 heading = glm::conjugate(box.rotation) * direction;
    // The ray is inside the box between the last near plane it crosses and the first far one. An
    // `enter` that stays negative means that the box is behind or that the ray starts inside.
    float enter = -1, leave = kInfinity;
    Vec3 normal(0);
    for (int axis = 0; axis < 3; ++axis) {
        // A ray parallel to these two faces never crosses them: it either misses the box or is not
        // limited by this axis.
        if (heading[axis] == 0) {
            if (std::abs(start[axis]) > box.halfSize[axis]) return std::nullopt;
            continue;
        }
        const float side = heading[axis] > 0 ? -1.0f : 1.0f;
        // With a half size of 1, a start at -3 and a heading of +1, the near face is met at 2 and
        // the far one at 4.
        const float near = (side * box.halfSize[axis] - start[axis]) / heading[axis];
        leave = std::min(leave, (-side * box.halfSize[axis] - start[axis]) / heading[axis]);
        if (near <= enter) continue;
        enter = near;
        normal = Axis(axis, side);
    }
    if (enter < 0 || enter > leave) return std::nullopt;
    return SolidTouch{enter, origin + direction * enter, box.rotation * normal};
}

/// When a line first comes within `radius` of the origin.
std::optional<float> EnterRadius(Vec3 start, Vec3 heading, float radius) {
    const float speedSquared = Dot(heading, heading);
    if (speedSquared < kTiny * kTiny) return std::nullopt;
    const float passing = -Dot(start, heading) / speedSquared;
    const Vec3 nearest = start + heading * passing;
    const float halfChordSquared = radius * radius - Dot(nearest, nearest);
    if (halfChordSquared < 0) return std::nullopt;
    // Steps back from the closest pass by half the chord. For a radius of 1, a start 3 before the
    // pass and a miss of 0.6, the half chord is 0.8 and the entry at 2.2. Dividing by the speed
    // keeps the time in units of the caller's direction even when `heading` is a shortened part of
    // it.
    const float time = passing - std::sqrt(halfChordSquared / speedSquared);
    return time >= 0 ? std::optional(time) : std::nullopt;
}

std::optional<float> EnterShaft(const CapsuleSolid& capsule, Vec3 origin, Vec3 direction) {
    const float length = Distance(capsule.from, capsule.to);
    if (length < kTiny) return std::nullopt;
    const Vec3 axis = (capsule.to - capsule.from) / length;
    // Dropping the part along the axis turns the endless cylinder into a circle, which EnterRadius
    // can solve.
    const auto across = [&](Vec3 vector) { return vector - axis * Dot(vector, axis); };
    const auto time = EnterRadius(across(origin - capsule.from), across(direction), capsule.radius);
    if (!time) return std::nullopt;
    const float height = Dot(origin + direction * *time - capsule.from, axis);
    // Entries beyond either end are left to the end spheres in Pierce.
    return height >= 0 && height <= length ? time : std::nullopt;
}

std::optional<SolidTouch> Pierce(const CapsuleSolid& capsule, Vec3 origin, Vec3 direction) {
    // Needed because the tests below look at each part alone: a ray that starts within one end
    // could still enter the sphere at the other.
    if (Distance(origin, ClosestOnSegment(capsule.from, capsule.to, origin)) < capsule.radius) return std::nullopt;
    std::optional<float> first = EnterShaft(capsule, origin, direction);
    for (const Vec3& end : {capsule.from, capsule.to}) {
        const auto time = EnterRadius(origin - end, direction, capsule.radius);
        if (time && (!first || *time < *first)) first = time;
    }
    if (!first) return std::nullopt;
    const Vec3 point = origin + direction * *first;
    return SolidTouch{*first, point, Normalized(point - ClosestOnSegment(capsule.from, capsule.to, point))};
}

std::optional<SolidTouch> Pierce(const TriangleSolid& triangle, Vec3 origin, Vec3 direction) {
    const Vec3 face = FaceNormal(triangle);
    const float approach = Dot(direction, face);
    if (approach == 0) return std::nullopt;
    const float distance = Dot(triangle.a - origin, face) / approach;
    const Vec3 point = origin + direction * distance;
    // Inside the triangle the closest point is the hit itself. The tolerance keeps rays that
    // strike an edge from slipping through by rounding.
    if (distance < 0 || Distance(point, ClosestOnTriangle(triangle, face, point)) > kTiny) return std::nullopt;
    return SolidTouch{distance, point, Facing(face, -direction)};
}

Bounds Enclose(const BoxSolid& box) {
    const glm::mat3 axes = glm::mat3_cast(box.rotation);
    // Adds up how far each half axis reaches along the world axes. Half sizes of 1 turned 45
    // degrees about y reach 0.71 + 0.71 = 1.41 along x.
    const Vec3 reach =
        glm::abs(axes[0]) * box.halfSize.x + glm::abs(axes[1]) * box.halfSize.y + glm::abs(axes[2]) * box.halfSize.z;
    return Bounds::FromMinMax(box.center - reach, box.center + reach);
}

Bounds Enclose(const CapsuleSolid& capsule) {
    return Bounds::FromMinMax(glm::min(capsule.from, capsule.to) - capsule.radius,
                              glm::max(capsule.from, capsule.to) + capsule.radius);
}

Bounds Enclose(const TriangleSolid& triangle) {
    return Bounds::FromMinMax(glm::min(triangle.a, glm::min(triangle.b, triangle.c)),
                              glm::max(triangle.a, glm::max(triangle.b, triangle.c)));
}

}  // namespace

Bounds BoundsOf(const Solid& solid) {
    return std::visit([](const auto& shape) { return Enclose(shape); }, solid);
}

std::optional<SolidTouch> CastRay(const Solid& solid, Vec3 origin, Vec3 direction, float maxDistance) {
    const auto touch = std::visit([&](const auto& shape) { return Pierce(shape, origin, direction); }, solid);
    return touch && touch->distance <= maxDistance ? touch : std::nullopt;
}

SolidTouch Separation(const Solid& solid, const CapsuleSolid& capsule) {
    SolidTouch touch = std::visit([&](const auto& shape) { return CoreGap(shape, capsule.from, capsule.to); }, solid);
    touch.distance -= capsule.radius;
    return touch;
}

std::optional<SolidTouch> SweepCapsule(const Solid& solid, const CapsuleSolid& capsule, Vec3 direction, float maxDistance,
                                       float gap) {
    // The gap is convex in the distance travelled, so advancing along its tangent never overshoots.
    float travelled = 0;
    for (int advance = 0;; ++advance) {
        const SolidTouch touch = Separation(solid, capsule.Moved(direction * travelled));
        const float approach = -Dot(direction, touch.normal);
        // Tested before the distance, so that a capsule already in contact can slide along or
        // leave. It also keeps the division below from blowing up.
        if (approach < kGrazing) return std::nullopt;
        // Running out of advances counts as a touch at the place reached, not as a miss.
        if (touch.distance < gap + kTiny || advance == kMaxAdvances) return SolidTouch{travelled, touch.point, touch.normal};
        // The travel that would close the gap if the solid were a flat wall at the touch: 2 m away
        // at an approach of 0.5 takes 4 m. Flat faces are thus reached in one advance, round ones
        // and edges in several.
        travelled += (touch.distance - gap) / approach;
        if (travelled > maxDistance) return std::nullopt;
    }
}

Vec3 UpmostFaceNormal(const Solid& solid, const SolidTouch& touch) {
    if (const auto* triangle = std::get_if<TriangleSolid>(&solid)) return Facing(FaceNormal(*triangle), touch.normal);
    const auto* box = std::get_if<BoxSolid>(&solid);
    if (!box) return touch.normal;
    const Vec3 local = ToLocal(*box, touch.point);
    Vec3 upmost = touch.normal;
    for (int axis = 0; axis < 3; ++axis) {
        // Only faces within 1 mm of the touch count: two on an edge, three at a corner. An edge
        // touched with a normal of (0.7, 0.7, 0) on an upright box gives (0, 1, 0).
        if (std::abs(local[axis]) < box->halfSize[axis] - 10 * kTiny) continue;
        const Vec3 face = box->rotation * Axis(axis, std::copysign(1.0f, local[axis]));
        if (face.y > upmost.y) upmost = face;
    }
    return upmost;
}

}  // namespace Engine
