#pragma once

#include "engine/scene/component.h"
#include "game/contracts/vehicles/i_turret_controller.h"

namespace Orv {

class IMainCamera;

/// The turret that a soldier shows to code which asks every unit for one. It shoots from the camera and never turns.
class FakeTurretController final : public Component, public ITurretController {
public:
    void Describe(Fields& fields) override;
    void Inject(Container& services) override;

    Collider* TurretCollider() const override { return m_turretCollider.Get(); }
    SceneObject* Turret() const override;
    SceneObject* ShotPoint() const override;
    // The muzzle and the shot point are the same object here, so an offset measured between them
    // is zero.
    SceneObject* CannonEnd() const override { return ShotPoint(); }
    SceneObject* Cannon() const override { return m_cannon.Get(); }
    float TurretSpeed() const override { return m_turretSpeed; }

    void Init() override;
    void ResetTurret() override;
    void TurretRotation(float deltaTime) override;
    void Init(const Settings&) override {}
    void SetVerticalAngles(const Clamper&) override {}
    void SetTargetPoint(const Vec3&) override {}
    void CannonRotation(float) override {}
    void SetTurretAngle(float) override {}
    void SetCannonAngle(float) override {}
    void SetTurretAngle(float, float) override {}
    void SetCannonAngle(float, float) override {}

private:
    Handle<Collider> m_turretCollider;
    Handle<SceneObject> m_cannon;
    float m_turretSpeed = 0;  ///< Degrees a second.
    // Filled by Turret() on its first call and null until then.
    mutable Handle<SceneObject> m_turret;
    IMainCamera* m_mainCamera = nullptr;
};

}  // namespace Orv
