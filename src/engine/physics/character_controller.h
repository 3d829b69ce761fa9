#pragma once

#include "engine/physics/character_motor.h"
#include "engine/physics/collider.h"
#include "engine/physics/collider_index.h"

namespace Engine {

/// An upright capsule that is moved by hand and slides along what it meets. Disabling it switches its collision off; its object
/// can be placed directly at any time, which leaves the ground flag as it was.
class CharacterController final : public CapsuleCollider {
public:
    void Describe(Fields& fields) override;

    /// Triggers and the colliders below its own object never block it.
    void Move(Vec3 displacement);
    /// Whether the last move ended pressed onto walkable ground.
    bool IsGrounded() const { return m_isGrounded; }
    /// The distance that the last move really covered, over that frame's time.
    Vec3 Velocity() const { return m_velocity; }

private:
    bool VisitsTriggers() const override { return true; }

    WalkLimits m_limits;
    bool m_isGrounded = false;
    Vec3 m_velocity{0};  ///< Metres a second.
    std::vector<Solid> m_obstacles;
    ColliderIndex::NearbyScenery m_nearbyScenery;
};

}  // namespace Engine
