#pragma once

#include <optional>
#include <variant>

#include "engine/core/math.h"

namespace Engine {

/// An oriented box in world space.
struct BoxSolid {
    Vec3 center;  ///< Metres, in world space.
    Quat rotation;
    Vec3 halfSize;  ///< Metres.
};

/// Everything within `radius` of a segment; a sphere when the ends coincide.
struct CapsuleSolid {
    Vec3 from;         ///< Metres, in world space.
    Vec3 to;           ///< Metres, in world space.
    float radius = 0;  ///< Metres.

    CapsuleSolid Moved(Vec3 offset) const { return {from + offset, to + offset, radius}; }
};

/// One two-sided face of a mesh.
struct TriangleSolid {
    // Its corners: metres, in world space.
    Vec3 a;
    Vec3 b;
    Vec3 c;
};

/// A convex piece of a collider. Queries against solids are exact, so they stay true on a floor a hundred metres wide.
using Solid = std::variant<BoxSolid, CapsuleSolid, TriangleSolid>;

/// Where a ray, a sweep or a capsule at rest meets a solid.
struct SolidTouch {
    float distance = 0;  ///< Metres travelled; for a capsule at rest its gap, negative when it overlaps.
    Vec3 point;          ///< Metres; on the solid.
    Vec3 normal;         ///< A unit vector in world space, away from the solid.
};

Bounds BoundsOf(const Solid& solid);

/// Nothing when the ray starts inside. `direction` is a unit vector.
std::optional<SolidTouch> CastRay(const Solid& solid, Vec3 origin, Vec3 direction, float maxDistance);

/// The gap between the two and the way in which the capsule gets clear soonest.
SolidTouch Separation(const Solid& solid, const CapsuleSolid& capsule);

/// Moves the capsule until it is `gap` from the solid. One that is already closer is stopped at once unless it is leaving.
std::optional<SolidTouch> SweepCapsule(const Solid& solid, const CapsuleSolid& capsule, Vec3 direction, float maxDistance,
                                       float gap = 0);

/// The normal of the most upward face at a touch. On the edge of a step this is the tread, whatever the touch's own normal.
Vec3 UpmostFaceNormal(const Solid& solid, const SolidTouch& touch);

}  // namespace Engine
