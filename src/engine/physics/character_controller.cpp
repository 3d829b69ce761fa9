/*
 * Moves a capsule through the physics world by a requested displacement. Move gathers the solids
 * near enough to matter, lets MoveCharacter work out the way past them, and applies the result to
 * the owner; the ground flag it stores feeds the next call.
 */
#include "engine/physics/character_controller.h"

#include "engine/assets/fields.h"
#include "engine/physics/physics.h"
#include "engine/scene/world.h"

namespace Engine {

void CharacterController::Describe(Fields& fields) {
    CapsuleCollider::Describe(fields);
    fields.Optional("stepHeight", m_limits.stepHeight);
    fields.Optional("slopeLimit", m_limits.slopeLimit);
}

void CharacterController::Move(Vec3 displacement) {
    // Returning here keeps the last ground flag and velocity, and rules out a division by zero
    // time below.
    if (!IsSwitchedOn() || Time::Delta() <= 0) return;
    Physics& physics = WorldPhysics();
    const CapsuleSolid capsule = std::get<CapsuleSolid>(Solids()[0]);
    Bounds reach = WorldBounds();
    // Wide enough for any slide, step or push out of an overlap.
    reach.extents += Length(displacement) + m_limits.stepHeight + capsule.radius;
    m_obstacles.clear();
    for (const auto& [collider, solid] : physics.m_index.Near(reach, Vec3(0), physics.CollisionMask(Owner().Layer()),
                                                              Triggers::Ignore, &m_nearbyScenery, &Owner())) {
        if (physics.MayCollide(*this, *collider)) m_obstacles.push_back(*solid);
    }
    const MoveOutcome outcome = MoveCharacter(m_obstacles, capsule, displacement, m_limits, m_isGrounded);
    m_isGrounded = outcome.isGrounded;
    // Taken from the distance covered, so pressing straight into a wall gives about zero, whatever
    // was asked.
    m_velocity = outcome.moved / Time::Delta();
    if (outcome.moved != Vec3(0)) Owner().SetPosition(Owner().Position() + outcome.moved);
}

}  // namespace Engine
