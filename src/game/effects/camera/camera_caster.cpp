/*
 * Sweeps a sphere from a start point and turns what it hits into a position on the line to the
 * camera.
 */
#include "game/effects/camera/camera_caster.h"

#include "engine/assets/fields.h"
#include "engine/physics/physics.h"

namespace Orv {

void CameraCaster::Describe(Fields& fields) {
    fields.Optional("mask", mask);
    fields.Optional("spectatorMask", spectatorMask);
    fields.Optional("radius", radius);
    fields.Optional("transform", transform);
}

std::optional<Vec3> CameraCaster::Cast(Physics& physics, Vec3 startPoint, Vec3 direction, float distance, bool spectator) const {
    if (!transform) return std::nullopt;
    const auto hit = physics.SphereCast({startPoint, direction}, radius, distance, spectator ? spectatorMask : mask);
    if (!hit) return std::nullopt;
    // The contact may lie beside the line, so only its share along it is kept: from the origin,
    // with the camera at (0, 0, 10), a hit at (0.6, 0, 4) gives (0, 0, 4).
    return startPoint + Project(hit->point - startPoint, transform->Position() - startPoint);
}

}  // namespace Orv
