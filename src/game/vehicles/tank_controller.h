#pragma once

#include "game/vehicles/vehicle_controller.h"

namespace Orv {

/// What the engine of a vehicle is doing, as the other clients are told.
ENUM(EngineState, Idle, ForwardAcceleration, BackwardAcceleration, Movement, ReverseMovement, ForwardBrake, BackwardBrake);

/// A tracked vehicle: it knows when it touches the terrain, and plays the sound of its collisions.
class TankController : public VehicleController {
public:
    static constexpr float kMovementSpeedThreshold = 0.01f;  ///< Metres a second.
    /// Seconds between two collision sounds, and the least relative speed, metres a second, that makes one.
    static constexpr float kCollisionSoundInterval = 0.5f;
    static constexpr float kCollisionSoundSpeed = 6;  ///< Metres a second.

    void OnNetworkCreated(NetworkView& view, int sender) override;
    bool OnGround() const { return m_onGround; }
    float CurrentAcceleration() const { return m_currentAcceleration; }
    Vec3 RequiredLocalVelocity() const { return m_requiredLocalVelocity; }
    Vec3 RequiredLocalAngularVelocity() const { return m_requiredLocalAngularVelocity; }

protected:
    void CollisionEnter(const Collision& collision) override;
    virtual void CollisionExit(const Collision& collision);
    void CollisionSound(const Collision& collision);
    bool IsTerrain(const Collider& collider) const;

    int m_terrainLayer = 0;  ///< The index of the terrain's layer, looked up when the tank is made on the network.
    bool m_onGround = false;
    float m_currentAcceleration = 0;         ///< Metres a second: throttle times the ramp of `Accelerate`.
    float m_curMaxRotationSpeed = 0;         ///< Degrees a second.
    Vec3 m_requiredLocalVelocity{0};         ///< Metres a second, in the tank's space.
    Vec3 m_requiredLocalAngularVelocity{0};  ///< Radians a second, in the world once worked out.
    int m_terrainContactCount = 0;
    float m_oldCollisionSound = -1;  ///< Game seconds.
};

}  // namespace Orv
