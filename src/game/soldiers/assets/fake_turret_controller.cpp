/*
 * Answers turret queries for a unit without a working turret. The shot point is the main camera's
 * transform, the turret is a bare child object made on the first request, and the control calls
 * here write a log line and change nothing. Inject must run before ShotPoint, which goes through
 * the camera pointer.
 */
#include "game/soldiers/assets/fake_turret_controller.h"

#include "engine/assets/fields.h"
#include "engine/inject/container.h"
#include "engine/physics/collider.h"
#include "game/contracts/soldiers/i_main_camera.h"

namespace Orv {

void FakeTurretController::Describe(Fields& fields) {
    fields.Optional("turretCollider", m_turretCollider);
    fields.Optional("cannon", m_cannon);
    fields.Optional("turretSpeed", m_turretSpeed);
}

void FakeTurretController::Inject(Container& services) {
    services.Fill(m_mainCamera);
}

SceneObject* FakeTurretController::Turret() const {
    // Made on demand in a const getter, which is why the handle is mutable; later calls return the
    // same child while it exists.
    if (!m_turret) m_turret = Owner().CreateChild("[FakeTurretController] Turret");
    return m_turret.Get();
}

SceneObject* FakeTurretController::ShotPoint() const {
    return &m_mainCamera->CameraTransform();
}

void FakeTurretController::Init() {
    Log::Info("[FakeTurretController] Init");
}

void FakeTurretController::ResetTurret() {
    Log::Info("[FakeTurretController] ResetTurret");
}

void FakeTurretController::TurretRotation(float) {
    Log::Info("[FakeTurretController] TurretRotattion");
}

}  // namespace Orv
