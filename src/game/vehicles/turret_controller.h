#pragma once

#include "engine/scene/component.h"
#include "game/contracts/game_data/clamper.h"
#include "game/contracts/vehicles/i_turret_controller.h"

namespace Orv {

/// Turns a vehicle's turret about its up axis and its cannon about its right axis, within their limits. It stands still until it
/// is given a target.
class TurretController final : public Component, public virtual ITurretController {
public:
    void Describe(Fields& fields) override;

    Collider* TurretCollider() const override { return m_turretCollider.Get(); }
    SceneObject* Turret() const override { return m_turret.Get(); }
    SceneObject* ShotPoint() const override { return m_shotPoint.Get(); }
    SceneObject* CannonEnd() const override { return m_cannonEnd.Get(); }
    SceneObject* Cannon() const override { return m_cannon.Get(); }
    float TurretSpeed() const override { return m_turretSpeed ? m_turretSpeed->Current() : 0; }
    Vec3 AimingDirection(const Vec3& position) const { return m_targetPoint.value_or(Vec3(0)) - position; }

    void Init() override;
    void Init(const Settings& settings) override;
    void Init(SceneObject* turret, SceneObject* cannon, SceneObject* cannonEnd, SceneObject* shotPoint, Collider* turretCollider);
    void ResetTurret() override;
    void SetVerticalAngles(const Clamper& verticalAngles) override { m_verticalAngles = verticalAngles; }
    void SetTargetPoint(const Vec3& targetPoint) override { m_targetPoint = targetPoint; }
    void TurretRotation(float deltaTime) override;
    void CannonRotation(float deltaTime) override;

    void SetTurretAngle(float angle) override;
    void SetCannonAngle(float angle) override;
    void SetTurretAngle(float deltaTime, float angle) override;
    void SetCannonAngle(float deltaTime, float angle) override;

private:
    Handle<SceneObject> m_shotPoint;
    Handle<SceneObject> m_turret;
    Handle<SceneObject> m_cannon;
    Handle<SceneObject> m_cannonEnd;
    Handle<Collider> m_turretCollider;
    Clamper m_verticalAngles{-60, 0, 15};
    bool m_allowHorizontalAngles = false;  ///< Whether the yaw is limited.
    Clamper m_horizontalAngles{-5, 0, 5};
    float m_turretRotationSpeedQualifier = 0.7f;  ///< A factor on the unit's turret speed.
    float m_cannonSpeed = 50;                     ///< Degrees a second.

    SharedClamper m_turretSpeed;
    std::optional<Vec3> m_targetPoint;
    float m_yaw = 0;    ///< Degrees.
    float m_pitch = 0;  ///< Degrees.
};

}  // namespace Orv
