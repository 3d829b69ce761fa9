/*
 * Keeps track of the unit in a soldier's line of sight and reports when it is spotted or lost.
 * Init must come first, since the ray and the layer mask are taken from the unit. Each call of
 * Aiming casts the ray, stores the unit it meets and passes it on to HandleDetection, which
 * compares it with the target of the call before.
 */
#include "game/soldiers/input/soldier_aiming_behaviour.h"

#include "engine/inject/container.h"
#include "engine/physics/physics.h"
#include "engine/scene/world.h"
#include "game/combat/hits/i_colliders_container.h"
#include "game/contracts/battle/i_battle_controller.h"
#include "game/contracts/battle/i_team_manager.h"
#include "game/contracts/soldiers/i_main_camera.h"
#include "game/contracts/vehicles/i_collider.h"
#include "game/contracts/vehicles/i_unit_behaviour.h"
#include "game/soldiers/animation/soldier_model_controller.h"

namespace Orv {
namespace {

constexpr float kSightRange = 200;  ///< Metres.

}  // namespace

void SoldierAimingBehaviour::Inject(Container& services) {
    services.Fill(m_mainCamera, m_teamManager, m_classIndicators, m_battleController, m_collidersContainer, m_physics);
}

void SoldierAimingBehaviour::Init(IUnitBehaviour& unit) {
    m_unit = unit;
    ResetGunsight();
}

Ray SoldierAimingBehaviour::AimingRay() const {
    // The camera shows only the local player's view, so other soldiers look from their own model's
    // eyes.
    const SceneObject& eye = m_unit->IsMine() ? m_mainCamera->CameraTransform() : m_unit->ModelController()->FirstLookRoot();
    return {eye.Position(), eye.Forward()};
}

void SoldierAimingBehaviour::Aiming() {
    const LayerMask layers = m_battleController->HitMask() & ~LayerMask::OfLayer(m_unit->OwnLayer());
    const auto hit = m_physics->Raycast(AimingRay(), kSightRange, layers);
    // A miss and a hit on scenery both end as a null target, which clears the aim point.
    ICollider* owner = hit ? m_collidersContainer->GetCollider(hit->collider) : nullptr;
    m_aimPointInfo.SetTarget(owner ? &owner->Unit() : nullptr);
    HandleDetection();
}

void SoldierAimingBehaviour::ResetGunsight() {
    if (m_aimPointInfo.IsEmpty()) return;
    m_aimPointInfo.SetTarget(nullptr);
    m_previousTarget = nullptr;
}

void SoldierAimingBehaviour::HandleDetection() {
    IUnitBehaviour* target = m_aimPointInfo.Target();
    IUnitBehaviour* previous = std::exchange(m_previousTarget, target).Get();
    if (target) {
        m_teamManager->UnitDetected(target, m_unit.Get(), IndicationReason::Aimed);
        m_classIndicators->UnitDetected(target, m_unit.Get());
    }
    // Only a real change counts as a loss: going from A to B or to nothing reports A, while
    // staying on A reports none. The detection above is repeated on each call.
    if (previous && (!target || previous->PlayerID() != target->PlayerID()))
        m_teamManager->UnitUndetected(previous, m_unit.Get());
}

}  // namespace Orv
