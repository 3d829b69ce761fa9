/*
 * Works out, once at construction, on which side of a lying capsule the character stands, and
 * keeps the obstacle's axis that points to that side.
 */
#include "game/soldiers/movement/jump_over_zone.h"

namespace Orv {

JumpOverZone::JumpOverZone(CapsuleCollider& zone, const Engine::Collider& character) : m_collider(zone) {
    ApplyNormal(zone, character);
}

void JumpOverZone::ApplyNormal(const CapsuleCollider& zone, const Engine::Collider& character) {
    const SceneObject& obstacle = zone.Owner();
    const Vec3 side = obstacle.InverseTransformPoint(character.Owner().Position());
    // The sign comes from the obstacle's local space: at x = -0.4 the normal is -Right, and
    // exactly 0 counts as negative too.
    if (zone.Axis() == CapsuleAxis::Z) m_normal = side.x > 0 ? obstacle.Right() : -obstacle.Right();
    if (zone.Axis() == CapsuleAxis::X) m_normal = side.z > 0 ? obstacle.Forward() : -obstacle.Forward();
}

}  // namespace Orv
