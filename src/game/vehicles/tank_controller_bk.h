#pragma once

#include "game/vehicles/tank_controller.h"

namespace Engine {
class Physics;
class RigidBody;
class Window;
}  // namespace Engine

namespace Orv {

struct StartBurstFire;

/// The arcade drive: throttle and steering become a required velocity that the body is pushed towards, with engine sounds,
/// movement effects and the signals that rock the body, the motion of clones measured from their poses, and the main gun.
class TankControllerBK : public TankController {
public:
    void Inject(Container& services) override;
    void OnNetworkCreated(NetworkView& view, int sender) override;

    Vec3 Velocity() const override;
    Vec3 AngularVelocity() const override;
    float YAxisAcceleration() const override;
    float XAxisAcceleration() const override;
    float Gravity() const override { return m_gravity; }
    void SetGravity(float gravity) override { m_gravity = gravity; }

    /// Wheel mode passes the axes through; without it they ease towards the stick and rock the body.
    bool RealWheels() const { return m_realWheels; }
    bool GetEnableWheels(bool isMaster);
    void InitWheels(bool realWheels);
    float VerticalKoefficient() const { return m_verticalKoefficient; }
    EngineState LastEngineState() const { return m_lastEngineState; }

    /// Fires one shell of the main gun; false when fire is not allowed now.
    virtual bool PrimaryFire(const Quat& rotation);
    void StartBurst() override;
    void StopBurst() override;
    void MovePlayer() override;
    void StoreCloneRotation() override;
    void Respawn(const Vec3& position, const Quat& rotation, bool restoreLife, bool firstTime) override;

protected:
    void InitComponents(bool force) override;
    void OnIamMaster() override;
    void Unsubscribes() override;
    void NormalUpdate() override;
    void BurstControl() override;
    void MinePhysicsUpdate() override;
    void NotMinePhysicsUpdate() override;
    void CollisionExit(const Collision&) override {}
    void OnUnitTakesDamage(const EventInfo& info) override;

    /// The axes as a bot or the player gives them.
    virtual float SteeringInput() const { return XAxisControl(); }
    virtual float ThrottleInput() const { return YAxisControl(); }
    /// Without wheels the drive eases its axes towards the sticks; a vehicle that does not keeps them as they are.
    virtual bool EasesAxes() const { return true; }
    virtual void CheckForMoveEffect();
    void CheckOnGround();
    float Accelerate(float oldSpeed, float newSpeed, float step, float inertionRatio, bool xAxis);
    float AccelerateWheels(float, float newSpeed) const { return newSpeed; }
    Clamper& Acceleration(float yAxisAcceleration);
    void OnGroundStep();
    void ApplyAngularVelocity();
    void DriveBody();
    void CheckPhysEffects(bool xAxis, float newSpeed, float oldSpeed);
    void SetEngineState(EngineState state);
    void OnStartBurstFire(const StartBurstFire& burst);
    void OnShellHit(const EventInfo& info);
    /// Seconds between shots, from the rate of fire.
    float ShotInterval() const;

    Handle<RigidBody> m_rigidBody;
    Physics* m_physics = nullptr;
    Window* m_window = nullptr;
    float m_xAxisAccelerationStep = 4;           ///< Stick units a second by which the eased steering follows the stick.
    float m_yAxisAccelerationStep = 1.5f;        ///< Stick units a second by which the eased throttle follows the stick.
    float m_xAxisInertion = 1.2f;                ///< A factor on the steering's step as it falls back towards zero.
    float m_yAxisInertion = 0.45f;               ///< A factor on the throttle's step as it falls back towards zero.
    float m_yAxisChangingDirectionInertion = 5;  ///< A factor on the throttle's step when it changes direction.
    float m_gravity = 0;                         ///< In the units of the physics' gravity, as the vehicle's set-up gives it.
    float m_angle = 0;                           ///< Radians between the required motion and up.
    bool m_realWheels = true;
    float m_oldYAxis = 0;                ///< -1 to 1: the throttle stick at the last step.
    float m_oldXAxis = 0;                ///< -1 to 1: the steering stick at the last step.
    float m_oldMovement = 0;             ///< -1 to 1: the eased throttle last announced.
    float m_oldTurn = 0;                 ///< -1 to 1: the eased turn last announced.
    float m_xAxisAcceleration = 0;       ///< -1 to 1: the eased steering.
    float m_yAxisAcceleration = 0;       ///< -1 to 1: the eased throttle.
    float m_deltaRotationMagnitude = 0;  ///< Degrees turned in the last physics step.
    EngineState m_lastEngineState = EngineState::Idle;
    Vec3 m_deltaRotationAxis{0};  ///< A unit vector: the axis of the last frame's turn.
    Quat m_lastRotation{1, 0, 0, 0};
    Vec3 m_lastPosition{0};           ///< Metres, in the world.
    Vec3 m_cloneVelocity{0};          ///< Metres a second.
    int m_stepsSinceFrame = 0;        ///< Physics steps that drove the own vehicle since the last frame's end.
    float m_verticalKoefficient = 1;  ///< 0 to 1: how much of the climb the slope allows.
    bool m_isForward = false;
    bool m_isPlaying = false;
    float m_nextShotTime = 0;  ///< Game seconds.
    Clamper m_noAcceleration;

private:
    void OnLateFrame() override;
};

}  // namespace Orv
