/*
 * Casts a ray every frame to place and colour the crosshair, then eases its size towards one that
 * suits the unit's motion. `OnFirstFrame` finds the unit and fills in a mask and shoot point that
 * were left unset. `OnFrame` relies on that unit for both the team test and the size.
 */
#include "game/combat/aiming/aimer.h"

#include "engine/assets/fields.h"
#include "engine/core/clock.h"
#include "engine/inject/container.h"
#include "engine/physics/physics.h"
#include "engine/scene/world.h"
#include "game/combat/hits/i_colliders_container.h"
#include "game/contracts/soldiers/i_main_camera.h"
#include "game/contracts/vehicles/i_turret_controller.h"
#include "game/contracts/vehicles/i_unit_behaviour.h"

namespace Orv {

void Aimer::Describe(Fields& fields) {
    fields.Optional("shootPoint", m_shootPoint);
    fields.Optional("maxAimDistance", m_maxAimDistance);
    fields.Optional("mask", m_mask);
    fields.Optional("sizeState", m_sizeState);
    fields.Optional("sizeMove", m_sizeMove);
    fields.Optional("sizeJumping", m_sizeJumping);
    fields.Optional("speedSize", m_speedSize);
}

void Aimer::Inject(Container& services) {
    m_physics = &services.Get<Physics>();
    services.Fill(m_mainCamera, m_collidersContainer);
}

void Aimer::OnFirstFrame() {
    m_unit = GetComponent<IUnitBehaviour>();
    if (m_mask == LayerMask()) m_mask = m_mainCamera->Mask() & ~LayerMask::Of({"IgnoreCameraCollision", "LowQualityCollider"});
    if (!m_shootPoint && m_unit->TurretController()) m_shootPoint = m_unit->TurretController()->ShotPoint();
}

void Aimer::OnFrame() {
    Aim(m_shootPoint ? *m_shootPoint : m_mainCamera->CameraTransform());
    // With a speed of 5 and a frame of 0.02 s the step is 0.1 of the gap, so a size of 50 goes to
    // 60 on its way to 150.
    m_size = Lerp(m_size, WantedSize(), Time::Delta() * m_speedSize);
}

void Aimer::Aim(const SceneObject& from) {
    const Ray ray{from.Position(), from.Forward()};
    const auto hit = m_physics->Raycast(ray, m_maxAimDistance, m_mask);
    const ICollider* owner = hit ? m_collidersContainer->GetCollider(hit->collider) : nullptr;
    // A miss still yields a point, at the far end of the ray.
    m_hitPoint = hit ? hit->point : ray.GetPoint(m_maxAimDistance);
    m_color = owner && owner->Team() != m_unit->Team() ? Color(1, 0, 0, 1) : Color::White();
}

float Aimer::WantedSize() const {
    // Tested before running, so a unit that fires on the run gets `m_sizeJumping`.
    if (!m_unit->IsGrounded() || m_unit->IsFiring()) return m_sizeJumping;
    return m_unit->IsRunning() || m_unit->IsSprinting() ? m_sizeMove : m_sizeState;
}

}  // namespace Orv
